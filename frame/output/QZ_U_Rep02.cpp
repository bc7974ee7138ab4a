/*
 * Shows a page file one page at a time, with zoom, page selection, printing and export.
 * NactiSestavu loads the file into m_document, and the view works on the address of that member.
 * Keys and wheel steps pass through navigate, which has PreviewNavigation work out a target from
 * the current position and geometry; showPosition then applies it, as it does for the page box.
 * Printing and export go to the print window with the name of the page file, not the loaded
 * document. Optional hooks load and store the window's settings when it is built and destroyed.
 */
#include "frame/output/QZ_U_Rep02.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_Rep03.h"
#include "frame/output/ReportPageView.h"
#include "frame/output/VytvorSestavy.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

// Either hook may stay unset, as both are tested before use. The loading hook has to be set before
// the window is constructed, since it is called only there.
NastaveniOknaNahledu &nastaveniOknaNahledu()
{
    static NastaveniOknaNahledu hook;
    return hook;
}

TQZ_F_Rep02::TQZ_F_Rep02(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prohlížení sestavy"));
    // Builds the actions that call a member slot directly; the two zoom actions are made by hand
    // because they need a lambda with the step.
    const auto action = [this](const QString &text, const QString &hint, void (TQZ_F_Rep02::*slot)()) {
        auto *act = new QAction(text, this);
        act->setToolTip(hint);
        act->setStatusTip(hint);
        connect(act, &QAction::triggered, this, slot);
        return act;
    };
    Act_Tisk = action(QStringLiteral("&Tisk sestavy"), QStringLiteral("Tisk sestavy"), &TQZ_F_Rep02::tisk);
    Act_Export_PDF = action(QStringLiteral("&Export - PDF"), QStringLiteral("Export sestavy do formátu PDF"),
                            &TQZ_F_Rep02::exportPdf);
    Act_Export_RTF = action(QStringLiteral("E&xport RTF"), QStringLiteral("Export sestavy do formátu RTF"),
                            &TQZ_F_Rep02::exportRtf);
    Act_LupaPlus = new QAction(QStringLiteral("&Lupa +"), this);
    Act_LupaPlus->setToolTip(QStringLiteral("Zvětšení sestavy"));
    Act_LupaPlus->setStatusTip(Act_LupaPlus->toolTip());
    connect(Act_LupaPlus, &QAction::triggered, this, [this] { setZoom(zoom() + KrokLupy); });
    Act_LupaMinus = new QAction(QStringLiteral("L&upa -"), this);
    Act_LupaMinus->setToolTip(QStringLiteral("Zmenšení sestavy"));
    Act_LupaMinus->setStatusTip(Act_LupaMinus->toolTip());
    connect(Act_LupaMinus, &QAction::triggered, this, [this] { setZoom(zoom() - KrokLupy); });
    Act_Konec = action(QStringLiteral("Konec prohlížení"), QStringLiteral("Ukončení prohlížení sestavy"),
                       &TQZ_F_Rep02::konec);
    Act_Konec->setShortcut(Qt::Key_Escape);
    // Added to the dialog itself so that Escape works throughout the window and runs konec, with
    // its clean-up, instead of QDialog's plain reject.
    addAction(Act_Konec);

    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(QStringLiteral("&Sestava"));
    menu->addAction(Act_Tisk);
    menu->addSeparator();
    menu->addAction(Act_LupaPlus);
    menu->addAction(Act_LupaMinus);
    menu->addSeparator();
    menu->addAction(Act_Export_PDF);
    menu->addAction(Act_Export_RTF);
    menu->addSeparator();
    menu->addAction(Act_Konec);

    CB_Zoom = new QComboBox(this);
    CB_Zoom->setEditable(true);
    // Typed text does not become a new item of the list.
    CB_Zoom->setInsertPolicy(QComboBox::NoInsert);
    CB_Zoom->addItems({QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
                       QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%")});
    connect(CB_Zoom, &QComboBox::activated, this, &TQZ_F_Rep02::zoomChosen);
    JvSE_Strana = new QSpinBox(this);
    JvSE_Strana->setRange(1, 1);
    // Typing is followed through the inner line edit and the arrows through valueChanged. One edit
    // can raise both signals; the second does nothing, because pageFieldText ignores the page
    // already shown.
    connect(JvSE_Strana->findChild<QLineEdit *>(), &QLineEdit::textEdited, this, &TQZ_F_Rep02::pageFieldText);
    connect(JvSE_Strana, &QSpinBox::valueChanged, this,
            [this] { pageFieldText(JvSE_Strana->findChild<QLineEdit *>()->text()); });

    auto *toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addAction(Act_Tisk);
    toolBar->addAction(Act_Export_PDF);
    toolBar->addAction(Act_Export_RTF);
    toolBar->addAction(Act_LupaPlus);
    toolBar->addAction(Act_LupaMinus);
    toolBar->addWidget(CB_Zoom);
    toolBar->addWidget(new QLabel(QStringLiteral("Strana:"), this));
    toolBar->addWidget(JvSE_Strana);
    toolBar->addAction(Act_Konec);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    m_view = new ReportPageView;
    ScrollBox->setWidget(m_view);
    // Key presses are caught at the scroll area and wheel events at its viewport, hence the filter
    // on both.
    ScrollBox->installEventFilter(this);
    ScrollBox->viewport()->installEventFilter(this);
    m_statusBar = new QStatusBar(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    layout->addWidget(ScrollBox, 1);
    layout->addWidget(m_statusBar);
    resize(900, 700);
    // Called last, when the widgets exist and the default size is set.
    if (nastaveniOknaNahledu().NactiNastaveniFormulare)
        nastaveniOknaNahledu().NactiNastaveniFormulare(this, JmenoFormu);
}

// The hook runs here while the child widgets still exist; they are destroyed only after this body.
TQZ_F_Rep02::~TQZ_F_Rep02()
{
    if (nastaveniOknaNahledu().ZapisNastaveniFormulare)
        nastaveniOknaNahledu().ZapisNastaveniFormulare(this, JmenoFormu);
}

void TQZ_F_Rep02::UkazSestavu(const QString &sestava, const QString &tiskarna)
{
    NactiSestavu(sestava, tiskarna);
    exec();
}

// The page is set on the view directly, because showPosition would skip it: after the reset, page
// 0 already counts as shown. The zoom of the previous report is kept, and setZoom is called to
// bring the zoom box into line with it.
void TQZ_F_Rep02::NactiSestavu(const QString &sestava, const QString &tiskarna)
{
    m_sestava = sestava;
    m_tiskarna = tiskarna;
    m_document = ReportDocument::load(sestava);
    // A document without pages still gets the valid range 1 to 1.
    JvSE_Strana->setRange(1, std::max(1, pocetStran()));
    m_position = {};
    m_view->setPage(&m_document, 0);
    setZoom(m_view->zoom());
    ScrollBox->setFocus();
}

int TQZ_F_Rep02::zoom() const { return m_view->zoom(); }

int TQZ_F_Rep02::posunuti() const { return ScrollBox->verticalScrollBar()->value(); }

// The maximum is that of the page now shown at the current zoom, so the geometry is taken afresh
// for each step.
PreviewGeometry TQZ_F_Rep02::navigationGeometry() const
{
    const QScrollBar *bar = ScrollBox->verticalScrollBar();
    return {std::max(1, pocetStran()), bar->maximum(), ScrollBox->viewport()->height(), bar->singleStep()};
}

// The page is changed before the scroll value, as the bar's limits depend on the page. The bar
// clamps what it is given, so the value is read back: with a maximum of 300, a request for 500 is
// stored as 300.
void TQZ_F_Rep02::showPosition(PreviewPosition position)
{
    if (position.page != m_position.page) {
        m_view->setPage(&m_document, position.page);
        // Without the blocker the new value would reach pageFieldText while m_position still holds
        // the old page, and that would start a second move with scroll 0. The box counts pages
        // from 1, the position from 0.
        const QSignalBlocker blocker(JvSE_Strana);
        JvSE_Strana->setValue(position.page + 1);
    }
    ScrollBox->verticalScrollBar()->setValue(position.scroll);
    m_position = {position.page, ScrollBox->verticalScrollBar()->value()};
}

// True means the key was used and must go no further; false leaves it to the usual handling.
bool TQZ_F_Rep02::navigate(int key, Qt::KeyboardModifiers modifiers)
{
    using namespace PreviewNavigation;
    // Dragging the scroll bar does not update m_position, so the offset is read from the bar
    // before a target is worked out.
    m_position.scroll = posunuti();
    const PreviewGeometry g = navigationGeometry();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    QScrollBar *horizontal = ScrollBox->horizontalScrollBar();
    switch (key) {
    case Qt::Key_PageUp:
        showPosition(pageUp(m_position, g));
        return true;
    case Qt::Key_PageDown:
        showPosition(pageDown(m_position, g));
        return true;
    case Qt::Key_Up:
        showPosition(lineUp(m_position, g));
        return true;
    case Qt::Key_Down:
        showPosition(lineDown(m_position, g));
        return true;
    case Qt::Key_Home:
        // Home and End stay on the page; with Ctrl they go to the first or last page of the
        // document.
        showPosition(control ? firstPage() : pageTop(m_position));
        return true;
    case Qt::Key_End:
        showPosition(control ? lastPage(g) : pageBottom(m_position, g));
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    default:
        return false;
    }
}

// Returning true keeps the scroll area from also scrolling by itself, which would move the content
// a second time and without regard to page changes.
bool TQZ_F_Rep02::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == ScrollBox) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (navigate(key->key(), key->modifiers()))
            return true;
    } else if (event->type() == QEvent::Wheel && watched == ScrollBox->viewport()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Only the direction counts: a delta of 120 and one of 240 both move one line. A purely
        // horizontal turn has y equal to 0 and goes on to the default handling.
        if (wheel->angleDelta().y() != 0) {
            navigate(wheel->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Receives the keys that the focused widget did not consume, so navigation also works when the
// focus is outside the scroll area.
void TQZ_F_Rep02::keyPressEvent(QKeyEvent *event)
{
    if (navigate(event->key(), event->modifiers()))
        return;
    QDialog::keyPressEvent(event);
}

// The box shows the zoom read back from the view, so a request beyond the limits displays the
// value in force.
void TQZ_F_Rep02::setZoom(int percent)
{
    m_view->setZoom(std::clamp(percent, NejmensiZoom, NejvetsiZoom));
    CB_Zoom->setEditText(QString::number(zoom()) + u'%');
}

// Keeps the digits only, so "150%" gives 150. A text without digits fails the conversion and
// leaves the zoom alone.
void TQZ_F_Rep02::zoomChosen(int index)
{
    QString digits;
    for (QChar c : CB_Zoom->itemText(index)) {
        if (c.isDigit())
            digits.append(c);
    }
    bool ok = false;
    const int percent = digits.toInt(&ok);
    if (ok)
        setZoom(percent);
}

// Called while the user is still typing, so an empty field, 0 or a number past the last page is
// ignored without a message. Typing 3 shows the page with index 2 from its top; the page already
// shown keeps its scroll offset.
void TQZ_F_Rep02::pageFieldText(const QString &text)
{
    bool ok = false;
    const int page = text.trimmed().toInt(&ok);
    if (!ok || page < 1 || page > pocetStran())
        return;
    if (page - 1 != m_position.page)
        showPosition({page - 1, 0});
}

void TQZ_F_Rep02::tisk()
{
    // The printer given with the report goes along, so that the print window can start from it.
    OknoTisku().Tisk(m_sestava, false, false, m_tiskarna);
}

void TQZ_F_Rep02::exportPdf()
{
    OknoTisku().ExportPDF(m_sestava);
}

void TQZ_F_Rep02::exportRtf()
{
    OknoTisku().ExportRTF(m_sestava);
}

// Lets go of the pages on closing, as the window may be used again. The view's pointer is cleared
// before control returns to the event loop, so no repaint comes between the two steps.
void TQZ_F_Rep02::konec()
{
    m_document = ReportDocument();
    m_view->setPage(nullptr, 0);
    accept();
}
