/*
 * Checks the typed header of a stock issue and reports the first failure with the field it belongs
 * to. Texts are turned into numbers before the code lists are asked, and the movement code then
 * decides whether the transfer rules apply. The caller supplies the date check as a function and
 * receives the transfer code through prevod.
 */
#include "warehouse/logic/IssueHeaderCheck.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"

namespace
{
// A whole number typed, or nothing for a text that is none.
std::optional<int> celeCislo(const QString &text)
{
    // An empty text fails the conversion too, so it counts as no number.
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

bool platneObdobi(const QString &obdobi)
{
    try {
        return PlatneObdobi(obdobi.trimmed());
    } catch (const VelorError &) {
        return false; // a part that is no number: no period
    }
}
} // namespace

int PohybPrevodu(const QString &pohyb)
{
    const QString prevod = HodnotaCiselniku(9, pohyb.trimmed(), QStringLiteral("POHYB_PREVOD"), true);
    bool ok = false;
    // A missing or unreadable code ends as 0, the value that means no transfer.
    const int kod = OcistiCislo(prevod).toInt(&ok);
    return ok ? kod : 0;
}

std::optional<IssueHeaderFailure> KontrolaZahlavi(const IssueHeaderInput &vstup,
                                                  const std::function<QString()> &kontrolaDatumu, int &prevod)
{
    using F = IssueHeaderField;
    if (!platneObdobi(vstup.obdobi))
        return IssueHeaderFailure{QStringLiteral("Uveďte správné období!"), F::Obdobi};
    const std::optional<int> pohyb = celeCislo(vstup.pohyb);
    // The lookup uses the parsed number, so a typed "050" is searched as "50".
    if (!pohyb || !ExistujeKodCiselniku(9, QString::number(*pohyb)))
        return IssueHeaderFailure{QStringLiteral("Zadejte existující pohyb!"), F::Pohyb};
    if (*pohyb < 50)
        return IssueHeaderFailure{QStringLiteral("Kód pohybu musí být vyšší než 49!"), F::Pohyb};
    // An empty field or 0 names no receiver.
    const QString prijimajici = vstup.prijimajici.trimmed();
    const std::optional<int> prijemce = celeCislo(prijimajici);
    // A text that is no number leaves prijemce empty, which also differs from 0: "abc" counts as
    // typed and is refused below, while "0" counts as not given.
    const bool zadan = !prijimajici.isEmpty() && prijemce != 0;
    if (zadan && (!prijemce || !ExistujeKodCiselniku(1, QString::number(*prijemce))))
        return IssueHeaderFailure{QStringLiteral("Zadejte existující středisko!"), F::Prijimajici};
    // Without a date function the date is not checked.
    if (const QString datum = kontrolaDatumu ? kontrolaDatumu() : QString(); !datum.isEmpty())
        return IssueHeaderFailure{datum, F::Datum};
    // Set only after the checks above; an earlier refusal leaves the caller's value as it was.
    prevod = PohybPrevodu(QString::number(*pohyb));
    if (prevod != 0) {
        if (!zadan)
            return IssueHeaderFailure{QStringLiteral("Chybí přijímající sklad!"), F::Prijimajici};
        // zadan has passed the check above, so prijemce holds a number here.
        if (*prijemce == vstup.vydavajici)
            return IssueHeaderFailure{QStringLiteral("Je stejný vydávající a přijímající sklad!"),
                                      F::Prijimajici};
    }
    return std::nullopt;
}
