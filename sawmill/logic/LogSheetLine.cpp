/*
 * Turns a typed log line into a movement record. LogLineCheck reports the first field that fails,
 * and LogLineOf then builds the record, taking the item number from LogSheet and the price from
 * the price list. LogLineOf does not repeat the checks, so the caller must run LogLineCheck first.
 */
#include "sawmill/logic/LogSheetLine.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/VypocetKubikuKulatiny.h"

namespace logSheetLine
{
namespace
{
QString kodNeodpovida(const QString &uvod, const QString &kod)
{
    return uvod + kod + QStringLiteral(" neodpovídá číselníku");
}

int celeCislo(const QString &kod)
{
    return static_cast<int>(CzechNumberText::wholeNumber(kod));
}

// A code as the line stores it: a whole number ("012" is kind 12); a text
// that is none stays as cleaned, and the code list refuses it.
QString kodRadku(const QString &text)
{
    const QString kod = OcistiCislo(text);
    bool cele = false;
    const int cislo = kod.toInt(&cele);
    return cele ? QString::number(cislo) : kod;
}
} // namespace
} // namespace logSheetLine

Money LogLineValue(const QString &cvyr, double kubiky)
{
    const Money nakup = PoleCenikuReal(cvyr, QStringLiteral("KC_NAKUP"), true);
    // With a price of 2500.50 and 0.333 m3 the product 832.6665 becomes 832.67.
    return Money::fromLongDouble(RoundTo(nakup.toLongDouble() * kubiky, DesetinyCastky));
}

std::optional<LogLineError> LogLineCheck(const LogLineEntry &radek)
{
    using namespace logSheetLine;
    struct Ciselnik {
        LogLineField pole;
        int cislo;
        QString kod;
        QString uvod;
    };
    // The order of the entries decides which message the user sees first. Each text ends in a
    // space because the code is appended directly to it.
    const Ciselnik ciselniky[] = {
        {LogLineField::Druh, 52, kodRadku(radek.druhkul), QStringLiteral("Druh kulatiny ")},
        {LogLineField::Drevina, 21, kodRadku(radek.drevina), QStringLiteral("Kód dřeviny ")},
        {LogLineField::Jakost, 23, kodRadku(radek.jakost), QStringLiteral("Kód jakosti ")},
    };
    for (const Ciselnik &c : ciselniky) {
        if (!ExistujeKodCiselniku(c.cislo, c.kod))
            return LogLineError{c.pole, kodNeodpovida(c.uvod, c.kod)};
    }
    if (radek.prumer == 0)
        return LogLineError{LogLineField::Prumer, QStringLiteral("Údaj o čepu musí být vyplněn")};
    if (radek.delka == 0)
        return LogLineError{LogLineField::Delka, QStringLiteral("Údaj o délce musí být vyplněn")};
    if (radek.kusy == 0)
        return LogLineError{LogLineField::Kusy, QStringLiteral("Počet kusů musí být vyplněn")};
    return std::nullopt;
}

TRec_PorezPol LogLineOf(const QSqlDatabase &db, const LogLineEntry &radek)
{
    using namespace logSheetLine;
    TRec_PorezPol pol;
    pol.druhkul = celeCislo(radek.druhkul);
    pol.drevina = celeCislo(radek.drevina);
    pol.jakost = celeCislo(radek.jakost);
    pol.prumer = radek.prumer;
    pol.delka = radek.delka;
    pol.kusy = radek.kusy;
    pol.kubiky = radek.kubiky;
    // A typed volume wins over the tables. When they give no result the volume stays 0, and the
    // line's value is then 0 too.
    if (pol.kubiky == 0)
        pol.kubiky = VypocetKubikuKulatiny(db, QString::number(pol.druhkul), pol.prumer, pol.delka, pol.kusy)
                         .value_or(0);
    // Must come before the value, which finds its price by this number. Kind 12, species 3,
    // quality 1 give "0521203100000".
    pol.cvyr = CisloVyrobkuKulatiny(pol.druhkul, pol.drevina, pol.jakost);
    pol.kc_celk = LogLineValue(pol.cvyr, pol.kubiky);
    return pol;
}
