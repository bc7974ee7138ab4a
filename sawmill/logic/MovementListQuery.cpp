/*
 * Supplies a movement list with its cell texts, its joined source table and its search. Typed text
 * goes through wholeNumber or daySearch, where an unreadable entry becomes an empty optional;
 * firstMatch combines a search condition with the list's own condition and returns the id of the
 * first hit.
 */
#include "sawmill/logic/MovementListQuery.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "core/NumberMask.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/PriceListJoin.h"

namespace movementList
{
QString kubikyText(const QVariant &hodnota)
{
    return NumberMask::format(hodnota.toDouble(), QStringLiteral("#0.000"));
}

QString castkaText(const QVariant &hodnota)
{
    return NumberMask::format(Money::fromSql(hodnota), QStringLiteral("#0.00"));
}

QString rozmerText(const QVariant &hodnota)
{
    // A null dimension shows as nothing, so it can be told from a stored 0.
    return hodnota.isNull() ? QString() : CzechNumberText::writeDecimal(hodnota.toDouble(), 2);
}

QString table(const QString &tabulka, const QString &alias, bool sKalkulaci)
{
    // Left joins keep movements that lack a price-list item, movement name or account name. The
    // calculation is reached through cen.kalk, so its join has to stand after that of the price
    // list; the optional piece ends with its own "left join " to keep the chain whole.
    return QStringLiteral("(select por.*, cen.nvyr, ") +
           (sKalkulaci ? QStringLiteral("kal.nazev as nkalkulace, ") : QString()) +
           QStringLiteral("c09.obsah as npohyb, c04.obsah as nuzas from ") + tabulka +
           QStringLiteral(" por left join ") + Tab_cenik + QStringLiteral(" cen on ") +
           priceListJoin(QStringLiteral("cen"), QStringLiteral("por")) + QStringLiteral(" left join ") +
           (sKalkulaci ? Tab_kalkulace + QStringLiteral(" kal on kal.kalkulace = cen.kalk left join ") : QString()) +
           Tab_cis09 + QStringLiteral(" c09 on c09.kod = por.pohyb left join ") + Tab_cis04 +
           QStringLiteral(" c04 on c04.kod = por.ucet_zasob) ") + alias;
}

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 cislo = OcistiCislo(text).toLongLong(&ok);
    // An empty result, unlike 0, leaves a typed 0 usable as a number to search for.
    return ok ? std::optional<qint64>(cislo) : std::nullopt;
}

std::optional<SqlPodminka> daySearch(const QString &text)
{
    const QDate den = PrectiDatum(text.trimmed());
    if (!den.isValid())
        return std::nullopt;
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    // A half-open range catches every time of the day: 5 March runs from its midnight up to, but
    // without, midnight of 6 March.
    return SqlPodminka{QStringLiteral("dat_poh >= ? and dat_poh < ?"),
                       {dialect.dateTimeValue(den.startOfDay()), dialect.dateTimeValue(den.addDays(1).startOfDay())}};
}

qint64 firstMatch(const QString &tabulka, const SqlPodminka &seznam, const std::optional<SqlPodminka> &hledani,
                  const QStringList &razeni)
{
    // Without a usable search no query runs, and 0 stands for no match.
    if (!hledani)
        return 0;
    // The values must follow the placeholders in the text: the list's condition first, then the
    // search.
    QVariantList hodnoty = seznam.hodnoty;
    hodnoty << hledani->hodnoty;
    // The brackets keep an "or" in the list's condition from bypassing the search, and seznam.text
    // must not be empty, since "()" is no SQL condition. The id at the end of the order decides
    // between equal rows.
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select id from ") + tabulka + QStringLiteral(" where (") + seznam.text +
                          QStringLiteral(") and ") + hledani->text + QStringLiteral(" order by ") +
                          (razeni + QStringList{QStringLiteral("id")}).join(QStringLiteral(", ")) +
                          QStringLiteral(" limit 1"),
                      hodnoty)
        .toLongLong();
}
} // namespace movementList
