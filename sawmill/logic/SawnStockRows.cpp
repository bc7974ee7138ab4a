/*
 * Reads the sawn-timber stock for an overview: single rows, sorted lists, the first row matching a
 * search, and bundle totals. Lists and searches build their store condition and ordering with the
 * same helpers, so a found id is the first match in the list shown for the same store and sort.
 * The helpers refer to columns through the alias sta, which both the plain table and the joined
 * source of zdroj carry. Store 0 stands for all stores throughout.
 */
#include "sawmill/logic/SawnStockRows.h"

#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/PriceListJoin.h"

#include <QSqlRecord>
#include <algorithm>

namespace sawnStockRows
{
namespace
{
QString razeni(SawnStockSort sort)
{
    QStringList sloupce;
    for (const QString &sloupec : sawnStockOrder(sort))
        sloupce << QStringLiteral("sta.") + sloupec;
    // The id as last key makes the order unambiguous when the sort columns are equal; without it a
    // search and a list could pick different first rows.
    return QStringLiteral(" order by ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(", sta.id");
}

// " where sta.stredisko = ?" for one store; the values get the store.
QString podminkaSkladu(int sklad, QVariantList &hodnoty, const QString &dalsi = {})
{
    // Conditions and values must be added in the same order because the placeholders are
    // positional. With a store and a further condition the store comes first, so a caller appends
    // the value for dalsi after this call.
    QStringList casti;
    if (sklad != 0) {
        casti << QStringLiteral("sta.stredisko = ?");
        hodnoty << sklad;
    }
    if (!dalsi.isEmpty())
        casti << dalsi;
    return casti.isEmpty() ? QString() : QStringLiteral(" where ") + casti.join(QStringLiteral(" and "));
}

// Expects a query over zdroj, whose aliases cen_nvyr, cen_dph and ucet_nazev are read here. The
// query must already stand on a row.
SawnStockRow radekZDotazu(const QSqlQuery &dotaz)
{
    SawnStockRow radek;
    const QSqlRecord zaznam = dotaz.record();
    if (!NactiVetuRsklad(zaznam, radek.sklad))
        throw VelorError(QStringLiteral("Řádek skladu řeziva %1 nelze přečíst.")
                             .arg(zaznam.value(QStringLiteral("id")).toString()));
    radek.nvyr = zaznam.value(QStringLiteral("cen_nvyr")).toString();
    radek.dph = zaznam.value(QStringLiteral("cen_dph")).toDouble();
    radek.nazevUctu = zaznam.value(QStringLiteral("ucet_nazev")).toString();
    return radek;
}

// Queries the stock table without the joins, as neither the conditions nor the ordering use joined
// columns.
qint64 prvniId(int sklad, SawnStockSort sort, const QString &podminka, const QVariant &hodnota)
{
    QVariantList hodnoty;
    const QString kde = podminkaSkladu(sklad, hodnoty, podminka);
    hodnoty << hodnota;
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select sta.id from ") + Tab_rsklad + QStringLiteral(" sta") + kde +
                          razeni(sort) + QStringLiteral(" limit 1"),
                      hodnoty)
        .toLongLong();
}
} // namespace
} // namespace sawnStockRows

const std::vector<SawnStockSortText> &sawnStockSortTexts()
{
    // Static, so the references returned by this function and by sawnStockSortText stay valid
    // after the call.
    static const std::vector<SawnStockSortText> texty{
        {SawnStockSort::Balik, QStringLiteral("balik"), QStringLiteral("Balík, rozměry"),
         QStringLiteral("Balík:")},
        {SawnStockSort::Drevina, QStringLiteral("drevina"), QStringLiteral("Dřevina, jakost, B/S"),
         QStringLiteral("Dřevina:")},
        {SawnStockSort::Bos, QStringLiteral("bos"), QStringLiteral("B/S, rozměry, balík"),
         QStringLiteral("Bok-střed:")}};
    return texty;
}

const SawnStockSortText &sawnStockSortText(SawnStockSort sort)
{
    for (const auto &text : sawnStockSortTexts())
        if (text.sort == sort)
            return text;
    // A sort without an entry falls back to the first one, Balik, the same default that
    // sawnStockSortOfKey uses for an unknown key.
    return sawnStockSortTexts().front();
}

SawnStockSort sawnStockSortOfKey(const QString &key)
{
    for (const auto &text : sawnStockSortTexts())
        if (text.key == key)
            return text.sort;
    return SawnStockSort::Balik;
}

QStringList sawnStockOrder(SawnStockSort sort)
{
    switch (sort) {
    // Balik leaves the switch for the return at the end, which also gives any value outside the
    // enumeration a usable order.
    case SawnStockSort::Balik:
        break;
    case SawnStockSort::Drevina:
        return {QStringLiteral("drevina"), QStringLiteral("balik"),   QStringLiteral("rozmtlo"),
                QStringLiteral("rozmsir"), QStringLiteral("rozmdel"), QStringLiteral("jakost")};
    case SawnStockSort::Bos:
        return {QStringLiteral("bos"), QStringLiteral("rozmtlo"), QStringLiteral("rozmsir"),
                QStringLiteral("rozmdel"), QStringLiteral("balik")};
    }
    return {QStringLiteral("balik"), QStringLiteral("rozmtlo"), QStringLiteral("rozmsir"),
            QStringLiteral("rozmdel"), QStringLiteral("jakost")};
}

namespace SawnStockRows
{
// The join is wrapped in a subselect that is again named sta, so conditions and orderings written
// for the table also work on it. Left joins keep stock rows that have no price-list entry or
// account name.
QString zdroj()
{
    return QStringLiteral(
               "(select sta.*, cen.nvyr as cen_nvyr, cen.dph as cen_dph, uct.obsah as ucet_nazev from ") +
           Tab_rsklad + QStringLiteral(" sta left join ") + Tab_cenik + QStringLiteral(" cen on (") +
           priceListJoin(QStringLiteral("cen"), QStringLiteral("sta")) + QStringLiteral(") left join ") +
           Tab_cis04 + QStringLiteral(" uct on (uct.kod = sta.ucet_zasob)) sta");
}

std::optional<SawnStockRow> radek(int id)
{
    using namespace sawnStockRows;
    QSqlQuery dotaz =
        Sql::exec(RecordStore::spojeni(),
                  QStringLiteral("select * from ") + zdroj() + QStringLiteral(" where sta.id = ?"), {id});
    if (!dotaz.next())
        return std::nullopt;
    return radekZDotazu(dotaz);
}

std::vector<SawnStockRow> seznam(int sklad, SawnStockSort sort)
{
    using namespace sawnStockRows;
    QVariantList hodnoty;
    const QString kde = podminkaSkladu(sklad, hodnoty);
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + zdroj() + kde + razeni(sort), hodnoty);
    std::vector<SawnStockRow> radky;
    while (dotaz.next())
        radky.push_back(radekZDotazu(dotaz));
    return radky;
}

// Interprets the search text by the current sort: timber kind for Bos, bundle number for Balik,
// species number for Drevina. Thus " b" looks for "B" and "1 234" for 1234. Text that is not a
// whole number in int range returns 0 without a query.
qint64 prvniRadek(int sklad, SawnStockSort sort, const QString &text)
{
    using namespace sawnStockRows;
    if (sort == SawnStockSort::Bos)
        return prvniId(sklad, sort, QStringLiteral("sta.bos = ?"), text.trimmed().toUpper());
    QString cislice = text;
    cislice.remove(QLatin1Char(' '));
    bool cele = false;
    const int cislo = cislice.toInt(&cele);
    if (!cele)
        return 0;
    return prvniId(sklad, sort,
                   sort == SawnStockSort::Balik ? QStringLiteral("sta.balik = ?")
                                                : QStringLiteral("sta.drevina = ?"),
                   cislo);
}

// Searches by bundle under any sort, unlike prvniRadek, whose searched column follows the sort.
qint64 prvniRadekBaliku(int sklad, SawnStockSort sort, int balik)
{
    return sawnStockRows::prvniId(sklad, sort, QStringLiteral("sta.balik = ?"), balik);
}

int pohybPretrideni()
{
    // If several codes carry this value of prijem, the one with the lowest id is taken.
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select kod from ") + Tab_cis09 +
                          QStringLiteral(" where prijem = ? order by id limit 1"),
                      {6})
        .toInt();
}
} // namespace SawnStockRows

// Takes just the first unbroken run: for bundle 5 in the order 5, 5, 7, 5 it returns two rows.
// With no match both iterators stand at the end and the result is empty.
std::vector<SawnStockRow> souvisleRadkyBaliku(const std::vector<SawnStockRow> &seznam, int balik)
{
    const auto patri = [balik](const SawnStockRow &r) { return r.sklad.balik == balik; };
    const auto prvni = std::find_if(seznam.begin(), seznam.end(), patri);
    const auto konec = std::find_if_not(prvni, seznam.end(), patri);
    return {prvni, konec};
}

std::vector<SawnBundleRow> sawnBundleOverview(int sklad)
{
    // One grouped pass: each bundle's volume and its first row, whose item
    // code and B/S find the product. The product number is compared as a
    // number without a cast that a text of letters would fail.
    QVariantList hodnoty;
    QString kde;
    if (sklad != 0) {
        kde = QStringLiteral(" where stredisko = ?");
        hodnoty << sklad;
    }
    // The first six characters of the item code are stripped of blanks and leading zeros, so
    // "000123" matches 123 and "000000" becomes "0" instead of an empty text. Taking min(id) for a
    // product and B/S keeps duplicates in the code list from multiplying a bundle. The left joins
    // keep bundles without a known product, with an empty name. A bundle number found in two
    // stores gives two rows.
    const QString sql =
        QStringLiteral(
            "select bal.stredisko, bal.balik, bal.kubiky, naz.nazev from (select stredisko, balik, "
            "sum(kubiky) as kubiky, min(id) as prvni from ") +
        Tab_rsklad + kde + QStringLiteral(" group by stredisko, balik) bal join ") + Tab_rsklad +
        QStringLiteral(
            " skl on skl.id = bal.prvni left join (select cast(vyrobek as text) as vyrobek, bos, min(id) "
            "as id from ") +
        Tab_cis20 +
        QStringLiteral(
            " group by vyrobek, bos) vyr on (vyr.vyrobek = coalesce(nullif(ltrim(trim(substr(skl.cvyr, 1, "
            "6)), '0'), ''), '0') and vyr.bos = skl.bos) left join ") +
        Tab_cis20 + QStringLiteral(" naz on naz.id = vyr.id order by bal.stredisko, bal.balik");
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(), sql, hodnoty);
    std::vector<SawnBundleRow> radky;
    // The values are read by position, so the order of the outer select's columns must match the
    // fields of SawnBundleRow.
    while (dotaz.next())
        radky.push_back({dotaz.value(0).toInt(), dotaz.value(1).toInt(), dotaz.value(2).toDouble(),
                         dotaz.value(3).toString()});
    return radky;
}
