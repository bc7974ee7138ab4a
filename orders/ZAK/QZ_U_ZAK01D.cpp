/*
 * Builds and runs the form for one order, whether new, copied, changed or only viewed. NactiVetu
 * takes the row from the list's Klic into Veta and from there into the editors, and NastavRezim
 * opens those editors that Akce allows. On saving, KontrolaVety tests what the editors hold, and
 * zapisVetu turns them back into a row and hands it to UlozZakazku. The saved id goes back into
 * the list's Klic, so list and form agree on the current order. Loading has to come before saving,
 * because the save starts from Veta and compares the number with the one remembered in
 * m_navrzeneCislo.
 */
#include "orders/ZAK/QZ_U_ZAK01D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "services/Meny.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/ADR/DiscountGroup.h"
#include "orders/logic/OrderHeaderSave.h"
#include "orders/ZAK/QZ_U_ZAK01.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// The same code that the order list returns from kodChyby; each VelorError caught in this form is
// shown under it.
const QString ChybaTabulky = QStringLiteral("ERR4635");

TWqCurrencyEdit *castkovyEditor(QWidget *parent)
{
    auto *editor = new TWqCurrencyEdit(parent);
    // Two decimals in the editor, while vetaZEditoru rounds the value to four.
    editor->setDecimals(2);
    return editor;
}
} // namespace

// Creates the editors and connects them, without any order data; values come from NactiVetu and
// the currency captions from Zobrazeni.
TQZ_F_ZAK01D::TQZ_F_ZAK01D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Detail zakázky"));
    auto *obsah = new QWidget(this);
    auto *mrizka = new QGridLayout(obsah);
    mrizka->setContentsMargins(0, 0, 0, 0);

    auto *zakazka = new QGroupBox(obsah);
    auto *formZakazka = new QFormLayout(zakazka);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(zakazka, 9);
    EditPUVODNI_ZAKAZKA = TWqCurrencyEdit::CeleCislo(zakazka, 9);
    EditNAZEV = TWqEdit::Textove(zakazka, 100);
    EditICO = TWqCurrencyEdit::CeleCislo(zakazka, 8, true);
    EditORGJ = TWqCurrencyEdit::CeleCislo(zakazka, 3, true);
    EditNAZEV_PARTNERA = TWqEdit::Textove(zakazka, 71);
    EditDAT_ZAL = new TWqDateEdit(zakazka);
    EditDAT_UKO = new TWqDateEdit(zakazka);
    EditOBJEDNAVKA = TWqEdit::Textove(zakazka, 20);
    EditSTRED_NAKL = TWqEdit::Textove(zakazka, 20);
    EditKC_SKLAD = castkovyEditor(zakazka);
    EditKC_PRODEJ = castkovyEditor(zakazka);
    LabelKC_SKLAD = new QLabel(zakazka);
    LabelKC_PRODEJ = new QLabel(zakazka);
    formZakazka->addRow(QStringLiteral("Zakázka"), EditZAKAZKA);
    formZakazka->addRow(QStringLiteral("Původní zakázka"), EditPUVODNI_ZAKAZKA);
    formZakazka->addRow(QStringLiteral("Název"), EditNAZEV);
    formZakazka->addRow(QStringLiteral("IČO"), EditICO);
    formZakazka->addRow(QStringLiteral("Org.jednotka"), EditORGJ);
    formZakazka->addRow(QStringLiteral("Partner"), EditNAZEV_PARTNERA);
    formZakazka->addRow(QStringLiteral("Datum založení"), EditDAT_ZAL);
    formZakazka->addRow(QStringLiteral("Datum ukončení"), EditDAT_UKO);
    formZakazka->addRow(QStringLiteral("Objednávka"), EditOBJEDNAVKA);
    formZakazka->addRow(QStringLiteral("Nákl.středisko"), EditSTRED_NAKL);
    formZakazka->addRow(LabelKC_SKLAD, EditKC_SKLAD);
    formZakazka->addRow(LabelKC_PRODEJ, EditKC_PRODEJ);

    auto *prijemce = new QGroupBox(QStringLiteral("Příjemce"), obsah);
    auto *formPrijemce = new QFormLayout(prijemce);
    EditP_NAZEV1 = TWqEdit::Textove(prijemce, 35);
    EditP_NAZEV2 = TWqEdit::Textove(prijemce, 35);
    EditP_ULICE = TWqEdit::Textove(prijemce, 35);
    EditP_PSC = TWqEdit::Textove(prijemce, 6);
    EditP_MESTO = TWqEdit::Textove(prijemce, 35);
    formPrijemce->addRow(QStringLiteral("Název 1."), EditP_NAZEV1);
    formPrijemce->addRow(QStringLiteral("Název 2."), EditP_NAZEV2);
    formPrijemce->addRow(QStringLiteral("Ulice"), EditP_ULICE);
    formPrijemce->addRow(QStringLiteral("PSČ"), EditP_PSC);
    formPrijemce->addRow(QStringLiteral("Město"), EditP_MESTO);

    GroupSleva = new DiscountGroup(obsah, 7, false);

    GroupFrekvence = new QGroupBox(QStringLiteral("Frekvence"), obsah);
    auto *formFrekvence = new QVBoxLayout(GroupFrekvence);
    RBPravidelna = new QRadioButton(QStringLiteral("pravidelná"), GroupFrekvence);
    RBNepravidelna = new QRadioButton(QStringLiteral("nepravidelná"), GroupFrekvence);
    formFrekvence->addWidget(RBPravidelna);
    formFrekvence->addWidget(RBNepravidelna);

    GroupCeny = new QGroupBox(QStringLiteral("Ceny se řídí"), obsah);
    auto *formCeny = new QVBoxLayout(GroupCeny);
    RBCenyPolozky = new QRadioButton(QStringLiteral("zadáním u položek"), GroupCeny);
    RBCenyCenik = new QRadioButton(QStringLiteral("ceníkem"), GroupCeny);
    formCeny->addWidget(RBCenyPolozky);
    formCeny->addWidget(RBCenyCenik);

    // The order box spans all four rows of the left column, beside the four boxes stacked on the
    // right.
    mrizka->addWidget(zakazka, 0, 0, 4, 1);
    mrizka->addWidget(prijemce, 0, 1);
    mrizka->addWidget(GroupSleva, 1, 1);
    mrizka->addWidget(GroupFrekvence, 2, 1);
    mrizka->addWidget(GroupCeny, 3, 1);
    // Index 0 puts the form above whatever the base window already has in its layout. The cast
    // relies on that layout being a QVBoxLayout.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, obsah);

    // textChanged also fires when code sets a text, so filling the editors calls AZmena as well;
    // NastavRezim ends by putting zmena back to 0.
    for (TWqEdit *editor : editory())
        connect(editor, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
    // Another kind of discount is a change of the order and also moves the right to type to the
    // other discount editor.
    connect(GroupSleva, &DiscountGroup::kindClicked, this, [this] {
        AZmena();
        NastavSlevu();
    });
    // Unlike textChanged, clicked does not fire on setChecked, so the choices made in NactiVetu do
    // not reach AZmena.
    for (QRadioButton *volba : {RBPravidelna, RBNepravidelna, RBCenyPolozky, RBCenyCenik})
        connect(volba, &QRadioButton::clicked, this, &DetailOkno::AZmena);
    // The casts give the braced list one common element type, without which the loop would not
    // compile. These three editors get F1 and the refresh of the partner name from eventFilter.
    for (TWqEdit *editor : {static_cast<TWqEdit *>(EditICO), static_cast<TWqEdit *>(EditORGJ), EditNAZEV_PARTNERA})
        editor->installEventFilter(this);
}

// Serves both the change signals of the constructor and the locking in NastavRezim. An editor left
// out of this list would neither report a change nor become read-only when viewing.
QList<TWqEdit *> TQZ_F_ZAK01D::editory() const
{
    return {EditZAKAZKA,   EditPUVODNI_ZAKAZKA, EditNAZEV,     EditICO,      EditORGJ,     EditNAZEV_PARTNERA,
            EditDAT_ZAL,   EditDAT_UKO,         EditOBJEDNAVKA, EditSTRED_NAKL, EditP_NAZEV1, EditP_NAZEV2,
            EditP_ULICE,   EditP_PSC,           EditP_MESTO,   EditKC_SKLAD, EditKC_PRODEJ,
            GroupSleva->EditSLEVAP, GroupSleva->EditSLEVAS};
}

// The list set in Seznam has priority; otherwise the shared order list is used and made if need
// be, so callers get a list in both cases.
TQZ_F_ZAK01 &TQZ_F_ZAK01D::seznam()
{
    return Seznam ? *Seznam : VytvorZAK01();
}

bool TQZ_F_ZAK01D::Zobrazeni()
{
    // The try covers the base call too, so a VelorError that leaves it is shown here and gives
    // false, just like a failure to read the currency mark.
    try {
        const QString znacka = ZnackaAktualniMeny();
        LabelKC_SKLAD->setText(QStringLiteral("Výrobní ") + znacka);
        LabelKC_PRODEJ->setText(QStringLiteral("Prodejní ") + znacka);
        return DetailOkno::Zobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTabulky, chyba);
        return false;
    }
}

void TQZ_F_ZAK01D::NactiVetu()
{
    TQZ_F_ZAK01 &list = seznam();
    if (Akce == AkceNew) {
        Veta.Init();
    } else {
        Veta.Nacti(list.Klic.id);
    }
    if (Akce == AkceCopy) {
        // A copy is a new order: its own number and dates, the source
        // remembered, no note yet.
        Veta.puvodni_zakazka = Veta.zakazka;
        // The source number must already be in puvodni_zakazka. Copying order 120 when the next
        // number is 345 gives puvodni_zakazka 120 and zakazka 345; with the two lines swapped both
        // would be 345.
        Veta.zakazka = DalsiCisloZakazky();
        Veta.dat_zal = todayAtMidnight();
        Veta.dat_uko = todayAtMidnight();
        Veta.pozn.clear();
    }
    // Remembered so that zapisVetu can tell a number the user left alone from one typed in; 0 when
    // the order is not new.
    m_navrzeneCislo = novaZakazka() ? Veta.zakazka : 0;
    // In a partner's list the preset partner replaces the one in Veta for every Akce, and
    // NastavRezim keeps its editors locked.
    if (list.vol_Funkce == QLatin1String("PARTNER")) {
        Veta.ico = list.vol_Ico;
        Veta.orgj = list.vol_Orgj;
    }
    EditZAKAZKA->setAsInteger(Veta.zakazka);
    EditPUVODNI_ZAKAZKA->setAsInteger(Veta.puvodni_zakazka);
    EditNAZEV->setText(Veta.nazev);
    EditICO->setAsInteger(Veta.ico);
    EditORGJ->setAsInteger(Veta.orgj);
    EditDAT_ZAL->setDate(Veta.dat_zal.date());
    EditDAT_UKO->setDate(Veta.dat_uko.date());
    EditOBJEDNAVKA->setText(Veta.objednavka);
    EditSTRED_NAKL->setText(Veta.stred_nakl);
    EditP_NAZEV1->setText(Veta.p_nazev1);
    EditP_NAZEV2->setText(Veta.p_nazev2);
    EditP_ULICE->setText(Veta.p_ulice);
    EditP_PSC->setText(Veta.p_psc);
    EditP_MESTO->setText(Veta.p_mesto);
    EditKC_SKLAD->setValue(Veta.kc_sklad);
    EditKC_PRODEJ->setValue(Veta.kc_prodej);
    // The name is looked up by the values in EditICO and EditORGJ, so both must be filled by now.
    ObnovNazevPartnera();

    // Of the two radio pairs below, only "N" and "V" are tested, and anything else selects the
    // other button. An empty frekvence therefore shows as "pravidelná" and is saved as "P".
    GroupSleva->load(Veta.typs, Veta.sleva);
    (Veta.frekvence.trimmed() == QLatin1String("N") ? RBNepravidelna : RBPravidelna)->setChecked(true);
    (Veta.ceny.trimmed() == QLatin1String("V") ? RBCenyPolozky : RBCenyCenik)->setChecked(true);
}

QString TQZ_F_ZAK01D::titulekDetailu() const
{
    QString rezim;
    switch (Akce) {
    case AkceNew:
        rezim = QStringLiteral("nová");
        break;
    case AkceCopy:
        rezim = QStringLiteral("kopie");
        break;
    case AkceUpdate:
        rezim = QStringLiteral("oprava");
        break;
    default:
        rezim = QStringLiteral("prohlížení");
        break;
    }
    return QStringLiteral("Detail zakázky - ") + rezim;
}

// Locks every editor first and then opens those that the mode allows, so nothing stays writable
// from an earlier showing. The original order number and both price totals are never opened, in
// any mode.
void TQZ_F_ZAK01D::NastavRezim()
{
    DetailOkno::NastavRezim();
    const bool zapis = Akce != AkceDetail;
    // Orders opened from a partner's list keep that partner, so its three editors stay closed even
    // when writing.
    const bool partner = zapis && seznam().vol_Funkce != QLatin1String("PARTNER");
    for (TWqEdit *editor : editory()) {
        editor->setCteni(true);
        editor->setFocusPolicy(Qt::NoFocus);
    }
    QList<TWqEdit *> zapisovatelne;
    if (novaZakazka())
        zapisovatelne << EditZAKAZKA;
    if (zapis)
        zapisovatelne << EditNAZEV << EditDAT_ZAL << EditDAT_UKO << EditOBJEDNAVKA << EditP_NAZEV1 << EditP_NAZEV2
                      << EditP_ULICE << EditP_PSC << EditP_MESTO << EditSTRED_NAKL;
    if (partner)
        zapisovatelne << EditICO << EditORGJ << EditNAZEV_PARTNERA;
    for (TWqEdit *editor : std::as_const(zapisovatelne)) {
        editor->setCteni(false);
        editor->setFocusPolicy(Qt::StrongFocus);
    }
    // The type is spelled out because DiscountGroup and QGroupBox pointers would not deduce to one
    // list type.
    for (QGroupBox *skupina : std::initializer_list<QGroupBox *>{GroupSleva, GroupFrekvence, GroupCeny})
        skupina->setEnabled(zapis);
    // Has to follow the loop above, which made both discount editors read-only along with the
    // rest.
    NastavSlevu();
    AUloz->setEnabled(zapis);
    if (zapis)
        EditNAZEV->setFocus();
    else
        ButtonZpet->setFocus();
    // Comes last, so that changes reported while the form was being filled do not count as the
    // user's.
    zmena = 0;
}

void TQZ_F_ZAK01D::NastavSlevu()
{
    // When viewing, both discount editors stay as NastavRezim locked them.
    if (Akce != AkceDetail)
        GroupSleva->enableChosenEditor();
}

// Joins the two name columns with a space and trims the result, so "ABC" with an empty second name
// gives "ABC". After a VelorError the previous name stays in the editor.
void TQZ_F_ZAK01D::ObnovNazevPartnera()
{
    const int ico = static_cast<int>(EditICO->asInteger());
    const int orgj = static_cast<int>(EditORGJ->asInteger());
    try {
        const QString nazev1 = PolePartneraText(ico, orgj, QStringLiteral("nazev1"), true);
        const QString nazev2 = PolePartneraText(ico, orgj, QStringLiteral("nazev2"), false);
        // Keeps textChanged from reaching AZmena; otherwise merely leaving the IČO editor could
        // mark the order as changed.
        const QSignalBlocker ticho(EditNAZEV_PARTNERA);
        EditNAZEV_PARTNERA->setText((nazev1 + u' ' + nazev2).trimmed());
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTabulky, chyba);
    }
}

// Opens the partner picker either by the typed name or by the typed IČO and unit, and takes the
// chosen key into the editors.
void TQZ_F_ZAK01D::VyberPartneraZakazky(bool podleNazvu)
{
    const QString klic = podleNazvu ? VyberPartnera(0, 0, EditNAZEV_PARTNERA->text())
                                    : VyberPartnera(static_cast<int>(EditICO->asInteger()),
                                                    static_cast<int>(EditORGJ->asInteger()), QString());
    // An empty key means there is nothing to take over. With EditICO read-only the picker can
    // still be opened, but its choice is dropped.
    if (klic.isEmpty() || EditICO->Cteni())
        return;
    // The key has fixed columns, eight characters of IČO and three of the unit: "00123456001"
    // gives 123456 and 1. A blank part becomes 0.
    EditICO->setAsInteger(klic.left(8).trimmed().toLongLong());
    EditORGJ->setAsInteger(klic.mid(8, 3).trimmed().toLongLong());
    ObnovNazevPartnera();
}

// F1 in the name editor searches by name, in the other two by key, and is consumed here. Leaving
// IČO or the unit refreshes the name, but that event still goes on to the base so the editor
// handles its loss of focus.
bool TQZ_F_ZAK01D::eventFilter(QObject *watched, QEvent *event)
{
    const bool klicPartnera = watched == EditICO || watched == EditORGJ;
    if (klicPartnera || watched == EditNAZEV_PARTNERA) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            VyberPartneraZakazky(!klicPartnera);
            return true;
        }
        if (klicPartnera && event->type() == QEvent::FocusOut && !EditICO->Cteni())
            ObnovNazevPartnera();
    }
    return DetailOkno::eventFilter(watched, event);
}

// Stops at the first fault and passes chyba the editor it concerns. The tests that need the
// database come first, then the dates and the discount.
bool TQZ_F_ZAK01D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    try {
        // Only a new order can have its number typed, so only then is it tested. The number may
        // still be taken before the save, which zapisVetu handles by itself.
        if (novaZakazka()) {
            if (EditZAKAZKA->asInteger() == 0)
                return chyba(QStringLiteral("Zadejte zakázku!"), EditZAKAZKA);
            if (ExistujeZakazka(QString::number(EditZAKAZKA->asInteger())))
                return chyba(QStringLiteral("Zadaná zakázka již existuje!"), EditZAKAZKA);
        }
        if (EditNAZEV->text().trimmed().isEmpty())
            return chyba(QStringLiteral("Zadejte název zakázky!"), EditNAZEV);
        const int ico = static_cast<int>(EditICO->asInteger());
        const int orgj = static_cast<int>(EditORGJ->asInteger());
        // An order without a partner is allowed, with both values 0; as soon as one of them is not
        // 0, the pair must exist.
        if ((ico != 0 || orgj != 0) && !ExistujePartner(ico, orgj))
            return chyba(QStringLiteral("Zadený partner neexistuje!"), EditICO);
    } catch (const VelorError &e) {
        ukazChybu(ChybaTabulky, e);
        return false;
    }
    for (TWqDateEdit *datum : {EditDAT_ZAL, EditDAT_UKO}) {
        const QString text = KontrolaDatumu(*datum);
        if (!text.isEmpty())
            return chyba(text, datum);
    }
    // Equal dates pass, as in a fresh copy where both are today.
    if (EditDAT_UKO->date() < EditDAT_ZAL->date())
        return chyba(QStringLiteral("Datum založení je větší než datum ukončení!"), EditDAT_ZAL);
    // Only the value of the chosen kind of discount is required, and only emptiness is tested, so
    // a typed 0 passes.
    if (GroupSleva->RBSlevaP->isChecked() && GroupSleva->EditSLEVAP->text().trimmed().isEmpty())
        return chyba(QStringLiteral("Zadejte slevu!"), GroupSleva->EditSLEVAP);
    if (GroupSleva->RBSlevaS->isChecked() && GroupSleva->EditSLEVAS->text().trimmed().isEmpty())
        return chyba(QStringLiteral("Zadejte slevu!"), GroupSleva->EditSLEVAS);
    return true;
}

TZakazky TQZ_F_ZAK01D::vetaZEditoru() const
{
    // Starting from Veta keeps the fields that have no editor here, such as the id and the note.
    TZakazky veta = Veta;
    veta.zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    veta.puvodni_zakazka = static_cast<int>(EditPUVODNI_ZAKAZKA->asInteger());
    veta.nazev = EditNAZEV->text();
    veta.ico = static_cast<int>(EditICO->asInteger());
    veta.orgj = static_cast<int>(EditORGJ->asInteger());
    veta.dat_zal = QDateTime(EditDAT_ZAL->date(), QTime(0, 0));
    veta.dat_uko = QDateTime(EditDAT_UKO->date(), QTime(0, 0));
    veta.objednavka = EditOBJEDNAVKA->text();
    veta.kc_sklad = EditKC_SKLAD->value().rounded(4);
    veta.kc_prodej = EditKC_PRODEJ->value().rounded(4);
    veta.stred_nakl = OcistiCislo(EditSTRED_NAKL->text());
    veta.p_nazev1 = EditP_NAZEV1->text();
    veta.p_nazev2 = EditP_NAZEV2->text();
    veta.p_ulice = EditP_ULICE->text();
    veta.p_psc = EditP_PSC->text();
    veta.p_mesto = EditP_MESTO->text();
    GroupSleva->store(veta.typs, veta.sleva);
    // The reverse of the choice in NactiVetu: "N" or "P" for the frequency, "V" or "C" for the
    // prices.
    veta.frekvence = RBNepravidelna->isChecked() ? QStringLiteral("N") : QStringLiteral("P");
    veta.ceny = RBCenyPolozky->isChecked() ? QStringLiteral("V") : QStringLiteral("C");
    return veta;
}

// Works on a local row, so Veta and the list's Klic stay as they were when the number turns out to
// be taken and the user can correct it.
bool TQZ_F_ZAK01D::zapisVetu()
{
    TZakazky veta = vetaZEditoru();
    const auto &zapisPolozek = seznam().Okna.zapisPolozky;
    // With 345 suggested, leaving 345 gives true and typing 400 gives false; for an existing order
    // it is false.
    const bool navrzene = novaZakazka() && veta.zakazka == m_navrzeneCislo;
    if (UlozZakazku(veta, Akce, navrzene, zapisPolozek) == UlozeniZakazky::CisloObsazeno)
        return chyba(QStringLiteral("Zadaná zakázka již existuje!"), EditZAKAZKA);
    Veta = veta;
    // Points the list at the saved row, which for a new order or a copy is not the one it stood on
    // before.
    seznam().Klic.id = Veta.id;
    return true;
}

TQZ_F_ZAK01D &VytvorZAK01D()
{
    return UschovaneOkno<TQZ_F_ZAK01D>::vytvor();
}
