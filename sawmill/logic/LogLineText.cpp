/*
 * Packs the columns of a log line into one fixed-width text and cuts them out again. There are no
 * separators, so both directions depend on the same widths in the same order, and changing one
 * would misread names already stored.
 */
#include "sawmill/logic/LogLineText.h"

#include "core/Cisla.h"

namespace
{
// The first five widths add up to 83. The reading width of 90 is larger, so every cut falls inside
// the padded text.
const int SirkaDreviny = 2;
const int SirkaJakosti = 1;
const int SirkaRozmeru = 5;
const int SirkaNazvu = 70;
const int SirkaCteni = 90;

// A value that is too long loses its end without any error: 123.45 in five characters becomes
// "123.4".
QString sloupec(const QString &text, int sirka)
{
    return text.trimmed().left(sirka).leftJustified(sirka, u' ');
}

// A whole number or a number with a decimal point; 0 when it is none.
double cislo(const QString &text)
{
    bool ok = false;
    const double hodnota = QString(OcistiCislo(text)).replace(u',', u'.').toDouble(&ok);
    return ok ? hodnota : 0;
}
} // namespace

QString ZabalRadekKulatiny(const LogLineColumns &sloupce)
{
    return sloupec(QString::number(sloupce.drevina), SirkaDreviny) +
           sloupec(QString::number(sloupce.jakost), SirkaJakosti) +
           sloupec(KratkeCisloSTeckou(sloupce.prumer), SirkaRozmeru) +
           sloupec(KratkeCisloSTeckou(sloupce.delka), SirkaRozmeru) + sloupec(sloupce.nazev, SirkaNazvu);
}

LogLineColumns RozbalRadekKulatiny(const QString &nazev)
{
    const QString text = nazev.leftJustified(SirkaCteni, u' ');
    LogLineColumns sloupce;
    qsizetype od = 0;
    // Each call moves the position on, so the calls below must stay in the order of packing.
    const auto dalsi = [&](int sirka) {
        const QString cast = text.mid(od, sirka);
        od += sirka;
        return cast;
    };
    sloupce.drevina = static_cast<int>(cislo(dalsi(SirkaDreviny)));
    sloupce.jakost = static_cast<int>(cislo(dalsi(SirkaJakosti)));
    sloupce.prumer = cislo(dalsi(SirkaRozmeru));
    sloupce.delka = cislo(dalsi(SirkaRozmeru));
    sloupce.nazev = dalsi(SirkaNazvu).trimmed();
    // An ordinary name has no numbers at these positions, and without this its first 13 characters
    // would be lost.
    if (sloupce.jakost == 0 && sloupce.prumer == 0)
        sloupce.nazev = nazev;
    return sloupce;
}
