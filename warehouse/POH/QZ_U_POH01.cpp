/*
 * Drives the window over the goods movements, from its menus and saved settings to the actions on
 * the current row. A caller fills the vol_ fields and calls PohybySpust; Priprav then checks the
 * view right and settles the warehouse. From there filtr() gathers the mode, direction, sort and
 * call values into one MovementListFilter, which feeds both the list query and the positioning
 * search. A change of sort, direction or warehouse updates the members first and then reloads
 * through NactiSeznam. The window is kept between calls, so the vol_ fields are cleared after each
 * run, while the sort, direction and NastSklad remain.
 */
#include "warehouse/POH/QZ_U_POH01.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Meny.h"
#include "services/Opravneni.h"
#include "warehouse/logic/IssueCancellation.h"
#include "warehouse/POH/SupplierDocument.h"
#include "warehouse/POP/QZ_U_POP09.h"
#include "warehouse/STA/QZ_U_STA07.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>

namespace
{
// The values rezim() compares vol_Funkce with, case included. Any other text, like an empty one,
// means the menu mode.
const QString FunkceDodlist = QStringLiteral("DODLIST");
const QString FunkceSklad = QStringLiteral("SKLAD");
} // namespace

TQZ_F_POH01::TQZ_F_POH01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("POH01"))
{
    Klic.Init();
    resize(1000, 600);
    OtevriSoubor = [](const QString &soubor) { QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)); };
    // A read-only list: no detail, no new row, no change and no deletion of a row.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    ASklad = AkceOkna(this, QStringLiteral("Výběr skladu"), QStringLiteral("Výběr skladu"));
    AVydejka = AkceOkna(this, QStringLiteral("Výdejka/příjemka"), QStringLiteral("Výdejka/příjemka"));
    AZrusVydej =
        AkceOkna(this, QStringLiteral("Zrušení výdejky"), QStringLiteral("Zrušení všech záznamů o výdeji"));
    ADoklad = AkceOkna(this, QStringLiteral("Příjmový doklad"), QStringLiteral("Příjmový doklad"),
                       QKeySequence(Qt::CTRL | Qt::Key_D));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(ASklad, &QAction::triggered, this, &TQZ_F_POH01::VyberSkladu);
    connect(AVydejka, &QAction::triggered, this, &TQZ_F_POH01::Vydejka);
    connect(AZrusVydej, &QAction::triggered, this, &TQZ_F_POH01::ZrusVydejku);
    connect(ADoklad, &QAction::triggered, this, &TQZ_F_POH01::PrijmovyDoklad);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    // The menu is filled from the same table that supplies keys and columns, so a new sort needs
    // only its row there. The returned pairs of action and value let ukazTrideniAFiltr set the
    // check marks later.
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, movementSortTexts(), &MovementSortText::value,
                                  [this](auto h) { NastavTrideni(h); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyFiltru = naplnVolby(*MFiltr, *this, movementDirectionTexts(), &MovementDirectionText::value,
                                 [this](auto h) { NastavFiltr(h); });
    MSklad = new QMenu(QStringLiteral("&Výběr skladu"), this);
    MSklad->addAction(ASklad);
    // Must follow the creation of the actions and the three menus, because it hands these pointers
    // on.
    vytvorNabidky();

    LabelHledani = new QLabel(PanelVYBER);
    EditCVYR = TWqEdit::Textove(PanelVYBER, 13);
    EditDODLIST = TWqCurrencyEdit::CeleCislo(PanelVYBER, 9);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(PanelVYBER, 6);
    EditPOHYB = TWqCurrencyEdit::CeleCislo(PanelVYBER, 3);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelHledani);
    // All four search fields start hidden; ukazTrideniAFiltr shows the one belonging to the sort.
    // The event filter lets this window handle Enter and F1 in them.
    for (QWidget *pole : std::initializer_list<QWidget *>{EditCVYR, EditDODLIST, EditOBDOBI, EditPOHYB}) {
        panel->addWidget(pole);
        pole->hide();
        pole->installEventFilter(this);
    }
    panel->addStretch(1);

    // The order, the filter and the warehouse saved at the end of the last run.
    try {
        m_trideni = movementSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        m_filtr = movementDirectionOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("filtr")));
        // A blank or non-numeric value becomes 0, which Priprav takes as no saved warehouse. If a
        // read fails, this and the settings not yet read keep their defaults.
        NastSklad = NactiUlozenouPolozku(JmenoFormu, QStringLiteral("nastsklad")).trimmed().toInt();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

void TQZ_F_POH01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        menu.addMenu(MTrideni);
        menu.addMenu(MFiltr);
        menu.addMenu(MSklad);
    });
    nastavMistniNabidku({AVydejka, AZrusVydej, ADoklad, nullptr, AZpet});

    toolBar()->clear();
    toolBar()->addActions({AZpet, AHelp});
}

void TQZ_F_POH01::PohybySpust()
{
    // Clearing here as well as in done() covers a run that ends without the window having been
    // opened, such as a refused view right. Otherwise the next call from the menu would inherit
    // this caller's request.
    Spust();
    vyprazdniVolani();
}

void TQZ_F_POH01::vyprazdniVolani()
{
    vol_Funkce.clear();
    vol_Dodlist = 0;
    vol_Cvyr.clear();
    vol_Ucet_zasob = 0;
    // Zero makes the next opening from the menu work out its warehouse again from NastSklad.
    vol_Sklad = 0;
}

void TQZ_F_POH01::done(int vysledek)
{
    // The base closes first, while the call fields still describe the list on screen.
    SeznamOkno::done(vysledek);
    vyprazdniVolani();
}

MovementBrowserMode TQZ_F_POH01::rezim() const
{
    if (vol_Funkce == FunkceDodlist)
        return MovementBrowserMode::DeliveryNote;
    if (vol_Funkce == FunkceSklad)
        return MovementBrowserMode::Card;
    return MovementBrowserMode::Menu;
}

bool TQZ_F_POH01::Priprav()
{
    // Only a missing view right stops the opening. A VelorError further down is shown and the
    // window still opens with the values settled so far.
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    try {
        m_znackaMeny = ZnackaAktualniMeny();
        // A stock card requested without a warehouse takes this branch too, since only the
        // delivery-note mode can do without one.
        if (vol_Funkce != FunkceDodlist && vol_Sklad == 0) {
            // The menu: the saved warehouse, else the first one that has cards.
            JedenSklad = true;
            QList<int> sklady;
            QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                        QStringLiteral("select distinct stredisko from ") + Tab_sklad +
                                            QStringLiteral(" order by stredisko"));
            while (dotaz.next())
                sklady << dotaz.value(0).toInt();
            // With nothing saved and warehouses 2, 5 and 7, NastSklad becomes 2 and JedenSklad
            // false, so the choice of warehouse is offered.
            if (NastSklad == 0 && !sklady.isEmpty())
                NastSklad = sklady.first();
            // A single warehouse overrides the saved one: with 3 saved and only 5 holding cards,
            // NastSklad becomes 5.
            if (sklady.size() > 1)
                JedenSklad = false;
            else if (sklady.size() == 1)
                NastSklad = sklady.first();
            // Without any cards and without a saved warehouse, the session's current one is used.
            vol_Sklad = NastSklad != 0 ? NastSklad : Relace().AktualniStredisko;
        }
        // The name is needed only in the title of the card mode. Emptying it in the other modes
        // keeps an earlier card's name from lingering in the kept window.
        m_nazevPolozky = rezim() == MovementBrowserMode::Card
                             ? PoleCenikuText(vol_Cvyr, QStringLiteral("NVYR"), true).trimmed()
                             : QString();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Only the display is brought up to date here; NastavTrideniAFiltr would load the list as
    // well.
    ukazTrideniAFiltr();
    Zobrazeni();
    return true;
}

QWidget *TQZ_F_POH01::poleHledani(MovementSort sort) const
{
    switch (sort) {
    case MovementSort::DeliveryNote:
        return EditDODLIST;
    case MovementSort::Code:
        return EditCVYR;
    case MovementSort::Movement:
        return EditPOHYB;
    case MovementSort::Period:
        return EditOBDOBI;
    }
    // Reached only by a value outside the enum, since the switch covers all four sorts.
    return EditDODLIST;
}

void TQZ_F_POH01::NastavTrideniAFiltr()
{
    ukazTrideniAFiltr();
    NactiSeznam();
}

void TQZ_F_POH01::ukazTrideniAFiltr()
{
    // Changing the warehouse makes sense only in the menu mode and with more than one to choose
    // from. A caller's request fixes what is listed.
    const bool bezVyberuSkladu = !vol_Funkce.isEmpty() || JedenSklad;
    // The menu is hidden through its menuAction, which is what the menu bar shows; ASklad is the
    // entry inside it.
    for (QAction *a : {ASklad, MSklad->menuAction()}) {
        a->setVisible(!bezVyberuSkladu);
        a->setEnabled(!bezVyberuSkladu);
    }
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == m_trideni);
    for (const auto &[akce, direction] : m_polozkyFiltru)
        akce->setChecked(direction == m_filtr);
    for (QWidget *pole : std::initializer_list<QWidget *>{EditCVYR, EditDODLIST, EditOBDOBI, EditPOHYB})
        pole->setVisible(pole == poleHledani(m_trideni));
    LabelHledani->setText(movementSortText(m_trideni).label);
}

void TQZ_F_POH01::NastavTrideni(MovementSort sort)
{
    m_trideni = sort;
    NastavTrideniAFiltr();
}

void TQZ_F_POH01::NastavFiltr(MovementDirection direction)
{
    m_filtr = direction;
    NastavTrideniAFiltr();
}

MovementListFilter TQZ_F_POH01::filtr() const
{
    // All call values are copied whatever the mode; movementListCondition uses just those its mode
    // needs. In the menu mode, for instance, dodlist and cvyr have no effect.
    MovementListFilter f;
    f.mode = rezim();
    f.direction = m_filtr;
    f.sort = m_trideni;
    f.sklad = vol_Sklad;
    f.dodlist = vol_Dodlist;
    f.cvyr = vol_Cvyr;
    f.ucetZasob = vol_Ucet_zasob;
    return f;
}

QString TQZ_F_POH01::titulek() const
{
    // Issues of delivery note 1234 give "Pohyby - výdejové - dodací list: 1234".
    QString text = QStringLiteral("Pohyby ") + movementDirectionText(m_filtr).suffix;
    if (rezim() == MovementBrowserMode::DeliveryNote)
        text += QStringLiteral(" - dodací list: ") + QString::number(vol_Dodlist);
    else if (rezim() == MovementBrowserMode::Card)
        text += QStringLiteral(" - položka: ") + vol_Cvyr + QStringLiteral(" - ") +
                QString::number(vol_Ucet_zasob) + m_nazevPolozky;
    return text;
}

DotazSeznamu TQZ_F_POH01::dotazSeznamu() const
{
    return movementListQuery(filtr(), m_znackaMeny);
}

void TQZ_F_POH01::NastavTlacitka()
{
    // An empty list turns off the actions that need a row, and the sort and search with them. The
    // direction and warehouse menus are left alone, so a choice that lists nothing can still be
    // changed.
    const bool radky = model().rowCount() > 0;
    MTrideni->setEnabled(radky);
    PanelVYBER->setEnabled(radky);
    ButtonNastav->setEnabled(radky);
    ADoklad->setEnabled(radky);
    AVydejka->setEnabled(radky);
    AZrusVydej->setEnabled(radky);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

QVariant TQZ_F_POH01::hodnotaRadku(const QString &pole) const
{
    const int radek = aktualniRadek();
    // Without a current row the null QVariant turns into 0 or an empty string in the callers'
    // conversions.
    return radek < 0 ? QVariant() : model().hodnota(radek, pole);
}

void TQZ_F_POH01::nactiKlic(int radek)
{
    // Without a row the key is reset, but the search fields keep their text.
    if (radek < 0) {
        Klic.Init();
        return;
    }
    Klic.id = model().idRadku(radek);
    Klic.cvyr = model().hodnota(radek, QStringLiteral("cvyr")).toString();
    Klic.dodlist = model().hodnota(radek, QStringLiteral("dodlist")).toInt();
    Klic.obdobi = model().hodnota(radek, QStringLiteral("obdobi")).toInt();
    Klic.pohyb = model().hodnota(radek, QStringLiteral("pohyb")).toInt();
    // The hidden fields are filled too, so after a change of sort the field that appears already
    // holds this row's value.
    EditCVYR->setText(Klic.cvyr);
    EditDODLIST->setText(QString::number(Klic.dodlist));
    EditOBDOBI->setText(QString::number(Klic.obdobi));
    EditPOHYB->setText(QString::number(Klic.pohyb));
}

void TQZ_F_POH01::najdiKlic()
{
    // Every field poleHledani can return has to be a QLineEdit, because the result of the cast is
    // used at once.
    const auto *pole = qobject_cast<const QLineEdit *>(poleHledani(m_trideni));
    // Passing filtr() keeps the search within the mode, warehouse and direction of the list on
    // screen.
    const MovementSearch hledani = movementSearch(filtr(), pole->text());
    Klic.Najdi(hledani.podminka, hledani.hledani, hledani.poradi);
}

void TQZ_F_POH01::znakDoHledani(QChar znak)
{
    // EditCVYR is the only text field, so past this branch the cast to TWqCurrencyEdit holds.
    // Another sort searched by text would need a branch of its own.
    if (m_trideni == MovementSort::Code)
        ZnakDoEditu(*EditCVYR, znak);
    else
        ZnakDoCiselnehoEditu(*static_cast<TWqCurrencyEdit *>(poleHledani(m_trideni)), znak);
}

QString TQZ_F_POH01::polozkyNastaveni() const
{
    // NastSklad is saved and not vol_Sklad, so a warehouse passed in by a caller does not replace
    // the user's own.
    return movementBrowserSettings(m_trideni, m_filtr, NastSklad);
}

void TQZ_F_POH01::poNacteni()
{
    // The widths are set after the first load only; later loads leave the columns as the user has
    // arranged them.
    if (m_sirkySloupcu)
        return;
    m_sirkySloupcu = true;
    const std::pair<const char *, int> sirky[] = {{"stredisko", 55}, {"cvyr", 110}, {"nvyr", 220},
                                                  {"mnoz", 90},      {"mj", 35},    {"dat_poh", 95}};
    for (const auto &[pole, sirka] : sirky)
        DBGridSeznam->setColumnWidth(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), sirka);
}

void TQZ_F_POH01::VyberSkladu()
{
    // The leading :: is needed to reach the free function, which this method's own name hides. A
    // result of 0 leaves the warehouse and the list unchanged.
    const int sklad = ::VyberSkladu(NastSklad, false);
    if (sklad == 0)
        return;
    // Both are set because they serve different ends: NastSklad is saved and used by later
    // openings, while vol_Sklad is what filtr() passes to the list now.
    NastSklad = sklad;
    vol_Sklad = sklad;
    NactiSeznam();
}

void TQZ_F_POH01::Vydejka()
{
    if (model().rowCount() == 0)
        return;
    TQZ_F_STA07 opis;
    opis.OpisDBSpust(hodnotaRadku(QStringLiteral("doklad")).toString(),
                     hodnotaRadku(QStringLiteral("pohyb")).toInt());
    DBGridSeznam->setFocus();
}

// Cancels the whole issue document of the current row, not just that movement. The order is right,
// refusal, sums, confirmation, locks, cancellation. Every way out before cancelIssueDocument
// leaves the method without having asked for any change.
void TQZ_F_POH01::ZrusVydejku()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    // Cards change and movements go: the delete right of the browser.
    if (!MaPravo(Security, 3, u'Z')) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    UdajeZruseniVydejky udaje;
    udaje.pohyb = hodnotaRadku(QStringLiteral("pohyb")).toInt();
    udaje.obdobi = hodnotaRadku(QStringLiteral("obdobi")).toInt();
    udaje.doklad = hodnotaRadku(QStringLiteral("doklad")).toInt();
    udaje.den = DatumText(Dialect::readDateTime(hodnotaRadku(QStringLiteral("dat_poh"))).date());
    udaje.vydSklad = hodnotaRadku(QStringLiteral("stredisko")).toInt();
    udaje.prijSklad = hodnotaRadku(QStringLiteral("stred_prij")).toInt();
    try {
        // Refusal is checked before the user is asked to confirm; a non-empty text is the reason
        // and is shown as it stands.
        const QString odmitnuti = issueCancellationRefusal(udaje.pohyb, udaje.obdobi,
                                                           hodnotaRadku(QStringLiteral("dodlist")).toInt());
        if (!odmitnuti.isEmpty()) {
            Upozorneni(odmitnuti);
            return;
        }
        // The sums are taken by document number, so the confirmation shows the totals of the
        // document and not the amounts of the selected row.
        const IssueDocumentSums soucty = issueDocumentSums(udaje.doklad);
        udaje.mnoz = soucty.mnoz;
        udaje.kc = soucty.kc;
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4613"), chyba);
        return;
    }
    if (!PotvrzeniZruseniVydejky(udaje)) {
        DBGridSeznam->setFocus();
        return;
    }
    try {
        // The ids are read after the confirmation, so time spent in that dialog does not make them
        // stale. The same list is then locked and cancelled.
        const QList<qint64> ids = documentMovementIds(udaje.doklad);
        // An empty list of ids is treated like a failed lock and ends with the same message. The
        // result is held in a variable of this block so that it lives until cancelIssueDocument
        // has returned.
        const auto zamky = ids.isEmpty() ? std::nullopt : lockMovementRows(ids);
        if (!zamky) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return;
        }
        cancelIssueDocument(udaje.doklad, ids);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4613"), chyba);
    }
    // Reloads after a failed cancellation too, so the list shows what the database holds.
    NactiSeznam();
}

void TQZ_F_POH01::PrijmovyDoklad()
{
    if (model().rowCount() == 0)
        return;
    const QString dDoklad = hodnotaRadku(QStringLiteral("d_doklad")).toString().trimmed();
    // A movement without a supplier document is passed over without a message.
    if (dDoklad.isEmpty())
        return;
    try {
        // The result carries either a warning or a file: the file is opened only when the warning
        // is empty.
        const PrijmovyDokladRadku doklad = supplierDocument(dDoklad, HodnotaParametru(ParametrSlozkyFaktur));
        if (!doklad.upozorneni.isEmpty())
            Upozorneni(doklad.upozorneni);
        else
            OtevriSoubor(doklad.soubor);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

bool TQZ_F_POH01::eventFilter(QObject *watched, QEvent *event)
{
    // Handles keys from the search fields; those from the grid go straight to the base class.
    if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            Vyhledej();
            // Returning true consumes the key, so Enter does only the search and is not passed on
            // to the dialog.
            return true;
        }
        if (klavesa->key() == Qt::Key_F1 && watched == EditCVYR) {
            // The pick only fills the field; the search waits for Enter. F1 is consumed even when
            // nothing was chosen, and the field then keeps its text.
            const QString kod = VyberZCeniku(QStringLiteral("CVYR"), EditCVYR->text(), true, true, false, 0);
            if (!kod.isEmpty())
                EditCVYR->setText(kod);
            return true;
        }
        // The delivery-note and period fields have no picker, so F1 in them goes on to the base
        // class.
        if (klavesa->key() == Qt::Key_F1 && watched == EditPOHYB) {
            const QString kod = VyberKodZCiselniku(9, EditPOHYB->text());
            if (!kod.isEmpty())
                EditPOHYB->setText(kod);
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_POH01 &VytvorPOH01()
{
    // Callers share this one window, so each has to set the vol_ fields it needs before its own
    // PohybySpust.
    return UschovaneOkno<TQZ_F_POH01>::vytvor(VstupyFrame::ZapisNastaveni::POH01);
}
