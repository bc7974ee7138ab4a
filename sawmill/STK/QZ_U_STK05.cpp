/*
 * Runs the dialog for one sawmill cutting sheet: a header, its log lines in a grid, and a detail
 * panel in which one line at a time is entered. An entry method fills m_list and Funkce and then
 * runs the dialog, and on showing, Funkce decides the starting values of Stav (saved or not) and
 * Oblast (header, grid or detail). Confirming the header opens the grid, the grid opens the
 * detail, and confirming a line writes it back into m_list, from which saving, printing and the
 * totals all work. Header edits stay in the fields until PrevezmiZahlavi copies them to the
 * record. After a change to Stav, Oblast or the rows, the model, totals and controls have to be
 * refreshed by hand, in that order.
 */
#include "sawmill/STK/QZ_U_STK05.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "sawmill/LogSheetColumns.h"
#include "sawmill/STK/CodePickList.h"
#include "sawmill/logic/CuttingSheetPrint.h"
#include "sawmill/logic/CuttingSheetSave.h"
#include "sawmill/logic/LogSheetLines.h"
#include "sawmill/logic/VypocetKubikuKulatiny.h"
#include "services/Meny.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace
{
const QString ZaklCaption = QStringLiteral("Pořezový list");

// Zero comes out as "0", so an unset code shows as 0 in its field; desetinneText shows an empty
// field instead.
QString cislo(int hodnota)
{
    return QString::number(hodnota);
}

// toInt gives 0 for text it cannot read or that does not fit an int, so an empty or unreadable
// code ends up as 0, which the form treats as not set.
int celeZTextu(const QString &text)
{
    return OcistiCislo(text).toInt();
}

// Text that cannot be read as a number counts as 0 and raises no error, so a caller that must tell
// the two apart has to check the text itself.
double desetinneZTextu(const QString &text)
{
    return CzechNumberText::readDecimal(OcistiCislo(text), 9).value_or(0);
}

QString desetinneText(double hodnota, int desetin)
{
    return hodnota == 0 ? QString() : CzechNumberText::writeDecimal(hodnota, desetin);
}

// A pick list: its code list's rows (or fixed rows), width factors for the
// button and F1, and the name label it fills.
struct PopisSeznamu {
    int ciselnik;
    int sirkaTlacitkem;
    int sirkaF1;
};

// Number 0 is no code list but the two fixed bark rows. List 1 shows its SKLADY column and the
// others OBSAH; lists from 51 up are keyed by KODCIS and the lower ones by KOD. So 53 reads KODCIS
// with OBSAH, while 9 reads KOD with OBSAH. A failed read reaches the caller as VelorError.
QStringList radkySeznamu(int ciselnik)
{
    if (ciselnik == 0)
        return {QStringLiteral("A  s kurou"), QStringLiteral("N  bez kury")};
    const bool sdileny = ciselnik >= 51;
    if (ciselnik == 1)
        return SeznamCiselniku(1, QStringLiteral("KOD"), QStringLiteral("SKLADY"));
    return SeznamCiselniku(ciselnik, sdileny ? QStringLiteral("KODCIS") : QStringLiteral("KOD"),
                           QStringLiteral("OBSAH"));
}

// The length limit also cuts text set from code, not just typing. A field must therefore be long
// enough for the stored value it shows, or PrevezmiZahlavi would read a shortened value back into
// the record.
TWqEdit *novePole(QWidget *rodic, int delka)
{
    auto *pole = new TWqEdit(rodic);
    pole->setMaxLength(delka);
    return pole;
}

TWqComboEdit *noveKodovePole(QWidget *rodic, int delka)
{
    auto *pole = new TWqComboEdit(rodic);
    pole->setMaxLength(delka);
    return pole;
}

} // namespace

TQZ_F_STK05::TQZ_F_STK05(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("STK05"), ZaklCaption, QStringLiteral("Uložení pořezového listu"),
                          QStringLiteral("Tisk pořezového listu"), QStringLiteral("SKLAD_PRIJEM"), QKeySequence()})
{
    // Tisk sends its finished report through this function, so replacing it redirects the output
    // without a change to Tisk.
    okna.nahled = [this](const VystupSestavy &vystup) { ZobrazSestavu(vystup, this); };
    // The model keeps no copy of the lines: these functions read m_list.radky at each call. After
    // lines are added, removed or changed, obnov() has to be called, and the row lookup does no
    // range check of its own.
    m_model = new ColumnTableModel<TRec_PorezPol>(
        SloupceListuKulatiny(),
        [this] { return static_cast<int>(m_list.radky.size()); },
        [this](int r) -> const TRec_PorezPol & { return m_list.radky[static_cast<size_t>(r)]; }, this);

    ANovyDoklad = AkceOkna(this, QStringLiteral("Nový doklad"), QStringLiteral("Nový pořezový list"));
    connect(ANovyDoklad, &QAction::triggered, this, [this] {
        NovyPorezovyList();
    });
    // The new action goes in front of the last one in the menu. With an empty menu, value(-1)
    // returns a null pointer and insertAction then simply appends.
    MenuAplikace->insertAction(MenuAplikace->actions().value(MenuAplikace->actions().size() - 1), ANovyDoklad);
    MenuPolozka->addActions({AUloz, ATisk});
    nastavMrizku(m_model, {ANovy, AOprava, AZruseni, AUloz, ATisk, AZpet, ANovyDoklad});

    postavZahlavi();
    postavDetail();

    auto *souhrny = new QHBoxLayout;
    souhrny->addStretch(1);
    E_SumKub = novePole(this, 20);
    E_SumMetry = novePole(this, 20);
    E_SumKusy = novePole(this, 20);
    for (auto [popisek, pole] : {std::pair{QStringLiteral("kubíky"), E_SumKub},
                                 std::pair{QStringLiteral("b. metry"), E_SumMetry},
                                 std::pair{QStringLiteral("kusy"), E_SumKusy}}) {
        pole->setCteni(true);
        // Without a focus policy the totals are passed over when Enter or Tab moves through the
        // window.
        pole->setFocusPolicy(Qt::NoFocus);
        souhrny->addWidget(new QLabel(popisek, this));
        souhrny->addWidget(pole);
    }
    pridejPodMrizku(souhrny);

    SeznamKodu = new CodePickList(this);
    // otevriSeznam switches AZpet off while the list is open, and this switches it back on. In the
    // detail it stays off, because Esc there belongs to AZpetDetail.
    connect(SeznamKodu, &CodePickList::zavreno, this, [this] { AZpet->setEnabled(Oblast != Detail); });

    // Creation: the values last used, kept in the settings.
    const std::pair<const char *, int *> polozky[] = {{"stred_akt", &stred_akt},
                                                      {"uzas_akt", &uzas_akt},
                                                      {"pohyb_akt", &pohyb_akt},
                                                      {"druhpor_akt", &druhpor_akt},
                                                      {"druhkul_akt", &druhkul_akt}};
    // The keys must be spelled exactly as volbyNastaveni writes them. A value that is missing or
    // unreadable becomes 0, which means no proposal.
    for (const auto &[klic, hodnota] : polozky)
        *hodnota = celeZTextu(NactiUlozenouPolozku(JmenoFormu, QString::fromLatin1(klic)));
}

TQZ_F_STK05::~TQZ_F_STK05() = default;

// The fields are created in the order the user should walk through them, since Qt's default tab
// order follows creation and Enter moves on by focusNextChild. Placing them in the grid does not
// change that order, so moving a creation line here changes the keyboard path even if the layout
// looks the same.
void TQZ_F_STK05::postavZahlavi()
{
    PanelZahlavi = new QGroupBox(this);
    auto *m = new QGridLayout(PanelZahlavi);
    m->setContentsMargins(4, 2, 4, 2);
    m->setVerticalSpacing(2);
    const auto popisek = [this](const QString &text) { return new QLabel(text, PanelZahlavi); };
    const auto nazev = [this] {
        auto *l = new QLabel(PanelZahlavi);
        l->setFixedWidth(130);
        return l;
    };
    E_Porlist = novePole(PanelZahlavi, 8);
    E_Datum = novePole(PanelZahlavi, 10);
    CB_Stredisko = noveKodovePole(PanelZahlavi, 8);
    CB_Pohyb = noveKodovePole(PanelZahlavi, 2);
    L_Pohyb = nazev();
    CB_Uzas = noveKodovePole(PanelZahlavi, 4);
    L_Uzas = nazev();
    CB_Kura = noveKodovePole(PanelZahlavi, 1);
    CB_DruhPor = noveKodovePole(PanelZahlavi, 3);
    L_DruhPor = nazev();
    CB_Pracoviste = noveKodovePole(PanelZahlavi, 3);
    L_Pracoviste = nazev();
    E_Zakazka = novePole(PanelZahlavi, 8);
    L_Zakazka = nazev();
    E_Smena = novePole(PanelZahlavi, 2);
    E_Zpracoval = novePole(PanelZahlavi, 30);
    CB_Kul_Drevina = noveKodovePole(PanelZahlavi, 2);
    L_Kul_Drevina = nazev();
    E_CepZ = novePole(PanelZahlavi, 10);
    E_DelkaZ = novePole(PanelZahlavi, 10);
    L_KcZakl = popisek(QStringLiteral("Částka "));
    E_KcZakl = novePole(PanelZahlavi, 16);

    int r = 0;
    // Each cell takes two grid columns, label then widget, and a null text leaves the label column
    // empty. In the second row "Pohyb" is in column 0, CB_Pohyb in 1, L_Pohyb in 3, "Úč.zásob" in
    // 4, CB_Uzas in 5 and L_Uzas in 7. That makes eight columns, the span given to the result
    // block below. The test is isNull, so an empty literal would still create a label.
    const auto radek = [&](std::initializer_list<std::pair<QString, QWidget *>> bunky) {
        int s = 0;
        for (const auto &[text, pole] : bunky) {
            if (!text.isNull())
                m->addWidget(popisek(text), r, s);
            m->addWidget(pole, r, s + 1);
            s += 2;
        }
        ++r;
    };
    radek({{QStringLiteral("Poř. list"), E_Porlist}, {QStringLiteral("Datum"), E_Datum},
           {QStringLiteral("Středisko"), CB_Stredisko}, {QStringLiteral("Kůra"), CB_Kura}});
    radek({{QStringLiteral("Pohyb"), CB_Pohyb}, {QString(), L_Pohyb}, {QStringLiteral("Úč.zásob"), CB_Uzas},
           {QString(), L_Uzas}});
    radek({{QStringLiteral("Dr. pořezu"), CB_DruhPor}, {QString(), L_DruhPor},
           {QStringLiteral("Pracoviště"), CB_Pracoviste}, {QString(), L_Pracoviste}});
    radek({{QStringLiteral("Zakázka"), E_Zakazka}, {QString(), L_Zakazka}, {QStringLiteral("Směna"), E_Smena},
           {QStringLiteral("Zpracoval"), E_Zpracoval}});
    radek({{QStringLiteral("Dřevina"), CB_Kul_Drevina}, {QString(), L_Kul_Drevina}, {QStringLiteral("Čep"), E_CepZ},
           {QStringLiteral("Délka"), E_DelkaZ}});
    m->addWidget(L_KcZakl, r, 0);
    m->addWidget(E_KcZakl, r, 1);

    // The sawing result, centre ("Střed") and side ("Bok") timber.
    auto *vysledek = new QGridLayout;
    vysledek->setVerticalSpacing(2);
    vysledek->addWidget(popisek(QStringLiteral("Střed")), 0, 1);
    vysledek->addWidget(popisek(QStringLiteral("Bok")), 0, 2);
    vysledek->addWidget(popisek(QStringLiteral("Střed")), 0, 4);
    vysledek->addWidget(popisek(QStringLiteral("Bok")), 0, 5);
    // Creates a centre and side pair and stores both through the references to the member
    // pointers. The left group starts at column 0 and fills columns 1 and 2, the right group
    // starts at 3 and fills 4 and 5, which is where the "Střed" and "Bok" headings were put.
    const auto dvojice = [&](int radekV, int sloupec, const QString &text, TWqEdit *&s, TWqEdit *&b, int delka) {
        s = novePole(PanelZahlavi, delka);
        b = novePole(PanelZahlavi, delka);
        vysledek->addWidget(popisek(text), radekV, sloupec);
        vysledek->addWidget(s, radekV, sloupec + 1);
        vysledek->addWidget(b, radekV, sloupec + 2);
    };
    dvojice(1, 0, QStringLiteral("Řez.rozměr"), E_RozmRez_S, E_RozmRez_B, 20);
    dvojice(2, 0, QStringLiteral("Kons.rozměr"), E_RozmKons_S, E_RozmKons_B, 20);
    dvojice(3, 0, QStringLiteral("Závěs: Prizma"), E_ZavesPriz_S, E_ZavesPriz_B, 20);
    dvojice(4, 0, QStringLiteral("Zpátkování"), E_ZavesZpatk_S, E_ZavesZpatk_B, 20);
    dvojice(1, 3, QStringLiteral("Plán.výtěž"), E_PlanVytez_S, E_PlanVytez_B, 8);
    dvojice(2, 3, QStringLiteral("Skut.výtěž"), E_SkutVytez_S, E_SkutVytez_B, 8);
    dvojice(3, 3, QStringLiteral("Vyrobeno kub."), E_Vyrobeno_S, E_Vyrobeno_B, 10);
    B_Potvrzeni = new QPushButton(QStringLiteral("Potvrzení"), PanelZahlavi);
    vysledek->addWidget(B_Potvrzeni, 4, 5);
    m->addLayout(vysledek, r + 1, 0, 1, 8, Qt::AlignLeft);
    // Code fields no wider than their codes, so the window fits a 1366 x 768 screen.
    for (auto [pole, sirka] : {std::pair<QWidget *, int>{E_Porlist, 80}, {E_Datum, 90}, {CB_Stredisko, 90},
                               {CB_Pohyb, 60}, {CB_Uzas, 70}, {CB_Kura, 45}, {CB_DruhPor, 60},
                               {CB_Pracoviste, 60}, {E_Zakazka, 80}, {E_Smena, 45},
                               {CB_Kul_Drevina, 60}, {E_KcZakl, 110}})
        pole->setMaximumWidth(sirka);
    for (TWqEdit *pole : {E_PlanVytez_S, E_PlanVytez_B, E_SkutVytez_S, E_SkutVytez_B, E_Vyrobeno_S, E_Vyrobeno_B})
        pole->setMaximumWidth(70);
    connect(B_Potvrzeni, &QPushButton::clicked, this, [this] { PotvrzeniZahlaviListu(); });
    pridejNadMrizku(PanelZahlavi);

    for (TWqComboEdit *pole :
         {CB_Stredisko, CB_Pohyb, CB_Uzas, CB_Kura, CB_DruhPor, CB_Pracoviste, CB_Kul_Drevina})
        connect(pole, &TWqComboEdit::buttonClicked, this, [this, pole] { otevriSeznam(pole, true); });
    // findChildren sees only fields that already exist, so this loop has to stay after the last
    // field is created. A header field added later would get no F1, no Enter handling and no
    // lookup on leaving.
    for (QWidget *pole : PanelZahlavi->findChildren<QLineEdit *>())
        pole->installEventFilter(this);
    // textEdited fires for typing only, not for setText, so filling the field from ZobrazZahlavi
    // or KontrolaListu leaves the title alone.
    connect(CB_Stredisko, &QLineEdit::textEdited, this, [this] { setWindowTitle(ZaklCaption); });
}

// Labels go to row 0 and fields to row 1. The seven fields take columns 0 to 6 and s ends at 7, so
// the two buttons land in columns 7 and 8. Unlike in the header, the event filter is installed
// field by field inside the loop, so a new field belongs in that list.
void TQZ_F_STK05::postavDetail()
{
    PanelDetail = new QGroupBox(this);
    auto *m = new QGridLayout(PanelDetail);
    m->setContentsMargins(4, 2, 4, 2);
    CB_DruhKulD = noveKodovePole(PanelDetail, 3);
    CB_DrevinaD = noveKodovePole(PanelDetail, 2);
    CB_Jakost = noveKodovePole(PanelDetail, 2);
    E_PrumerD = novePole(PanelDetail, 4);
    E_DelkaD = novePole(PanelDetail, 8);
    E_KusyD = novePole(PanelDetail, 6);
    E_KubikyD = novePole(PanelDetail, 12);
    int s = 0;
    for (auto [text, pole] : {std::pair<QString, QWidget *>{QStringLiteral("Dr.kulatiny"), CB_DruhKulD},
                              {QStringLiteral("Dřevina"), CB_DrevinaD},
                              {QStringLiteral("Jakost"), CB_Jakost},
                              {QStringLiteral("Čep cm"), E_PrumerD},
                              {QStringLiteral("Délka m"), E_DelkaD},
                              {QStringLiteral("Kusy"), E_KusyD},
                              {QStringLiteral("Kubíky"), E_KubikyD}}) {
        m->addWidget(new QLabel(text, PanelDetail), 0, s);
        m->addWidget(pole, 1, s++);
        pole->installEventFilter(this);
    }
    APotvrdit = AkceOkna(this, QStringLiteral("Potvrdit"), QStringLiteral("Potvrzení položky"),
                         QKeySequence(Qt::Key_F2));
    // Esc is shared with the window's own "Zpět". Qt triggers neither of two enabled actions with
    // the same shortcut, so nastavAkceStavu enables this one only in the detail, where it turns
    // AZpet off.
    AZpetDetail = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět do seznamu"),
                           QKeySequence(Qt::Key_Escape));
    B_Potvrdit = ActionButton(QStringLiteral("F2 - Potvrdit"), APotvrdit, PanelDetail);
    B_ZpetDetail = ActionButton(QStringLiteral("Esc - Zpět"), AZpetDetail, PanelDetail);
    m->addWidget(B_Potvrdit, 1, s++);
    m->addWidget(B_ZpetDetail, 1, s);
    connect(APotvrdit, &QAction::triggered, this, [this] { PotvrzeniPolozkyListu(); });
    connect(AZpetDetail, &QAction::triggered, this, [this] { ZpetZDetailu(); });
    for (TWqComboEdit *pole : {CB_DruhKulD, CB_DrevinaD, CB_Jakost})
        connect(pole, &TWqComboEdit::buttonClicked, this, [this, pole] { otevriSeznam(pole, true); });
    rozdelMrizku(PanelDetail, 3, 1);
}

// Entries.

void TQZ_F_STK05::spust(TFunkce funkce)
{
    // Funkce must be set before exec, because priZobrazeni chooses the starting state from it, and
    // exec returns only when the dialog closes.
    Funkce = funkce;
    m_posledniFunkce = funkce;
    exec();
}

// Nothing is loaded here; priZobrazeni has NovyPorezovyList prepare the empty sheet once the
// window is being shown.
void TQZ_F_STK05::PorizeniSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    spust(Porizeni);
}

// Takes over lines picked from stock, with the header supplied in Rec_Vstupni. Centre and stock
// account stay as supplied, while movement, kind of sawing and bark are overwritten with the
// remembered or fixed proposals. If no sheet number can be obtained, the error is shown and the
// window does not open. The movement date is added later, in priZobrazeni.
void TQZ_F_STK05::ZeSkladuSpust(std::vector<TRec_PorezPol> radky)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    m_list.hlavicka = Rec_Vstupni;
    m_list.radky = std::move(radky);
    try {
        m_list.hlavicka.porlist = DalsiCisloPorezovehoListu();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    m_list.hlavicka.pohyb = pohyb_akt;
    m_list.hlavicka.kura = QStringLiteral("A");
    m_list.hlavicka.druhpor = druhpor_akt;
    m_list.hlavicka.datum = todayAtMidnight();
    spust(ZeSkladu);
}

void TQZ_F_STK05::ProhlizeniSpust()
{
    spustUlozeny(Prohlizeni);
}

void TQZ_F_STK05::PretrideniSpust()
{
    spustUlozeny(Pretrideni);
}

// Shared start for browsing and re-sorting a stored sheet. The header has to be copied first,
// because NactiPolozkyListu looks the lines up by its porlist. If the load fails, the error is
// shown and the window is not opened.
void TQZ_F_STK05::spustUlozeny(TFunkce funkce)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    m_list.hlavicka = Rec_Vstupni;
    try {
        NactiPolozkyListu();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    spust(funkce);
}

// Settings are written only when the last run was new entry or a sheet from stock. After browsing
// or re-sorting the method returns at once and the stored values stay as they were.
void TQZ_F_STK05::ZapisNastaveni()
{
    if (m_posledniFunkce != Porizeni && m_posledniFunkce != ZeSkladu)
        return;
    ZapisNastaveniFormulare(*this, JmenoFormu, volbyNastaveni(), DBGridSeznam);
}

// Builds one "name:value;" item per remembered code, for example "stred_akt:3;uzas_akt:112;" and
// so on. The constructor reads the items back by these names, so a new one has to be added in both
// places and the arguments kept in the order of the placeholders.
QString TQZ_F_STK05::volbyNastaveni() const
{
    return QStringLiteral("stred_akt:%1;uzas_akt:%2;pohyb_akt:%3;druhpor_akt:%4;druhkul_akt:%5;")
        .arg(stred_akt)
        .arg(uzas_akt)
        .arg(pohyb_akt)
        .arg(druhpor_akt)
        .arg(druhkul_akt);
}

// Showing.

void TQZ_F_STK05::priZobrazeni()
{
    setWindowTitle(ZaklCaption);
    // Browsing starts as saved with the grid active, so nothing can be edited. Re-sorting and a
    // sheet from stock start as unsaved in the header, which the user must confirm before reaching
    // the lines.
    switch (Funkce) {
    case Prohlizeni:
        ZobrazZahlavi();
        Stav = StavUlozena;
        Oblast = Seznam;
        break;
    case Porizeni:
        NovyPorezovyList();
        // NovyPorezovyList has already refreshed the model, the totals and the controls, so the
        // common steps after the switch are not needed.
        return;
    case Pretrideni:
        ZobrazZahlavi();
        Stav = StavNova;
        Oblast = Zahlavi;
        break;
    case ZeSkladu:
        // ZeSkladuSpust leaves the movement date open; it is derived here from today's date and
        // the current accounting period, as for a new sheet.
        m_list.hlavicka.dat_pohybu = QDateTime(VychoziDatumListu(QDate::currentDate(), Relace().AktualniObdobi), {});
        ZobrazZahlavi();
        Stav = StavNova;
        Oblast = Zahlavi;
        break;
    }
    // The model is refreshed before a row is selected, so the selection is made against the
    // current lines. The controls come last because editing and deleting depend on a current row.
    m_model->obnov();
    if (!m_list.radky.empty())
        DBGridSeznam->setCurrentIndex(m_model->index(0, 0));
    SpocitejSouhrnyListu();
    NastavOvladani();
}

// Focus waits until NastavOvladani has enabled the area, as a disabled widget does not accept
// focus.
void TQZ_F_STK05::poZobrazeni()
{
    if (Oblast == Seznam)
        DBGridSeznam->setFocus();
    else if (Oblast == Zahlavi)
        E_Datum->setFocus();
}

// Replaces the whole of m_list, so lines still held there are gone, without a question. If the
// sheet number cannot be obtained the error is shown and the form still opens with the remaining
// proposals; the movement date is then also left unset, because the exception skips it. The number
// field is editable in this mode.
void TQZ_F_STK05::NovyPorezovyList()
{
    Stav = StavNova;
    Oblast = Zahlavi;
    m_list = LogSheet();
    TRec_PorezList &h = m_list.hlavicka;
    try {
        h.porlist = DalsiCisloPorezovehoListu();
        h.dat_pohybu = QDateTime(VychoziDatumListu(QDate::currentDate(), Relace().AktualniObdobi), {});
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    h.pohyb = pohyb_akt;
    h.stredisko = stred_akt;
    h.ucet_zasob = uzas_akt;
    h.kura = QStringLiteral("A");
    h.druhpor = druhpor_akt;
    h.datum = todayAtMidnight();
    ZobrazZahlavi();
    // An empty record wipes what the detail still shows from the previous sheet.
    ZobrazDetail(TRec_PorezPol());
    m_model->obnov();
    SpocitejSouhrnyListu();
    NastavOvladani();
    E_Datum->setFocus();
}

void TQZ_F_STK05::ZobrazZahlavi()
{
    const TRec_PorezList &h = m_list.hlavicka;
    E_Porlist->setText(cislo(h.porlist));
    // This field holds the movement date dat_pohybu, not h.datum, which the form sets to today for
    // a new sheet and does not display. An invalid date shows as an empty field.
    E_Datum->setText(h.dat_pohybu.isValid() ? DatumText(h.dat_pohybu.date()) : QString());
    CB_Stredisko->setText(cislo(h.stredisko));
    CB_Pohyb->setText(cislo(h.pohyb));
    CB_Uzas->setText(cislo(h.ucet_zasob));
    CB_Kura->setText(h.kura);
    CB_DruhPor->setText(cislo(h.druhpor));
    CB_Pracoviste->setText(cislo(h.pracoviste));
    E_Zakazka->setText(cislo(h.zakazka));
    E_Smena->setText(cislo(h.smena));
    E_Zpracoval->setText(h.zpracoval);
    CB_Kul_Drevina->setText(cislo(h.kul_drevina));
    E_CepZ->setText(h.kul_cep);
    E_DelkaZ->setText(h.kul_delka);
    E_KcZakl->setText(CzechNumberText::format(h.kul_kc, 2));
    E_RozmRez_S->setText(h.rozmrez_s);
    E_RozmRez_B->setText(h.rozmrez_b);
    E_RozmKons_S->setText(h.rozmkons_s);
    E_RozmKons_B->setText(h.rozmkons_b);
    E_ZavesPriz_S->setText(h.zavespriz_s);
    E_ZavesPriz_B->setText(h.zavespriz_b);
    E_ZavesZpatk_S->setText(h.zaveszpatk_s);
    E_ZavesZpatk_B->setText(h.zaveszpatk_b);
    E_PlanVytez_S->setText(desetinneText(h.planvytez_s, 2));
    E_PlanVytez_B->setText(desetinneText(h.planvytez_b, 2));
    E_SkutVytez_S->setText(desetinneText(h.skutvytez_s, 2));
    E_SkutVytez_B->setText(desetinneText(h.skutvytez_b, 2));
    E_Vyrobeno_S->setText(desetinneText(h.vyrobeno_s, 3));
    E_Vyrobeno_B->setText(desetinneText(h.vyrobeno_b, 3));
    // The names are looked up from the field texts, so the codes must already be in the fields.
    // The first failed lookup ends the block: the error is shown, the names after it keep their
    // earlier text, and the codes themselves are complete.
    try {
        L_Pohyb->setText(HodnotaCiselniku(9, CB_Pohyb->text(), QStringLiteral("OBSAH"), true));
        L_Uzas->setText(HodnotaCiselniku(4, CB_Uzas->text(), QStringLiteral("OBSAH"), true));
        L_Zakazka->setText(h.zakazka == 0 ? QString() : PoleZakazkyText(h.zakazka, QStringLiteral("NAZEV"), true));
        L_Kul_Drevina->setText(HodnotaCiselniku(21, CB_Kul_Drevina->text(), QStringLiteral("OBSAH"), true));
        L_DruhPor->setText(HodnotaCiselniku(53, CB_DruhPor->text(), QStringLiteral("OBSAH"), true));
        L_Pracoviste->setText(HodnotaCiselniku(51, CB_Pracoviste->text(), QStringLiteral("OBSAH"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

// The header from its fields: numbers cleaned, decimals read with the
// decimal comma, the amount kept to 4 decimals, texts as typed.
void TQZ_F_STK05::PrevezmiZahlavi()
{
    TRec_PorezList &h = m_list.hlavicka;
    h.porlist = celeZTextu(E_Porlist->text());
    const QDate datum = PrectiDatum(E_Datum->text());
    // An empty or unreadable date does not clear the record; the earlier movement date stays in
    // force.
    if (datum.isValid())
        h.dat_pohybu = QDateTime(datum, {});
    h.stredisko = celeZTextu(CB_Stredisko->text());
    h.pohyb = celeZTextu(CB_Pohyb->text());
    h.ucet_zasob = celeZTextu(CB_Uzas->text());
    h.kura = CB_Kura->text();
    h.druhpor = celeZTextu(CB_DruhPor->text());
    h.pracoviste = celeZTextu(CB_Pracoviste->text());
    h.zakazka = celeZTextu(E_Zakazka->text());
    h.smena = celeZTextu(E_Smena->text());
    h.zpracoval = E_Zpracoval->text();
    h.kul_drevina = celeZTextu(CB_Kul_Drevina->text());
    h.kul_cep = E_CepZ->text();
    h.kul_delka = E_DelkaZ->text();
    h.kul_kc = CzechNumberText::parse(E_KcZakl->text()).value_or(Money());
    h.rozmrez_s = E_RozmRez_S->text();
    h.rozmrez_b = E_RozmRez_B->text();
    h.rozmkons_s = E_RozmKons_S->text();
    h.rozmkons_b = E_RozmKons_B->text();
    h.zavespriz_s = E_ZavesPriz_S->text();
    h.zavespriz_b = E_ZavesPriz_B->text();
    h.zaveszpatk_s = E_ZavesZpatk_S->text();
    h.zaveszpatk_b = E_ZavesZpatk_B->text();
    h.planvytez_s = desetinneZTextu(E_PlanVytez_S->text());
    h.planvytez_b = desetinneZTextu(E_PlanVytez_B->text());
    h.skutvytez_s = desetinneZTextu(E_SkutVytez_S->text());
    h.skutvytez_b = desetinneZTextu(E_SkutVytez_B->text());
    h.vyrobeno_s = desetinneZTextu(E_Vyrobeno_S->text());
    h.vyrobeno_b = desetinneZTextu(E_Vyrobeno_B->text());
}

// Checks.

PolePorezovehoListu TQZ_F_STK05::poleListu() const
{
    // The values are matched to the structure by position and are all texts, so a swapped pair
    // would still compile and check the wrong field. Header and line fields travel together, which
    // lets one snapshot serve each of the checks.
    return {CB_Pohyb->text(),    E_Porlist->text(),   CB_Stredisko->text(), CB_Uzas->text(), CB_Kura->text(),
            CB_DruhPor->text(),  CB_Kul_Drevina->text(), CB_DruhKulD->text(), CB_DrevinaD->text(),
            CB_Jakost->text(),   E_PrumerD->text(),   E_DelkaD->text(),     E_KusyD->text()};
}

// Finds the field to focus from the key reported by a failed check. Keys are case-sensitive, note
// the capital in "kul_Drevina", and an unknown key gives a null pointer, in which case
// KontrolaListu shows the message without moving the focus.
QWidget *TQZ_F_STK05::polePodleKlice(const QString &klic) const
{
    const QHash<QString, QWidget *> pole{
        {QStringLiteral("pohyb"), CB_Pohyb},       {QStringLiteral("porlist"), E_Porlist},
        {QStringLiteral("stredisko"), CB_Stredisko}, {QStringLiteral("uzas"), CB_Uzas},
        {QStringLiteral("kura"), CB_Kura},         {QStringLiteral("druhpor"), CB_DruhPor},
        {QStringLiteral("kul_Drevina"), CB_Kul_Drevina}, {QStringLiteral("druhKulD"), CB_DruhKulD},
        {QStringLiteral("drevinaD"), CB_DrevinaD}, {QStringLiteral("jakostD"), CB_Jakost},
        {QStringLiteral("prumerD"), E_PrumerD},    {QStringLiteral("delkaD"), E_DelkaD},
        {QStringLiteral("kusyD"), E_KusyD}};
    return pole.value(klic);
}

// Runs the check named by klic: a single field such as "pohyb", the whole header as "zahlavi" or a
// line as "detail". A database error also counts as not passed, so callers can rely on true alone.
bool TQZ_F_STK05::KontrolaListu(const QString &klic)
{
    PolePorezovehoListu pole = poleListu();
    std::optional<ChybaListu> chyba;
    try {
        // The leading :: is needed, because inside the class the plain name finds this method and
        // not the free function.
        chyba = ::KontrolaListu(klic, pole, Funkce == Porizeni);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
        return false;
    }
    // The check receives the texts by reference and may alter bark and centre, so both go back to
    // the fields whether it passed or not.
    CB_Kura->setText(pole.kura);
    CB_Stredisko->setText(pole.stredisko);
    if (!chyba) {
        StatusBar->SkryjChybu();
        return true;
    }
    StatusBar->ZobrazChybu(chyba->text);
    if (QWidget *w = polePodleKlice(chyba->pole))
        w->setFocus();
    return false;
}

// Moves the form from header to grid. The record is taken from the fields only after the check has
// passed, so a refused header leaves m_list unchanged and Oblast still in the header.
void TQZ_F_STK05::PotvrzeniZahlaviListu()
{
    if (!KontrolaListu(QStringLiteral("zahlavi")))
        return;
    PrevezmiZahlavi();
    const TRec_PorezList &h = m_list.hlavicka;
    // The confirmed codes become the proposals for the next new sheet and are what volbyNastaveni
    // stores.
    stred_akt = h.stredisko;
    uzas_akt = h.ucet_zasob;
    pohyb_akt = h.pohyb;
    druhpor_akt = h.druhpor;
    Oblast = Seznam;
    NastavOvladani();
    DBGridSeznam->setFocus();
}

// Lines.

void TQZ_F_STK05::NactiPolozkyListu()
{
    // The lines are found by the sheet number alone. The last one also sets the log kind that
    // ProvedAkci proposes for a new line; an empty sheet leaves the earlier proposal.
    m_list.radky = NactiPolozkyListuKulatiny(QStringLiteral("porlist"), m_list.hlavicka.porlist);
    if (!m_list.radky.empty())
        druhkul_akt = m_list.radky.back().druhkul;
}

// Gives -1 when nothing is selected or when the grid still points past the end of the list, so
// callers test for r >= 0 before indexing the vector.
int TQZ_F_STK05::aktualniRadek() const
{
    const int r = DBGridSeznam->currentIndex().row();
    return r >= 0 && r < static_cast<int>(m_list.radky.size()) ? r : -1;
}

void TQZ_F_STK05::poPosunu()
{
    // While a line is in the detail its fields hold unconfirmed input, which a move in the grid
    // must not overwrite.
    if (Oblast != Detail && aktualniRadek() >= 0)
        ZobrazDetail(m_list.radky[static_cast<size_t>(aktualniRadek())]);
}

void TQZ_F_STK05::ZobrazDetail(const TRec_PorezPol &r)
{
    CB_DruhKulD->setText(cislo(r.druhkul));
    CB_DrevinaD->setText(cislo(r.drevina));
    CB_Jakost->setText(cislo(r.jakost));
    E_PrumerD->setText(CzechNumberText::writeDecimal(r.prumer, 0));
    E_DelkaD->setText(CisloText(r.delka, 2));
    E_KusyD->setText(cislo(r.kusy));
    E_KubikyD->setText(CisloText(r.kubiky, 3));
}

// Works only on an unsaved sheet with the grid active, and not at all on lines taken from stock.
// Because of this guard a caller in the detail has to set Oblast back to Seznam first, as
// PotvrzeniPolozkyListu does.
void TQZ_F_STK05::ProvedAkci(TTypAkce typ)
{
    if (Stav != StavNova || Oblast != Seznam || Funkce == ZeSkladu)
        return;
    const int r = aktualniRadek();
    if (typ == AkceNew) {
        akce = AkceNew;
        Oblast = Detail;
        // This record only carries the proposals and is not put in the list. The real line is
        // appended when the detail is confirmed, so leaving with Esc leaves nothing to remove.
        TRec_PorezPol novy;
        novy.druhkul = druhkul_akt;
        novy.drevina = drevinad_s;
        novy.jakost = jakost_s;
        // A cleared detail: empty fields, the three proposed codes when known.
        for (TWqEdit *pole : {static_cast<TWqEdit *>(CB_DruhKulD), static_cast<TWqEdit *>(CB_DrevinaD),
                              static_cast<TWqEdit *>(CB_Jakost), E_PrumerD, E_DelkaD, E_KusyD, E_KubikyD})
            pole->clear();
        // A code of 0 is skipped, since cislo would otherwise write "0" into a field that should
        // look empty.
        if (novy.druhkul != 0)
            CB_DruhKulD->setText(cislo(novy.druhkul));
        if (novy.drevina != 0)
            CB_DrevinaD->setText(cislo(novy.drevina));
        if (novy.jakost != 0)
            CB_Jakost->setText(cislo(novy.jakost));
        // The detail panel has to be enabled before a field in it can take the focus. The cursor
        // then goes to the first code without a proposal: with log kind 2 and wood 0 it lands in
        // CB_DrevinaD, and with all three known it goes straight to the diameter.
        NastavOvladani();
        if (novy.druhkul == 0)
            CB_DruhKulD->setFocus();
        else if (novy.drevina == 0)
            CB_DrevinaD->setFocus();
        else if (novy.jakost == 0)
            CB_Jakost->setFocus();
        else
            E_PrumerD->setFocus();
    } else if (typ == AkceUpdate && r >= 0) {
        akce = AkceUpdate;
        Oblast = Detail;
        ZobrazDetail(m_list.radky[static_cast<size_t>(r)]);
        NastavOvladani();
        CB_DruhKulD->setFocus();
    } else if (typ == AkceDelete && r >= 0) {
        if (ukazZpravu({QStringLiteral("Vymazání položky"), QStringLiteral("Chcete opravdu vymazat vybranou položku ?"),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
            QMessageBox::Yes)
            return;
        // Only the list in memory changes here; storing the result is left to Uloz.
        m_list.radky.erase(m_list.radky.begin() + r);
        m_model->obnov();
        if (!m_list.radky.empty())
            DBGridSeznam->setCurrentIndex(m_model->index(qMin<int>(r, int(m_list.radky.size()) - 1), 0));
        SpocitejSouhrnyListu();
        NastavOvladani();
    }
}

// Fills the volume from log kind, diameter, length and pieces. When no volume can be determined
// the field keeps its text, and a database error is only reported. A volume typed by hand is
// replaced the next time one of the three measure fields is left.
void TQZ_F_STK05::SpocitejKubiky()
{
    try {
        const std::optional<double> objem =
            VypocetKubikuKulatiny(TQZ_F_DATA::instance().Connection(), CB_DruhKulD->text(),
                                  desetinneZTextu(E_PrumerD->text()), desetinneZTextu(E_DelkaD->text()),
                                  desetinneZTextu(E_KusyD->text()));
        if (objem)
            E_KubikyD->setText(CisloText(*objem, 3));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

// Writes the detail into the given line in place and remembers its three codes as proposals for
// the next new line. Check the fields beforehand, because unreadable numbers arrive here as 0.
void TQZ_F_STK05::PrevezmiPolozkuListu(TRec_PorezPol &r)
{
    // The form has no field for the header's quality, so an unset one becomes 1 with the first
    // line taken over.
    if (m_list.hlavicka.jakost == 0)
        m_list.hlavicka.jakost = 1;
    r.druhkul = celeZTextu(CB_DruhKulD->text());
    r.drevina = celeZTextu(CB_DrevinaD->text());
    r.jakost = celeZTextu(CB_Jakost->text());
    // The product number is derived from the three codes, so they must be assigned first and it
    // has to be rebuilt whenever one of them changes.
    r.cvyr = CisloVyrobkuKulatiny(r.druhkul, r.drevina, r.jakost);
    r.prumer = desetinneZTextu(E_PrumerD->text());
    r.delka = desetinneZTextu(E_DelkaD->text());
    r.kusy = celeZTextu(E_KusyD->text());
    r.kubiky = desetinneZTextu(E_KubikyD->text());
    druhkul_akt = r.druhkul;
    drevinad_s = r.drevina;
    jakost_s = r.jakost;
}

// The list is touched only after the check passes, so a refused line leaves no empty row behind. A
// confirmed new line leads straight to the next empty one, while a confirmed correction returns to
// the grid.
void TQZ_F_STK05::PotvrzeniPolozkyListu()
{
    if (!KontrolaListu(QStringLiteral("detail")))
        return;
    // A volume already in the field is kept; only an empty or zero one is calculated at this
    // point.
    if (desetinneZTextu(E_KubikyD->text()) == 0)
        SpocitejKubiky();
    int r = aktualniRadek();
    if (akce == AkceNew) {
        m_list.radky.emplace_back();
        r = static_cast<int>(m_list.radky.size()) - 1;
    }
    // A correction without a current row has nothing to write to; a new line always has its index
    // from the append above.
    if (r < 0)
        return;
    PrevezmiPolozkuListu(m_list.radky[static_cast<size_t>(r)]);
    bezSledovani([&] {
        m_model->obnov();
        DBGridSeznam->setCurrentIndex(m_model->index(r, 0));
    });
    SpocitejSouhrnyListu();
    if (akce == AkceNew) {
        // ProvedAkci refuses to work while Oblast is Detail, so it has to be switched back before
        // the next new line is opened.
        Oblast = Seznam;
        ProvedAkci(AkceNew);
    } else {
        ZpetZDetailu();
    }
}

// Serves both Esc and a confirmed correction. Oblast changes first, so that the focus leaving a
// measure field no longer triggers a volume calculation. The detail is then reloaded from the
// current line, which drops unconfirmed input.
void TQZ_F_STK05::ZpetZDetailu()
{
    Oblast = Seznam;
    NastavOvladani();
    if (aktualniRadek() >= 0)
        ZobrazDetail(m_list.radky[static_cast<size_t>(aktualniRadek())]);
    DBGridSeznam->setFocus();
}

// The sums are computed afresh from all lines and not adjusted by differences, so a call after
// each change of the list is enough to keep them right.
void TQZ_F_STK05::SpocitejSouhrnyListu()
{
    const LogSheetTotalTexts texty = textySouhrnu(souhrnyListu(m_list.radky));
    E_SumKub->setText(texty.kubiky);
    E_SumMetry->setText(texty.metry);
    E_SumKusy->setText(texty.kusy);
}

// Save and print.

void TQZ_F_STK05::Uloz()
{
    // Saving is possible only from the grid, which is reached after the header was confirmed and
    // copied to m_list, so the fields need not be read again here.
    if (Stav != StavNova || Oblast != Seznam)
        return;
    const int r = aktualniRadek();
    bool ulozeno = false;
    QString duvod;
    {
        // The progress display lives only in this block and ends before a message box opens. That
        // is why the catch keeps the reason in duvod and does not show it there.
        ProgressScope prubeh(QStringLiteral("Probíhá zápis položek ..."), qsizetype(m_list.radky.size()), 10);
        try {
            // The flag is true for a sheet being created, by hand or from stock, and false for a
            // re-sorted one that already exists.
            UlozPorezovyList(m_list, Funkce == Porizeni || Funkce == ZeSkladu, [] { PrubehPosun(); });
            ulozeno = true;
        } catch (const VelorError &chyba) {
            duvod = chyba.zprava();
        }
    }
    if (r >= 0)
        DBGridSeznam->setCurrentIndex(m_model->index(r, 0));
    if (ulozeno) {
        // From here on the sheet is locked against editing. After a failure Stav stays StavNova,
        // so the lines remain editable and saving can be tried again.
        Stav = StavUlozena;
        ukazZpravu({TitulekUpozorneni,
                    QStringLiteral("Pořezový list ") + cislo(m_list.hlavicka.porlist) + QStringLiteral(" byl uložen.")});
    } else {
        ukazZpravu({ChybovyTitulek, QStringLiteral("Doklad se nepodařilo zapsat!\n") + duvod, QMessageBox::Critical});
    }
    NastavOvladani();
    DBGridSeznam->setFocus();
}

void TQZ_F_STK05::Tisk()
{
    // Printing takes the header from the fields, so the report agrees with what is on the screen,
    // also for a sheet not yet saved.
    PrevezmiZahlavi();
    try {
        okna.nahled(OpisPorezovehoListu(m_list));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    if (!m_list.radky.empty())
        DBGridSeznam->setCurrentIndex(m_model->index(0, 0));
    DBGridSeznam->setFocus();
}

// State.

void TQZ_F_STK05::NastavOvladani()
{
    NastavAkce();
}

// Switches the form's own actions and panels off first and then enables what the state allows, so
// a branch that forgets a control leaves it locked. A saved sheet offers printing and the grid,
// plus a new document in entry mode, and returns before Oblast is considered.
void TQZ_F_STK05::nastavAkceStavu()
{
    for (QAction *a : {ANovyDoklad, APotvrdit, AZpetDetail})
        a->setEnabled(false);
    PanelZahlavi->setEnabled(false);
    PanelDetail->setEnabled(false);
    DBGridSeznam->setEnabled(false);
    B_Potvrzeni->setEnabled(false);
    StatusBar->SkryjChybu();
    L_KcZakl->setText(QStringLiteral("Částka ") + ZnackaAktualniMeny());
    // Off only in the detail of an unsaved sheet, the one state in which AZpetDetail answers Esc.
    AZpet->setEnabled(Oblast != Detail || Stav != StavNova);
    if (Stav == StavUlozena) {
        ATisk->setEnabled(true);
        DBGridSeznam->setEnabled(true);
        ANovyDoklad->setEnabled(Funkce == Porizeni);
        return;
    }
    switch (Oblast) {
    case Zahlavi: {
        PanelZahlavi->setEnabled(true);
        B_Potvrzeni->setEnabled(true);
        for (QLineEdit *pole : {static_cast<QLineEdit *>(CB_Pohyb), static_cast<QLineEdit *>(CB_Kura),
                                static_cast<QLineEdit *>(CB_Stredisko), static_cast<QLineEdit *>(CB_Uzas),
                                static_cast<QLineEdit *>(CB_DruhPor), static_cast<QLineEdit *>(CB_Pracoviste),
                                static_cast<QLineEdit *>(E_Zakazka), static_cast<QLineEdit *>(CB_Kul_Drevina)})
            pole->setReadOnly(false);
        // The number can be changed only for a sheet entered by hand; in the other modes it comes
        // with the sheet or was assigned before the window opened.
        E_Porlist->setReadOnly(Funkce != Porizeni);
        break;
    }
    case Seznam: {
        for (QLineEdit *pole : PanelZahlavi->findChildren<QLineEdit *>())
            pole->setReadOnly(true);
        DBGridSeznam->setEnabled(true);
        ATisk->setEnabled(true);
        AUloz->setEnabled(true);
        // Lines from stock are fixed, so only saving and printing remain for them. Correction and
        // deletion also need a current row.
        const bool radky = Funkce != ZeSkladu;
        ANovy->setEnabled(radky);
        AOprava->setEnabled(radky && aktualniRadek() >= 0);
        AZruseni->setEnabled(radky && aktualniRadek() >= 0);
        break;
    }
    case Detail:
        PanelDetail->setEnabled(true);
        APotvrdit->setEnabled(true);
        AZpetDetail->setEnabled(true);
        break;
    }
}

// A sheet without lines closes without a question. Entry asks even after saving, re-sorting only
// while unsaved, and the other two modes do not ask.
bool TQZ_F_STK05::ptatSePriZavreni() const
{
    if (m_list.radky.empty())
        return false;
    return Funkce == Porizeni || (Funkce == Pretrideni && Stav == StavNova);
}

// Re-sorting asks only while unsaved, so its text is fixed. In entry the start depends on Stav: a
// saved sheet gives "Opravdu chcete odejít ?", an unsaved one "Položky nebudou zapsány, chcete
// odejít ?".
QString TQZ_F_STK05::OtazkaZavreni() const
{
    if (Funkce == Pretrideni)
        return QStringLiteral("Položky nebudou zapsány, opravdu chcete odejít ?");
    return (Stav == StavUlozena ? QStringLiteral("Opravdu") : QStringLiteral("Položky nebudou zapsány,")) +
           QStringLiteral(" chcete odejít ?");
}

void TQZ_F_STK05::done(int vysledek)
{
    SeznamKodu->hide();
    DokladOkno::done(vysledek);
    // The base method may leave the window open, so visibility tells whether it really closed.
    // Confirming the header of a re-sorted sheet stored its movement in pohyb_akt, and clearing it
    // keeps that code from being proposed for the next new sheet.
    if (!isVisible() && Funkce == Pretrideni)
        pohyb_akt = 0;
}

void TQZ_F_STK05::keyPressEvent(QKeyEvent *event)
{
    // Esc belongs to the actions: "Zpět" of the window or of the detail.
    if (event->key() == Qt::Key_Escape)
        return;
    DokladOkno::keyPressEvent(event);
}

// Fields: Enter, F1 and leaving.

void TQZ_F_STK05::otevriSeznam(QLineEdit *pole, bool tlacitkem)
{
    // A locked field must not be changed through its list either, so neither the button nor F1
    // opens one.
    if (pole->isReadOnly() || !pole->isEnabled())
        return;
    struct Volba {
        QLineEdit *pole;
        int ciselnik;
        int tlacitkem;
        int f1;
        QLabel *nazev;
    };
    // One row per field: code list, width factor for the button, width factor for F1, and the
    // label for the name, if there is one. Only CB_Pohyb uses different widths, 5 by button and 4
    // by F1. A field not in the table, such as the date, opens nothing.
    const Volba volby[] = {
        {CB_Pohyb, 9, 5, 4, L_Pohyb},          {CB_Kura, 0, 3, 3, nullptr},
        {CB_Stredisko, 1, 2, 2, nullptr},      {CB_Uzas, 4, 3, 3, nullptr},
        {CB_DruhPor, 53, 3, 3, L_DruhPor},     {CB_Pracoviste, 51, 3, 3, L_Pracoviste},
        {CB_Kul_Drevina, 21, 2, 2, L_Kul_Drevina}, {CB_DruhKulD, 52, 3, 3, nullptr},
        {CB_DrevinaD, 21, 3, 3, nullptr},      {CB_Jakost, 23, 3, 3, nullptr}};
    for (const Volba &v : volby) {
        if (v.pole != pole)
            continue;
        try {
            // The rows are read before AZpet is switched off. If the read fails, no list opens and
            // none would close to switch it on again.
            const QStringList radky = radkySeznamu(v.ciselnik);
            AZpet->setEnabled(false);
            SeznamKodu->otevri(pole, v.nazev, radky, tlacitkem ? v.tlacitkem : v.f1);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
        return;
    }
}

void TQZ_F_STK05::poOpusteniPole(QObject *pole)
{
    try {
        if (pole == CB_Pohyb && !CB_Pohyb->isReadOnly()) {
            L_Pohyb->setText(HodnotaCiselniku(9, CB_Pohyb->text(), QStringLiteral("OBSAH"), true));
            // The movement's DRUH value proposes the stock account: 112 puts 112 into CB_Uzas,
            // while 0 means no proposal and keeps the account already there.
            const QString druh = OcistiCislo(HodnotaCiselniku(9, CB_Pohyb->text(), QStringLiteral("DRUH"), false));
            if (druh != QLatin1String("0"))
                CB_Uzas->setText(druh);
        } else if (pole == CB_Uzas && !CB_Uzas->isReadOnly()) {
            L_Uzas->setText(HodnotaCiselniku(4, CB_Uzas->text(), QStringLiteral("OBSAH"), true));
        } else if (pole == CB_DruhPor && !CB_DruhPor->isReadOnly()) {
            L_DruhPor->setText(HodnotaCiselniku(53, CB_DruhPor->text(), QStringLiteral("OBSAH"), true));
        } else if (pole == CB_Pracoviste && !CB_Pracoviste->isReadOnly()) {
            L_Pracoviste->setText(HodnotaCiselniku(51, CB_Pracoviste->text(), QStringLiteral("OBSAH"), true));
        } else if (pole == CB_Kul_Drevina && !CB_Kul_Drevina->isReadOnly()) {
            L_Kul_Drevina->setText(HodnotaCiselniku(21, CB_Kul_Drevina->text(), QStringLiteral("OBSAH"), true));
        } else if (pole == E_Zakazka && !E_Zakazka->isReadOnly()) {
            const int zakazka = celeZTextu(E_Zakazka->text());
            L_Zakazka->setText(zakazka == 0 ? QString() : PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true));
        } else if ((pole == E_PrumerD || pole == E_DelkaD || pole == E_KusyD) && Oblast == Detail) {
            SpocitejKubiky();
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

bool TQZ_F_STK05::eventFilter(QObject *watched, QEvent *event)
{
    auto *pole = qobject_cast<QLineEdit *>(watched);
    // Opening the pick list takes the focus away, but the user has not finished with the field, so
    // the lookups wait until it is really left.
    if (pole && event->type() == QEvent::FocusOut && !SeznamKodu->otevreno())
        poOpusteniPole(watched);
    if (pole && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_F1) {
            if (pole == E_Zakazka) {
                if (!E_Zakazka->isReadOnly()) {
                    // The order has its own picker and no row in the otevriSeznam table. An empty
                    // result keeps the present number; otherwise the name is looked up by a direct
                    // call, since setText causes no focus change.
                    const QString zakazka = VyberZakazky(E_Zakazka->text());
                    if (!zakazka.isEmpty()) {
                        E_Zakazka->setText(zakazka);
                        poOpusteniPole(E_Zakazka);
                    }
                }
            } else {
                otevriSeznam(pole, false);
            }
            return true;
        }
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // Only these five fields are checked one by one on Enter; the rest wait for the check
            // of the whole header or line. A failed check stops here, leaving the focus where
            // KontrolaListu put it.
            const std::pair<QLineEdit *, const char *> kontroly[] = {{CB_Pohyb, "pohyb"},
                                                                     {CB_Kura, "kura"},
                                                                     {E_Porlist, "porlist"},
                                                                     {CB_Stredisko, "stredisko"},
                                                                     {CB_Uzas, "uzas"}};
            for (const auto &[kontrolovane, klic] : kontroly)
                if (pole == kontrolovane && !KontrolaListu(QString::fromLatin1(klic)))
                    return true;
            // Enter works like Tab. The event is consumed so that it does not also press the
            // dialog's default button.
            focusNextChild();
            return true;
        }
    }
    return DokladOkno::eventFilter(watched, event);
}

// The caller gets a reference and does not own the window, so it must not delete it.
TQZ_F_STK05 &VytvorSTK05()
{
    return UschovaneOkno<TQZ_F_STK05>::vytvor(VstupyFrame::ZapisNastaveni::STK05);
}
