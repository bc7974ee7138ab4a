/*
 * Runs the main window: it builds the menu from the command table, shows the user, period and firm
 * in panels and drives the first steps after the log-in. The constructor only lays out the window;
 * the values are filled in on the first show, since they come from the session and the parameters,
 * and a timer then starts the version check. Menu commands run through spust, which turns a
 * VelorError into an error box. Menus and actions are kept under their caption paths joined by
 * "/", and both lookup and hiding rely on those keys.
 */
#include "frame/shell/QZ_U.h"

#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/SkryteNabidky.h"
#include "frame/shell/UkonceniAplikace.h"
#include "frame/shell/VerzeProgramu.h"
#include "frame/upgrade/KontrolaVerzeDB.h"
#include "services/Opravneni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QLineEdit *panelEdit(Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFrame(false);
    // The panels show their values as labels, not as fields to type in.
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(paleta);
    edit->setAlignment(alignment);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}
} // namespace

// Null while no main window is set, or when the one set is not a TQZ_F.
TQZ_F *QZ_F() { return qobject_cast<TQZ_F *>(HlavniOkno()); }

TQZ_F::TQZ_F(QWidget *parent)
    : QMainWindow(parent), EditUZIVATEL(panelEdit(Qt::AlignLeft)), EditSTREDISKO(panelEdit(Qt::AlignLeft)),
      EditOBDOBI(panelEdit(Qt::AlignLeft)), EditNAZEV1(panelEdit()), EditNAZEV2(panelEdit()), EditULICE(panelEdit()),
      EditPSCMESTO(panelEdit()), EditREJSTRIK(panelEdit()), EditVERZE(panelEdit(Qt::AlignRight)),
      LabelSTREDISKO(new QLabel(QStringLiteral("Středisko:"))), StatusBar(new TWqStatusBar(this))
{
    NastavHlavniOkno(this);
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
    font.setPointSize(font.pointSize() * 3);
    font.setBold(true);
    nadpis->setFont(font);
    nadpis->setMinimumHeight(nadpis->fontMetrics().height() + 8);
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
    // Cleared only while this window is still the one set, so that destroying it does not unset
    // another that has taken its place.
    if (HlavniOkno() == this)
        NastavHlavniOkno(nullptr);
}

// Goes through the command table twice. The Alt letter of a caption depends on the captions before
// it on its level, so the first pass gathers the levels and the second creates the menus and
// actions.
void TQZ_F::vytvorNabidku()
{
    // The captions of each menu level, in menu order, with their Alt letters.
    QHash<QString, QStringList> urovne;
    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky()) {
        for (int i = 0; i < polozka.cesta.size(); ++i) {
            // The key of a level is the path of its parent: for a command A, B, C the caption A
            // goes under "", B under "A" and C under "A/B".
            QStringList &uroven = urovne[polozka.cesta.mid(0, i).join(u'/')];
            // A submenu caption recurs in each command below it but is entered once, so it uses up
            // just one Alt letter.
            if (!uroven.contains(polozka.cesta.at(i)))
                uroven << polozka.cesta.at(i);
        }
    }
    // Gives the caption at depth i with its Alt letter. The index is always found, as the levels
    // were filled from the same table.
    const auto sKlavesou = [&urovne](const QStringList &cesta, int i) {
        const QStringList &uroven = urovne[cesta.mid(0, i).join(u'/')];
        return SKlavesou(uroven).at(uroven.indexOf(cesta.at(i)));
    };

    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky()) {
        QMenu *menu = nullptr;
        QString cesta;
        // The last caption is the command itself, so the loop stops before it. A command with a
        // single caption gets no menu and goes straight into the menu bar.
        for (int i = 0; i + 1 < polozka.cesta.size(); ++i) {
            cesta += (i ? QStringLiteral("/") : QString()) + polozka.cesta.at(i);
            // The reference points into the map, where a new path starts as null. Storing the new
            // menu through it lets later commands with the same path reuse that menu.
            QMenu *&sub = m_nabidky[cesta];
            if (!sub) {
                const QString titulek = sKlavesou(polozka.cesta, i);
                sub = menu ? menu->addMenu(titulek) : menuBar()->addMenu(titulek);
            }
            menu = sub;
        }
        const QString caption = sKlavesou(polozka.cesta, static_cast<int>(polozka.cesta.size()) - 1);
        QAction *action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        if (!polozka.napoveda.isEmpty())
            action->setStatusTip(polozka.napoveda);
        if (!polozka.zkratka.isEmpty())
            action->setShortcut(QKeySequence(polozka.zkratka));
        // The key holds the plain captions, without the "&" of the Alt letters, so callers of akce
        // need not know which letter was given.
        m_akce.insert(polozka.cesta.join(u'/'), action);
        // The handler keeps a reference into the command table, so the table must outlive this
        // window and stay unchanged. Availability is asked at each click, so an entry registered
        // after the menu was built still works.
        connect(action, &QAction::triggered, this, [this, &polozka] {
            // A command whose window no layer has registered says so.
            if (!polozka.dostupna()) {
                StandardniZprava(QStringLiteral("NeniKMani"));
                return;
            }
            spust(polozka.spust);
        });
    }
    // F10 opens the menu bar, as Alt does.
    auto *f10 = new QAction(this);
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(f10);
    connect(f10, &QAction::triggered, this, [this] {
        const QList<QAction *> nabidky = menuBar()->actions();
        // Menus hidden by NaplnPanelyANabidku are passed over, since the first one in the bar need
        // not be visible.
        const auto prvni =
            std::find_if(nabidky.begin(), nabidky.end(), [](QAction *a) { return a->isVisible(); });
        if (prvni != nabidky.end())
            menuBar()->setActiveAction(*prvni);
    });
    // The commands this window runs itself are always there.
    namespace V = VstupyFrame::Nabidka;
    V::Konec.registruj([this] { close(); });
    V::NastaveniTiskarny.registruj([this] { ::NastaveniTiskarny(this); });
    V::ZmenaSkladu.registruj([this] { ZmenaSkladu(); });
    V::PreceneniPrijemek.registruj([this] { PreceneniPrijemek(); });
    V::SestavyMenu.registruj([this] { SestavyMenu(); });
    V::ObnovaDatabaze.registruj([this] { ObnovaDatabaze(); });
    V::PrevodDoUcetnictvi.registruj([] {
        // Runs the registered transfers in their order and skips the others. With three windows of
        // which one is registered, that one runs and no message appears; the message comes only
        // when none ran.
        bool spusten = false;
        for (const Vstup<void()> *prevod : VstupyPrevoduDoUcetnictvi(HodnotaParametru(QStringLiteral("UEPREVOD"))))
            if (const auto &funkce = prevod->funkce()) {
                funkce();
                spusten = true;
            }
        if (!spusten)
            StandardniZprava(QStringLiteral("NeniKMani"));
    });
    VstupyFrame::ZapisNastaveni::QZ.registruj([this] { ZapisNastaveni(); });
}

// Null for a path that is not in the menu.
QAction *TQZ_F::akce(const QString &cesta) const
{
    return m_akce.value(cesta);
}

QMenu *TQZ_F::nabidka(const QString &cesta) const { return m_nabidky.value(cesta); }

// Keeps the window running after a command fails with VelorError; exceptions of other types pass
// through.
void TQZ_F::spust(const std::function<void()> &prikaz)
{
    try {
        prikaz();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

// Reads the session and the parameters afresh on each call, so it needs a logged-in user and must
// be called again after a change of the working centre.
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
                          JmenoUzivatele(relace.AktualniUzivatel));

    // The right only hides the command here: the refusal box belongs to the command itself.
    const SkryteNabidky skryte = VypocitejSkryteNabidky([](const QString &kod) { return HodnotaParametru(kod); },
                                                        MaPravo(PravaProgramu(QStringLiteral("POH11")), 0, u'P'));
    // Hiding goes by the last caption alone: "A/B/C" is tested as "C", so equal captions in
    // different menus are hidden together. Visibility is set both ways, which brings an item back
    // once its reason to be hidden is gone.
    for (auto it = m_nabidky.cbegin(); it != m_nabidky.cend(); ++it)
        it.value()->menuAction()->setVisible(!skryte.skryto(it.key().section(u'/', -1)));
    for (auto it = m_akce.cbegin(); it != m_akce.cend(); ++it)
        it.value()->setVisible(!skryte.skryto(it.key().section(u'/', -1)));
    LabelSTREDISKO->setVisible(false);
    EditSTREDISKO->setVisible(false);
}

// Qt sends show events repeatedly, for example when a minimised window is restored, while the
// loading belongs to the first one only. The flag is set before the loading, so a failed loading
// is not repeated either.
void TQZ_F::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_zobrazeno)
        return;
    m_zobrazeno = true;
    try {
        NaplnPanelyANabidku();
        NactiNastaveni();
        NactiTiskoveSablony();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // The check waits for the event loop, so this handler finishes first and any box opens over
    // the main window. It is started even when the loading above failed.
    QTimer::singleShot(1, this, &TQZ_F::Timer1Timer);
}

void TQZ_F::Timer1Timer()
{
    try {
        // A true result ends the program. exit only asks the event loop to stop, so the return is
        // needed to keep the preparation of the firm from running.
        if (KontrolaVerzeDB()) {
            NactiNastaveni();
            QApplication::exit(0);
            return;
        }
        if (const auto &priprava = VstupyFrame::Okna::PripravaFirmy.funkce())
            priprava();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

void TQZ_F::closeEvent(QCloseEvent *event)
{
    // The closing steps run before the event is accepted, and nothing here can refuse the close.
    UkonceniAplikace();
    event->accept();
}

void TQZ_F::ZapisNastaveni() { ZapisNastaveniFormulare(*this, QStringLiteral("QZ")); }

void TQZ_F::NactiNastaveni() { NactiNastaveniFormulare(*this, QStringLiteral("QZ")); }

void TQZ_F::ZmenaSkladu()
{
    // Cancelling the picker keeps the working centre.
    const int sklad = VyberSkladu(Relace().AktualniStredisko, true);
    // The choice is kept in the session values only; the panels are filled again from there.
    if (sklad != 0)
        Relace().AktualniStredisko = sklad;
    NaplnPanelyANabidku();
}

void TQZ_F::PreceneniPrijemek()
{
    const auto &obdobi = VstupyFrame::Okna::ObdobiPreceneni.funkce();
    const auto &preceneni = VstupyFrame::Okna::PreceneniPrijemek.funkce();
    // Both windows must be registered before the first one opens, or the user would choose a
    // period that nothing could then use.
    if (!obdobi || !preceneni)
        return;
    const QString vybrane = obdobi(QStringLiteral("POH11"));
    // An empty period means that none was chosen, and no repricing starts.
    if (!vybrane.isEmpty())
        preceneni(vybrane);
}

void TQZ_F::SestavyMenu()
{
    const auto &menu = VstupyFrame::Okna::MenuSestav.funkce();
    if (!menu)
        return;
    // The menu opens again after each chosen item until it returns an empty code.
    for (QString kod = menu(); !kod.isEmpty(); kod = menu()) {
        const Vstup<void()> *vstup = VstupSestavy(kod);
        // Reports are searched first, then repairs: "SYSP1" is no report code, so it is found
        // here. A code unknown to both, or one whose window is not registered, is passed over and
        // the menu opens again.
        if (!vstup)
            vstup = VstupOpravy(kod);
        // Run through spust inside the loop, so a report that fails with VelorError shows its box
        // and the user returns to the menu.
        if (vstup && vstup->funkce())
            spust(vstup->funkce());
    }
}

void TQZ_F::ObnovaDatabaze()
{
    const QString caption = QStringLiteral("Obnova databáze z archivu");
    const QString prava = PravaProgramu(QStringLiteral("SYS23"));
    // Two separate conditions must hold: the user is a database administrator and the rights for
    // SYS23 begin with "P". Each refusal has its own message, and both come before anything is
    // closed.
    if (!JeSysAdmin(Relace().AktualniUzivatel)) {
        ukazZpravu({caption, QStringLiteral("Obnovu databáze mohou provádět pouze administrátoři databáze!"),
                    QMessageBox::Critical});
        return;
    }
    if (!prava.startsWith(u'P')) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    const auto &obnova = VstupyFrame::Okna::ObnovaZArchivu.funkce();
    // Tested before UkonceniAplikace, so that a restore which is not registered leaves the running
    // session as it is.
    if (!obnova)
        return;
    // The same closing steps as in closeEvent, run before the restore replaces the database under
    // the program.
    UkonceniAplikace();
    if (obnova()) {
        Upozorneni(QStringLiteral("                POZOR! Byla změněna databáze.       \n"
                                  "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                                  "                Aplikace bude ukončena.                 "));
        QApplication::exit(0);
    }
}
