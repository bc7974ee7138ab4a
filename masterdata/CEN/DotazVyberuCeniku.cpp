/*
 * Builds the list query for choosing from the price list: the joined source, the columns with
 * their texts, the condition and the order. Values go in as placeholders, so each piece of
 * condition text and its value must be added in the same order. The group prices are not read but
 * worked out for each row from its selling price and percentage. Columns of the store row may be
 * NULL, since an item need not be in the store of the given stredisko.
 */
#include "masterdata/CEN/DotazVyberuCeniku.h"

#include "db/Dialect.h"
#include "db/Tabulky.h"
#include "core/NumberMask.h"
#include "services/PriceListJoin.h"
#include "masterdata/logic/GroupPrice.h"

#include <QStringList>

namespace
{
const QString MaskaCenyVyberu = QStringLiteral("### ### ##0.00");

// Without a title the column is headed by its own name in capitals, so "cvyr" shows as "CVYR".
// Without a text function the value is left to the list's default display.
SloupecSeznamu sloupecVyberu(const char *pole, const char *titulek = nullptr,
                             std::function<QString(const QVariant &)> text = {})
{
    const QString nazev = QString::fromLatin1(pole);
    return {nazev, titulek ? QString::fromUtf8(titulek) : nazev.toUpper(), Qt::AlignLeft | Qt::AlignVCenter,
            std::move(text)};
}

std::function<QString(const QVariant &)> maskaVyberu(const QString &maska)
{
    // The mask is captured by value because the function outlives this call. NULL gives an empty
    // cell, not a zero.
    return [maska](const QVariant &v) {
        return v.isNull() ? QString() : NumberMask::format(static_cast<long double>(v.toDouble()), maska);
    };
}

std::function<QString(const QVariant &)> castkaVyberu()
{
    // Amounts go through Money and not through double as in maskaVyberu, and NULL is not singled
    // out here.
    return [](const QVariant &v) { return NumberMask::format(Money::fromSql(v), MaskaCenyVyberu); };
}

} // namespace

// Column n is computed from two other fields of the same row: czk2, for example, takes kc_prodej
// and cena2 and passes them to groupPrice.
SloupecSeznamu sloupecCenySkupiny(int n, const QString &titulek)
{
    SloupecSeznamu sloupec{QStringLiteral("czk%1").arg(n), titulek, Qt::AlignRight | Qt::AlignVCenter, {}};
    sloupec.vypocet = [n](const std::function<QVariant(const QString &)> &pole) {
        const QVariant prodej = pole(QStringLiteral("kc_prodej"));
        const QVariant procento = pole(QStringLiteral("cena%1").arg(n));
        // Catches a field that gave no value at all and shows a plain 0. A typed SQL NULL is still
        // a valid QVariant and goes on to Money::fromSql.
        if (!prodej.isValid() || !procento.isValid())
            return QStringLiteral("0");
        return NumberMask::format(groupPrice(Money::fromSql(prodej), Money::fromSql(procento)),
                                  MaskaCenyVyberu);
    };
    return sloupec;
}

QString titulekVyberuCeniku(const FiltrVyberuCeniku &filtr)
{
    return QStringLiteral("Přehled ceníku ") +
           (filtr.dodavatelske ? QStringLiteral("- dodavatelský") : QStringLiteral("- vlastní"));
}

DotazSeznamu dotazVyberuCeniku(const FiltrVyberuCeniku &filtr, const Dialect &dialect)
{
    DotazSeznamu dotaz;
    // The join is wrapped as a subselect so that the condition and the order can use bare names.
    // The store's columns are renamed, as its id would otherwise clash with the price list's id.
    // Being a left join, it keeps items without a store row, and the stredisko test sits in the
    // join because in the condition it would drop them.
    dotaz.tabulka = QStringLiteral("(select cen.*, skl.mnoz as sklmnoz, skl.cena as sklcena, "
                                   "skl.ucet_zasob as skluzas, skl.id as sklid from ") +
                    Tab_cenik + QStringLiteral(" cen left join ") + Tab_sklad + QStringLiteral(" skl on (") +
                    priceListJoin(QStringLiteral("cen"), QStringLiteral("skl")) +
                    QStringLiteral(" and skl.stredisko = ?)) prehled");
    const auto castka = castkaVyberu();
    const auto sazba = maskaVyberu(QStringLiteral("##0.00"));
    dotaz.sloupce = {sloupecVyberu("cvyr"),
                     sloupecVyberu("skupina"),
                     sloupecVyberu("druh"),
                     sloupecVyberu("nvyr"),
                     sloupecVyberu("mj"),
                     sloupecVyberu("uj"),
                     sloupecVyberu("dph", nullptr, sazba),
                     sloupecVyberu("spdan", nullptr, sazba),
                     sloupecVyberu("kalk"),
                     sloupecVyberu("kc_nakup", nullptr, castka),
                     sloupecVyberu("kc_vyrob", nullptr, castka),
                     sloupecVyberu("kc_prodej", nullptr, castka),
                     sloupecVyberu("rabat", nullptr, sazba)};
    for (int n = 1; n <= 5; ++n)
        dotaz.sloupce.push_back(
            sloupecVyberu(QStringLiteral("cena%1").arg(n).toLatin1().constData(), nullptr, castka));
    dotaz.sloupce.push_back(sloupecVyberu("datum", nullptr, [](const QVariant &v) {
        return NumberMask::formatDate(Dialect::readDateTime(v).date());
    }));
    dotaz.sloupce.push_back(sloupecVyberu("uziv"));
    dotaz.sloupce.push_back(sloupecVyberu("vyrobce"));
    dotaz.sloupce.push_back(sloupecVyberu("dodavatel"));
    for (int n = 1; n <= 5; ++n)
        dotaz.sloupce.push_back(sloupecCenySkupiny(n, QStringLiteral("CZK%1").arg(n)));
    dotaz.sloupce.push_back(sloupecVyberu("id"));
    dotaz.sloupce.push_back(
        sloupecVyberu("koeficient", nullptr, maskaVyberu(QStringLiteral("### ### ##0.00000"))));
    dotaz.sloupce.push_back(
        sloupecVyberu("hmotnost", nullptr, maskaVyberu(QStringLiteral("### ### ##0.000"))));
    dotaz.sloupce.push_back(sloupecVyberu("odpad", nullptr, maskaVyberu(MaskaCenyVyberu)));
    dotaz.sloupce.push_back(
        sloupecVyberu("sklmnoz", nullptr, maskaVyberu(QStringLiteral("### ### ##0.000"))));
    // Unlike the other amounts, this one tests for NULL, so an item without a store row shows an
    // empty cell.
    dotaz.sloupce.push_back(sloupecVyberu("sklcena", nullptr, [](const QVariant &v) {
        return v.isNull() ? QString() : NumberMask::format(Money::fromSql(v), MaskaCenyVyberu);
    }));
    dotaz.sloupce.push_back(sloupecVyberu("skluzas"));

    QStringList casti;
    // The stredisko comes first because its placeholder stands in the joined source, ahead of
    // those in the condition.
    QVariantList hodnoty{filtr.stredisko};
    // The ticked kinds are joined by "or" inside one bracket; with none ticked there is no test of
    // druh and all kinds are listed. Ticking skladove and slevy gives three placeholders with the
    // values S, % and K.
    QStringList druhy;
    if (filtr.skladove) {
        druhy << QStringLiteral("druh = ?");
        hodnoty << QStringLiteral("S");
    }
    if (filtr.vykonove) {
        druhy << QStringLiteral("druh = ?");
        hodnoty << QStringLiteral("V");
    }
    // This one choice covers two kinds, so it adds two tests and two values. The "%" is compared
    // with "=" and is no wildcard here.
    if (filtr.slevy) {
        druhy << QStringLiteral("druh = ?") << QStringLiteral("druh = ?");
        hodnoty << QStringLiteral("%") << QStringLiteral("K");
    }
    if (!druhy.isEmpty())
        casti << QStringLiteral("(") + druhy.join(QStringLiteral(" or ")) + QStringLiteral(")");
    if (filtr.dodavatelske) {
        casti << QStringLiteral("skupina = ?");
        hodnoty << QStringLiteral("D");
    } else {
        casti << QStringLiteral("(skupina = ? or skupina = ?)");
        hodnoty << QStringLiteral("V") << QStringLiteral("S");
    }
    // The comparison is exact; whatever else pole holds makes both the search and the order go by
    // nvyr.
    const bool podleKodu = filtr.pole == QLatin1String("CVYR");
    if (!filtr.text.isEmpty()) {
        casti << dialect.likeFolded(podleKodu ? QStringLiteral("cvyr") : QStringLiteral("nvyr"));
        // A leading "%" is cut off and asks for the text anywhere, so "%abc" searches for "abc"
        // inside, while "abc" must stand at the start.
        hodnoty << (filtr.text.startsWith(u'%') ? likeContains(filtr.text.mid(1))
                                                : likeStartsWith(filtr.text));
    }
    // A NULL in vybeh counts as 0, so such items stay listed. This part has no placeholder and
    // adds no value.
    if (!filtr.vcetneVybehu)
        casti << QStringLiteral("coalesce(vybeh, 0) = 0");
    if (!filtr.vyrobce.isEmpty()) {
        casti << QStringLiteral("vyrobce = ?");
        hodnoty << filtr.vyrobce;
    }
    // With stredisko 1, only skladove ticked, the own price list and the text "%ab", the values
    // are 1, S, V, S and the pattern for "ab", matching the placeholders from left to right.
    dotaz.podminka = {casti.join(QStringLiteral(" and ")), hodnoty};
    // sklid comes last to give a fixed order to rows of one item that joined more than one store
    // row.
    if (podleKodu)
        dotaz.razeni = {QStringLiteral("cvyr"), QStringLiteral("sklid")};
    else
        dotaz.razeni = {dialect.czechOrder(QStringLiteral("nvyr")), QStringLiteral("cvyr"),
                        QStringLiteral("sklid")};
    return dotaz;
}
