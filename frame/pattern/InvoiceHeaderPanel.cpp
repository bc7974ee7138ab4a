/*
 * Builds an invoice header out of labelled group boxes and moves the party, date and transport
 * values between the finished edits and a header record. The constructor runs the group builders
 * once. Each builder makes its edits, stores their pointers in the caller's InvoiceHeaderFields or
 * through the slots of the Description, and appends rows to its own grid. The panel keeps neither
 * argument, so afterwards the stored pointers are the way to the edits. showParties and
 * takeParties follow those pointers and can run only once the panel has been built.
 */
#include "frame/pattern/InvoiceHeaderPanel.h"

#include "core/Money.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "records/TFakturaHlavicka.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{
// A labelled row below the group's last, its edits side by side in one
// column, the last taking the room the others leave.
QLabel *addRow(QGridLayout *mrizka, const QString &popisek, std::initializer_list<QWidget *> pole)
{
    // Read once, before the label goes in: adding the label makes the grid grow, and a second
    // reading would put the edits one row lower than their label. An empty QGridLayout already
    // reports one row, so a group's first row lands in row 1 and row 0 stays empty.
    const int radek = mrizka->rowCount();
    auto *label = new QLabel(popisek);
    mrizka->addWidget(label, radek, 0);
    auto *vedleSebe = new QHBoxLayout;
    // Stretch 1 goes to the last edit and 0 to the others. For the postcode and town, the postcode
    // keeps its natural width and the town takes the rest; a lone edit is its own last and fills
    // the column.
    for (QWidget *p : pole)
        vedleSebe->addWidget(p, p == *(pole.end() - 1) ? 1 : 0);
    // The edits come in as children of the panel. Joining this layout to the group's grid makes
    // them children of the group box, which then shows and owns them.
    mrizka->addLayout(vedleSebe, radek, 1);
    return label;
}

// A row of one edit across the label's column and the edits' column.
void addWideRow(QGridLayout *mrizka, QWidget *pole)
{
    // One row high and two columns wide, starting at the label's column.
    mrizka->addWidget(pole, mrizka->rowCount(), 0, 1, 2);
}

// Tells the kind from the slot's type alone, so it can be asked before the edit exists.
bool isNumber(const InvoiceHeaderPanel::EditSlot &slot)
{
    return std::holds_alternative<TWqCurrencyEdit **>(slot);
}
} // namespace

// The supplier's IČO slot and both recipient slots are written through in every panel, so they
// must point at real pointers; a default Description holds null there. The order and invoice slots
// are needed only when documentRows lists their rows.
InvoiceHeaderPanel::InvoiceHeaderPanel(QWidget *parent, const Description &popis, InvoiceHeaderFields &pole)
    : QWidget(parent)
{
    // The groups are made in the tab order: document, supplier, recipient,
    // customer, then the dates beside them all.
    QWidget *doklad = documentGroup(popis, pole);
    QWidget *dodavatel = supplierGroup(popis, pole);
    QWidget *prijemce = recipientGroup(popis, pole);
    QWidget *odberatel = customerGroup(popis, pole);
    QWidget *ostatni = datesAndTransportGroup(popis, pole);
    // Three columns: the document above the customer, the supplier above
    // the recipient, the dates and transport.
    auto *mrizka = new QGridLayout(this);
    mrizka->addWidget(doklad, 0, 0);
    mrizka->addWidget(odberatel, 1, 0);
    mrizka->addWidget(dodavatel, 0, 1);
    mrizka->addWidget(prijemce, 1, 1);
    // Starts in row 0 of the third column and spans both rows, so this tall group does not stretch
    // the document or supplier group.
    mrizka->addWidget(ostatni, 0, 2, 2, 1);
}

// The panel is only the first parent, until addRow or addWideRow hands the edit to a group.
// Creation also fixes the edit's place in the tab order, so moving a call to this method moves the
// tab stop even if the rows stay put.
TWqEdit *InvoiceHeaderPanel::text(int delka, bool velkaPismena)
{
    return TWqEdit::Textove(this, delka, velkaPismena);
}

TWqCurrencyEdit *InvoiceHeaderPanel::number(int cislic, bool nulaPrazdna)
{
    return TWqCurrencyEdit::CeleCislo(this, cislic, nulaPrazdna);
}

// Both limits are passed because the slot decides which one counts: with 10 and 8, a text slot
// gets an edit of length 10 and a number slot one of 8 digits. The new edit is stored in the
// window's own pointer and also returned as a TWqEdit, so the caller can lay it out without
// knowing its kind.
TWqEdit *InvoiceHeaderPanel::edit(const EditSlot &slot, int delkaTextu, int cislic)
{
    if (auto *const *cislo = std::get_if<TWqCurrencyEdit **>(&slot))
        return **cislo = number(cislic);
    return *std::get<TWqEdit **>(slot) = text(delkaTextu);
}

QWidget *InvoiceHeaderPanel::documentGroup(const Description &popis, InvoiceHeaderFields &pole)
{
    auto *skupina = new QGroupBox(this);
    auto *mrizka = new QGridLayout(skupina);
    // Rows appear in the order listed, and an empty list leaves an empty box. List a row once at
    // most: a repeated one would lay out a second edit, and the field would name only the later
    // one.
    for (const DocumentRow radek : popis.documentRows) {
        // There is no default branch, so a compiler that checks enum switches can point out a new
        // DocumentRow without a case; such a row would add nothing to the group.
        switch (radek) {
        case DocumentRow::Zakazka: {
            // Made before the name's edit, so that the code comes first in the tab order.
            TWqEdit *zakazka = edit(popis.zakazka, 8, 8);
            pole.EditZAKAZKA_N = text(100);
            // The name below the code, under the label too: the group stays
            // narrow enough for three groups side by side.
            addRow(mrizka, QStringLiteral("Zakázka:"), {zakazka});
            addWideRow(mrizka, pole.EditZAKAZKA_N);
            break;
        }
        case DocumentRow::Prikaz:
            pole.EditPRIKAZ = text(15);
            addRow(mrizka, QStringLiteral("Příkaz :"), {pole.EditPRIKAZ});
            break;
        case DocumentRow::StornoDokladu:
            pole.EditSTORNO_DOKLADU = number(10);
            addRow(mrizka, QStringLiteral("Storno dokladu:"), {pole.EditSTORNO_DOKLADU});
            break;
        case DocumentRow::Objednavka:
            pole.EditOBJEDNAVKA = text(20);
            addRow(mrizka, QStringLiteral("Smlouva / objednávka:"), {pole.EditOBJEDNAVKA});
            break;
        case DocumentRow::DodaciList:
            pole.EditDodlist = text(10);
            addRow(mrizka, QStringLiteral("Dodací list:"), {pole.EditDodlist});
            break;
        case DocumentRow::Pohyb:
            pole.EditPohyb = text(2);
            // The pattern must match the whole text: an empty field, "7" and "42" pass, "4a" does
            // not. The validator is a child of the edit and is deleted with it.
            pole.EditPohyb->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("\\d{0,2}")), pole.EditPohyb));
            pole.EditPohyb_N = text(100);
            addRow(mrizka, QStringLiteral("Pohyb:"), {pole.EditPohyb});
            addWideRow(mrizka, pole.EditPohyb_N);
            break;
        case DocumentRow::Faktura:
            addRow(mrizka, QStringLiteral("Faktura / doklad:"), {edit(popis.faktura, 10, 10)});
            break;
        case DocumentRow::KonstantniSymbol:
            pole.EditKsymbol = text(4);
            addRow(mrizka, QStringLiteral("Konst. symbol:"), {pole.EditKsymbol});
            break;
        case DocumentRow::Stredisko:
            pole.EditStredisko = number(8);
            addRow(mrizka, QStringLiteral("Středisko:"), {pole.EditStredisko});
            break;
        }
    }
    return skupina;
}

QWidget *InvoiceHeaderPanel::supplierGroup(const Description &popis, InvoiceHeaderFields &pole)
{
    auto *skupina = new QGroupBox(QStringLiteral("Dodavatel"), this);
    auto *mrizka = new QGridLayout(skupina);
    // The label follows the kind of edit the window chose, so it needs no setting of its own in
    // the Description.
    addRow(mrizka, isNumber(popis.dodavatelIco) ? QStringLiteral("IČO:") : QStringLiteral("IČO/Org.jedn.:"),
           {edit(popis.dodavatelIco, 10, 8)});
    // This branch and the one below the address exclude each other, so EditD_DRC is made exactly
    // once in either case. Its tab stop moves with its row: before the names here, after the town
    // there.
    if (!popis.slovakDic) {
        pole.EditD_DRC = text(15);
        addRow(mrizka, QStringLiteral("DIČ:"), {pole.EditD_DRC});
    }
    pole.EditD_NAZEV1 = text(40);
    pole.EditD_NAZEV2 = text(40);
    pole.EditD_ULICE = text(40);
    pole.EditD_PSC = text(6);
    pole.EditD_MESTO = text(40);
    addRow(mrizka, QStringLiteral("Název 1:"), {pole.EditD_NAZEV1});
    addRow(mrizka, QStringLiteral("Název 2:"), {pole.EditD_NAZEV2});
    addRow(mrizka, QStringLiteral("Ulice, číslo:"), {pole.EditD_ULICE});
    addRow(mrizka, QStringLiteral("PSČ , Město:"), {pole.EditD_PSC, pole.EditD_MESTO});
    if (popis.slovakDic) {
        pole.EditD_DRC = text(15);
        pole.EditD_DRC_S = text(20);
        addRow(mrizka, QStringLiteral("DRČ/DIČ sk. :"), {pole.EditD_DRC, pole.EditD_DRC_S});
    }
    pole.EditD_B_KOD = text(6, true);
    pole.EditD_PRED = text(6);
    pole.EditD_UCET = text(15);
    addRow(mrizka, QStringLiteral("Banka:"), {pole.EditD_B_KOD, pole.EditD_PRED, pole.EditD_UCET});
    return skupina;
}

QWidget *InvoiceHeaderPanel::recipientGroup(const Description &popis, InvoiceHeaderFields &pole)
{
    auto *skupina = new QGroupBox(QStringLiteral("Příjemce"), this);
    auto *mrizka = new QGridLayout(skupina);
    // Both edits are made before their shared row, the IČO first, so tabbing runs from left to
    // right.
    TWqEdit *ico = edit(popis.prijemceIco, 10, 8);
    TWqEdit *orgj = edit(popis.prijemceOrgj, 3, 3);
    addRow(mrizka, QStringLiteral("IČO/Org.j.:"), {ico, orgj});
    // Made whichever way slovakDic is set; only its Slovak companion may be missing, and
    // showParties and takeParties test for that one alone.
    pole.EditP_DRC = text(15);
    if (popis.slovakDic) {
        pole.EditP_DRC_S = text(15);
        addRow(mrizka, QStringLiteral("DRČ/DIČ sk. :"), {pole.EditP_DRC, pole.EditP_DRC_S});
    } else {
        addRow(mrizka, QStringLiteral("DIČ:"), {pole.EditP_DRC});
    }
    pole.EditP_NAZEV1 = text(30);
    pole.EditP_NAZEV2 = text(30);
    pole.EditP_ULICE = text(30);
    pole.EditP_PSC = text(6);
    pole.EditP_MESTO = text(30);
    addRow(mrizka, QStringLiteral("Název 1:"), {pole.EditP_NAZEV1});
    addRow(mrizka, QStringLiteral("Název 2:"), {pole.EditP_NAZEV2});
    addRow(mrizka, QStringLiteral("Ulice, číslo:"), {pole.EditP_ULICE});
    addRow(mrizka, QStringLiteral("PSČ , Město:"), {pole.EditP_PSC, pole.EditP_MESTO});
    return skupina;
}

QWidget *InvoiceHeaderPanel::customerGroup(const Description &popis, InvoiceHeaderFields &pole)
{
    auto *skupina = new QGroupBox(QStringLiteral("Odběratel"), this);
    auto *mrizka = new QGridLayout(skupina);
    pole.EditO_NAZEV1 = text(40);
    pole.EditO_NAZEV2 = text(40);
    pole.EditO_ULICE = text(40);
    pole.EditO_PSC = text(6);
    pole.EditO_MESTO = text(30);
    addRow(mrizka, QStringLiteral("Název 1:"), {pole.EditO_NAZEV1});
    addRow(mrizka, QStringLiteral("Název 2:"), {pole.EditO_NAZEV2});
    addRow(mrizka, popis.customerStreetLabel, {pole.EditO_ULICE});
    addRow(mrizka, QStringLiteral("PSČ , Město:"), {pole.EditO_PSC, pole.EditO_MESTO});
    return skupina;
}

QWidget *InvoiceHeaderPanel::datesAndTransportGroup(const Description &popis, InvoiceHeaderFields &pole)
{
    auto *skupina = new QGroupBox(this);
    auto *mrizka = new QGridLayout(skupina);
    pole.DateEditDAT_VYS = new TWqDateEdit(this);
    pole.DateEditDAT_DPH = new TWqDateEdit(this);
    pole.DateEditDAT_SPLA = new TWqDateEdit(this);
    pole.EditFUHRADY = text(30);
    pole.EditDOPRAVA = text(15);
    pole.EditURCENI = text(20);
    pole.EditVYSKL = text(15);
    pole.EditVAGON = text(15);
    pole.EditPRIVES = text(15);
    // zeroWeightEmpty reaches only these two edits; the other whole-number edits of the panel keep
    // the default for zero.
    pole.EditHMOTNOST = number(4, popis.zeroWeightEmpty);
    pole.EditPAKET = number(4, popis.zeroWeightEmpty);
    addRow(mrizka, QStringLiteral("Datum vystavení :"), {pole.DateEditDAT_VYS});
    addRow(mrizka, QStringLiteral("Datum daň. plnění :"), {pole.DateEditDAT_DPH});
    addRow(mrizka, QStringLiteral("Datum splatnosti :"), {pole.DateEditDAT_SPLA});
    addRow(mrizka, QStringLiteral("Forma úhrady :"), {pole.EditFUHRADY});
    addRow(mrizka, QStringLiteral("Doprava:"), {pole.EditDOPRAVA});
    addRow(mrizka, QStringLiteral("Místo určení :"), {pole.EditURCENI});
    addRow(mrizka, QStringLiteral("Vyskladnění :"), {pole.EditVYSKL});
    addRow(mrizka, QStringLiteral("Vagon/kamion:"), {pole.EditVAGON});
    addRow(mrizka, QStringLiteral("Přívěs :"), {pole.EditPRIVES});
    addRow(mrizka, QStringLiteral("Hmotnost :"), {pole.EditHMOTNOST});
    addRow(mrizka, QStringLiteral("Balíky :"), {pole.EditPAKET});
    // Without skonto both pointers stay null, so a window must test them or know its own
    // Description before using them.
    if (popis.skonto) {
        pole.EditSKONTRO = new TWqCurrencyEdit(this);
        // The bounds are whole percents held as Money, and the discount may be negative, down to
        // -100.
        pole.EditSKONTRO->setRange(Money::fromWhole(-100), Money::fromWhole(100));
        pole.EditPuvKc = new TWqCurrencyEdit(this);
        addRow(mrizka, QStringLiteral("Sleva skontro %:"), {pole.EditSKONTRO});
        // This caption is far longer than the others; wrapping it keeps it from widening the label
        // column of the whole group.
        addRow(mrizka, QStringLiteral("Zál.platba(-) , přeplatek(+)"), {pole.EditPuvKc})->setWordWrap(true);
    }
    pole.ME_pozn = new TWqMemo(this);
    addRow(mrizka, QStringLiteral("Poznámka"), {pole.ME_pozn});
    return skupina;
}

// Apart from the two Slovak DIČ edits, every pointer used here is followed without a test, which
// holds because the panel makes those edits under any Description. The slot edits, the document
// rows, weight, bales, discount and note are left for the window to fill.
void InvoiceHeaderFields::showParties(const TFakturaHlavicka &h)
{
    EditD_NAZEV1->setText(h.d_nazev1);
    EditD_NAZEV2->setText(h.d_nazev2);
    EditD_ULICE->setText(h.d_ulice);
    EditD_PSC->setText(h.d_psc);
    EditD_MESTO->setText(h.d_mesto);
    EditD_DRC->setText(h.d_drc);
    if (EditD_DRC_S)
        EditD_DRC_S->setText(h.d_drc_s);
    EditD_B_KOD->setText(h.d_b_kod);
    EditD_PRED->setText(h.d_pred);
    EditD_UCET->setText(h.d_ucet);
    EditP_DRC->setText(h.p_drc);
    if (EditP_DRC_S)
        EditP_DRC_S->setText(h.p_drc_s);
    EditP_NAZEV1->setText(h.p_nazev1);
    EditP_NAZEV2->setText(h.p_nazev2);
    EditP_ULICE->setText(h.p_ulice);
    EditP_PSC->setText(h.p_psc);
    EditP_MESTO->setText(h.p_mesto);
    EditO_NAZEV1->setText(h.o_nazev1);
    EditO_NAZEV2->setText(h.o_nazev2);
    EditO_ULICE->setText(h.o_ulice);
    EditO_PSC->setText(h.o_psc);
    EditO_MESTO->setText(h.o_mesto);
    // Only the day reaches the edit; a time of day in the record is dropped here.
    DateEditDAT_VYS->setDate(h.dat_vys.date());
    DateEditDAT_DPH->setDate(h.dat_dph.date());
    DateEditDAT_SPLA->setDate(h.dat_spla.date());
    EditFUHRADY->setText(h.fuhrady);
    EditDOPRAVA->setText(h.doprava);
    EditURCENI->setText(h.urceni);
    EditVYSKL->setText(h.vyskl);
    EditVAGON->setText(h.vagon);
    EditPRIVES->setText(h.prives);
}

// None of the supplier's values are written, so text changed in those edits does not reach the
// record through this method. The other texts are stored just as the edits return them, without
// trimming.
void InvoiceHeaderFields::takeParties(TFakturaHlavicka &h) const
{
    h.p_drc = EditP_DRC->text();
    // Where the window has no such edit, the record keeps the Slovak DIČ it already held instead
    // of having it blanked.
    if (EditP_DRC_S)
        h.p_drc_s = EditP_DRC_S->text();
    h.p_nazev1 = EditP_NAZEV1->text();
    h.p_nazev2 = EditP_NAZEV2->text();
    h.p_ulice = EditP_ULICE->text();
    h.p_psc = EditP_PSC->text();
    h.p_mesto = EditP_MESTO->text();
    h.o_nazev1 = EditO_NAZEV1->text();
    h.o_nazev2 = EditO_NAZEV2->text();
    h.o_ulice = EditO_ULICE->text();
    h.o_psc = EditO_PSC->text();
    h.o_mesto = EditO_MESTO->text();
    // The edit holds a day only, so midnight is put in as the time: a record stamped 14:30 that is
    // shown and taken back ends at 00:00 of the same day. An invalid date gives an invalid
    // QDateTime.
    h.dat_vys = QDateTime(DateEditDAT_VYS->date(), QTime(0, 0));
    h.dat_dph = QDateTime(DateEditDAT_DPH->date(), QTime(0, 0));
    h.dat_spla = QDateTime(DateEditDAT_SPLA->date(), QTime(0, 0));
    h.fuhrady = EditFUHRADY->text();
    h.doprava = EditDOPRAVA->text();
    h.urceni = EditURCENI->text();
    h.vyskl = EditVYSKL->text();
    h.vagon = EditVAGON->text();
    h.prives = EditPRIVES->text();
}
