/*
 * Builds and runs the main window: a menu made from the PolozkyHlavniNabidky table, read-only
 * panels about the user, the period and the company, and the commands the window carries out
 * itself. A menu click goes to spust, which finds the command in EntryPoints by name, so the
 * window needs no direct call into the layer that provides it. The constructor leaves the panels
 * empty; the first showEvent fills them, decides which commands are visible and enabled, and
 * starts the timer for the database version check. Closing the window writes the settings through
 * UkonceniAplikace.
 */
#include "frame/QZ_U.h"

#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/EntryPoints.h"
#include "frame/KontrolaVerzeDB.h"
#include "frame/NastaveniOken.h"
#include "frame/Opravneni.h"
#include "frame/TWqStatusBar.h"
#include "frame/UkonceniAplikace.h"
#include "frame/VerzeProgramu.h"
#include "frame/Zpravy.h"
#include "frame/main/HlavniNabidka.h"
#include "frame/main/SkryteNabidky.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Returns a reference so that the constructor can set the pointer and the destructor can clear it;
// it is null while no main window exists.
TQZ_F *&mainWindow()
{
    static TQZ_F *window = nullptr;
    return window;
}

// The edit has no parent yet; the layout it is added to gives it one, and with that an owner. It
// takes no focus, so the panels stay out of the Tab order.
QLineEdit *panelEdit(Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setAlignment(alignment);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The report codes that the report menu may return beside reports: the repair utilities.
QString vstupOpravy(const QString &kod)
{
    static const QStringList opravy = {QStringLiteral("SYSP1"), QStringLiteral("SYSP2"), QStringLiteral("SYSP3"),
                                       QStringLiteral("SYSP4"), QStringLiteral("SYSP5")};
    // SYSP3 gives SpustSYSP3; a code outside the list gives an empty text.
    return opravy.contains(kod) ? QStringLiteral("Spust") + kod : QString();
}
} // namespace

// Null before the main window is constructed and after it is destroyed, so callers that may run at
// such a time must check it.
TQZ_F *QZ_F() { return mainWindow(); }

TQZ_F::TQZ_F(QWidget *parent)
    : QMainWindow(parent), EditUZIVATEL(panelEdit(Qt::AlignLeft)), EditSTREDISKO(panelEdit(Qt::AlignLeft)),
      EditOBDOBI(panelEdit(Qt::AlignLeft)), EditNAZEV1(panelEdit()), EditNAZEV2(panelEdit()), EditULICE(panelEdit()),
      EditPSCMESTO(panelEdit()), EditREJSTRIK(panelEdit()), EditVERZE(panelEdit(Qt::AlignRight)),
      LabelSTREDISKO(new QLabel(QStringLiteral("Středisko:"))), StatusBar(new TWqStatusBar(this))
{
    mainWindow() = this;
    setWindowTitle(QStringLiteral("Velor"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);

    auto *parametry = new QGroupBox;
    auto *form = new QFormLayout(parametry);
    form->addRow(QStringLiteral("Uživatel:"), EditUZIVATEL);
    form->addRow(LabelSTREDISKO, EditSTREDISKO);
    form->addRow(QStringLiteral("Období:"), EditOBDOBI);
    layout->addWidget(parametry);

    auto *firma = new QGroupBox;
    auto *firmaLayout = new QVBoxLayout(firma);
    auto *nadpis = panelEdit();
    nadpis->setText(QStringLiteral("Velor"));
    QFont font = nadpis->font();
    // Three times the default size, so 9 points become 27.
    font.setPointSize(font.pointSize() * 3);
    font.setBold(true);
    nadpis->setFont(font);
    // The metrics depend on the font just set, so this must stay after setFont.
    nadpis->setMinimumHeight(nadpis->fontMetrics().height() + 8);
    // The order in this list is the order from top to bottom on the screen.
    for (QLineEdit *edit : {nadpis, EditNAZEV1, EditNAZEV2, EditULICE, EditPSCMESTO, EditREJSTRIK, EditVERZE})
        firmaLayout->addWidget(edit);
    layout->addWidget(firma, 1);

    setCentralWidget(central);
    setStatusBar(StatusBar);
    vytvorNabidku();
    resize(900, 600);
}

TQZ_F::~TQZ_F()
{
    // A window constructed later has taken the pointer over, and destroying the older one must not
    // clear it.
    if (mainWindow() == this)
        mainWindow() = nullptr;
}

// Turns each table row into an action and creates the menus above it when first needed. A path of
// A, B and C makes the menus "A" and "A/B" and the action "A/B/C"; akce, nabidka and
// NaplnPanelyANabidku rely on these joined paths as keys.
void TQZ_F::vytvorNabidku()
{
    namespace V = VstupHlavnihoOkna;
    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky()) {
        QMenu *menu = nullptr;
        QString cesta;
        // Stops before the last part, which is the action itself. A path of one part skips the
        // loop and puts its action straight on the menu bar.
        for (int i = 0; i + 1 < polozka.cesta.size(); ++i) {
            cesta += (i ? QStringLiteral("/") : QString()) + polozka.cesta.at(i);
            // The reference points into the map, so assigning sub also stores the new menu there,
            // and later rows with the same prefix reuse it.
            QMenu *&sub = m_nabidky[cesta];
            if (!sub)
                sub = menu ? menu->addMenu(polozka.cesta.at(i)) : menuBar()->addMenu(polozka.cesta.at(i));
            menu = sub;
        }
        // Each row needs at least one path part, because last() must not be called on an empty
        // list.
        const QString caption = polozka.cesta.last();
        QAction *action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        if (!polozka.napoveda.isEmpty())
            action->setStatusTip(polozka.napoveda);
        if (!polozka.zkratka.isEmpty())
            action->setShortcut(QKeySequence(polozka.zkratka));
        m_akce.insert(polozka.cesta.join(u'/'), action);
        // Captured by value below, so the slot keeps its own name after the loop has moved on.
        const QString vstup = polozka.vstup;
        connect(action, &QAction::triggered, this, [this, vstup] { spust(vstup); });
    }
    // The commands this window runs itself are always there.
    EntryPoints::set<void()>(V::Konec, std::function<void()>([this] { close(); }));
    EntryPoints::set<void()>(V::NastaveniTiskarny, std::function<void()>([this] { NastaveniTiskarny(); }));
    EntryPoints::set<void()>(V::ZmenaSkladu, std::function<void()>([this] { ZmenaSkladu(); }));
    EntryPoints::set<void()>(V::PreceneniPrijemek, std::function<void()>([this] { PreceneniPrijemek(); }));
    EntryPoints::set<void()>(V::ReportMenu, std::function<void()>([this] { SestavyMenu(); }));
    EntryPoints::set<void()>(V::Obnova, std::function<void()>([this] { ObnovaDatabaze(); }));
    // UEPREVOD is read when the command runs, not when the menu is built. The entries run in the
    // order listed and unregistered ones are skipped; an exception from one stops those after it
    // and goes on to the caller.
    EntryPoints::set<void()>(V::PrevodDoUE, std::function<void()>([] {
        for (const QString &vstup : VstupyPrevoduDoUcetnictvi(HodnotaParametru(QStringLiteral("UEPREVOD"))))
            if (auto entry = EntryPoints::get<void()>(vstup))
                entry();
    }));
}

// Null when no action has this path, written as the captions joined by slashes.
QAction *TQZ_F::akce(const QString &cesta) const { return m_akce.value(cesta); }

QMenu *TQZ_F::nabidka(const QString &cesta) const { return m_nabidky.value(cesta); }

// Runs the entry of that name, or does nothing when none is registered. Errors are shown here
// because an exception must not leave a slot and pass through Qt's event loop.
void TQZ_F::spust(const QString &vstup)
{
    try {
        // The archive entry is registered as bool(), so asking for void() would fail the cast in
        // EntryPoints::get and yield an empty function. Its result is not needed here.
        if (vstup == VstupHlavnihoOkna::Archiv) {
            if (auto entry = EntryPoints::get<bool()>(vstup))
                entry();
            return;
        }
        if (auto entry = EntryPoints::get<void()>(vstup))
            entry();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

// Refreshes all that depends on the session and the parameters, so it is called again after
// ZmenaSkladu. It can throw VelorError, which showEvent and spust catch.
void TQZ_F::NaplnPanelyANabidku()
{
    const SessionValues &relace = Relace();
    EditVERZE->setText(VerzeProgramu);
    EditNAZEV1->setText(HodnotaParametru(QStringLiteral("NAZEV1")));
    EditNAZEV2->setText(HodnotaParametru(QStringLiteral("NAZEV2")));
    EditULICE->setText(HodnotaParametru(QStringLiteral("ULICE")));
    EditPSCMESTO->setText(HodnotaParametru(QStringLiteral("PSC")) + QStringLiteral("   ") +
                          HodnotaParametru(QStringLiteral("MESTO")));
    EditREJSTRIK->setText(HodnotaParametru(QStringLiteral("REJSTRIK")));
    EditOBDOBI->setText(relace.AktualniObdobi);
    const QString stredisko = QString::number(relace.AktualniStredisko);
    EditSTREDISKO->setText(stredisko + QStringLiteral("   ") + HodnotaCiselniku(1, stredisko, QString(), true));
    EditUZIVATEL->setText(relace.AktualniUzivatel + QStringLiteral("   ") +
                          HodnotaCiselniku(12, relace.AktualniUzivatel, QString(), true));

    const SkryteNabidky skryte = VypocitejSkryteNabidky([](const QString &kod) { return HodnotaParametru(kod); },
                                                        KontrolaPravaProhlizeni(QStringLiteral("POH11")));
    // Hiding goes by the last path part alone: "A/B/C" is tested as "C", so items with the same
    // caption under different menus are hidden together.
    for (auto it = m_nabidky.cbegin(); it != m_nabidky.cend(); ++it)
        it.value()->menuAction()->setVisible(!skryte.skryto(it.key().section(u'/', -1)));
    for (auto it = m_akce.cbegin(); it != m_akce.cend(); ++it) {
        it.value()->setVisible(!skryte.skryto(it.key().section(u'/', -1)));
        // A command whose window no layer has registered stays disabled.
        const PolozkaNabidky *polozka = nullptr;
        // Finds the table row again by its joined path, since the map holds the action but not its
        // entry name. Without a row the action is disabled.
        for (const PolozkaNabidky &p : PolozkyHlavniNabidky())
            if (p.cesta.join(u'/') == it.key())
                polozka = &p;
        // Only the presence of an entry is tested, because the signatures differ: the archive is
        // bool(), the window's own commands are void().
        it.value()->setEnabled(polozka && EntryPoints::findAny(polozka->vstup));
    }
    LabelSTREDISKO->setVisible(false);
    EditSTREDISKO->setVisible(false);
}

void TQZ_F::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_zobrazeno)
        return;
    // Set before the loading starts, so a failed load is reported once and not repeated whenever
    // the window is shown again.
    m_zobrazeno = true;
    try {
        // An error in one of these steps skips those after it, but the timer below is started all
        // the same.
        NaplnPanelyANabidku();
        NactiNastaveni();
        if (auto nacti = EntryPoints::get<void()>(QStringLiteral("NactiTiskoveSablony")))
            nacti();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // Puts the version check off until the event loop runs, as QApplication::exit has no effect
    // before that.
    QTimer::singleShot(1, this, &TQZ_F::Timer1Timer);
}

void TQZ_F::Timer1Timer()
{
    try {
        if (KontrolaVerzeDB()) {
            NactiNastaveni();
            QApplication::exit(0);
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

void TQZ_F::closeEvent(QCloseEvent *event)
{
    // Runs while the window still exists, because its own settings are among those written.
    UkonceniAplikace();
    event->accept();
}

// The key "QZ" must be the same here and in NactiNastaveni, or the saved settings will not be
// found again.
void TQZ_F::ZapisNastaveni() { ZapisNastaveniFormulare(*this, QStringLiteral("QZ")); }

void TQZ_F::NactiNastaveni() { NactiNastaveniFormulare(*this, QStringLiteral("QZ")); }

void TQZ_F::ZmenaSkladu()
{
    // Cancelling the picker keeps the working centre.
    auto vyber = EntryPoints::get<int(int, bool)>(QStringLiteral("VyberSkladu"));
    if (!vyber)
        return;
    const int sklad = vyber(Relace().AktualniStredisko, true);
    if (sklad != 0)
        Relace().AktualniStredisko = sklad;
    // Runs after a cancelled choice too, which just fills the panels with the unchanged centre.
    NaplnPanelyANabidku();
}

// Works in two steps: the first entry returns a text and the second is run with it. Both are
// fetched beforehand, so the user is not led through the first step when the second is
// unavailable.
void TQZ_F::PreceneniPrijemek()
{
    auto obdobi = EntryPoints::get<QString(const QString &)>(QStringLiteral("TQZ_F_POH10.PreceneniSpust"));
    auto preceneni = EntryPoints::get<void(const QString &)>(QStringLiteral("TQZ_F_POH11.PreceneniSpust"));
    if (!obdobi || !preceneni)
        return;
    const QString vybrane = obdobi(QStringLiteral("POH11"));
    // An empty text from the first step ends the command without any repricing.
    if (!vybrane.isEmpty())
        preceneni(vybrane);
}

void TQZ_F::SestavyMenu()
{
    auto menu = EntryPoints::get<QString()>(QStringLiteral("TQZ_F_SYS21.spustit"));
    if (!menu)
        return;
    // The menu comes back after each report and the loop ends when it returns an empty code. Since
    // spust catches VelorError, a failed report also leads back to the menu.
    for (QString kod = menu(); !kod.isEmpty(); kod = menu()) {
        // Report codes are tried first; the repair utilities are looked up only when the code is
        // not a report.
        QString vstup = VstupSestavy(kod);
        if (vstup.isEmpty())
            vstup = vstupOpravy(kod);
        spust(vstup);
    }
}

void TQZ_F::NastaveniTiskarny()
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

// Three conditions must hold, each with its own message: the database server runs on this
// computer, the user is a database administrator, and the rights to SYS23 begin with P.
void TQZ_F::ObnovaDatabaze()
{
    const QString caption = QStringLiteral("Obnova databáze z archivu");
    const QString prava = PravaProgramu(QStringLiteral("SYS23"));
    if (!ServerNaTomtoPocitaci()) {
        ukazZpravu({caption, QStringLiteral("Obnovu databáze lze provádět pouze na počítači, kde běží databázové jádro!"),
                    QMessageBox::Critical});
        return;
    }
    if (!JeSysAdmin(Relace().AktualniUzivatel)) {
        ukazZpravu({caption, QStringLiteral("Obnovu databáze mohou provádět pouze administrátoři databáze!"),
                    QMessageBox::Critical});
        return;
    }
    if (!prava.startsWith(u'P')) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    // Fetched before UkonceniAplikace, so nothing is saved or announced when the restore is not
    // available.
    auto obnova = EntryPoints::get<bool()>(QStringLiteral("TQZ_F_SYS23.ObnovaDatabaze"));
    if (!obnova)
        return;
    // The windows write their settings before the database is replaced. If the restore then
    // returns false, the program simply goes on running.
    UkonceniAplikace();
    if (obnova()) {
        Upozorneni(QStringLiteral("                POZOR! Byla změněna databáze.       \n"
                                  "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                                  "                Aplikace bude ukončena.                 "));
        QApplication::exit(0);
    }
}
