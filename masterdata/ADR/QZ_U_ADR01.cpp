/*
 * Shows the partner register as a modal list and starts the work on the current partner. Trideni
 * ties the sorting together: it decides the ticked menu action, the visible search field, the
 * sorting of the query and the search condition, and it is saved with the window's settings. A
 * selected row goes through nactiKlic into Klic, from which the detail, the deletion, the notes
 * and the windows of other subsystems take their partner. Those other windows are reached through
 * registered functions, and their actions stay disabled until one is registered. Actions that may
 * change what the list shows read it again with NactiSeznam.
 */
#include "masterdata/ADR/QZ_U_ADR01.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "masterdata/logic/PartnerDeletion.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "masterdata/ADR/QZ_U_ADR02.h"
#include "masterdata/SYS/QZ_U_SYS10.h"
#include "masterdata/VstupyMasterdata.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace
{
// Reported when the deletion itself fails; the other failures in this window use kodChyby().
const QString ChybaZruseni = QStringLiteral("ERR4603");

QAction *akceSeznamu(QWidget *okno, const QString &text, const QString &napoveda)
{
    auto *a = new QAction(text, okno);
    a->setToolTip(napoveda);
    a->setStatusTip(napoveda);
    return a;
}

// Display conversion for the column platcedph: a true value shows as X, while false and NULL both
// leave the cell empty.
QString znakPriznaku(const QVariant &hodnota)
{
    return hodnota.toBool() ? QStringLiteral("X") : QString();
}

// A partner's window of a later subsystem, when one is registered.
void otevriPodlePartnera(const Vstup<void(int, int)> &vstup, const TPartnerKlic &klic)
{
    // With nothing registered no window opens, and the calling method simply goes on with its own
    // refresh or focus.
    if (const auto &okno = vstup.funkce())
        okno(klic.ico, klic.orgj);
}
} // namespace

// Builds the actions first, then the menus that hold them, then the search fields, and restores
// the saved order last, because ticking its action and showing its field need all of these to
// exist.
TQZ_F_ADR01::TQZ_F_ADR01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("ADR01"))
{
    Klic.Init();
    ADetail->setToolTip(QStringLiteral("Detail partnera"));
    ADetail->setStatusTip(ADetail->toolTip());
    ANovy->setText(QStringLiteral("Nový"));
    ANovy->setToolTip(QStringLiteral("Nový partner"));
    ANovy->setStatusTip(ANovy->toolTip());
    AOprava->setToolTip(QStringLiteral("Oprava partnera"));
    AOprava->setStatusTip(AOprava->toolTip());
    AZruseni->setToolTip(QStringLiteral("Zrušení partnera"));
    AZruseni->setStatusTip(AZruseni->toolTip());
    AZakazky = akceSeznamu(this, QStringLiteral("Zakázky"), QStringLiteral("Zakázky k partnerovi"));
    ADodaciListy = akceSeznamu(this, QStringLiteral("Dodací listy"), QStringLiteral("Dodací listy k partnerovi"));
    APoznamky = akceSeznamu(this, QStringLiteral("Poznámky"), QStringLiteral("Poznámky k partnerovi"));
    AProtokoly = akceSeznamu(this, QStringLiteral("Protokoly"), QStringLiteral("Přechod na přehled protokolů"));
    AZmenIco = akceSeznamu(this, QStringLiteral("Změna IČO"), QStringLiteral("Změní IČ i ve všech souvisejících záznamech"));
    ANastaveniPrehledu = akceSeznamu(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(AZakazky, &QAction::triggered, this, &TQZ_F_ADR01::Zakazky);
    connect(ADodaciListy, &QAction::triggered, this, &TQZ_F_ADR01::DodaciListy);
    connect(APoznamky, &QAction::triggered, this, &TQZ_F_ADR01::Poznamky);
    connect(AProtokoly, &QAction::triggered, this, &TQZ_F_ADR01::Protokoly);
    connect(AZmenIco, &QAction::triggered, this, &TQZ_F_ADR01::ZmenIco);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    m_trideni = new QActionGroup(this);
    m_trideni->setExclusive(true);
    // The sequence of these pairs is also the sequence of the menu, and the four MMT pointers
    // below are taken from it by position. A new order inserted in the middle would shift them.
    for (const auto &[order, text] : {std::pair{PartnerSortOrder::Ico, QStringLiteral("IČO")},
                                      std::pair{PartnerSortOrder::Nazev1, QStringLiteral("Název")},
                                      std::pair{PartnerSortOrder::Zkratka, QStringLiteral("Zkratka")},
                                      std::pair{PartnerSortOrder::Mesto, QStringLiteral("Město")}}) {
        QAction *a = akceSeznamu(this, text, text);
        a->setCheckable(true);
        m_trideni->addAction(a);
        const QString hodnota = savedSortValue(order);
        // Connected to triggered, which setChecked does not emit, so ticking an action from code
        // does not load the list again.
        connect(a, &QAction::triggered, this, [this, hodnota] { NastavTrideni(hodnota); });
    }
    MMTIco = m_trideni->actions().at(0);
    MMTNazev1 = m_trideni->actions().at(1);
    MMTZkratka = m_trideni->actions().at(2);
    MMTMesto = m_trideni->actions().at(3);
    // Has to follow the sorting actions, which it puts into the menu, and it creates MMTrideni,
    // which NastavTlacitka uses without a test.
    vytvorNabidky();

    LabelTrideni1 = new QLabel(PanelVYBER);
    EditICO = TWqCurrencyEdit::CeleCislo(PanelVYBER, 8);
    EditNAZEV1 = TWqEdit::Textove(PanelVYBER, 35);
    EditZkratka = TWqEdit::Textove(PanelVYBER, 30, true);
    EditMESTO = TWqEdit::Textove(PanelVYBER, 35);
    layoutVYBER()->addWidget(LabelTrideni1);
    // The cast gives the list one element type, as EditICO is a currency editor and the other
    // three are plain ones. Return in whichever field is visible starts the search.
    for (TWqEdit *edit : {static_cast<TWqEdit *>(EditICO), EditNAZEV1, EditZkratka, EditMESTO}) {
        layoutVYBER()->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
    }

    QFont tucne = DBGridSeznam->horizontalHeader()->font();
    tucne.setBold(true);
    DBGridSeznam->horizontalHeader()->setFont(tucne);
    resize(900, 560);

    // The order saved at the end of the last run; any other value is IČO.
    try {
        // Assigned directly instead of through NastavTrideni, which would load the list while the
        // window is still being built. If the setting cannot be read, the error is shown and
        // Trideni keeps its initial IČO.
        Trideni = restoredSortOrder(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    akceTrideni(Trideni)->setChecked(true);
    ukazPoleHledani();
}

void TQZ_F_ADR01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *partner = menu.addMenu(QStringLiteral("&Partner"));
        partner->addAction(ADetail);
        partner->addSeparator();
        partner->addActions({ANovy, AOprava, AZruseni});
        partner->addSeparator();
        partner->addActions({AZakazky, ADodaciListy, APoznamky, AProtokoly});
        MMTrideni = menu.addMenu(QStringLiteral("&Třídění"));
        MMTrideni->addActions(m_trideni->actions());
    });

    // Změna IČO is reachable only from the pop-up menu.
    nastavMistniNabidku({ADetail, nullptr, ANovy, AOprava, AZruseni, nullptr, AZakazky, ADodaciListy, APoznamky,
                         AProtokoly, nullptr, AZmenIco, nullptr, AZpet});

    // The bar gets a selection of its own: clear takes off what was there, and the detail, the
    // protocols and the change of IČO are left to the menus.
    toolBar()->clear();
    toolBar()->addActions({AZpet, ANovy, AOprava, AZruseni, AZakazky, ADodaciListy, APoznamky, AHelp});
}

QAction *TQZ_F_ADR01::akceTrideni(PartnerSortOrder order) const
{
    switch (order) {
    case PartnerSortOrder::Nazev1:
        return MMTNazev1;
    case PartnerSortOrder::Zkratka:
        return MMTZkratka;
    case PartnerSortOrder::Mesto:
        return MMTMesto;
    // IČO leaves the switch for the common return, so a value outside the enumeration ends there
    // too.
    case PartnerSortOrder::Ico:
        break;
    }
    return MMTIco;
}

// Returns a plain QWidget because the four fields differ in type; znakDoHledani relies on
// everything but the IČO field being a TWqEdit.
QWidget *TQZ_F_ADR01::poleHledani() const
{
    switch (Trideni) {
    case PartnerSortOrder::Nazev1:
        return EditNAZEV1;
    case PartnerSortOrder::Zkratka:
        return EditZkratka;
    case PartnerSortOrder::Mesto:
        return EditMESTO;
    case PartnerSortOrder::Ico:
        break;
    }
    return EditICO;
}

void TQZ_F_ADR01::PartneriSpust()
{
    try {
        // The parameter is read at each opening, so a change takes effect without a restart. If
        // the reading fails, the list does not open at all.
        AProtokoly->setVisible(HodnotaParametru(QStringLiteral("MENU_PROTOKOLY")).toUpper() ==
                               QLatin1String("ANO"));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    Spust();
}

qint64 TQZ_F_ADR01::PartneriNovySpust()
{
    TQZ_F_ADR01D &detail = VytvorADR01D();
    // The rights are loaded here because this entry does not go through Spust of the list. The
    // third character must be "N"; a shorter text gives an empty string there and is refused as
    // well.
    Security = PravaProgramu(JmenoFormu);
    if (Security.mid(2, 1) != QLatin1String("N")) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return 0;
    }
    detail.vkladani = false;
    // The detail knows this window only while it runs. It writes the id of the saved row into
    // Klic, which is why Klic.id is the result below, and the pointer is cleared again afterwards.
    detail.Seznam = this;
    const int navrat = detail.SpustDetail(AkceNew);
    detail.Seznam = nullptr;
    return navrat == 1 ? Klic.id : 0;
}

void TQZ_F_ADR01::NastavTrideni(const QString &hodnota)
{
    PartnerSortOrder order = Trideni;
    // order is taken over only when the value is recognised; an empty or unknown one leaves
    // Trideni alone, and the list is still read again. The exclusive group unticks the previous
    // action by itself.
    if (sortOrderOfValue(hodnota, order)) {
        Trideni = order;
        akceTrideni(order)->setChecked(true);
    }
    ukazPoleHledani();
    NactiSeznam();
}

void TQZ_F_ADR01::ukazPoleHledani()
{
    // Exactly one field passes the comparison, so a change of order hides the old field in the
    // same pass that shows the new one.
    for (QWidget *pole : {static_cast<QWidget *>(EditICO), static_cast<QWidget *>(EditNAZEV1),
                          static_cast<QWidget *>(EditZkratka), static_cast<QWidget *>(EditMESTO)})
        pole->setVisible(pole == poleHledani());
    LabelTrideni1->setText(sortLabel(Trideni));
}

DotazSeznamu TQZ_F_ADR01::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_partneri;
    // The field names are used elsewhere too: nactiKlic reads the key from the rows by them and
    // poNacteni finds the widths by them, so a renamed or removed column has to be followed there.
    dotaz.sloupce = {{QStringLiteral("ico"), QStringLiteral("IČO"), Qt::AlignRight | Qt::AlignVCenter, {}},
                     {QStringLiteral("orgj"), QStringLiteral("Orgj"), Qt::AlignRight | Qt::AlignVCenter, {}},
                     {QStringLiteral("zkratka"), QStringLiteral("Zkratka"), vlevo, {}},
                     {QStringLiteral("nazev1"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("nazev2"), QStringLiteral("Název 2.část"), vlevo, {}},
                     {QStringLiteral("mesto"), QStringLiteral("Město"), vlevo, {}},
                     {QStringLiteral("ulice"), QStringLiteral("Ulice"), vlevo, {}},
                     {QStringLiteral("psc"), QStringLiteral("PSČ"), vlevo, {}},
                     {QStringLiteral("prijmeni"), QStringLiteral("Přijmení"), vlevo, {}},
                     {QStringLiteral("jmeno"), QStringLiteral("Jméno"), vlevo, {}},
                     {QStringLiteral("tel"), QStringLiteral("Telefon"), vlevo, {}},
                     {QStringLiteral("email"), QStringLiteral("E-Mail"), vlevo, {}},
                     {QStringLiteral("drc"), QStringLiteral("DRČ"), vlevo, {}},
                     {QStringLiteral("typs"), QStringLiteral("Sleva"), Qt::AlignCenter, {}},
                     {QStringLiteral("pozn"), QStringLiteral("Poznámka"), Qt::AlignCenter, {}},
                     {QStringLiteral("kategorie"), QStringLiteral("Kateg.ÚE"), Qt::AlignCenter, {}},
                     {QStringLiteral("vazba"), QStringLiteral("Vazba ÚE"), vlevo, {}},
                     {QStringLiteral("drc_s"), QStringLiteral("DRČ skupina"), vlevo, {}},
                     {QStringLiteral("platcedph"), QStringLiteral("Plátce DPH"), Qt::AlignCenter, znakPriznaku}};
    // najdiKlic builds its search from the same Trideni and dialect; the two have to agree, or the
    // search would follow a different sequence than the one on screen.
    dotaz.razeni = sortColumns(Trideni, Dialect::of(db()));
    return dotaz;
}

void TQZ_F_ADR01::poNacteni()
{
    // The designed widths, once: later the user's own settings apply.
    if (m_sirkySloupcu)
        return;
    m_sirkySloupcu = true;
    // Columns missing here, such as psc or vazba, keep the width they already have.
    const std::pair<const char *, int> sirky[] = {
        {"ico", 70},   {"orgj", 39},     {"zkratka", 55}, {"nazev1", 150}, {"nazev2", 120},
        {"mesto", 150}, {"ulice", 150},   {"prijmeni", 100}, {"jmeno", 100}, {"tel", 100},
        {"email", 100}, {"drc", 100},     {"typs", 40},    {"pozn", 65},    {"drc_s", 78}};
    // Matched by name and not by position, so columns can be moved in the query without touching
    // the widths.
    const auto &sloupce = model().dotaz().sloupce;
    for (size_t i = 0; i < sloupce.size(); ++i)
        for (const auto &[pole, sirka] : sirky)
            if (sloupce[i].pole == QLatin1String(pole))
                DBGridSeznam->setColumnWidth(static_cast<int>(i), sirka);
}

void TQZ_F_ADR01::NastavTlacitka()
{
    // The base class goes first, so that the settings below are the last word on this window's own
    // actions.
    SeznamOkno::NastavTlacitka();
    const bool radky = model().rowCount() > 0;
    MMTrideni->setEnabled(radky);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    AZakazky->setEnabled(radky && VstupyMasterdata::Partneri::Zakazky.registrovan());
    ADodaciListy->setEnabled(radky && VstupyMasterdata::Partneri::DodaciListy.registrovan());
    APoznamky->setEnabled(radky);
    // Unlike the orders and delivery notes, the protocols do not need a row and stay available on
    // an empty list.
    AProtokoly->setEnabled(VstupyMasterdata::Partneri::Protokoly.registrovan());
    AZmenIco->setEnabled(radky);
}

void TQZ_F_ADR01::nactiKlic(int radek)
{
    if (radek < 0) {
        // No row selected: the key is reset, so that later actions do not work with the partner
        // shown before.
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.ico = model().hodnota(radek, QStringLiteral("ico")).toInt();
        Klic.orgj = model().hodnota(radek, QStringLiteral("orgj")).toInt();
        Klic.nazev1 = model().hodnota(radek, QStringLiteral("nazev1")).toString().trimmed();
        Klic.zkratka = model().hodnota(radek, QStringLiteral("zkratka")).toString().trimmed();
        Klic.mesto = model().hodnota(radek, QStringLiteral("mesto")).toString().trimmed();
    }
    // All four search fields follow the current row, including the hidden ones, so after a change
    // of order the new field already holds this partner's value.
    EditICO->setAsInteger(Klic.ico);
    EditNAZEV1->setText(Klic.nazev1);
    EditZkratka->setText(Klic.zkratka);
    EditMESTO->setText(Klic.mesto);
}

void TQZ_F_ADR01::najdiKlic()
{
    const Dialect dialect = Dialect::of(db());
    QVariant hodnota;
    // Only the field of the current order counts. The number is passed as an integer and the names
    // as text, matching the kind of field each order has.
    switch (Trideni) {
    case PartnerSortOrder::Ico:
        hodnota = EditICO->asInteger();
        break;
    case PartnerSortOrder::Nazev1:
        hodnota = EditNAZEV1->text();
        break;
    case PartnerSortOrder::Zkratka:
        hodnota = EditZkratka->text();
        break;
    case PartnerSortOrder::Mesto:
        hodnota = EditMESTO->text();
        break;
    }
    Klic.Najdi(sortSearch(Trideni, hodnota, dialect), sortOrderBy(Trideni, dialect));
}

void TQZ_F_ADR01::znakDoHledani(QChar znak)
{
    // The IČO field is a numeric editor and needs its own routine for a typed character.
    if (Trideni == PartnerSortOrder::Ico)
        ZnakDoCiselnehoEditu(*EditICO, znak);
    else
        ZnakDoEditu(*static_cast<TWqEdit *>(poleHledani()), znak);
}

QString TQZ_F_ADR01::polozkyNastaveni() const
{
    // Has to stay in the form name, colon, value, semicolon, since the constructor reads the value
    // back under the name "trideni".
    return QStringLiteral("trideni:") + savedSortValue(Trideni) + u';';
}

int TQZ_F_ADR01::ukazDetail(TTypAkce akce)
{
    TQZ_F_ADR01D &detail = VytvorADR01D();
    detail.vkladani = false;
    detail.Seznam = this;
    const int navrat = detail.SpustDetail(akce);
    detail.Seznam = nullptr;
    return navrat;
}

void TQZ_F_ADR01::ProvedAkci(TTypAkce akce)
{
    // Only the deletion differs from the base class, because it has its own checks and its own
    // question.
    if (akce != AkceDelete) {
        SeznamOkno::ProvedAkci(akce);
        return;
    }
    if (model().rowCount() == 0)
        return;
    const int navrat = vymazPartnera();
    // Runs after every outcome, including a refusal that came before OtevriVetu. Only the result 1
    // changes the table, so otherwise the grid just gets the focus back.
    ZavriVetu();
    if (navrat == 1)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

// Returns 1 only when the partner was deleted; a refusal, a "no", a locked row and an error all
// give 0, each with its own message except the "no".
int TQZ_F_ADR01::vymazPartnera()
{
    try {
        // Asked before the question, so the user does not confirm a deletion that would then be
        // refused.
        if (Klic.ExistujiZakazky()) {
            StatusBar->ZobrazChybu(QStringLiteral("K partnerovi existují zakázky!"));
            return 0;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return 0;
    }
    // The name is filled in last, so a percent sign with a digit inside it is not taken for
    // another placeholder.
    const ZpravaOkna otazka{QStringLiteral("Vymazání partnera"),
                            QStringLiteral("Chcete opravdu vymazat partnera: \n\n%1 - %2\n\n%3 ?")
                                .arg(Klic.ico)
                                .arg(Klic.orgj)
                                .arg(Klic.nazev1),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return 0;
    // A copy, because nactiKlic rewrites Klic whenever another row becomes current. The lock and
    // the deletion both use it and so concern the partner the user confirmed.
    const TPartnerKlic mazany = Klic;
    try {
        // False and an exception are told apart: the first is reported as a locked row, the second
        // as a database error. Nothing has been deleted in either case.
        if (!OtevriVetu(true, mazany.id)) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return 0;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return 0;
    }
    return vymazSPosunem([&mazany] { VymazPartnera(mazany); }, ChybaZruseni) ? 1 : 0;
}

void TQZ_F_ADR01::Poznamky()
{
    if (model().rowCount() == 0)
        return;
    TQZ_F_SYS10 &poznamky = VytvorSYS10();
    // The notes window takes its subject from these fields, so they have to be set before
    // PoznamkySpust.
    poznamky.vol_Funkce = QStringLiteral("PARTNER");
    poznamky.vol_Id = Klic.id;
    poznamky.vol_Ico = Klic.ico;
    poznamky.vol_Orgj = Klic.orgj;
    poznamky.PoznamkySpust();
    // The column Poznámka shows whether the partner has notes now.
    NactiSeznam();
}

void TQZ_F_ADR01::Zakazky()
{
    otevriPodlePartnera(VstupyMasterdata::Partneri::Zakazky, Klic);
    NactiSeznam();
}

void TQZ_F_ADR01::DodaciListy()
{
    otevriPodlePartnera(VstupyMasterdata::Partneri::DodaciListy, Klic);
    DBGridSeznam->setFocus();
}

void TQZ_F_ADR01::Protokoly()
{
    // Can be called with an empty list, in which case ico and orgj are what Klic.Init() left.
    otevriPodlePartnera(VstupyMasterdata::Partneri::Protokoly, Klic);
}

void TQZ_F_ADR01::ZmenIco()
{
    // Uses the rights already held in Security, where PartneriNovySpust loads them anew. The test
    // comes before the one for an empty list, so a user without the right gets the message either
    // way.
    if (Security.mid(2, 1) != QLatin1String("N")) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    if (model().rowCount() == 0)
        return;
    {
        // The inner block destroys the dialog before the list is read again. The reading follows
        // even when nothing was changed, as the result of ZmenaSpust is not looked at.
        TQZ_F_ADR02 zmena(this);
        zmena.vol_ico = Klic.ico;
        zmena.vol_orgj = Klic.orgj;
        zmena.ZmenaSpust();
    }
    NactiSeznam();
}

TQZ_F_ADR01 &VytvorADR01()
{
    // Callers share one window, so Klic, Trideni and Security carry over from one use to the next.
    TQZ_F_ADR01 &okno = UschovaneOkno<TQZ_F_ADR01>::vytvor(VstupyFrame::ZapisNastaveni::ADR01);
    return okno;
}
