#include "sawmill/STP/SawnStockListQuery.h"

#include "core/NumberMask.h"

namespace sawnStockList
{
namespace
{
SloupecSeznamu sloupec(const char *pole, const QString &titulek, std::function<QString(const QVariant &)> text = {})
{
    SloupecSeznamu s;
    s.pole = QLatin1String(pole);
    s.titulek = titulek;
    s.text = std::move(text);
    return s;
}
} // namespace
} // namespace sawnStockList

DotazSeznamu sawnStockListQuery(int sklad, SawnStockSort sort, const QString &currencySign)
{
    using namespace sawnStockList;
    DotazSeznamu dotaz;
    dotaz.tabulka = SawnStockRows::zdroj();
    const auto kubiky = [](const QVariant &v) { return NumberMask::format(v.toDouble(), QStringLiteral("0.000")); };
    const auto castka = [](const QVariant &v) { return NumberMask::format(Money::fromSql(v), QStringLiteral("0.00")); };
    dotaz.sloupce = {sloupec("balik", QStringLiteral("Balík")),
                     sloupec("drevina", QStringLiteral("Dřevina")),
                     sloupec("jakost", QStringLiteral("Jakost")),
                     sloupec("druhr", QStringLiteral("Druh")),
                     sloupec("bos", QStringLiteral("B/S")),
                     sloupec("omit", QStringLiteral("OMIT")),
                     sloupec("rozmtlo", QStringLiteral("Tloušťka")),
                     sloupec("rozmsir", QStringLiteral("Šířka")),
                     sloupec("rozmdel", QStringLiteral("Délka")),
                     sloupec("kusy", QStringLiteral("Kusy")),
                     sloupec("kubiky", QStringLiteral("Kubíky"), kubiky),
                     sloupec("kc_nakup", currencySign + QStringLiteral(" sklad"), castka)};
    if (sklad != 0)
        dotaz.podminka = {QStringLiteral("stredisko = ?"), {sklad}};
    dotaz.razeni = sawnStockOrder(sort);
    dotaz.dalsiPole = {QStringLiteral("stredisko"), QStringLiteral("cvyr"), QStringLiteral("cen_nvyr"),
                       QStringLiteral("ucet_zasob"), QStringLiteral("ucet_nazev"), QStringLiteral("kc_prodej")};
    return dotaz;
}
