/*
 * Formats typed records as tagged fixed-width lines and frames them into a finished MAGMA file. A
 * Vloz_ method converts its record's values to text, fits them to their columns and appends one
 * line to texty. Document lines and cash-book lines are counted apart. After the records of one
 * document ZapisSumy writes the counts and clears them for the next. Vysledek then hands the lines
 * over, magmaFileLines puts the header and end mark round them, and ZapisSouborMagma writes the
 * result.
 */
#include "accounting/logic/MagmaTransferFile.h"

#include "core/DecimalText.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"

#include <utility>

namespace
{
constexpr auto L = FieldAlignment::Left;
constexpr auto R = FieldAlignment::Right;

// A line: the tag, then each field fitted and separated by one blank.
QString magmaLine(const QString &tag, const QList<FixedWidthField> &fields)
{
    QStringList texts;
    texts.reserve(fields.size());
    for (const FixedWidthField &field : fields)
        texts << fitToWidth(field.value, field.width, field.alignment);
    // The blank stands between fields, not after the tag, so a SUM line of widths 4, 8 and four
    // times 6 has 4 + 36 + 5 = 45 characters.
    return tag + texts.join(u' ');
}

// Shared by the DAN and PDN lines, whose records are one type, so a changed width moves both. The
// eight widths make 69; with seven blanks and the tag a line has 80 characters.
QList<FixedWidthField> taxFields(const TRec_UEDat_DAN &dan)
{
    return {{dan.DD, 4, L},
            {magmaInteger(dan.InterC), 8, R},
            {dan.D, 1, L},
            {dan.DnK, 4, L},
            {magmaMoney(dan.ZakladDane), 13, R},
            {magmaMoney(dan.ZakladDaneZao), 13, R},
            {magmaMoney(dan.SumaDane), 13, R},
            {magmaMoney(dan.SumaDZaokr), 13, R}};
}

// Serves both sets of counts; the member pointer picks the counter. DD and InterC are overwritten
// each time, so records of two documents added without ZapisSumy between them would be summed
// together under the second.
template <typename Counts> void count(Counts &counts, const QString &dd, qint64 interC, qint64 Counts::*field)
{
    counts.DD = dd;
    counts.InterC = interC;
    ++(counts.*field);
}
} // namespace

// Zero is printed as "0"; for a blank column the caller must pass an empty text instead, as
// Vloz_DOK does for PP.
QString magmaInteger(qint64 value)
{
    return QString::number(value);
}

// Prints the amount as it stands, with a decimal comma. Vloz_ADR scales its credit by 100 itself;
// the other lines print what the record holds.
QString magmaMoney(Money value)
{
    return decimalCommaText(value.toDecimalText());
}

QString magmaFloat(double value)
{
    // At most 15 significant digits, never an exponent.
    QString text = QString::number(value, 'g', 15);
    // The 'g' form turns to an exponent below 0.0001 and from 1e15 up. 0.00001 first comes as
    // "1e-05" and is printed again with 15 fixed decimals; 121 stays "121".
    if (text.contains(u'e'))
        text = QString::number(value, 'f', 15);
    return decimalCommaText(text);
}

// Six digits without separators: 31.5.2021 gives "310521", so the century is lost. An invalid date
// gives an empty text, which leaves its column blank.
QString magmaDate(const QDate &value)
{
    return value.isValid() ? value.toString(QStringLiteral("ddMMyy")) : QString();
}

// The full reset: ZapisSumy clears the counts alone and Vysledek the lines alone.
void TXY_F_MAGMA::init()
{
    texty.clear();
    Rec_UEDat_Sum = {};
    Rec_UEDat_SumP = {};
}

// A remark has no columns and enters no count.
void TXY_F_MAGMA::VlozPozn(const QString &pozn)
{
    texty << QStringLiteral("; ") + pozn;
}

// Addresses are not counted, so one alone leads to no SUM line. Kredit and Penale must come
// unscaled, as they are multiplied here: a Kredit of 500 prints 50000, a Penale of 0.05 prints 50.
void TXY_F_MAGMA::Vloz_ADR(const TRec_UEDat_ADR &adr)
{
    // addressOf supplies "CR", which the line carries as "CZ"; other codes pass unchanged.
    const QString stat = adr.Stat == QLatin1String("CR") ? QStringLiteral("CZ") : adr.Stat;
    texty << magmaLine(QStringLiteral("ADR="), {{adr.AB, 2, L},
                                                {magmaInteger(adr.CAdresy), 8, R},
                                                {adr.Matchcode, 15, L},
                                                {adr.Nazov1, 30, L},
                                                {adr.Nazov2, 30, L},
                                                {adr.Kontakt, 30, L},
                                                {adr.Ulica, 30, L},
                                                {stat, 3, L},
                                                {adr.PSC, 7, L},
                                                {adr.Mesto, 23, L},
                                                {adr.ICO, 20, L},
                                                {adr.DRC, 20, L},
                                                {adr.Telefon, 15, L},
                                                {adr.Fax, 15, L},
                                                {adr.Email, 15, L},
                                                {magmaMoney(adr.Kredit * 100), 13, R},
                                                {magmaInteger(adr.PP), 2, R},
                                                {adr.KM, 3, R},
                                                {adr.D, 1, L},
                                                {adr.Up, 2, L},
                                                {magmaFloat(adr.Penale * 1000), 5, R},
                                                {adr.email_, 20, L},
                                                {adr.nedanovaOsoba, 1, L},
                                                {adr.DIC, 20, L}});
}

// The list order and widths are the line's layout, so a field added or resized moves everything
// behind it. Amounts must arrive in hundredths, as documentOf supplies them.
void TXY_F_MAGMA::Vloz_DOK(const TRec_UEDat_DOK &dok)
{
    texty << magmaLine(QStringLiteral("DOK="),
                       {{dok.DD, 4, L},
                        {magmaInteger(dok.InterC), 8, R},
                        {dok.AB, 2, L},
                        {magmaInteger(dok.CAdresy), 8, R},
                        {magmaDate(dok.DDokl), 6, L},
                        {magmaDate(dok.Valuta), 6, L},
                        {magmaDate(dok.DSpl), 6, L},
                        {magmaDate(dok.DUct), 6, L},
                        {dok.SP, 2, L},
                        {dok.D, 1, L},
                        {dok.PP == 0 ? QString() : magmaInteger(dok.PP), 2, R},
                        {dok.VarSymbol, 12, L},
                        {dok.ParSymbol, 12, L},
                        {dok.Objednavka, 12, L},
                        {dok.KM, 3, R},
                        {magmaFloat(dok.Kurz), 9, R},
                        {magmaInteger(dok.Jedn), 4, R},
                        {magmaDate(dok.Datum), 6, L},
                        {magmaMoney(dok.SumaCelkom), 13, R},
                        {magmaMoney(dok.SumaHM), 13, R},
                        {magmaMoney(dok.SumaDane), 13, R},
                        {dok.Stredisko, 20, L},
                        {dok.NaklJedn, 20, L},
                        {dok.Zakazka, 20, L},
                        {dok.Projekt, 20, L},
                        {magmaInteger(dok.Spros), 6, R},
                        {magmaDate(dok.DatDPH), 6, L},
                        {dok.P1, 20, L},
                        {dok.P2, 20, L},
                        {dok.P3, 20, L},
                        {dok.P4, 20, L},
                        {dok.skupinoveCislo, 20, L},
                        {magmaInteger(dok.parovaciDokladRok), 4, R},
                        {dok.parovaciDokladDruh, 4, L},
                        {magmaInteger(dok.parovaciDokladCislo), 8, R}});
    count(Rec_UEDat_Sum, dok.DD, dok.InterC, &TRec_UEDat_SUM::PocDok);
}

void TXY_F_MAGMA::Vloz_DAN(const TRec_UEDat_DAN &dan)
{
    texty << magmaLine(QStringLiteral("DAN="), taxFields(dan));
    count(Rec_UEDat_Sum, dan.DD, dan.InterC, &TRec_UEDat_SUM::PocDan);
}

// The account column of 8 takes the six digits of an account such as "311004". One debit, one VAT
// and two revenue lines bring PocUct to 4.
void TXY_F_MAGMA::Vloz_UCT(const TRec_UEDat_UCT &uct)
{
    texty << magmaLine(QStringLiteral("UCT="), {{uct.DD, 4, L},
                                                {magmaInteger(uct.InterC), 8, R},
                                                {uct.Ucet, 8, L},
                                                {magmaMoney(uct.SumaUctovan), 13, R},
                                                {uct.S, 1, L},
                                                {uct.Textuctovania, 30, L},
                                                {uct.Stredisko, 20, L},
                                                {uct.NaklJedn, 20, L},
                                                {uct.Zakazka, 20, L},
                                                {uct.Projekt, 20, L},
                                                {magmaInteger(uct.Spros), 6, R}});
    count(Rec_UEDat_Sum, uct.DD, uct.InterC, &TRec_UEDat_SUM::PocUct);
}

// This line and those of Vloz_PRD and Vloz_PDN count into Rec_UEDat_SumP, so a cash-book entry
// gets a SUM line of its own.
void TXY_F_MAGMA::Vloz_PHL(const TRec_UEDat_PHL &phl)
{
    texty << magmaLine(QStringLiteral("PHL="), {{phl.DD, 4, L},
                                                {magmaInteger(phl.InterC), 8, R},
                                                {magmaDate(phl.Ddokl), 6, L},
                                                {magmaMoney(phl.PrijemCelkom), 13, R},
                                                {magmaMoney(phl.VydajCelkom), 13, R},
                                                {magmaMoney(phl.Zostatok), 13, R},
                                                {magmaInteger(phl.Prd), 4, R},
                                                {magmaInteger(phl.MaxCis), 8, R},
                                                {phl.Obsah, 30, L}});
    count(Rec_UEDat_SumP, phl.DD, phl.InterC, &TRec_UEDat_SUMP::PocPHL);
}

// DD and InterC should repeat those of the entry's PHL line, because the counts keep just the last
// pair.
void TXY_F_MAGMA::Vloz_PRD(const TRec_UEDat_PRD &prd)
{
    texty << magmaLine(QStringLiteral("PRD="), {{prd.DD, 4, L},
                                                {magmaInteger(prd.InterC), 8, R},
                                                {magmaInteger(prd.Kop), 4, L},
                                                {prd.S, 1, L},
                                                {prd.Ro, 2, L},
                                                {prd.FaDD, 4, L},
                                                {magmaInteger(prd.CDokl), 8, R},
                                                {prd.VarSymbol, 12, L},
                                                {magmaMoney(prd.KurzRozd), 11, R},
                                                {prd.KurzRozdMD, 1, L},
                                                {magmaMoney(prd.SkontovHM), 11, R},
                                                {prd.SkontoMD, 1, L},
                                                {magmaMoney(prd.Zaokruhl), 11, R},
                                                {prd.ZaokruhlMD, 1, L},
                                                {magmaMoney(prd.SumavHM), 13, R},
                                                {prd.Protistrana, 1, L},
                                                {prd.KCM, 3, L},
                                                {magmaMoney(prd.SumavCM), 3, R},
                                                {prd.AB, 2, L},
                                                {magmaInteger(prd.CAdresy), 8, R},
                                                {prd.D, 1, L},
                                                {prd.DnK, 4, L},
                                                {magmaMoney(prd.SumaDane), 11, R},
                                                {magmaDate(prd.DatDo), 6, L},
                                                {prd.Stredisko, 20, L},
                                                {prd.NaklJedn, 20, L},
                                                {prd.Zakazka, 20, L},
                                                {prd.Projekt, 20, L},
                                                {magmaInteger(prd.Spros), 6, R},
                                                {prd.Obsah, 30, L}});
    count(Rec_UEDat_SumP, prd.DD, prd.InterC, &TRec_UEDat_SUMP::PocPRD);
}

// Counted in PocPDN, so cash-book tax does not enter a document's PocDan.
void TXY_F_MAGMA::Vloz_PDN(const TRec_UEDat_PDN &pdn)
{
    texty << magmaLine(QStringLiteral("PDN="), taxFields(pdn));
    count(Rec_UEDat_SumP, pdn.DD, pdn.InterC, &TRec_UEDat_SUMP::PocPDN);
}

void TXY_F_MAGMA::ZapisSumy()
{
    const TRec_UEDat_SUM &sum = Rec_UEDat_Sum;
    // A number of 0 stands for nothing counted since the last reset, so a document needs a nonzero
    // InterC to get its sums.
    if (sum.InterC != 0)
        texty << magmaLine(QStringLiteral("SUM="), {{sum.DD, 4, L},
                                                    {magmaInteger(sum.InterC), 8, R},
                                                    {magmaInteger(sum.PocDok), 6, R},
                                                    {magmaInteger(sum.PocUct), 6, R},
                                                    {magmaInteger(sum.PocDan), 6, R},
                                                    {magmaInteger(sum.PocFRD), 6, R}});
    const TRec_UEDat_SUMP &sumP = Rec_UEDat_SumP;
    // Tested on its own: if both kinds were added, two SUM lines follow, this one with three
    // counts in place of four.
    if (sumP.InterC != 0)
        texty << magmaLine(QStringLiteral("SUM="), {{sumP.DD, 4, L},
                                                    {magmaInteger(sumP.InterC), 8, R},
                                                    {magmaInteger(sumP.PocPHL), 6, R},
                                                    {magmaInteger(sumP.PocPRD), 6, R},
                                                    {magmaInteger(sumP.PocPDN), 6, R}});
    // Without the reset the next document would go on from these counts, and a second invoice with
    // one DOK line would report 2.
    Rec_UEDat_Sum = {};
    Rec_UEDat_SumP = {};
    texty << QStringLiteral(";");
}

// Replaces what list held and leaves texty empty. The counts stay as they are, so ZapisSumy must
// come first for the last document to have its sums.
void TXY_F_MAGMA::Vysledek(QStringList &list)
{
    list = std::exchange(texty, {});
}

// Date and time come from the one moment in ted, so they belong together. Rok is the third and
// fourth character of the period: "202105" gives "21".
QStringList magmaFileLines(const HlavickaSouboruMagma &hlavicka, const QStringList &radky)
{
    // "Cas=" in the Czech long time form, whatever the machine's locale.
    QStringList lines{QStringLiteral("[Popis]"),
                      QStringLiteral("Verzia=") + hlavicka.verze,
                      QStringLiteral("Mandant=") + hlavicka.mandant,
                      QStringLiteral("Klient=") + hlavicka.klient,
                      QStringLiteral("Rok=") + hlavicka.obdobi.mid(2, 2),
                      QStringLiteral("Cislo=") + hlavicka.cisloPrevodu,
                      QStringLiteral("Datum=") + transferDate(hlavicka.ted.date()),
                      QStringLiteral("Cas=") + hlavicka.ted.time().toString(QStringLiteral("H:mm:ss")),
                      QStringLiteral(";"),
                      QStringLiteral("[DATA-Start]"),
                      QStringLiteral(";")};
    lines << radky << QStringLiteral("[DATA-Koniec]");
    return lines;
}

// radky holds the data lines alone, as Vysledek returns them; passing lines that already have the
// header would frame them twice.
void ZapisSouborMagma(const QString &path, const HlavickaSouboruMagma &hlavicka, const QStringList &radky)
{
    writeTransferFile(path, magmaFileLines(hlavicka, radky));
}
