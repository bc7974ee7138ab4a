/*
 * Runs the list window and the detail form for movement types, which are numbered rather than
 * coded in letters. The window finds rows by number and keeps the current one in Klic; the form
 * loads that row by its id. Texts and numbers pass between Veta and the editors as they are, while
 * the combo boxes translate between stored values and shown items, and the check box between a
 * mark and a tick. Checking and writing both start from zEditoru.
 */
#include "masterdata/CIS/QZ_U_CIS09.h"

#include "core/Texty.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/logic/PravidlaPohybu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace
{
// Movement codes show with two digits.
QString dveCislice(const QVariant &kod)
{
    // The value passes through a number first, so 7 becomes "07" and 12 stays "12". A null or a
    // value that is not a number converts to 0 and shows as "00".
    return DoplnNulyZleva(QString::number(kod.toLongLong()), 2);
}
} // namespace

TQZ_F_CIS09::TQZ_F_CIS09(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS09"))
{
    Klic.Init();
    EditKOD = TWqCurrencyEdit::CeleCislo(PanelVYBER, 2);
    pridejHledani(QStringLiteral("Pohyb:"), EditKOD);
    Detail = new TQZ_F_CIS09D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS09::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis09;
    // Columns that hold a movement code get dveCislice as their formatter; the other columns, druh
    // and okruh among them, are given none.
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Pohyb"), vlevo, dveCislice},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("prijem"), QStringLiteral("Příjem"), vlevo, {}},
                     {QStringLiteral("vydej"), QStringLiteral("Výdej"), vlevo, {}},
                     {QStringLiteral("typ"), QStringLiteral("Typ"), vlevo, {}},
                     {QStringLiteral("pohyb_realizace"), QStringLiteral("Realizace"), vlevo, dveCislice},
                     {QStringLiteral("pohyb_prevod"), QStringLiteral("Převod"), vlevo, dveCislice},
                     {QStringLiteral("druh"), QStringLiteral("Druh"), vlevo, {}},
                     {QStringLiteral("okruh"), QStringLiteral("Okruh"), vlevo, {}},
                     {QStringLiteral("pohyb_prijem"), QStringLiteral("Příjem"), vlevo, dveCislice},
                     {QStringLiteral("preceneni"), QStringLiteral("Přecenění"), Qt::AlignCenter, {}},
                     {QStringLiteral("kalkulace"), QStringLiteral("Kalkulace"), vlevo, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS09::najdiKlic()
{
    // The typed number is bound as an integer. With codes 1, 4 and 7 stored, typing 5 puts 7
    // first.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->asInteger()}},
               QStringLiteral(" order by kod, id"));
}

TQZ_F_CIS09D::TQZ_F_CIS09D(TQZ_F_CIS09 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník pohybů"));
    EditKOD = TWqCurrencyEdit::CeleCislo(this, 2);
    pridejRadek(QStringLiteral("Pohyb:"), EditKOD);
    pridejKlicovyEditor(EditKOD);
    EditOBSAH = new TWqEdit(this);
    EditOBSAH->setMaxLength(50);
    pridejRadek(QStringLiteral("Název pohybu:"), EditOBSAH);
    pridejEditor(EditOBSAH);
    ComboBoxPRIJEM = comboBox(QStringLiteral("Druh příjmu:"), DruhyPrijmu());
    ComboBoxVYDEJ = comboBox(QStringLiteral("Druh výdeje:"), DruhyVydeje());
    ComboBoxTYP = comboBox(QStringLiteral("Typ dokladu:"), TypyDokladu());
    // The address of the label member is handed over, so cislo creates the label and sets the
    // member before it returns.
    EditPOHYB_REALIZACE =
        cislo(QStringLiteral("Pohyb pro rozdíl z realizace:"), CiselnikPohybu, &EditPOHYB_REALIZACE_N);
    EditPOHYB_PREVOD =
        cislo(QStringLiteral("Pohyb pro příjem z převodu:"), CiselnikPohybu, &EditPOHYB_PREVOD_N);
    EditDRUH = cislo(QStringLiteral("Druh spotřeby:"), CiselnikDruhuSpotreby, &EditDRUH_N);
    EditOKRUH = cislo(QStringLiteral("Okruh pro číslování faktur (99=nečíslovat):"));
    EditPOHYB_PRIJEM =
        cislo(QStringLiteral("Pohyb příjmu - reklamace / dobropis:"), CiselnikPohybu, &EditPOHYB_PRIJEM_N);
    CheckBoxPRECENENI = new QCheckBox(this);
    pridejRadek(QStringLiteral("Pohyb pro přecenění zásob A/N:"), CheckBoxPRECENENI);
    // The check box is not passed to pridejEditor, so its change signal is connected here; without
    // this line a tick would not reach AZmena.
    connect(CheckBoxPRECENENI, &QCheckBox::toggled, this, &DetailOkno::AZmena);
    EditKALKULACE = cislo(QStringLiteral("Číslo řádku kalkulace:"));
    // Ties each field key to the widget that proverVetu gets for it. EditOKRUH, CheckBoxPRECENENI
    // and EditKALKULACE have no key here.
    m_editory = {{PolePohybu::Kod, EditKOD},
                 {PolePohybu::Obsah, EditOBSAH},
                 {PolePohybu::Prijem, ComboBoxPRIJEM},
                 {PolePohybu::Vydej, ComboBoxVYDEJ},
                 {PolePohybu::Typ, ComboBoxTYP},
                 {PolePohybu::PohybRealizace, EditPOHYB_REALIZACE},
                 {PolePohybu::PohybPrevod, EditPOHYB_PREVOD},
                 {PolePohybu::Druh, EditDRUH},
                 {PolePohybu::PohybPrijem, EditPOHYB_PRIJEM}};
}

TWqComboBox *TQZ_F_CIS09D::comboBox(const QString &popis, const QStringList &polozky)
{
    TWqComboBox *combo = novyComboBox(polozky);
    pridejRadek(popis, combo);
    return combo;
}

// A whole-number field of two digits; a field with a code list has its F1
// picker and the code's name beside it.
TWqCurrencyEdit *TQZ_F_CIS09D::cislo(const QString &popis, int ciselnik, QLabel **nazev)
{
    TWqCurrencyEdit *edit = TWqCurrencyEdit::CeleCislo(this, 2);
    pridejEditor(edit);
    // The label pointer alone decides the shape of the row: without it the number stands by itself
    // and ciselnik is not used.
    if (!nazev) {
        pridejRadek(popis, edit);
        return edit;
    }
    *nazev = new QLabel(this);
    auto *radek = new QWidget(this);
    auto *layout = new QHBoxLayout(radek);
    // The inner layout has no margins, so the number lines up with the fields of the plain rows.
    // Adding the widgets to it also makes radek their Qt parent, and the stretch of 1 gives the
    // spare width to the name.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(*nazev, 1);
    pridejRadek(popis, radek);
    // The label must exist by now, since the picker is given the pointer itself and not its
    // address.
    pripojVyberCiselniku(edit, ciselnik, *nazev);
    return edit;
}

QString TQZ_F_CIS09D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 09 - Pohyby - ") + slovoRezimu();
}

void TQZ_F_CIS09D::NactiVetu()
{
    // Except for a new row, the record is read by the id in the window's Klic, which must be set
    // before this call.
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.id);
    EditKOD->setText(Veta.kod);
    EditOBSAH->setText(Veta.obsah);
    // One table lets the three combo boxes go through the same steps; the values are references
    // into Veta, so it has to be built after the record is loaded.
    const struct {
        TWqComboBox *combo;
        const QStringList &polozky;
        const QString &hodnota;
    } boxy[] = {{ComboBoxPRIJEM, DruhyPrijmu(), Veta.prijem},
                {ComboBoxVYDEJ, DruhyVydeje(), Veta.vydej},
                {ComboBoxTYP, TypyDokladu(), Veta.typ}};
    for (const auto &box : boxy) {
        const int polozka = PolozkaHodnoty(box.polozky, box.hodnota);
        box.combo->setCurrentIndex(polozka);
        // A stored value that is not among the items gives a negative index. The text is cleared
        // as well, because zEditoru reads currentText and would otherwise pick up what the
        // previous record left in the box.
        if (polozka < 0)
            box.combo->clearEditText();
    }
    EditPOHYB_REALIZACE->setText(Veta.pohyb_realizace);
    EditPOHYB_PREVOD->setText(Veta.pohyb_prevod);
    EditDRUH->setText(Veta.druh);
    EditOKRUH->setText(Veta.okruh);
    EditPOHYB_PRIJEM->setText(Veta.pohyb_prijem);
    // Any mark other than blanks counts as set. A stored "A" therefore shows as a tick and is
    // written back as "X", while a single space shows as no tick.
    CheckBoxPRECENENI->setChecked(!Veta.preceneni.trimmed().isEmpty());
    EditKALKULACE->setText(Veta.kalkulace);
    // Comes last because the names beside the fields belong to the codes just filled in.
    obnovNazvy();
}

void TQZ_F_CIS09D::NastavRezim()
{
    const bool zapis = Akce != AkceDetail;
    for (TWqComboBox *combo : {ComboBoxPRIJEM, ComboBoxVYDEJ, ComboBoxTYP}) {
        // In the detail mode the boxes are read only and also refuse the focus, so neither the Tab
        // key nor a click stops at them.
        combo->setCteni(!zapis);
        combo->setFocusPolicy(zapis ? Qt::StrongFocus : Qt::NoFocus);
    }
    CheckBoxPRECENENI->setEnabled(zapis);
    DetailOkno::NastavRezim();
}

TCiselnik09 TQZ_F_CIS09D::zEditoru() const
{
    // Starting from a copy of Veta keeps the id and anything else without an editor; Veta does not
    // change until zapisVetu.
    TCiselnik09 veta = Veta;
    veta.kod = EditKOD->text();
    veta.obsah = EditOBSAH->text();
    // The way back from PolozkaHodnoty in NactiVetu: the shown item text is turned into the value
    // that the record stores.
    veta.prijem = HodnotaPolozky(ComboBoxPRIJEM->currentText());
    veta.vydej = HodnotaPolozky(ComboBoxVYDEJ->currentText());
    veta.typ = HodnotaPolozky(ComboBoxTYP->currentText());
    veta.pohyb_realizace = EditPOHYB_REALIZACE->text();
    veta.pohyb_prevod = EditPOHYB_PREVOD->text();
    veta.druh = EditDRUH->text();
    veta.okruh = EditOKRUH->text();
    veta.pohyb_prijem = EditPOHYB_PRIJEM->text();
    veta.preceneni = CheckBoxPRECENENI->isChecked() ? QStringLiteral("X") : QString();
    veta.kalkulace = EditKALKULACE->text();
    return veta;
}

bool TQZ_F_CIS09D::KontrolaVety()
{
    // The lambda reads the editors when proverVetu calls it, so the check sees what they hold at
    // that moment.
    return proverVetu([this] { return KontrolaVetyCis09(Akce, zEditoru()); }, m_editory);
}

bool TQZ_F_CIS09D::zapisVetu()
{
    Veta = zEditoru();
    // The record writes itself here, with Akce telling it which kind of write is meant; the id is
    // passed to the window only afterwards.
    Veta.Zapis(Akce);
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
