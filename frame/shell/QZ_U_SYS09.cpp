/*
 * Builds the about box: program name, version and contact data in a two-column grid, where the
 * e-mail and web rows are labels that open a link. AboutSpust creates the dialog and blocks until
 * it is closed.
 */
#include "frame/shell/QZ_U_SYS09.h"

#include "frame/shell/VerzeProgramu.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The maker's contact data.
const QString Firma = QStringLiteral("Tavrix s.r.o.");
const QString Ulice = QStringLiteral("Pražská 12");
const QString PscMesto = QStringLiteral("370 01  České Budějovice");
const QString Telefon = QStringLiteral("+420 387 000 000");
const QString Email = QStringLiteral("podpora@tavrix.cz");
const QString Www = QStringLiteral("https://www.tavrix.cz");

// A label that turns teal under the mouse, navy when it leaves, and opens a link on a click.
class LinkLabel : public QLabel
{
public:
    LinkLabel(const QString &text, QUrl url) : QLabel(text), m_url(std::move(url))
    {
        setCursor(Qt::PointingHandCursor);
        setColor(QStringLiteral("navy"));
    }

protected:
    void enterEvent(QEnterEvent *) override { setColor(QStringLiteral("teal")); }
    void leaveEvent(QEvent *) override { setColor(QStringLiteral("navy")); }
    // The URL goes to the desktop's handler for its scheme, so one class serves both rows: mailto
    // opens the mail program, https the browser.
    void mouseReleaseEvent(QMouseEvent *) override { QDesktopServices::openUrl(m_url); }

private:
    void setColor(const QString &color) { setStyleSheet(QStringLiteral("color: ") + color); }
    QUrl m_url;
};
} // namespace

TQZ_F_SYS09::TQZ_F_SYS09(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O aplikaci"));
    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    auto *nazev = new QLabel(QStringLiteral("Velor"));
    QFont font = nazev->font();
    // Twice the label's own size: 9 points become 18.
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    nazev->setFont(font);
    // The last two numbers are the row and column span. Lines without a caption take both columns;
    // the phone, e-mail and web rows below put the caption in column 0 and the value in column 1.
    grid->addWidget(nazev, 0, 0, 1, 2);
    grid->addWidget(new QLabel(VerzeProgramu), 1, 0, 1, 2);
    grid->addWidget(new QLabel(Firma), 2, 0, 1, 2);
    grid->addWidget(new QLabel(Ulice), 3, 0, 1, 2);
    grid->addWidget(new QLabel(PscMesto), 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("telefon:")), 5, 0);
    grid->addWidget(new QLabel(Telefon), 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("e-mail:")), 6, 0);
    // The prefix goes only into the URL; the label shows the bare address.
    grid->addWidget(new LinkLabel(Email, QUrl(QStringLiteral("mailto:") + Email)), 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("www:")), 7, 0);
    grid->addWidget(new LinkLabel(Www, QUrl(Www)), 7, 1);
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"));
    // Ties the key named in the caption to the button, so Escape and a click end in the same
    // reject.
    zpet->setShortcut(Qt::Key_Escape);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(zpet, 0, Qt::AlignRight);
}

void TQZ_F_SYS09::AboutSpust(QWidget *parent)
{
    // Lives on the stack: exec returns once the box is closed, and the box is destroyed on return,
    // before its parent could delete it.
    TQZ_F_SYS09 box(parent);
    box.exec();
}
