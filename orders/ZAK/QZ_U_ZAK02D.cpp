/*
 * Shows one row of an order's in-memory item tree (a product, component or part) for viewing,
 * entry, correction or component exchange, and writes it back to that tree. Nastav must hand over
 * the tree and the action first; NactiVetu then fills Veta and the fields, and NastavRezim opens
 * the fields the action allows. Veta.typ decides which pair of code and name fields is in use, and
 * Veta.druh which of quantity, price and total can be edited. Leaving a field or pressing F1
 * passes through eventFilter, which fills values from the price list and recalculates. UlozVetu
 * checks the fields, writes the row through zapisVetu, and after a new item keeps the window open
 * for the next one.
 */
#include "orders/ZAK/QZ_U_ZAK02D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"
#include "orders/ZAK/OrderItemDetail.h"
#include "orders/logic/PlainMoneyText.h"
#include "orders/logic/OrderItems.h"
#include "records/TCenik.h"
#include "services/DocumentLine.h"
#include "services/stock/SkladZbozi.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaPolozky = QStringLiteral("ERR4676");
// Values of Veta.typ. A product has an empty typ, and code that finds neither an empty typ nor "K"
// treats the row as a part.
const QString TypKomponenta = QStringLiteral("K");
const QString TypSoucastka = QStringLiteral("S");
// The akce1 value for exchanging a component. It makes NactiVetu take over data from the tree's
// current row, VyplnZCeniku keep the quantity, and UlozVetu close the window after the save.
const QString VymenaKomponenty = QStringLiteral("vymenakomponenty");
// The value of the NABIDKA parameter with which VyberPolozky offers items from the stock; with
// other values it offers the price list.
const QString NabidkaZeSkladu = QStringLiteral("S");
// The position of a letter is the id of its radio button, so the order must match the list of
// texts in the constructor: N is 0 for irregular, M is 1 for monthly, and R is 4 for yearly.
const QString PismenaFrekvence = QStringLiteral("NMCPR");

// Makes a decimal field. The limits are given as text, so they keep their exact decimal form and
// don't pass through a double.
TWqCurrencyEdit *cislo(QWidget *parent, int desetiny, QStringView minimum, QStringView maximum,
                       bool nulaPrazdna = false)
{
    auto *edit = new TWqCurrencyEdit(parent);
    edit->setDecimals(desetiny);
    edit->setRange(minimum, maximum);
    edit->setZeroEmpty(nulaPrazdna);
    return edit;
}


// The quantity field also carries the percentage of a percentage discount, so its limits follow
// the kind of item. The 13 characters fit the longest quantity exactly: "-99999999.999" is a sign,
// eight digits, a separator and three decimals.
void nastavMnozstviNaRozsah(TWqCurrencyEdit *edit, bool procenta)
{
    if (procenta) {
        edit->setMaxCharacters(6);
        edit->setRange(u"-100", u"100");
    } else {
        edit->setMaxCharacters(13);
        edit->setRange(u"-99999999.999", u"99999999.999");
    }
}
} // namespace

// Builds the fields, buttons and connections once; what may be edited is decided later, by
// NastavRezim. The connections found through findChildren come after the layout, because they
// cover only fields that already exist.
TQZ_F_ZAK02D::TQZ_F_ZAK02D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Detail položky zakázky - "));
    try {
        // Read once, when the window is made, so a later change of the parameter doesn't reach a
        // window that already exists. A failed read is reported and the window is still built.
        typ_menu = HodnotaParametru(QStringLiteral("NABIDKA")).trimmed();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }

    auto *obsah = new QWidget(this);
    auto *sloupce = new QHBoxLayout(obsah);
    sloupce->setContentsMargins(0, 0, 0, 0);
    auto *levy = new QVBoxLayout;
    auto *pravy = new QVBoxLayout;
    sloupce->addLayout(levy, 3);
    sloupce->addLayout(pravy, 1);

    auto *polozka = new QGroupBox(obsah);
    auto *gp = new QGridLayout(polozka);
    EditSTREDISKO = TWqCurrencyEdit::CeleCislo(polozka, 8, true);
    EditSTREDISKO_N = TWqEdit::Textove(polozka, 100);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(polozka, 9, true);
    EditZAKAZKA_N = TWqEdit::Textove(polozka, 100);
    EditPUVODNI_ZAKAZKA = TWqCurrencyEdit::CeleCislo(polozka, 9, true);
    EditDAT_POZ = new TWqDateEdit(polozka);
    EditDAT_PLN = new TWqDateEdit(polozka);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(polozka, 6, true);
    EditPOLOZKA = TWqEdit::Textove(polozka, 13, true);
    EditPOLOZKA_N = TWqEdit::Textove(polozka, 100);
    EditKOMPONENTA = TWqEdit::Textove(polozka, 13, true);
    EditKOMPONENTA_N = TWqEdit::Textove(polozka, 100);
    EditSOUCASTKA = TWqEdit::Textove(polozka, 13, true);
    EditSOUCASTKA_N = TWqEdit::Textove(polozka, 100);
    EditDodak = TWqEdit::Textove(polozka, 20);
    EditPozn = TWqEdit::Textove(polozka, 20);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(polozka, 2, true);
    EditUCETZASOB_N = TWqEdit::Textove(polozka, 100);
    EditMJ = TWqEdit::Textove(polozka, 4);
    EditUJ = TWqEdit::Textove(polozka, 4);
    EditDPH = cislo(polozka, 2, u"0", u"100");
    EditMNOZ = cislo(polozka, 3, u"-99999999.999", u"99999999.999");
    EditMNOZ->setMaxCharacters(13);
    EditCENA = cislo(polozka, 2, u"-999999999.99", u"999999999.99");
    EditCENA_CELK = cislo(polozka, 2, u"-99999999.99", u"999999999.99");
    ButtonKalkulacka = new QPushButton(QStringLiteral("Kalkulačka"), polozka);
    // Without this the button could answer Enter in a dialog, and Enter in a field would start the
    // calculator.
    ButtonKalkulacka->setAutoDefault(false);
    auto radek = [gp](const QString &popisek, std::initializer_list<QWidget *> pole) {
        // The row is fixed before the label is added. Adding the label raises rowCount, so asking
        // again for the fields would put them one row below their caption.
        const int r = gp->rowCount();
        gp->addWidget(new QLabel(popisek), r, 0);
        int sloupec = 1;
        for (QWidget *p : pole)
            gp->addWidget(p, r, sloupec++);
    };
    radek(QStringLiteral("Středisko:"), {EditSTREDISKO, EditSTREDISKO_N});
    radek(QStringLiteral("Zakázka:"), {EditZAKAZKA, EditZAKAZKA_N});
    radek(QStringLiteral("Pův. zak."), {EditPUVODNI_ZAKAZKA});
    radek(QStringLiteral("Požadovaný termín:"), {EditDAT_POZ});
    radek(QStringLiteral("Termín plnění:"), {EditDAT_PLN});
    radek(QStringLiteral("Období:"), {EditOBDOBI});
    radek(QStringLiteral("Položka:"), {EditPOLOZKA, EditPOLOZKA_N});
    radek(QStringLiteral("Komponenta:"), {EditKOMPONENTA, EditKOMPONENTA_N});
    radek(QStringLiteral("Součástka:"), {EditSOUCASTKA, EditSOUCASTKA_N});
    radek(QStringLiteral("Dodací list:"), {EditDodak});
    radek(QStringLiteral("Objednávka:"), {EditPozn});
    radek(QStringLiteral("Účet zásob:"), {EditUCET_ZASOB, EditUCETZASOB_N});

    auto *hodnoty = new QGroupBox(obsah);
    auto *gh = new QGridLayout(hodnoty);
    const std::pair<QString, QWidget *> sloupceHodnot[] = {
        {QStringLiteral("MJ"), EditMJ},           {QStringLiteral("UJ"), EditUJ},
        {QStringLiteral("DPH %"), EditDPH},       {QStringLiteral("Množství TJ"), EditMNOZ},
        {QStringLiteral("Cena / TJ"), EditCENA}, {QStringLiteral("Částka celkem"), EditCENA_CELK}};
    int sloupec = 0;
    for (const auto &[popisek, pole] : sloupceHodnot) {
        gh->addWidget(new QLabel(popisek), 0, sloupec);
        gh->addWidget(pole, 1, sloupec++);
    }
    // After the loop the column counter is 6, one past the six fields in columns 0 to 5, so the
    // button stands in the row of the fields and not in that of the captions.
    gh->addWidget(ButtonKalkulacka, 1, sloupec);

    // The electrical values take the place of the dimensions, which stay
    // hidden but are loaded and saved like the other fields.
    GroupElektro = new QGroupBox(obsah);
    auto *ge = new QGridLayout(GroupElektro);
    EditHLAVNIJISTIC = TWqCurrencyEdit::CeleCislo(GroupElektro, 4, true);
    EditZVYKON = cislo(GroupElektro, 2, u"0", u"9999.99", true);
    EditVVYKON = cislo(GroupElektro, 2, u"0", u"9999.99", true);
    EditSOUDOBOST = cislo(GroupElektro, 2, u"0", u"1", true);
    CheckPocitatBilanci = new QCheckBox(QStringLiteral("Počítat bilanci"), GroupElektro);
    const std::pair<QString, QWidget *> elektro[] = {{QStringLiteral("Hlavní jistič:"), EditHLAVNIJISTIC},
                                                      {QStringLiteral("Ztrátový výkon:"), EditZVYKON},
                                                      {QStringLiteral("Vyzářený výkon:"), EditVVYKON},
                                                      {QStringLiteral("Soudobost:"), EditSOUDOBOST}};
    int r = 0;
    for (const auto &[popisek, pole] : elektro) {
        ge->addWidget(new QLabel(popisek), r, 0);
        ge->addWidget(pole, r++, 1);
    }
    // The loop leaves r at 4, the first row below the four electrical values; the check box spans
    // both the caption and the field column.
    ge->addWidget(CheckPocitatBilanci, r, 0, 1, 2);

    GroupRozmery = new QGroupBox(QStringLiteral("Rozměry(cm)"), obsah);
    auto *gr = new QGridLayout(GroupRozmery);
    EditROZ_X = cislo(GroupRozmery, 3, u"-999999999.99", u"999999999.99");
    EditROZ_Y = cislo(GroupRozmery, 3, u"-999999999.99", u"999999999.99");
    EditROZ_Z = cislo(GroupRozmery, 3, u"-999999999.99", u"999999999.99");
    const std::pair<QString, QWidget *> rozmery[] = {
        {QStringLiteral("Výška:"), EditROZ_X}, {QStringLiteral("Šířka:"), EditROZ_Y},
        {QStringLiteral("Tloušťka:"), EditROZ_Z}};
    r = 0;
    for (const auto &[popisek, pole] : rozmery) {
        gr->addWidget(new QLabel(popisek), r, 0);
        gr->addWidget(pole, r++, 1);
    }
    GroupRozmery->hide();

    GroupFrekvence = new QGroupBox(QStringLiteral("Frekvence účtování"), obsah);
    auto *gf = new QVBoxLayout(GroupFrekvence);
    m_frekvence = new QButtonGroup(this);
    const QString frekvence[] = {QStringLiteral("nepravidelná"), QStringLiteral("měsíční paušál"),
                                 QStringLiteral("čtvrtletní paušál"), QStringLiteral("pololetní paušál"),
                                 QStringLiteral("roční paušál")};
    // Ids are given in the order of the texts, 0 to 4, and serve as indexes into PismenaFrekvence.
    // A text added or moved here needs the same change there.
    int id = 0;
    for (const QString &text : frekvence) {
        auto *volba = new QRadioButton(text, GroupFrekvence);
        gf->addWidget(volba);
        m_frekvence->addButton(volba, id++);
    }
    GroupUhrada = new QGroupBox(QStringLiteral("Způsob úhrady"), obsah);
    auto *gu = new QVBoxLayout(GroupUhrada);
    RBFakturovat = new QRadioButton(QStringLiteral("fakturovat"), GroupUhrada);
    RBNefakturovat = new QRadioButton(QStringLiteral("nefakturovat"), GroupUhrada);
    gu->addWidget(RBFakturovat);
    gu->addWidget(RBNefakturovat);
    GroupPuvod = new QGroupBox(QStringLiteral("Původ záznamu"), obsah);
    auto *gv = new QVBoxLayout(GroupPuvod);
    RBPozadovano = new QRadioButton(QStringLiteral("požadováno"), GroupPuvod);
    RBSkutecnost = new QRadioButton(QStringLiteral("skutečnost"), GroupPuvod);
    gv->addWidget(RBPozadovano);
    gv->addWidget(RBSkutecnost);

    AZmenaCeny = new QAction(QStringLiteral("Změnit cenu v ceníku"), this);
    AZmenaCeny->setShortcut(QKeySequence(Qt::Key_F8));
    AZmenaCeny->setToolTip(QStringLiteral("Uvedenou cenou se přepíše prodejní cena v ceníku"));
    ADoplnitCenik = new QAction(QStringLiteral("Zavedení nové položky do ceníku"), this);
    APrehledNakupu = new QAction(QStringLiteral("Přehled nákupu"), this);
    APrehledNakupu->setToolTip(QStringLiteral("Přehled nákupních cen zadaného materiálu"));
    AImportZeZakazky = new QAction(QStringLiteral("Import ze zakázky"), this);
    AImportZeZakazky->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
    AImportZeZakazky->setToolTip(QStringLiteral("Možnost vložit vybrané výrobky z vybrané zakázky"));
    auto *akce = new QWidget(obsah);
    auto *ga = new QVBoxLayout(akce);
    ga->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QAction *> tlacitka[] = {{QStringLiteral("F8 - Změna ceny"), AZmenaCeny},
                                                      {QStringLiteral("Doplnit ceník"), ADoplnitCenik},
                                                      {QStringLiteral("Přehled nákupu"), APrehledNakupu},
                                                      {QStringLiteral("Ctrl+F8 Import ze zakázky"), AImportZeZakazky}};
    for (const auto &[text, a] : tlacitka) {
        // Adding the action to the window makes its shortcut work from whichever field has the
        // focus. The button only triggers the action, so the key and the click take the same path.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        auto *tlacitko = new QPushButton(text, akce);
        tlacitko->setAutoDefault(false);
        tlacitko->setToolTip(a->toolTip());
        connect(tlacitko, &QPushButton::clicked, a, &QAction::trigger);
        // A push button doesn't follow the action by itself. This copies the enabled state each
        // time the action changes, so NastavRezim needs to set only the actions.
        connect(a, &QAction::changed, tlacitko, [tlacitko, a] { tlacitko->setEnabled(a->isEnabled()); });
        ga->addWidget(tlacitko);
    }

    levy->addWidget(polozka);
    levy->addWidget(hodnoty);
    levy->addWidget(GroupElektro);
    levy->addWidget(GroupRozmery);
    pravy->addWidget(GroupFrekvence);
    pravy->addWidget(GroupUhrada);
    pravy->addWidget(GroupPuvod);
    pravy->addWidget(akce);
    pravy->addStretch(1);
    // Places the fields above what the base window has already put in its layout. The base layout
    // must be a QVBoxLayout, because the cast gives null for another type.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, obsah);

    // These fields are locked here once. Neither NastavRezim nor NastavHodnotovaPole opens them,
    // as their content comes from the order, the price list or the codebooks.
    for (TWqEdit *pole : {EditSTREDISKO_N, EditZAKAZKA_N, EditUCETZASOB_N, EditMJ, EditUJ,
                          static_cast<TWqEdit *>(EditZAKAZKA), static_cast<TWqEdit *>(EditPUVODNI_ZAKAZKA)})
        PovolUpravy(*pole, false);
    // textChanged also fires when the program sets a text, so filling the fields reports changes
    // too. That is why NastavRezim clears the change flags as its last step.
    for (TWqEdit *pole : findChildren<TWqEdit *>())
        connect(pole, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
    connect(EditDAT_PLN, &QLineEdit::textChanged, this, [this] { zmena_dat_pln = true; });
    connect(EditMNOZ, &QLineEdit::textChanged, this, [this] { zmena_mnozstvi = true; });
    // clicked comes only from the user, unlike toggled, so the setChecked calls made while loading
    // don't count as a change.
    for (QAbstractButton *volba : findChildren<QAbstractButton *>())
        if (qobject_cast<QRadioButton *>(volba) || qobject_cast<QCheckBox *>(volba))
            connect(volba, &QAbstractButton::clicked, this, &DetailOkno::AZmena);
    // The fields that eventFilter handles on leaving or on F1. A new branch there works only if
    // its field is listed here, and the field must be a TWqEdit, because the filter casts to it.
    for (TWqEdit *pole :
         {static_cast<TWqEdit *>(EditSTREDISKO), static_cast<TWqEdit *>(EditUCET_ZASOB),
          static_cast<TWqEdit *>(EditDPH), static_cast<TWqEdit *>(EditMNOZ), static_cast<TWqEdit *>(EditCENA),
          static_cast<TWqEdit *>(EditCENA_CELK), static_cast<TWqEdit *>(EditDAT_PLN), EditPOLOZKA, EditPOLOZKA_N,
          EditKOMPONENTA, EditKOMPONENTA_N, EditSOUCASTKA, EditSOUCASTKA_N})
        pole->installEventFilter(this);

    connect(ButtonKalkulacka, &QPushButton::clicked, this, [this] { proved([this] { Kalkulacka(); }); });
    connect(AZmenaCeny, &QAction::triggered, this, [this] { proved([this] { ZmenaCeny(); }); });
    connect(ADoplnitCenik, &QAction::triggered, this, [this] { proved([this] { DoplnitCenik(); }); });
    connect(APrehledNakupu, &QAction::triggered, this, [this] { proved([this] { PrehledNakupu(); }); });
    connect(AImportZeZakazky, &QAction::triggered, this, [this] { proved([this] { ImportZeZakazky(); }); });
}

// Runs a button's work and shows a VelorError instead of letting it out of the slot, since Qt
// doesn't support exceptions passing through its signal and event handling. Other exception types
// are not caught.
void TQZ_F_ZAK02D::proved(const std::function<void()> &telo)
{
    try {
        telo();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }
}

// Must run before NactiVetu, zapisVetu or ImportZeZakazky, which use m_polozky without a check.
// Only the address is kept, so the tree has to outlive the work in this window. The action is held
// twice: m_akceStromu keeps the tree's own action, while Akce may be simplified later.
void TQZ_F_ZAK02D::Nastav(TTypAkce akce, const QString &akce1_, PolozkyZakazky &polozky)
{
    m_polozky = &polozky;
    m_akceStromu = akce;
    Akce = akce;
    akce1 = akce1_;
}

// Sets the tree and the action and then runs the detail, which is the order NactiVetu relies on.
// The result is the one SpustDetail gives.
int TQZ_F_ZAK02D::PolozkaSpust(TTypAkce akce, const QString &akce1_, PolozkyZakazky &polozky)
{
    Nastav(akce, akce1_, polozky);
    return SpustDetail(akce);
}

// Forgets the search texts of the previous opening, so dalsiNovaPolozka can't offer them for
// another order or another level. An error while showing is reported and gives false.
bool TQZ_F_ZAK02D::Zobrazeni()
{
    try {
        cvyrf1.clear();
        nvyrf1.clear();
        return DetailOkno::Zobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
        return false;
    }
}

QString TQZ_F_ZAK02D::kodChybyZapisu() const
{
    return ChybaPolozky;
}

// A new component or part also reads "nová", because NactiVetu has by then turned its action into
// AkceNew. Actions without a case leave the ending empty.
QString TQZ_F_ZAK02D::titulekDetailu() const
{
    QString pripona;
    switch (Akce) {
    case AkceDetail:
        pripona = QStringLiteral("prohlížení");
        break;
    case AkceNew:
        pripona = QStringLiteral("nová");
        break;
    case AkceUpdate:
        pripona = QStringLiteral("oprava");
        break;
    case AkceSpecial:
        pripona = QStringLiteral("oprava množství");
        break;
    default:
        break;
    }
    return QStringLiteral("Detail položky zakázky - ") + pripona;
}

// The one place, with poleNazvu, where the level of the row selects its fields. It depends on
// Veta.typ, so its answer is valid only once NactiVetu has filled Veta.
TWqEdit *TQZ_F_ZAK02D::poleKodu() const
{
    return Veta.typ.isEmpty() ? EditPOLOZKA : Veta.typ == TypKomponenta ? EditKOMPONENTA : EditSOUCASTKA;
}

TWqEdit *TQZ_F_ZAK02D::poleNazvu() const
{
    return Veta.typ.isEmpty() ? EditPOLOZKA_N : Veta.typ == TypKomponenta ? EditKOMPONENTA_N : EditSOUCASTKA_N;
}

// The trimmed code at the row's own level: for a component the component code, not that of the
// product above it.
QString TQZ_F_ZAK02D::kod() const
{
    return poleKodu()->text().trimmed();
}

bool TQZ_F_ZAK02D::sklad() const
{
    return Veta.druh.trimmed() == DruhZbozi;
}

// The two kinds that have a quantity and a unit price. KontrolaVety refuses the others, so a
// discount row can be filled in from the price list but not saved here.
bool TQZ_F_ZAK02D::skladNeboVykon() const
{
    const QString druh = Veta.druh.trimmed();
    return druh == DruhZbozi || druh == DruhSluzby;
}

double TQZ_F_ZAK02D::mnozstvi() const
{
    return EditMNOZ->number();
}

// Codebook 1 holds the centres. The name is looked up again after each change of the code, because
// the name field itself can't be edited.
void TQZ_F_ZAK02D::nazevStrediska()
{
    EditSTREDISKO_N->setText(HodnotaCiselniku(1, QString::number(EditSTREDISKO->asInteger()), QString(), true));
}

// Codebook 4 holds the stock accounts; codebook 2, used for the tax rate in KontrolaVety and
// eventFilter, is the third one this window works with.
void TQZ_F_ZAK02D::nazevUctu()
{
    EditUCETZASOB_N->setText(HodnotaCiselniku(4, QString::number(EditUCET_ZASOB->asInteger()), QString(), true));
}

// Changes only whether the button takes the focus; whether it is enabled is set by NastavRezim. It
// has to run again when the unit changes, which VyplnZCeniku does.
void TQZ_F_ZAK02D::nastavKalkulacku()
{
    // A tab stop only while there is a unit to convert from.
    const bool uj = Akce != AkceDetail && !EditUJ->text().trimmed().isEmpty();
    ButtonKalkulacka->setFocusPolicy(uj ? Qt::StrongFocus : Qt::NoFocus);
}

// Turns the checked button into its letter: id 2 gives "C". With no button checked the id is -1
// and the result is "N", irregular.
QString TQZ_F_ZAK02D::frekvence() const
{
    const int id = m_frekvence->checkedId();
    return PismenaFrekvence.mid(id < 0 ? 0 : id, 1);
}

// The reverse of frekvence: "P" is found at position 3 and checks the half-yearly button. An empty
// or unknown letter checks the first one, so a button is checked after every load.
void TQZ_F_ZAK02D::nastavFrekvenci(const QString &frekvence)
{
    const qsizetype id = frekvence.trimmed().isEmpty() ? -1 : PismenaFrekvence.indexOf(frekvence.trimmed());
    m_frekvence->button(id < 0 ? 0 : static_cast<int>(id))->setChecked(true);
}

// Fills Veta and then the fields, either with a fresh row or with the row that Klic points to.
// Nothing is written to the tree here; values prepared for a new row reach Veta only in zapisVetu.
void TQZ_F_ZAK02D::NactiVetu()
{
    PolozkyZakazky &polozky = *m_polozky;
    const bool nova = m_akceStromu == AkceNew || m_akceStromu == AkceNewKomponenta ||
                      m_akceStromu == AkceNewSoucastka;
    if (nova) {
        // Init gets the tree's action and not AkceNew, because only the former tells a product
        // from a component or a part.
        Veta.Init(m_akceStromu, polozky.Klic);
        Veta.puvodni_zakazka = 0;
        // From here on the three ways of adding are one action. It must be set before the dates
        // below, which are prepared only for AkceNew.
        Akce = AkceNew;
    } else {
        Veta.Nacti(polozky.Klic, polozky.MD_Polozky);
    }
    EditSTREDISKO->setAsInteger(Veta.stredisko);
    nazevStrediska();
    EditZAKAZKA->setAsInteger(polozky.vol_Zakazka);
    EditZAKAZKA_N->setText(polozky.vol_Nazev);
    EditPUVODNI_ZAKAZKA->setAsInteger(Veta.puvodni_zakazka);
    QDate pozadovano = Veta.dat_poz.date();
    QDate plneni = Veta.dat_pln.date();
    int obdobi = Veta.obdobi;
    // A new row has no dates of its own, so they and the period are derived from the order's
    // DAT_ZAL and DAT_UKO, the current period and today's date. An existing row keeps what it has
    // stored.
    if (Akce == AkceNew) {
        const TerminyPolozky terminy = terminyNovehoVyrobku(
            PoleZakazkyDatum(polozky.vol_Zakazka, QStringLiteral("DAT_ZAL"), true).date(),
            PoleZakazkyDatum(polozky.vol_Zakazka, QStringLiteral("DAT_UKO"), false).date(), obdobi,
            Relace().AktualniObdobi, QDate::currentDate());
        pozadovano = terminy.pozadovano;
        plneni = terminy.plneni;
        obdobi = terminy.obdobi;
    }
    EditOBDOBI->setAsInteger(obdobi);
    EditDAT_POZ->setDate(pozadovano);
    EditDAT_PLN->setDate(plneni);

    // Only "S" means actual; an empty or other value counts as requested. The payment below works
    // the same way, where only "N" means not invoiced.
    RBPozadovano->setChecked(Veta.puvod.trimmed() != QLatin1String("S"));
    RBSkutecnost->setChecked(Veta.puvod.trimmed() == QLatin1String("S"));
    RBFakturovat->setChecked(Veta.zpusob_uh.trimmed() != QLatin1String("N"));
    RBNefakturovat->setChecked(Veta.zpusob_uh.trimmed() == QLatin1String("N"));
    nastavFrekvenci(Veta.frekvence);

    EditPOLOZKA->setText(Veta.polozka);
    EditPOLOZKA_N->setText(Veta.polozka_n);
    EditKOMPONENTA->setText(Veta.komponenta);
    EditKOMPONENTA_N->setText(Veta.komponenta_n);
    EditSOUCASTKA->setText(Veta.soucastka);
    EditSOUCASTKA_N->setText(Veta.soucastka_n);
    EditDodak->setText(Veta.prikaz);
    EditPozn->setText(Veta.provedl);
    EditUCET_ZASOB->setAsInteger(Veta.ucet_zasob);
    nazevUctu();
    EditMJ->setText(Veta.mj);
    const QString kodUj = Veta.typ.isEmpty() ? Veta.polozka : Veta.komponenta;
    EditUJ->setText(PoleCenikuText(kodUj.trimmed(), QStringLiteral("UJ"), true).trimmed());

    // The field may still have the percentage limits of an earlier discount row. They are widened
    // before the number is set, because a quantity such as 500 lies outside -100 to 100.
    nastavMnozstviNaRozsah(EditMNOZ, false);
    EditDPH->setNumber(Veta.dph);
    EditMNOZ->setNumber(Veta.mnoz);
    EditCENA->setValue(Veta.cena);
    EditCENA_CELK->setValue(Veta.cena_celk);
    EditROZ_X->setNumber(Veta.roz_x);
    EditROZ_Y->setNumber(Veta.roz_y);
    EditROZ_Z->setNumber(Veta.roz_z);
    // For an exchange the product and the quantity come from the tree's current row and replace
    // the values just set from Veta. The current row may be read only when the tree isn't empty,
    // hence the test.
    if (akce1 == VymenaKomponenty && !polozky.MD_Polozky.prazdna()) {
        const TPolozkaMD &aktualni = polozky.MD_Polozky.aktualniRadek();
        EditPOLOZKA->setText(aktualni.POLOZKA);
        EditPOLOZKA_N->setText(aktualni.POLOZKA_N);
        EditMNOZ->setNumber(aktualni.MNOZ);
    }
    EditHLAVNIJISTIC->setAsInteger(Veta.hlavnijistic);
    EditZVYKON->setNumber(Veta.zvykon);
    EditVVYKON->setNumber(Veta.vvykon);
    EditSOUDOBOST->setNumber(Veta.soudobost);
    CheckPocitatBilanci->setChecked(Veta.pocitat_bilanci);
    // The loaded code counts as already filled in. Otherwise merely passing through the code field
    // would make OdchodKod replace the row's stored price and quantity with those of the price
    // list.
    m_vyplnenyKod = kod();
}

// Locks the fields first and then opens what the action allows, so nothing stays open from an
// earlier opening with another action. Needs Veta loaded, because the level and the kind of the
// item take part in the decision.
void TQZ_F_ZAK02D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool nova = Akce == AkceNew;
    const bool zapis = nova || Akce == AkceUpdate;
    for (TWqEdit *pole : {static_cast<TWqEdit *>(EditSTREDISKO), static_cast<TWqEdit *>(EditDAT_POZ),
                          static_cast<TWqEdit *>(EditDAT_PLN), static_cast<TWqEdit *>(EditOBDOBI), EditPOLOZKA,
                          EditPOLOZKA_N, EditKOMPONENTA, EditKOMPONENTA_N, EditSOUCASTKA, EditSOUCASTKA_N,
                          EditDodak, EditPozn, static_cast<TWqEdit *>(EditDPH)})
        PovolUpravy(*pole, false);
    GroupUhrada->setEnabled(false);
    GroupFrekvence->setEnabled(false);
    GroupPuvod->setEnabled(true);
    ButtonKalkulacka->setEnabled(false);
    if (nova)
        PovolUpravy(*poleKodu(), true);
    // The code opens above for a new row only. A correction may change the name, dates, centre and
    // tax, but not which price list item the row stands for.
    if (zapis) {
        for (TWqEdit *pole : {static_cast<TWqEdit *>(EditSTREDISKO), static_cast<TWqEdit *>(EditDAT_POZ),
                              static_cast<TWqEdit *>(EditDAT_PLN), static_cast<TWqEdit *>(EditOBDOBI),
                              static_cast<TWqEdit *>(EditDPH), poleNazvu()})
            PovolUpravy(*pole, true);
        // The delivery note and the order text are kept on products, so they stay locked for
        // components and parts.
        if (Veta.typ.isEmpty()) {
            PovolUpravy(*EditDodak, true);
            PovolUpravy(*EditPozn, true);
        }
        GroupUhrada->setEnabled(true);
        GroupFrekvence->setEnabled(true);
        ButtonKalkulacka->setEnabled(true);
    }
    if (Akce == AkceSpecial)
        ButtonKalkulacka->setEnabled(true);
    nastavKalkulacku();
    // The quantity, price, account and dimensions are left to the method that VyplnZCeniku also
    // calls, so both paths follow the same rules.
    NastavHodnotovaPole();
    AUloz->setEnabled(Akce != AkceDetail);
    AZmenaCeny->setEnabled(Akce != AkceDetail);
    ADoplnitCenik->setEnabled(zapis);
    // Allowed even while browsing, since the list of purchases changes nothing in the row.
    APrehledNakupu->setEnabled(true);
    // A replacing component ends with its save; items imported meanwhile
    // would otherwise be taken for that save.
    AImportZeZakazky->setEnabled(Akce != AkceDetail && akce1.isEmpty() &&
                                 Okna.importZeZakazky);
    // While browsing the fields are locked, so the focus goes to the button that leaves the
    // window. A correction starts at the quantity, which AkceSpecial opens as well.
    if (Akce == AkceDetail)
        ButtonZpet->setFocus();
    else if (nova)
        poleNazvu()->setFocus();
    else
        EditMNOZ->setFocus();
    // Without the right to see the invoicing, a new row is fixed as requested and not invoiced,
    // and both choices are locked. This must come after the groups are enabled above, or it would
    // be undone.
    if (!PolozkyZakazky::smiVidetUctovane()) {
        if (nova) {
            RBPozadovano->setChecked(true);
            RBNefakturovat->setChecked(true);
        }
        GroupPuvod->setEnabled(false);
        GroupUhrada->setEnabled(false);
    }
    // Kept last, because loading and the steps above change texts and so raise these flags. Left
    // set, zmena_dat_pln would make the first visit to the delivery date overwrite the period.
    zmena = 0;
    zmena_mnozstvi = false;
    zmena_dat_pln = false;
}

// Opens the value fields by the level and kind of the item. It locks them all first, because it
// runs again whenever another code brings another kind, for example goods after a discount.
void TQZ_F_ZAK02D::NastavHodnotovaPole()
{
    for (TWqEdit *pole : {static_cast<TWqEdit *>(EditUCET_ZASOB), static_cast<TWqEdit *>(EditMNOZ),
                          static_cast<TWqEdit *>(EditCENA), static_cast<TWqEdit *>(EditCENA_CELK),
                          static_cast<TWqEdit *>(EditROZ_X), static_cast<TWqEdit *>(EditROZ_Y),
                          static_cast<TWqEdit *>(EditROZ_Z)})
        PovolUpravy(*pole, false);
    nastavMnozstviNaRozsah(EditMNOZ, false);
    const bool vyrobek = Veta.typ.isEmpty();
    const bool komponenta = Veta.typ == TypKomponenta;
    const bool detail = Akce == AkceDetail;
    // The main breaker, the simultaneity factor and the balance switch belong to the product, and
    // the two power values to the component. A part has none of them.
    PovolUpravy(*EditHLAVNIJISTIC, vyrobek && !detail);
    PovolUpravy(*EditSOUDOBOST, vyrobek && !detail);
    CheckPocitatBilanci->setEnabled(vyrobek && !detail);
    PovolUpravy(*EditZVYKON, komponenta && !detail);
    PovolUpravy(*EditVVYKON, komponenta && !detail);
    // A quantity correction opens the quantity and the price whatever the kind of item is, and it
    // leaves the method below before the rules by kind.
    if (Akce == AkceSpecial) {
        PovolUpravy(*EditMNOZ, true);
        PovolUpravy(*EditCENA, true);
    }
    if (Akce != AkceNew && Akce != AkceUpdate)
        return;
    const QString druh = Veta.druh.trimmed();
    // Only goods are kept on a stock account and have dimensions; a service has neither open.
    if (druh == DruhZbozi) {
        for (TWqEdit *pole : {static_cast<TWqEdit *>(EditUCET_ZASOB), static_cast<TWqEdit *>(EditROZ_X),
                              static_cast<TWqEdit *>(EditROZ_Y), static_cast<TWqEdit *>(EditROZ_Z)})
            PovolUpravy(*pole, true);
    }
    if (skladNeboVykon()) {
        PovolUpravy(*EditMNOZ, true);
        const bool cenyPolozek =
            PoleZakazkyText(m_polozky->vol_Zakazka, QStringLiteral("CENY"), true).trimmed() == QLatin1String("V");
        // The unit price and the total can be edited only when the order's CENY is "V". For other
        // orders the user changes just the quantity, and the price stays as filled in.
        PovolUpravy(*EditCENA, cenyPolozek);
        PovolUpravy(*EditCENA_CELK, cenyPolozek);
    } else if (druh == DruhSlevaProcentem) {
        // For a percentage discount the quantity field holds the percentage, so it gets the range
        // -100 to 100. The price and the total stay locked.
        nastavMnozstviNaRozsah(EditMNOZ, true);
        PovolUpravy(*EditMNOZ, true);
    } else if (druh == DruhSlevaCastkou) {
        // A discount by amount has neither a quantity nor a unit price to enter, only its total.
        PovolUpravy(*EditCENA_CELK, true);
    }
}

// Refills only when the code differs from the one last filled in. Going back through an unchanged
// code therefore keeps a price or quantity the user has corrected in the meantime.
void TQZ_F_ZAK02D::OdchodKod()
{
    if (poleKodu()->Cteni() || poleKodu()->text() == m_vyplnenyKod)
        return;
    VyplnZCeniku();
}

// Takes over everything that depends on the code: name, kind, units, tax and price. An unknown or
// empty code clears them, so values of the previous item can't remain beside a new code.
void TQZ_F_ZAK02D::VyplnZCeniku()
{
    const QString cvyr = kod();
    if (cvyr.isEmpty())
        EditUCET_ZASOB->setAsInteger(0);
    // In an exchange the quantity came from the tree's current row in NactiVetu, so it is kept
    // while the code changes.
    if (akce1 != VymenaKomponenty)
        EditMNOZ->setNumber(0);
    EditCENA->setValue(Money());
    EditCENA_CELK->setValue(Money());
    for (TWqCurrencyEdit *pole : {EditROZ_X, EditROZ_Y, EditROZ_Z})
        pole->setNumber(0);
    TCenik cenik;
    // NactiCenik loads the row that NactiPole then reads from the shared query ADOQueryCEN.
    // Nothing that uses the query may come between them.
    const bool nalezena = !cvyr.isEmpty() && NactiCenik(cvyr);
    if (nalezena)
        cenik.NactiPole(ADOQueryCEN());
    poleNazvu()->setText(nalezena ? cenik.nvyr : QString());
    Veta.druh = nalezena ? cenik.druh.trimmed() : QString();
    EditMJ->setText(nalezena ? cenik.mj.trimmed() : QString());
    EditUJ->setText(nalezena ? cenik.uj.trimmed() : QString());
    EditDPH->setNumber(nalezena ? cenik.dph : 0);
    nastavKalkulacku();
    // The parameter's account is only a default for goods. An account already in the field stays,
    // which is why VyberPolozky sets the picked one before calling this method.
    if (sklad() && EditUCET_ZASOB->asInteger() == 0)
        EditUCET_ZASOB->setAsInteger(TextNaCele(HodnotaParametru(QStringLiteral("UCET_ZASOB"))));
    nazevUctu();
    if (nalezena) {
        // The kind decides which field the price list value belongs to. A value of 10 is a unit
        // price for goods or a service, a percentage in the quantity field for a percentage
        // discount, and the total for a discount by amount.
        const Money cena = cenaPolozkyZCeniku(Veta.typ, cenik, m_polozky->vol_Zakazka);
        const QString druh = Veta.druh;
        if (druh == DruhZbozi || druh == DruhSluzby)
            EditCENA->setValue(cena);
        else if (druh == DruhSlevaProcentem)
            EditMNOZ->setValue(cena);
        else if (druh == DruhSlevaCastkou)
            EditCENA_CELK->setValue(cena);
    }
    // Runs only after Veta.druh has been set, because the new kind decides which fields open and
    // which range the quantity has.
    NastavHodnotovaPole();
    // Remembers the code these values belong to, also when it wasn't found, so OdchodKod doesn't
    // search for the same text again.
    m_vyplnenyKod = poleKodu()->text();
}

// Derives the total from the kind, quantity and unit price. It runs on leaving the quantity or the
// price, after a price is picked with F1, and once more in zapisVetu.
void TQZ_F_ZAK02D::PrepocitejCastku()
{
    EditCENA_CELK->setValue(OrderItemRules.amount(
        {Veta.druh, mnozstvi(), EditCENA->value(), EditCENA_CELK->value()}));
}

// The opposite direction, run on leaving the total: the quantity stays and the unit price adapts.
// As zapisVetu calls PrepocitejCastku again, the stored total is the one the rule gives from this
// price, which may differ from what was typed.
void TQZ_F_ZAK02D::PrepocitejCenu()
{
    EditCENA->setValue(OrderItemRules.unitPrice(
        {Veta.druh, mnozstvi(), EditCENA->value(), EditCENA_CELK->value()}));
}

// The period follows the delivery date only after the date has changed, so a period typed by hand
// survives a mere pass through the date. An invalid date leaves both the period and the flag as
// they are.
void TQZ_F_ZAK02D::OdchodDatumPlneni()
{
    const QDate datum = EditDAT_PLN->date();
    if (!datum.isValid() || !zmena_dat_pln)
        return;
    EditOBDOBI->setAsInteger(obdobiData(datum));
    zmena_dat_pln = false;
}

// Offers items by code or by name and fills the row from the chosen one. While a name can be
// edited during a correction, the code can't, so a choice made then is ignored and the list serves
// only for viewing.
void TQZ_F_ZAK02D::VyberPolozky(TWqEdit *pole, bool podleNazvu, bool kdekoli)
{
    const bool editovatelne = !pole->Cteni();
    QString text = pole->text();
    // Keeps what the user was searching for, so dalsiNovaPolozka can offer it for the next item.
    // One of the two texts is always emptied, which tells later whether the search was by code or
    // by name.
    if (editovatelne) {
        cvyrf1 = podleNazvu ? QString() : text;
        nvyrf1 = podleNazvu ? text : QString();
    }
    // A leading percent sign searches anywhere in the name: "kabel" becomes "%kabel". It is added
    // after the text has been remembered, so the sign doesn't appear in the name field later.
    if (podleNazvu && kdekoli && !text.isEmpty())
        text.prepend(u'%');
    const QString sloupec = podleNazvu ? QStringLiteral("NVYR") : QStringLiteral("CVYR");
    // The picker starts from the account in the field. What ucet holds afterwards goes back to the
    // field unless it is 0.
    int ucet = static_cast<int>(EditUCET_ZASOB->asInteger());
    const QString vybrany =
        typ_menu == NabidkaZeSkladu
            ? VyberZeSkladu(sloupec, text, QStringLiteral("A"), ucet)
            : VyberZCenikuUcet(sloupec, text, true, true, false, static_cast<int>(EditSTREDISKO->asInteger()), ucet);
    // A picker opened on a read-only field only shows.
    if (vybrany.isEmpty() || !editovatelne || poleKodu()->Cteni())
        return;
    // Code and account are set before the refill, which reads the code and falls back to the
    // default account only when the field holds 0.
    poleKodu()->setText(vybrany);
    if (ucet != 0)
        EditUCET_ZASOB->setAsInteger(ucet);
    VyplnZCeniku();
}

// Converts from the item's unit to its stock unit with the coefficient and waste from the price
// list. For an unknown code the calculation gets the values of an unfilled TCenik.
void TQZ_F_ZAK02D::Kalkulacka()
{
    const QString cvyr = kod();
    TCenik cenik;
    if (!cvyr.isEmpty() && NactiCenik(cvyr))
        cenik.NactiPole(ADOQueryCEN());
    const QString uj = EditUJ->text().trimmed();
    const double vysledek = ::Kalkulacka(uj, EditMJ->text().trimmed(), cenik.koeficient, cenik.odpad);
    // A result of 0 means there is nothing to take over, and with a locked quantity the calculator
    // serves only for working something out.
    if (vysledek == 0 || EditMNOZ->Cteni())
        return;
    // With the unit "DPH" the result is an amount of money and not a quantity. A result of
    // 1234.567 gives quantity 1 and both price and total 1234.57, so the three values agree.
    if (uj.toUpper() == QLatin1String("DPH")) {
        const Money castka = Money::fromDouble(vysledek).rounded(2);
        EditMNOZ->setNumber(1);
        EditCENA->setValue(castka);
        EditCENA_CELK->setValue(castka);
    } else {
        EditMNOZ->setNumber(vysledek);
    }
    // With the focus in the quantity, leaving it makes eventFilter recalculate the total from the
    // new number.
    EditMNOZ->setFocus();
}

// Stops at the first failing field and passes it to chyba with the message, so the order of the
// checks is the order in which the user meets them. An error during a lookup is shown and counts
// as a failed check.
bool TQZ_F_ZAK02D::KontrolaVety()
{
    try {
        if (!ExistujeKodCiselniku(1, QString::number(EditSTREDISKO->asInteger())))
            return chyba(QStringLiteral("Zadejte platné středisko!"), EditSTREDISKO);
        if (const QString text = KontrolaDatumu(*EditDAT_POZ); !text.isEmpty())
            return chyba(text, EditDAT_POZ);
        if (const QString text = KontrolaDatumu(*EditDAT_PLN); !text.isEmpty())
            return chyba(text, EditDAT_PLN);
        bool obdobi = false;
        // A text the period check can't process throws. That is caught here, so the user gets the
        // message about the period and not a general error.
        try {
            obdobi = PlatneObdobi(EditOBDOBI->text().trimmed());
        } catch (const VelorError &) {
            obdobi = false;
        }
        if (!obdobi)
            return chyba(QStringLiteral("Zadejte platné období!"), EditOBDOBI);
        const QString druh = Veta.druh.trimmed();
        struct Kontroly {
            const char *neplatny;
            const char *druh;
            const char *nazev;
        };
        // The same three checks apply at each level and only the wording differs, so the texts are
        // chosen once by typ.
        const Kontroly kontroly = Veta.typ.isEmpty()
                                      ? Kontroly{"Zadejte platné označení položky!",
                                                 "Zadávejte pouze skladové nebo výkonové položky!",
                                                 "Zadejte název položky!"}
                                  : Veta.typ == TypKomponenta
                                      ? Kontroly{"Zadejte platné označení komponenty!",
                                                 "Zadávejte pouze skladové nebo výkonové komponenty!",
                                                 "Zadejte název komponenty!"}
                                      : Kontroly{"Zadejte platné označení součástky!",
                                                 "Zadávejte pouze skladové nebo výkonové součástky!",
                                                 "Zadejte název součástky!"};
        // Existence comes before the kind: for an unknown code Veta.druh is empty, and the message
        // about the kind would mislead.
        if (!ExistujeCenik(kod()))
            return chyba(QString::fromUtf8(kontroly.neplatny), poleKodu());
        if (!skladNeboVykon())
            return chyba(QString::fromUtf8(kontroly.druh), poleKodu());
        if (poleNazvu()->text().trimmed().isEmpty())
            return chyba(QString::fromUtf8(kontroly.nazev), poleNazvu());
        // Services have no stock account, so only goods need a valid one.
        if (druh == DruhZbozi && !ExistujeKodCiselniku(4, QString::number(EditUCET_ZASOB->asInteger())))
            return chyba(QStringLiteral("Zadejte platný kód účtu zásob!"), EditUCET_ZASOB);
        // The rate is looked up in the codebook by its text with two decimals, so the field's
        // number must be written in that form first.
        if (!ExistujeKodCiselniku(2, CzechNumberText::writeDecimal(EditDPH->number(), 2)))
            return chyba(QStringLiteral("Zadejte platnou daň!"), EditDPH);
        if (druh != DruhSlevaCastkou && EditMNOZ->text().trimmed().isEmpty())
            return chyba(QStringLiteral("Zadejte množství!"), EditMNOZ);
        if (druh != DruhSlevaProcentem && EditCENA_CELK->text().trimmed().isEmpty())
            return chyba(QStringLiteral("Zadejte CZK celkem!"), EditCENA_CELK);
    } catch (const VelorError &e) {
        ukazChybu(ChybaPolozky, e);
        return false;
    }
    return true;
}

// Copies the fields to Veta and Veta to the tree in memory. It checks nothing itself, so
// KontrolaVety has to pass first.
bool TQZ_F_ZAK02D::zapisVetu()
{
    PolozkyZakazky &polozky = *m_polozky;
    // A save started by a key needn't move the focus, so the last edited quantity or price may not
    // have been reflected in the total yet.
    PrepocitejCastku();
    Veta.stredisko = static_cast<int>(EditSTREDISKO->asInteger());
    Veta.dat_poz = EditDAT_POZ->date().startOfDay();
    Veta.dat_pln = EditDAT_PLN->date().startOfDay();
    Veta.obdobi = static_cast<int>(EditOBDOBI->asInteger());
    Veta.zpusob_uh = RBNefakturovat->isChecked() ? QStringLiteral("N") : QStringLiteral("U");
    Veta.frekvence = frekvence();
    Veta.polozka = EditPOLOZKA->text().trimmed();
    Veta.polozka_n = EditPOLOZKA_N->text();
    Veta.komponenta = EditKOMPONENTA->text().trimmed();
    Veta.komponenta_n = EditKOMPONENTA_N->text();
    Veta.soucastka = EditSOUCASTKA->text().trimmed();
    Veta.soucastka_n = EditSOUCASTKA_N->text();
    Veta.prikaz = EditDodak->text();
    Veta.provedl = EditPozn->text();
    Veta.ucet_zasob = static_cast<int>(EditUCET_ZASOB->asInteger());
    Veta.mj = EditMJ->text().trimmed();
    Veta.dph = EditDPH->number();
    Veta.mnoz = mnozstvi();
    Veta.cena = EditCENA->value();
    Veta.cena_celk = EditCENA_CELK->value();
    Veta.roz_x = EditROZ_X->number();
    Veta.roz_y = EditROZ_Y->number();
    Veta.roz_z = EditROZ_Z->number();
    // The stock card read once for its price and its quantity.
    const Money cenaSkladu = PoleSkladuCastka(Veta.stredisko, kod(), Veta.ucet_zasob, QStringLiteral("CENA"), true);
    // Uses the card already fetched for the price, so it must follow that call with the same
    // centre, code and account.
    Veta.na_sklade = PoleSkladuReal(Veta.stredisko, kod(), Veta.ucet_zasob, QStringLiteral("MNOZ"), false);
    // The stock value of the row is the stock price times the row's quantity: 12.50 times 3 gives
    // 37.50. It is independent of the selling price in the fields.
    Veta.sklad = cenaSkladu.timesRounded(Veta.mnoz, 2);
    // A new row takes the next number from the counter of its own level; a product counter at 4
    // becomes 5, and so does poradi_p. A corrected row keeps its number and so its identity in the
    // tree.
    if (Akce == AkceNew) {
        if (Veta.typ.isEmpty())
            Veta.poradi_p = ++polozky.Pocitadlo_p;
        else if (Veta.typ == TypKomponenta)
            Veta.poradi_k = ++polozky.Pocitadlo_k;
        else
            Veta.poradi_s = ++polozky.Pocitadlo_s;
    }
    Veta.hlavnijistic = static_cast<int>(EditHLAVNIJISTIC->asInteger());
    Veta.pocitat_bilanci = CheckPocitatBilanci->isChecked();
    Veta.soudobost = EditSOUDOBOST->number();
    Veta.zvykon = EditZVYKON->number();
    Veta.vvykon = EditVVYKON->number();
    Veta.Zapis(polozky.MD_Polozky, Akce);
    // The key moves to the written row before the items are refreshed; with the old key, later
    // steps would work with the row selected before the save.
    polozky.Klic.poradi_p = Veta.poradi_p;
    polozky.Klic.poradi_k = Veta.poradi_k;
    polozky.Klic.poradi_s = Veta.poradi_s;
    polozky.ProvedSQLs();
    return true;
}

// A failed check or write ends the method with the window open and the change flag untouched, so
// the user can correct the input and save again.
void TQZ_F_ZAK02D::UlozVetu()
{
    if (Akce == AkceDetail)
        return;
    StatusBar->SkryjChybu();
    // A quantity correction is saved as an ordinary update, and the tests below need to tell only
    // an update from a new row.
    if (Akce == AkceSpecial)
        Akce = AkceUpdate;
    if (!KontrolaVety())
        return;
    try {
        zapisVetu();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    // Only a new row gets here, as browsing has returned above. The row is already in the tree, so
    // an error while preparing the next one is shown without taking back the save.
    if (Akce != AkceUpdate) {
        try {
            dalsiNovaPolozka();
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaPolozky, chyba);
        }
    }
    // Cleared after the next item is prepared, because emptying the fields raises the flag again.
    // Navrat stays 1 even if the user then leaves without adding another item.
    zmena = 0;
    Navrat = 1;
    // Adding goes on in the same window until the user leaves it. A correction and an exchange
    // concern a single row, so they close it.
    if (Akce != AkceNew || akce1 == VymenaKomponenty)
        accept();
}

// Empties the code and what depends on it, while the centre, dates, period and payment stay for
// the next item. The last search text is then offered again, in the name field if the search was
// by name.
void TQZ_F_ZAK02D::dalsiNovaPolozka()
{
    poleKodu()->clear();
    VyplnZCeniku();
    if (!nvyrf1.isEmpty()) {
        poleNazvu()->setText(nvyrf1);
        poleNazvu()->setFocus();
    } else {
        // VyplnZCeniku has just remembered an empty code, so leaving the field with this text in
        // it counts as a change and fills the row from the price list.
        poleKodu()->setText(cvyrf1);
        poleKodu()->setFocus();
    }
}

// Accepts only a code that is filled in and not yet in the price list. The new entry gets the code
// and the name from the row's own level.
void TQZ_F_ZAK02D::DoplnitCenik()
{
    StatusBar->SkryjChybu();
    const QString cvyr = kod();
    const bool vyrobek = Veta.typ.isEmpty();
    const bool komponenta = Veta.typ == TypKomponenta;
    if (cvyr.isEmpty()) {
        chyba(vyrobek      ? QStringLiteral("Musí být uveden kód položky!")
              : komponenta ? QStringLiteral("Musí být uveden kód komponenty!")
                           : QStringLiteral("Musí být uveden kód součástky!"),
              poleKodu());
        return;
    }
    if (ExistujeCenik(cvyr)) {
        chyba(vyrobek      ? QStringLiteral("Položka už je v ceníku zavedena!")
              : komponenta ? QStringLiteral("Komponenta už je v ceníku zavedena!")
                           : QStringLiteral("Součástka už je v ceníku zavedena!"),
              poleKodu());
        return;
    }
    CenikVlozit(cvyr, poleNazvu()->text());
}

// Writes the unit price from the field to the price list item of this row's code; the row itself
// isn't touched.
void TQZ_F_ZAK02D::ZmenaCeny()
{
    if (!AZmenaCeny->isEnabled())
        return;
    const QString cena = EditCENA->text().trimmed();
    // The question is asked from within the call, because the price to be replaced is known only
    // there. The text is captured by reference, so the function may be used only while the call
    // lasts.
    ZmenCenuVCeniku(kod(), EditCENA->value(), [&cena](Money kcVyrob) {
        const QString text = QStringLiteral("Přejete si nahradit výrobní (upravenou nákupní) cenu v ceníku: ") +
                             plainMoneyText(kcVyrob) + QStringLiteral(" novou cenou: ") + cena +
                             QStringLiteral("?");
        // "No" is the default button, so a hasty Enter doesn't overwrite the price.
        return ukazZpravu({QStringLiteral("Aktualizace ceny v ceníku"), text, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    });
}

void TQZ_F_ZAK02D::PrehledNakupu()
{
    // Purchases are searched by the component's code. When there are none, a message replaces an
    // empty list.
    SeznamKVyberu nakupy = NakupyMaterialu(EditKOMPONENTA->text().trimmed());
    if (nakupy.pocetRadku() == 0) {
        ukazZpravu({windowTitle(), QStringLiteral("Nenašly se žádné nákupy")});
        return;
    }
    // The choice is not used; the list is only for looking at earlier prices.
    VyberZeSeznamu(QStringLiteral("QZ_F_ZAK02D"), nakupy, 0,
                   QStringLiteral("#1Přehled nákupů materiálu: ") + EditKOMPONENTA_N->text().trimmed(), true,
                   false);
}

// Brings items straight into the tree, past Veta and the fields of this window. The function in
// Okna may be unset, so it is tested before the call as well as when the action is enabled.
void TQZ_F_ZAK02D::ImportZeZakazky()
{
    if (!AImportZeZakazky->isEnabled() || !Okna.importZeZakazky)
        return;
    PolozkyZakazky &polozky = *m_polozky;
    // Stays false when the import throws, so a failed import alone doesn't mark the fields as
    // changed.
    bool pridano = false;
    try {
        pridano = Okna.importZeZakazky(polozky);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }
    if (pridano)
        zmena = 1;
    // The tree shows what came in and counts as changed, also after a failure.
    polozky.ProvedSQLs();
    Navrat = 1;
}

// Leaving a field recalculates what depends on it and then passes the event on, since the field
// must still process losing the focus. F1 opens a picker and is consumed. Errors are shown here,
// because an exception must not escape from an event handler.
bool TQZ_F_ZAK02D::eventFilter(QObject *watched, QEvent *event)
{
    try {
        // The code is compared through poleKodu, so only the field of the row's own level fills
        // values from the price list; the codes of the levels above it do nothing on leaving.
        if (event->type() == QEvent::FocusOut && OpoustiPole(*event)) {
            auto *pole = static_cast<TWqEdit *>(watched);
            if (watched == poleKodu())
                OdchodKod();
            else if (watched == EditSTREDISKO && !pole->Cteni())
                nazevStrediska();
            else if (watched == EditUCET_ZASOB && !pole->Cteni())
                nazevUctu();
            else if (watched == EditMNOZ || watched == EditCENA)
                PrepocitejCastku();
            else if (watched == EditCENA_CELK)
                PrepocitejCenu();
            else if (watched == EditDAT_PLN)
                OdchodDatumPlneni();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            const auto modifikatory = static_cast<QKeyEvent *>(event)->modifiers();
            // True for Ctrl alone; with Shift or Alt added, the search is the ordinary one.
            const bool jenCtrl = modifikatory == Qt::ControlModifier;
            auto *pole = static_cast<TWqEdit *>(watched);
            if (watched == EditSTREDISKO || watched == EditUCET_ZASOB || watched == EditDPH) {
                // Centres are in codebook 1, stock accounts in 4 and tax rates in 2.
                const int ciselnik = watched == EditSTREDISKO ? 1 : watched == EditUCET_ZASOB ? 4 : 2;
                // The list opens for a locked field too, but then the choice is dropped. An empty
                // choice leaves the field as it was.
                const QString vybrany = VyberKodZCiselniku(ciselnik, pole->text().trimmed()).trimmed();
                if (!pole->Cteni() && !vybrany.isEmpty()) {
                    // A tax rate can have decimals, while the centre and the account are whole
                    // numbers.
                    if (watched == EditDPH)
                        EditDPH->setNumber(TextNaDesetinne(vybrany));
                    else
                        static_cast<TWqCurrencyEdit *>(pole)->setAsInteger(vybrany.toLongLong());
                    if (watched == EditSTREDISKO)
                        nazevStrediska();
                    else if (watched == EditUCET_ZASOB)
                        nazevUctu();
                }
            } else if (watched == EditCENA) {
                const QString cena = VyberCeny(kod());
                // The price comes back as text. If it can't be read as a number, for example when
                // it is empty, the price stays as it was.
                if (const auto hodnota = CzechNumberText::parse(cena); hodnota && !EditCENA->Cteni()) {
                    EditCENA->setValue(*hodnota);
                    // The focus is still in the price field, so the total is brought up to date at
                    // once and doesn't wait for the field to be left.
                    PrepocitejCastku();
                }
            } else if (watched == EditPOLOZKA || watched == EditKOMPONENTA || watched == EditSOUCASTKA) {
                // By code the search never uses the leading percent sign, with or without Ctrl.
                VyberPolozky(pole, false, false);
            } else if (watched == EditPOLOZKA_N || watched == EditKOMPONENTA_N || watched == EditSOUCASTKA_N) {
                VyberPolozky(pole, true, jenCtrl);
            } else {
                // The quantity, the total and the delivery date are watched only for leaving, so
                // F1 in them is left to the base window.
                return DetailOkno::eventFilter(watched, event);
            }
            return true;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }
    return DetailOkno::eventFilter(watched, event);
}

// Gives the window without any order set; the caller goes on with PolozkaSpust, or with Nastav,
// before the window is used.
TQZ_F_ZAK02D &VytvorZAK02D()
{
    return UschovaneOkno<TQZ_F_ZAK02D>::vytvor();
}
