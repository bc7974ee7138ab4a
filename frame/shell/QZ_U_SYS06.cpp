/*
 * Asks for a name and password until a log-in succeeds, the allowed attempts run out or the user
 * leaves. Prihlas runs the window and returns prihlasen, which stays false on every way out
 * without a log-in. Two paths set it: Prihlaseni with the typed data, and NastaveniPripojeni,
 * which can log in straight after the connection settings were saved.
 */
#include "frame/shell/QZ_U_SYS06.h"

#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS03.h"
#include "frame/shell/Registr.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A link label: teal under the mouse, navy otherwise.
class OdkazLabel : public QLabel
{
public:
    // The callback stands in for a clicked signal, which QLabel does not have.
    explicit OdkazLabel(const QString &text, std::function<void()> klik) : QLabel(text), m_klik(std::move(klik))
    {
        setCursor(Qt::PointingHandCursor);
        barva(QStringLiteral("navy"));
    }

protected:
    void enterEvent(QEnterEvent *) override { barva(QStringLiteral("teal")); }
    void leaveEvent(QEvent *) override { barva(QStringLiteral("navy")); }
    void mouseReleaseEvent(QMouseEvent *) override { m_klik(); }

private:
    void barva(const QString &jmeno) { setStyleSheet(QStringLiteral("color: %1; text-decoration: underline").arg(jmeno)); }
    std::function<void()> m_klik;
};
} // namespace

TQZ_F_SYS06::TQZ_F_SYS06(QWidget *parent)
    : QDialog(parent), EditUSERNAME(new TWqEdit), EditPASSWORD(new TWqEdit), StatusBar(new TWqStatusBar)
{
    setWindowTitle(QStringLiteral("Velor - Přihlášení"));
    EditUSERNAME->setMaxLength(30);
    EditPASSWORD->setMaxLength(30);
    EditPASSWORD->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Jméno:"), EditUSERNAME);
    form->addRow(QStringLiteral("Heslo:"), EditPASSWORD);
    auto *prihlaseni = new QPushButton(QStringLiteral("Přihlášení"));
    prihlaseni->setDefault(true);
    auto *konec = new QPushButton(QStringLiteral("Esc - Konec"));
    connect(prihlaseni, &QPushButton::clicked, this, &TQZ_F_SYS06::Prihlaseni);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(new OdkazLabel(QStringLiteral("Nastavení připojení "), [this] { NastaveniPripojeni(); }));
    tlacitka->addStretch();
    tlacitka->addWidget(prihlaseni);
    tlacitka->addWidget(konec);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Zadejte údaje pro přihlášení do aplikace:")));
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    EditUSERNAME->setText(Registr::NactiZRegistru(QStringLiteral("LastUserName")));
    StatusBar->SkryjChybu();
    // The error asking for the user name goes once the name is typed.
    connect(EditUSERNAME, &QLineEdit::textChanged, StatusBar, [this](const QString &jmeno) {
        if (!jmeno.isEmpty())
            StatusBar->SkryjChybu();
    });
}

void TQZ_F_SYS06::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The password when the last user's name stands in the field, else the name.
    (EditUSERNAME->text().isEmpty() ? EditUSERNAME : EditPASSWORD)->setFocus();
}

bool TQZ_F_SYS06::Prihlas()
{
    exec();
    return prihlasen;
}

void TQZ_F_SYS06::Prihlaseni()
{
    StatusBar->SkryjChybu();
    // A missing name is reported before the database is tried and does not raise Error.
    if (EditUSERNAME->text().isEmpty()) {
        StatusBar->ZobrazChybu(QStringLiteral("Zadejte jméno uživatele!"));
        EditUSERNAME->setFocus();
        return;
    }
    if (PrihlaseniKDatabazi(EditUSERNAME->text(), EditPASSWORD->text())) {
        prihlasen = true;
        accept();
        return;
    }
    // Error starts at 0, so four failed attempts ask again and the fifth brings it to 5 and closes
    // the window, with prihlasen still false.
    if (++Error >= MaxPokusu) {
        reject();
        return;
    }
    // The name is selected, so typing replaces it, while the password has to be entered anew.
    EditPASSWORD->clear();
    EditUSERNAME->setFocus();
    EditUSERNAME->selectAll();
}

void TQZ_F_SYS06::NastaveniPripojeni()
{
    // Settings left without saving change nothing here, so no log-in is tried.
    if (!TQZ_F_SYS03::NastaveniPripojeniSpust(this))
        return;
    // The settings window may have stored another name. An empty one, as saved with the system's
    // log-in, does not wipe what is already in the field.
    const QString last = Registr::NactiZRegistru(QStringLiteral("LastUserName"));
    if (!last.isEmpty())
        EditUSERNAME->setText(last);
    // A remembered or the system's log-in is tried at once; a failure counts no attempt.
    if (TypPrihlaseniZRegistru() != TypPrihlaseni::Zadane && PrihlaseniKDatabazi(QString(), QString())) {
        // The same ending as a successful Prihlaseni; if the attempt fails, the window stays open
        // for typed data.
        prihlasen = true;
        accept();
    }
}
