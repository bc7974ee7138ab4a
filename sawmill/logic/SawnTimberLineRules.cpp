/*
 * Turns a typed line of sawn timber into an item number, a volume and a value. The line check
 * rounds the sizes to whole units, has the dimension table find the class, builds the item number
 * from the class codes and looks it up in the price list. Volume and value are separate
 * calculations that the check does not start.
 */
#include "sawmill/logic/SawnTimberLineRules.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/ProductRules.h"
#include "sawmill/logic/SawnTimberDimensionClasses.h"

#include <cmath>

bool SirkaVCentimetrech(const QString &bos)
{
    return bos.trimmed().toUpper() == QLatin1String("B");
}

// A width of 12.5 typed for "B" becomes 125 mm; other products pass through unrounded. ZadanaSirka
// is the way back and keeps 3 decimals, so the millimetres with 2 decimals survive the division by
// ten.
double SirkaVMilimetrech(const QString &bos, double zadanaSirka)
{
    return SirkaVCentimetrech(bos) ? static_cast<double>(RoundTo(zadanaSirka * 10.0L, 2)) : zadanaSirka;
}

double ZadanaSirka(const QString &bos, double sirkaMm)
{
    return SirkaVCentimetrech(bos) ? static_cast<double>(RoundTo(sirkaMm / 10.0L, 3)) : sirkaMm;
}

std::optional<TRec_Cis20> VyrobekPily(int kod)
{
    const qint64 id = PrvniRadekPoradiCis20(kod);
    if (id == 0)
        return std::nullopt;
    return VetaCis20PodleId(id);
}

// Only the species is padded. Product 12, species 3, kind 1, quality 2 and class codes 4, 5, 6
// give "120312456".
QString CisloVyrobkuReziva(int vyrobek, int drevina, int druhr, int jakost, const TridaRozmeru &trida)
{
    return QString::number(vyrobek) + QStringLiteral("%1").arg(drevina, 2, 10, QLatin1Char('0')) +
           QString::number(druhr) + QString::number(jakost) + QString::number(trida.kodtlo) +
           QString::number(trida.kodsir) + QString::number(trida.koddel);
}

// Stops at the first failure and names the field it belongs to. cvyr is set to "0" at the start,
// so after a failure it does not hold the number of an earlier line.
ChybaRadkuReziva KontrolaRadkuReziva(const ZadanyRadekReziva &radek, const TRec_Cis20 &vyrobek, int drevina,
                                     int druhr, const TabulkaRozmeru &tabulka, QString &cvyr)
{
    using P = PoleRadkuReziva;
    cvyr = QStringLiteral("0");
    if (!ExistujeKodCiselniku(23, QString::number(radek.jakost)))
        return {QStringLiteral("Kód jakosti ") + QString::number(radek.jakost) +
                    QStringLiteral(" neodpovídá číselníku"),
                P::Jakost};
    if (radek.tloustkaMm == 0)
        return {QStringLiteral("Údaj o tloušťce musí být vyplněn"), P::Tloustka};
    if (radek.sirkaMm == 0)
        return {QStringLiteral("Údaj o šířce musí být vyplněn"), P::Sirka};
    if (radek.delkaM == 0)
        return {QStringLiteral("Údaj o délce musí být vyplněn"), P::Delka};
    // Compared in thousandths of a metre, the precision of the length field.
    if (roundHalfEven(radek.delkaM * 1000.0L) > 19990)
        return {QStringLiteral("Délka musí být nižší, než 20 m"), P::Delka};
    if (radek.kusy == 0)
        return {QStringLiteral("Množství kusů musí být vyplněno"), P::Kusy};

    // Rounds to the whole units najdi works with. Beyond 1e9 it gives -1, because such a number
    // might not fit an int.
    const auto celeCislo = [](long double hodnota) {
        const long double zaokrouhleno = roundHalfEven(hodnota);
        return std::fabs(zaokrouhleno) > 1e9L ? -1 : static_cast<int>(zaokrouhleno);
    };
    // The length goes from metres to centimetres, the unit of the class bounds: 3.99 m is sought
    // as 399.
    const std::optional<TridaRozmeru> trida =
        tabulka.najdi(vyrobek.tabRozm, celeCislo(radek.tloustkaMm), celeCislo(radek.sirkaMm),
                      celeCislo(radek.delkaM * 100.0L));
    if (!trida)
        return {QStringLiteral("Uvedený rozměr není v číselníku 24 uveden"), P::Tloustka};
    const QString cislo = CisloVyrobkuReziva(vyrobek.vyrobek, drevina, druhr, radek.jakost, *trida);
    if (!ExistujeCenik(cislo))
        return {QStringLiteral("Není v ceníku číslo výrobku ") + cislo, P::Tloustka};
    cvyr = OcistiCislo(cislo);
    return {};
}

double KubikyReziva(double tloustkaMm, double sirkaMm, double delkaM, double kusy)
{
    // 25 mm x 150 mm x 4 m x 10 pieces gives 0.15 m3.
    const long double objem = static_cast<long double>(tloustkaMm) / 1000 * sirkaMm / 1000 * delkaM * kusy;
    // The product of the typed decimals has at most 12 decimals: taken back to
    // them first, so that an exact half (0.0375) rounds to even, not by the
    // binary error of the product.
    return static_cast<double>(RoundTo(RoundTo(objem, 12), DesetinyMnozstvi));
}

// With KC_VYROB 0 and KC_NAKUP 4000, a production receipt of 1.5 m3 is still valued at 6000. When
// both prices are 0 the value is 0.
Money HodnotaRadkuReziva(double kubiky, int prijem, Money kcVyrob, Money kcNakup)
{
    if (kcVyrob.isZero())
        kcVyrob = kcNakup;
    if (kcNakup.isZero())
        kcNakup = kcVyrob;
    return (prijem == 2 || prijem == 4 ? kcVyrob : kcNakup) * static_cast<long double>(kubiky);
}

Money HodnotaRadkuReziva(double kubiky, int prijem, const QString &cvyr)
{
    return HodnotaRadkuReziva(kubiky, prijem, PoleCenikuReal(cvyr, QStringLiteral("KC_VYROB"), true),
                              PoleCenikuReal(cvyr, QStringLiteral("KC_NAKUP"), true));
}

bool PorizovatKc(int prijem)
{
    return prijem == 1 || prijem == 3;
}
