/*
 * Shows one calculation in a form and moves its values between the edits and the record Veta. The
 * constructor builds the edits, NactiVetu fills Veta and then the edits, KontrolaVety checks what
 * was typed, and zapisVetu copies the edits back and writes the record. The list is reached
 * through Seznam, which gives the id to load and takes the id saved. A new field therefore needs a
 * place in the constructor, in NactiVetu and in zapisVetu; if it is left out of one of them, its
 * value is not shown or not saved.
 */
#include "masterdata/CEN/QZ_U_CEN20D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "core/NumberMask.h"
#include "masterdata/logic/CalculationRules.h"
#include "masterdata/CEN/QZ_U_CEN20.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace
{
constexpr int CiselnikStredisek = 1;

// A money value of the calculation: two decimals, at most 99 999 999,99.
Money nejvyssiCastka()
{
    // Made from text because a double cannot hold 99999999.99 exactly. The result is dereferenced
    // without a test since the text is a fixed, well-formed number.
    return *Money::fromDecimalText(u"99999999.99");
}

// A number edit for the values Money cannot hold (five decimals) or that are
// kept as short texts: only digits and one decimal comma, at most `delka`
// characters.
TWqEdit *desetinnePole(QWidget *rodic, const QString &vzor, int delka)
{
    auto *pole = TWqEdit::Textove(rodic, delka);
    // The edit is the parent of the validator, so the two are destroyed together.
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), pole));
    pole->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pole;
}

// Two edits side by side in one row of the form.
QWidget *dvojice(QWidget *rodic, QWidget *prvni, QWidget *druhe)
{
    // The layout makes both widgets children of the new one. Zero margins keep the pair in line
    // with the rows of one edit, and the stretch gives spare width to the second widget.
    auto *radek = new QWidget(rodic);
    auto *layout = new QHBoxLayout(radek);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(prvni);
    layout->addWidget(druhe, 1);
    return radek;
}
} // namespace

// Rows are added in the order they are shown, but the edits are registered in an order of their
// own: the name comes before the centre although the centre's row stands higher.
TQZ_F_CEN20D::TQZ_F_CEN20D(QWidget *parent) : DetailOkno(parent)
{
    EditSTREDISKO = TWqCurrencyEdit::CeleCislo(this, 8, true);
    LabelSTREDISKO_N = new QLabel(this);
    pridejRadek(QStringLiteral("Středisko"), dvojice(this, EditSTREDISKO, LabelSTREDISKO_N));
    // The edit and the label both have to exist by now, because the call ties them to the code
    // list.
    pripojVyberCiselniku(EditSTREDISKO, CiselnikStredisek, LabelSTREDISKO_N);

    EditKALKULACE = TWqCurrencyEdit::CeleCislo(this, 8, true);
    pridejRadek(QStringLiteral("Kalkulace"), EditKALKULACE);
    // The code is registered as the key, apart from the other edits, in line with zapisVetu, which
    // takes it from the form for a new calculation only.
    pridejKlicovyEditor(EditKALKULACE);

    EditNAZEV = TWqEdit::Textove(this, 50);
    pridejRadek(QStringLiteral("Název"), EditNAZEV);
    // The name first: a change starts there.
    pridejEditor(EditNAZEV);
    pridejEditor(EditSTREDISKO);
    EditUCETNI_KALKULACE = TWqEdit::Textove(this, 10, true);
    pridejRadek(QStringLiteral("Účetní kalkulace"), EditUCETNI_KALKULACE);
    pridejEditor(EditUCETNI_KALKULACE);

    EditKC_VYROBNI = castka(QStringLiteral("Výrobní cena /TJ:"));
    EditKC_NAKLADY = castka(QStringLiteral("Prodejní cena /TJ:"));
    EditKC_VYSLEDEK = castka(QStringLiteral("Výsledná kalkulace / TJ:"));
    EditKC_PLAN = castka(QStringLiteral("Plánová kalkulace /TJ:"));

    EditMNOZ = new TWqCurrencyEdit(this);
    EditMNOZ->setDecimals(3);
    // Unlike the prices, the quantity cannot be negative, and it has three decimals instead of
    // two.
    EditMNOZ->setRange(Money(), *Money::fromDecimalText(u"99999999.999"));
    pridejRadek(QStringLiteral("Množství TJ:"), EditMNOZ);
    pridejEditor(EditMNOZ);

    // Five digits, the comma and five digits make the 11 characters: 12345,12345 just fits. The
    // comma and either group of digits may be missing.
    EditKOEFICIENT = desetinnePole(this, QStringLiteral("\\d{0,5}(,\\d{0,5})?"), 11);
    pridejRadek(QStringLiteral("Přepočítávací koeficient:"), EditKOEFICIENT);
    pridejEditor(EditKOEFICIENT);
    // The three characters include the comma, so 123 and 1,5 fit but 12,5 does not.
    EditSPECIFIKACE = desetinnePole(this, QStringLiteral("\\d*(,\\d*)?"), 3);
    EditSPECIFIKACE->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pridejRadek(QStringLiteral("Specifikace/AU:"), EditSPECIFIKACE);
    pridejEditor(EditSPECIFIKACE);
    EditVYKON = TWqCurrencyEdit::CeleCislo(this, 6);
    pridejRadek(QStringLiteral("Výkon:"), EditVYKON);
    pridejEditor(EditVYKON);

    EditUCET_MD_SU = TWqCurrencyEdit::CeleCislo(this, 3);
    EditUCET_MD_AU = TWqCurrencyEdit::CeleCislo(this, 5);
    pridejRadek(QStringLiteral("Účet MD:"), dvojice(this, EditUCET_MD_SU, EditUCET_MD_AU));
    EditUCET_DAL_SU = TWqCurrencyEdit::CeleCislo(this, 3);
    EditUCET_DAL_AU = TWqCurrencyEdit::CeleCislo(this, 5);
    pridejRadek(QStringLiteral("Účet DAL:"), dvojice(this, EditUCET_DAL_SU, EditUCET_DAL_AU));
    for (TWqCurrencyEdit *ucet : {EditUCET_MD_SU, EditUCET_MD_AU, EditUCET_DAL_SU, EditUCET_DAL_AU}) {
        ucet->setRange(Money(), Money::fromWhole(99999));
        pridejEditor(ucet);
    }
}

// Makes a price edit together with its row and registration, so the order of the calls in the
// constructor is the order of the price rows. The range is the same on both sides of zero, so
// negative prices can be typed.
TWqCurrencyEdit *TQZ_F_CEN20D::castka(const QString &popis)
{
    auto *edit = new TWqCurrencyEdit(this);
    edit->setDecimals(2);
    edit->setRange(-nejvyssiCastka(), nejvyssiCastka());
    edit->setZeroEmpty(true);
    pridejRadek(popis, edit);
    pridejEditor(edit);
    return edit;
}

QString TQZ_F_CEN20D::titulekDetailu() const
{
    return QStringLiteral("Detail kalkulačního ceníku - ") + slovoRezimu();
}

void TQZ_F_CEN20D::NactiVetu()
{
    // A new calculation starts from an initialised record. Otherwise the row is read by the list's
    // key, or by id 0 when no list is set.
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(Seznam ? Seznam->Klic.id : 0);
    EditSTREDISKO->setAsInteger(Veta.stredisko);
    // A stored code that is no number shows as it is stored.
    bool cislo = false;
    // The stored 00000125 converts to 125 and is shown as a number. For 12A, or an empty code, the
    // conversion fails and the text is shown unchanged.
    const qint64 kod = Veta.kalkulace.toLongLong(&cislo);
    if (cislo)
        EditKALKULACE->setAsInteger(kod);
    else
        EditKALKULACE->setText(Veta.kalkulace);
    EditNAZEV->setText(Veta.nazev);
    EditUCETNI_KALKULACE->setText(Veta.ucetni_kalkulace);
    EditKC_VYROBNI->setValue(Veta.kc_vyrobni);
    EditKC_NAKLADY->setValue(Veta.kc_naklady);
    EditKC_VYSLEDEK->setValue(Veta.kc_vysledek);
    EditKC_PLAN->setValue(Veta.kc_plan);
    EditMNOZ->setNumber(Veta.mnoz);
    // Five decimals, as many as the pattern of this edit accepts.
    EditKOEFICIENT->setText(
        NumberMask::format(static_cast<long double>(Veta.koeficient), QStringLiteral("0.00000")));
    EditSPECIFIKACE->setText(NumberMask::format(static_cast<long double>(Veta.specifikace), QString()));
    EditVYKON->setAsInteger(Veta.vykon);
    EditUCET_MD_SU->setAsInteger(Veta.ucet_md_su);
    EditUCET_MD_AU->setAsInteger(Veta.ucet_md_au);
    EditUCET_DAL_SU->setAsInteger(Veta.ucet_dal_su);
    EditUCET_DAL_AU->setAsInteger(Veta.ucet_dal_au);
    // Comes last because the name beside the centre depends on the code set above.
    obnovNazvy();
}

void TQZ_F_CEN20D::NastavRezim()
{
    // The pattern runs first, so that for a change the focus set here is the one that stays.
    DetailOkno::NastavRezim();
    if (Akce == AkceUpdate)
        EditNAZEV->setFocus();
}

bool TQZ_F_CEN20D::KontrolaVety()
{
    ChybaKontroly<CalculationField> vysledek;
    try {
        // The check gets the values from the edits, because Veta still holds the loaded ones until
        // zapisVetu. The centre goes in as text, which keeps an empty field distinct from a typed
        // 0.
        vysledek = checkCalculation(
            Akce, {EditSTREDISKO->text(), EditKALKULACE->asInteger(), EditKC_VYROBNI->value()});
    } catch (const VelorError &chybaCteni) {
        ukazChybu(kodChybyZapisu(), chybaCteni);
        // When the check itself cannot be carried out, it counts as not passed.
        return false;
    }
    // The result is true when it carries an error, so the negation means that nothing was found.
    if (!vysledek)
        return true;
    // Picks the edit that the message belongs to. The production price leaves the switch and is
    // handled by the return below it.
    switch (vysledek.pole) {
    case CalculationField::Centre:
        return chyba(vysledek.zprava, EditSTREDISKO);
    case CalculationField::Code:
        return chyba(vysledek.zprava, EditKALKULACE);
    case CalculationField::ProductionPrice:
        break;
    }
    return chyba(vysledek.zprava, EditKC_VYROBNI);
}

// Writes over the loaded Veta, so what has no edit here, such as the id, keeps its value. For a
// new calculation a typed 125 is stored as 00000125.
bool TQZ_F_CEN20D::zapisVetu()
{
    Veta.stredisko = static_cast<int>(EditSTREDISKO->asInteger());
    // The code of a saved calculation stays as it is stored.
    if (Akce == AkceNew)
        Veta.kalkulace = calculationCode(QString::number(EditKALKULACE->asInteger()));
    Veta.nazev = EditNAZEV->text();
    Veta.ucetni_kalkulace = EditUCETNI_KALKULACE->text();
    Veta.kc_vyrobni = EditKC_VYROBNI->value();
    Veta.kc_naklady = EditKC_NAKLADY->value();
    Veta.kc_vysledek = EditKC_VYSLEDEK->value();
    Veta.kc_plan = EditKC_PLAN->value();
    Veta.mnoz = EditMNOZ->number();
    // These two values are typed as text with a decimal comma and have to be turned into numbers;
    // the other edits return numbers themselves.
    Veta.koeficient = TextNaDesetinne(EditKOEFICIENT->text());
    Veta.specifikace = TextNaDesetinne(EditSPECIFIKACE->text());
    Veta.vykon = static_cast<int>(EditVYKON->asInteger());
    Veta.ucet_md_su = static_cast<int>(EditUCET_MD_SU->asInteger());
    Veta.ucet_md_au = static_cast<int>(EditUCET_MD_AU->asInteger());
    Veta.ucet_dal_su = static_cast<int>(EditUCET_DAL_SU->asInteger());
    Veta.ucet_dal_au = static_cast<int>(EditUCET_DAL_AU->asInteger());
    // The write has to come before the id is passed on, so that the list's key gets the id of the
    // row just saved, also for a new one.
    Veta.Zapis(Akce);
    if (Seznam)
        Seznam->Klic.id = Veta.id;
    return true;
}

TQZ_F_CEN20D &VytvorCEN20D()
{
    // Called for its effect alone: the kept list exists before the detail is made.
    VytvorCEN20();
    return UschovaneOkno<TQZ_F_CEN20D>::vytvor();
}
