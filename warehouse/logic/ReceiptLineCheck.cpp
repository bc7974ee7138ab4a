/*
 * Checks a typed receipt header and line and stops at the first failure, which carries the message
 * and the field to return to. KontrolaRadkuPrijmu runs the header checks first when the line asks
 * for them, then tests item, stock account, quantity, total and repetition. Nothing is written
 * here; questions go out through pokracovat, and a yes lets the checks run on. Order matters: a
 * question comes up only after the checks before it have passed.
 */
#include "warehouse/logic/ReceiptLineCheck.h"

#include "core/Cisla.h"
#include "db/Vyhledavani.h"
#include "services/Opravneni.h"

#include <algorithm>

namespace
{
// A movement code, or -1 when the text is none.
int kodPohybu(const QString &text)
{
    bool ok = false;
    const int kod = text.trimmed().toInt(&ok);
    // A typed negative number comes back as it is, so a caller has to treat everything below 0,
    // not just -1, as no code.
    return ok ? kod : -1;
}

} // namespace

std::optional<ReceiptCheckFailure> KontrolaHlavickyPrijmu(const ReceiptHeaderInput &vstup,
                                                         const std::function<QString()> &kontrolaDatumu,
                                                         const QString &chybaZakazky,
                                                         const LineCheckAnswer &pokracovat)
{
    using F = ReceiptCheckField;
    if (vstup.stredisko.trimmed().isEmpty() || !ExistujeKodCiselniku(1, vstup.stredisko.trimmed()))
        return ReceiptCheckFailure{QStringLiteral("Zadejte existující středisko!"), F::Stredisko};
    // The second character of the SKL right must be "A"; a right shorter than two characters gives
    // an empty piece and is refused too.
    if (PravaDat(QStringLiteral("SKL"), vstup.stredisko.trimmed()).mid(1, 1) != QLatin1String("A"))
        return ReceiptCheckFailure{QStringLiteral("S tímto skladem nemáte právo pracovat!"), F::Stredisko};
    // With both numbers 0 no partner was given and nothing is asked. The question is put only
    // after the lookup has failed.
    if ((vstup.ico != 0 || vstup.orgj != 0) && !ExistujePartner(vstup.ico, vstup.orgj) &&
        !pokracovat(LineCheckQuestion::NeznamyPartner))
        return ReceiptCheckFailure{QStringLiteral("Zadejte existujícího partnera!"), F::Ico};
    const int pohyb = kodPohybu(vstup.pohyb);
    // The code is looked up by its number, so a typed "007" is searched as "7".
    if (pohyb < 0 || !ExistujeKodCiselniku(9, QString::number(pohyb)))
        return ReceiptCheckFailure{QStringLiteral("Zadejte existující kód pohybu!"), F::Pohyb};
    if (pohyb > 49)
        return ReceiptCheckFailure{QStringLiteral("Kód pohybu musí být nižší než 50!"), F::Pohyb};
    // Without a date check passed in, the date counts as good.
    if (const QString datum = kontrolaDatumu ? kontrolaDatumu() : QString(); !datum.isEmpty())
        return ReceiptCheckFailure{datum, F::Datum};
    // An order text that converts to 0 counts as no order and is not looked up.
    if (TextNaCele(vstup.zakazka) != 0 && !ExistujeZakazka(vstup.zakazka))
        return ReceiptCheckFailure{chybaZakazky, F::Zakazka};
    return std::nullopt;
}

std::optional<ReceiptCheckFailure> KontrolaRadkuPrijmu(const ReceiptLineInput &vstup, const TSkladPrijemData &radky,
                                                      const std::function<QString()> &kontrolaDatumu,
                                                      const LineCheckAnswer &pokracovat)
{
    using F = ReceiptCheckField;
    if (vstup.hlavicka)
        if (auto chyba =
                KontrolaHlavickyPrijmu(vstup, kontrolaDatumu, QStringLiteral("Zadený existující zakázku!"), pokracovat))
            return chyba;
    const QString cvyr = vstup.cvyr.trimmed();
    if (cvyr.isEmpty() || !NactiCenik(cvyr))
        return ReceiptCheckFailure{QStringLiteral("Zadejte existující kód položky!"), F::Cvyr};
    if (PoleCenikuText(cvyr, QStringLiteral("DRUH"), false).trimmed() != QLatin1String("S"))
        return ReceiptCheckFailure{QStringLiteral("Zadávat lze pouze skladové položky!"), F::Cvyr};
    const int ucet = TextNaCele(vstup.ucetZasob);
    if (vstup.ucetZasob.trimmed().isEmpty() || !ExistujeKodCiselniku(4, QString::number(ucet)))
        return ReceiptCheckFailure{QStringLiteral("Zadejte platný kód účtu zásob!"), F::UcetZasob};
    // Quantity 0 passes only for a movement code marked X in PRECENENI, a change of value alone. A
    // negative quantity passes here.
    if (vstup.mnoz == 0 &&
        HodnotaCiselniku(9, QString::number(kodPohybu(vstup.pohyb)), QStringLiteral("PRECENENI"), true).trimmed() !=
            QLatin1String("X"))
        return ReceiptCheckFailure{QStringLiteral("Zadejte množství!"), F::Mnozstvi};
    if (vstup.cenaCelk.isZero())
        return ReceiptCheckFailure{QStringLiteral("Zadejte částku celkem!"), F::Celkem};
    if (vstup.novyRadek) {
        // Same item regardless of case and same account: "abc" on account 1 repeats "ABC" on
        // account 1, but not on account 2.
        const bool opakuje = std::any_of(radky.cbegin(), radky.cend(), [&](const TSkladPrijemRadek &radek) {
            return radek.CVYR.compare(cvyr, Qt::CaseInsensitive) == 0 && radek.UCET_ZASOB == ucet;
        });
        // Declining still counts as a failure, so the line is not saved, but the empty text leaves
        // nothing to show.
        if (opakuje && !pokracovat(LineCheckQuestion::OpakovanyPrijem))
            return ReceiptCheckFailure{QString(), F::Cvyr};
    }
    return std::nullopt;
}
