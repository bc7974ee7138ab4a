/*
 * Describes the stock list as data for the list pattern: source table, columns with alignment and
 * format, filter, order and extra fields. The store and the sort affect the filter and the order,
 * the currency sign just one title.
 */
#include "sawmill/STP/SawnStockListQuery.h"

#include "core/NumberMask.h"
#include "frame/pattern/ListQuery.h"

DotazSeznamu sawnStockListQuery(int sklad, SawnStockSort sort, const QString &currencySign)
{
    DotazSeznamu dotaz;
    dotaz.tabulka = SawnStockRows::zdroj();
    const auto kubiky = [](const QVariant &v) {
        return NumberMask::format(v.toDouble(), QStringLiteral("0.000"));
    };
    // Amounts pass through Money rather than double as the volume does, and get two decimals
    // instead of three.
    const auto castka = [](const QVariant &v) {
        return NumberMask::format(Money::fromSql(v), QStringLiteral("0.00"));
    };
    constexpr auto L = ListColumn::Left;
    constexpr auto R = ListColumn::Right;
    dotaz.sloupce = ListQuery::columns({{"balik", QStringLiteral("Balík"), R},
                                        {"drevina", QStringLiteral("Dřevina"), R},
                                        {"jakost", QStringLiteral("Jakost"), R},
                                        {"druhr", QStringLiteral("Druh"), R},
                                        {"bos", QStringLiteral("B/S"), L},
                                        {"omit", QStringLiteral("OMIT"), L},
                                        {"rozmtlo", QStringLiteral("Tloušťka"), R},
                                        {"rozmsir", QStringLiteral("Šířka"), R},
                                        {"rozmdel", QStringLiteral("Délka"), R},
                                        {"kusy", QStringLiteral("Kusy"), R},
                                        {"kubiky", QStringLiteral("Kubíky"), R, kubiky},
                                        {"kc_nakup", currencySign + QStringLiteral(" sklad"), R, castka}});
    // Store 0 leaves the condition unset, so rows of all stores are listed. Another number is
    // passed as the value for the placeholder, not written into the condition text.
    if (sklad != 0)
        dotaz.podminka = {QStringLiteral("stredisko = ?"), {sklad}};
    dotaz.razeni = sawnStockOrder(sort);
    // None of these fields has a column above, so code that needs them from a listed row depends
    // on their being named here.
    dotaz.dalsiPole = {QStringLiteral("stredisko"),  QStringLiteral("cvyr"),
                       QStringLiteral("cen_nvyr"),   QStringLiteral("ucet_zasob"),
                       QStringLiteral("ucet_nazev"), QStringLiteral("kc_prodej")};
    return dotaz;
}
