/*
 * Finds the orders with at least one matching item, loads the lines of each, and prepares them in
 * two backward passes with a sort between them. The first pass decides which lines count towards
 * the totals and needs the loading order, where components follow their product. The second
 * accumulates the difference between actual and required values and needs the printing order as
 * well as the amounts set by the first. Only then are the lines formatted into the table.
 */
#include "reports/logic/OrderBreakdown.h"

#include "core/Money.h"
#include "core/NumberMask.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QSqlQuery>
#include <algorithm>
#include <tuple>

namespace OrderBreakdownRows
{
const QString MaskaMnozstvi = QStringLiteral("### ### ##0.000");
const QString MaskaCastky = QStringLiteral("### ### ##0.00");

// The values passed to appendRow at the end of sestava follow this order, so a column must be
// added or moved in both places.
const QStringList SloupceRozpisu{
    QStringLiteral("zakazka"),   QStringLiteral("ICO"),    QStringLiteral("DRC"),       QStringLiteral("nzakazka"),
    QStringLiteral("dat_pln"),   QStringLiteral("polozka"), QStringLiteral("nvyr"),     QStringLiteral("mnoz"),
    QStringLiteral("cena"),      QStringLiteral("cena_celk"), QStringLiteral("POLOZKA_N"), QStringLiteral("NADRIZENY"),
    QStringLiteral("TRIDENI"),   QStringLiteral("CVYR"),   QStringLiteral("sumMnoz"),   QStringLiteral("sumKc"),
    QStringLiteral("sumRozdil"), QStringLiteral("puvod")};

// One printed line. It starts as a copy of its order's header values, and nactiRadky fills in the
// item.
struct Radek {
    qint64 zakazka = 0;
    qint64 ico = 0;
    QString drc;
    QString nzakazka;
    QString datPln;
    int polozka = 0;
    QString nvyr;
    double mnoz = 0;
    std::optional<Money> cena; // none on a product followed by its components
    Money cenaCelk;
    // Code of the product the line belongs to; a component carries that of its product, which
    // keeps the two together in the sort.
    QString polozkaN;
    bool nadrizeny = false;
    QDate trideni;
    QString cvyr;
    // Empty on a line that must not count, as opposed to zero.
    std::optional<double> sumMnoz;
    std::optional<Money> sumKc;
    QString sumRozdil;
    QString puvod;
};

// The conditions on the items (prefix "pol." or empty) that the orders and
// their lines share; the origin is not among them.
QString podminkyPolozek(const OrderBreakdownCriteria &k, const QString &p, QVariantList &hodnoty)
{
    // The text begins with " and ", so it must follow another condition. Values are appended to
    // hodnoty in the order of the question marks; the caller puts earlier ones in before the call
    // and later ones after it.
    QString sql;
    // An item without a frequency counts as regular; only an explicit 'N' is irregular.
    if (k.frekvence == OrderBreakdownFrequency::Pravidelna)
        sql += QStringLiteral(" and coalesce(") + p + QStringLiteral("frekvence, '') <> 'N'");
    else if (k.frekvence == OrderBreakdownFrequency::Nepravidelna)
        sql += QStringLiteral(" and ") + p + QStringLiteral("frekvence = 'N'");
    sql += QStringLiteral(" and ") + p + QStringLiteral("zpusob_uh = ?");
    // One of the two states is always required, so a single report never mixes them.
    hodnoty << (k.nefakturovane ? QStringLiteral("N") : QStringLiteral("U"));
    if (!k.polozky.isEmpty()) {
        sql += QStringLiteral(" and ") + p + QStringLiteral("cvyr like ?") + QLatin1String(LikeEscape);
        hodnoty << likeStartsWith(k.polozky);
    }
    if (k.obdobi) {
        sql += QStringLiteral(" and ") + p + QStringLiteral("obdobi = ?");
        hodnoty << *k.obdobi;
    }
    return sql;
}

QString puvodPolozky(OrderBreakdownOrigin puvod, const QString &p)
{
    switch (puvod) {
    case OrderBreakdownOrigin::Pozadovano:
        return p + QStringLiteral("puvod = 'P'");
    case OrderBreakdownOrigin::Skutecnost:
        return p + QStringLiteral("puvod = 'S'");
    case OrderBreakdownOrigin::Vse:
        break;
    }
    // The brackets are needed because further conditions follow with and, which would otherwise
    // bind to the second origin alone.
    return QStringLiteral("(") + p + QStringLiteral("puvod = 'P' or ") + p + QStringLiteral("puvod = 'S')");
}

// The lines of the order's items in the order of item and component number.
void nactiRadky(const QSqlDatabase &db, const OrderBreakdownCriteria &k, const Radek &zakazka, std::vector<Radek> &radky)
{
    QVariantList hodnoty{zakazka.zakazka};
    QString sql = QStringLiteral("select polozka, komponenta, dat_pln, nvyr, cvyr, mnoz, cena, cena_celk, puvod from ") +
                  Tab_polozky + QStringLiteral(" where zakazka = ?");
    // With Vse no origin condition is added, and the origin is read into each line instead.
    if (k.puvod != OrderBreakdownOrigin::Vse)
        sql += QStringLiteral(" and ") + puvodPolozky(k.puvod, QString());
    sql += podminkyPolozek(k, QString(), hodnoty) + QStringLiteral(" order by polozka, komponenta, id");
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    // Remembers the code of the latest product for the components after it. This relies on order
    // by polozka, komponenta, which puts the product, with component number 0, first.
    QString vyrobek;
    while (dotaz.next()) {
        Radek r = zakazka;
        r.polozka = dotaz.value(0).toInt();
        const bool komponenta = dotaz.value(1).toInt() != 0;
        const QDate datPln = Dialect::readDateTime(dotaz.value(2)).date();
        r.nvyr = dotaz.value(3).toString();
        r.cvyr = dotaz.value(4).toString();
        // Only components show their planned date and are indented under the product; the sort
        // date is set for both kinds.
        if (komponenta) {
            r.datPln = NumberMask::formatDate(datPln);
            r.nvyr = QStringLiteral("     ") + r.nvyr;
        } else {
            r.nadrizeny = true;
            vyrobek = r.cvyr;
        }
        r.polozkaN = vyrobek;
        r.trideni = datPln;
        r.mnoz = dotaz.value(5).toDouble();
        r.cena = Money::fromSql(dotaz.value(6));
        r.cenaCelk = Money::fromSql(dotaz.value(7));
        // Left empty for a single origin, where it has no effect on the sort and no difference is
        // shown.
        if (k.puvod == OrderBreakdownOrigin::Vse)
            r.puvod = dotaz.value(8).toString();
        radky.push_back(std::move(r));
    }
}

// From the last line to the first: a component counts and marks its product,
// which then shows no unit price and counts nothing; any other product counts.
void urciSoucty(std::vector<Radek> &radky, const QDate &dnes)
{
    // Set while components have been passed whose product is still to come. With a product of 100
    // and components of 60 and 40, the components count and the product does not, so the order
    // totals 100 and not 200.
    bool komponenty = false;
    // The index is unsigned, so it is tested before being lowered; an empty list ends at once.
    for (std::size_t i = radky.size(); i-- > 0;) {
        Radek &r = radky[i];
        // At the border between orders the mark is dropped, so components never affect a product
        // of the preceding order.
        if (i + 1 < radky.size() && radky[i + 1].zakazka != r.zakazka)
            komponenty = false;
        if (!r.nadrizeny) {
            r.sumMnoz = r.mnoz;
            r.sumKc = r.cenaCelk;
            komponenty = true;
        } else if (komponenty) {
            r.cena.reset();
            // Today's date places the product after components planned earlier and before those
            // planned later, within the same item.
            r.trideni = dnes;
            komponenty = false;
        } else {
            r.sumMnoz = r.mnoz;
            r.sumKc = r.cenaCelk;
        }
    }
}

// From the last line to the first, per order: the actual values less the
// required ones over the line and those after it, on each line that counts.
void urciRozdily(std::vector<Radek> &radky, bool sPuvodem)
{
    // Running backwards leaves the difference of the whole order on its first counting line:
    // required 100 followed by actual 120 gives 120 on the second line and 20 on the first.
    Money rozdil;
    for (std::size_t i = radky.size(); i-- > 0;) {
        Radek &r = radky[i];
        if (i + 1 < radky.size() && radky[i + 1].zakazka != r.zakazka)
            rozdil = Money();
        // Products replaced by their components have no amount here and are passed over, as are
        // zero amounts; neither shows a difference.
        if (!r.sumKc || r.sumKc->isZero())
            continue;
        if (r.puvod == QLatin1String("P"))
            rozdil -= *r.sumKc;
        else
            rozdil += *r.sumKc;
        // A balance that comes out even leaves the text empty.
        if (sPuvodem && !rozdil.isZero())
            r.sumRozdil = QStringLiteral("Rozdíl: ") + NumberMask::format(rozdil, MaskaCastky);
    }
}

QString popisSestavy(const OrderBreakdownCriteria &k)
{
    // Each part brings its own leading dash, and unrestricted criteria add nothing. Regular items,
    // actual values and period 5 give " - pravidelné - skutečnost - období: 5".
    QString popis;
    if (k.frekvence == OrderBreakdownFrequency::Pravidelna)
        popis += QStringLiteral(" - pravidelné");
    else if (k.frekvence == OrderBreakdownFrequency::Nepravidelna)
        popis += QStringLiteral(" - nepravidelné");
    if (k.puvod == OrderBreakdownOrigin::Pozadovano)
        popis += QStringLiteral(" - požadovány");
    else if (k.puvod == OrderBreakdownOrigin::Skutecnost)
        popis += QStringLiteral(" - skutečnost");
    if (k.nefakturovane)
        popis += QStringLiteral(" - pouze nefakturované");
    if (k.obdobi)
        popis += QStringLiteral(" - období: ") + QString::number(*k.obdobi);
    return popis;
}
VystupSestavy sestava(const QSqlDatabase &db, const OrderBreakdownCriteria &k, const QDate &dnes)
{
    // Filled by podminkyPolozek while the text below is put together. The conditions of the
    // subselect come first in the SQL, so the company and order numbers are appended after them.
    // Selecting through "in" returns an order once however many of its items match.
    QVariantList hodnoty;
    QString sql = QStringLiteral("select zak.zakazka, zak.ico, adr.drc, adr.nazev1, zak.nazev from ") + Tab_zakazky +
                  QStringLiteral(" zak left join ") + Tab_partneri +
                  QStringLiteral(" adr on (zak.ico = adr.ico and zak.orgj = adr.orgj) where zak.zakazka in (select "
                                 "pol.zakazka from ") +
                  Tab_polozky + QStringLiteral(" pol where ") + puvodPolozky(k.puvod, QStringLiteral("pol.")) +
                  podminkyPolozek(k, QStringLiteral("pol."), hodnoty) + u')';
    if (k.ico) {
        sql += QStringLiteral(" and zak.ico = ?");
        hodnoty << *k.ico;
    }
    if (k.zakazka) {
        sql += QStringLiteral(" and zak.zakazka = ?");
        hodnoty << *k.zakazka;
    }
    QSqlQuery zakazky = Sql::exec(db, sql + QStringLiteral(" order by zak.zakazka"), hodnoty);
    std::vector<Radek> radky;
    while (zakazky.next()) {
        Radek zakazka;
        zakazka.zakazka = zakazky.value(0).toLongLong();
        zakazka.ico = zakazky.value(1).toLongLong();
        zakazka.drc = zakazky.value(2).toString();
        zakazka.nzakazka = zakazky.value(3).toString();
        // An order without a partner, or whose partner has no name, shows its own name instead.
        if (zakazka.nzakazka.isEmpty())
            zakazka.nzakazka = zakazky.value(4).toString();
        // Runs one query per order and appends to the common list, so the lines of an order stay
        // together.
        nactiRadky(db, k, zakazka, radky);
    }
    // Must come before the sort, which may move a product behind its components.
    urciSoucty(radky, dnes);
    // By order, product code, item, sort date and origin; texts with regard to case.
    std::stable_sort(radky.begin(), radky.end(), [](const Radek &a, const Radek &b) {
        // Compared field by field, the next one deciding only on a tie; lines equal in all five
        // keep their loading order. The order number leads, because urciRozdily starts anew
        // whenever it changes.
        return std::tie(a.zakazka, a.polozkaN, a.polozka, a.trideni, a.puvod) <
               std::tie(b.zakazka, b.polozkaN, b.polozka, b.trideni, b.puvod);
    });
    urciRozdily(radky, k.puvod == OrderBreakdownOrigin::Vse);

    ReportTable tabulka(SloupceRozpisu);
    // Quantities and prices go in as formatted text, while the two sum columns keep their numeric
    // values. A line that does not count passes null there.
    for (const Radek &r : radky)
        tabulka.appendRow({r.zakazka, r.ico, r.drc, r.nzakazka, r.datPln, r.polozka, r.nvyr,
                           NumberMask::format(static_cast<long double>(r.mnoz), MaskaMnozstvi),
                           r.cena ? NumberMask::format(*r.cena, MaskaCastky) : QString(),
                           NumberMask::format(r.cenaCelk, MaskaCastky), r.polozkaN, r.nadrizeny ? 1 : 0, r.trideni,
                           r.cvyr, r.sumMnoz ? QVariant(*r.sumMnoz) : QVariant(),
                           r.sumKc ? QVariant::fromValue(*r.sumKc) : QVariant(), r.sumRozdil, r.puvod});

    // The output is built even when no order matches; its table then has no rows.
    VystupSestavy vystup;
    vystup.JmSest = OrderBreakdownReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Rozpis zakázky ") + popisSestavy(k);
    vystup.tabulky.insert(OrderBreakdownTable, std::move(tabulka));
    return vystup;
}
} // namespace OrderBreakdownRows

// dnes is used only as the sort date of products with components, so the order of lines depends on
// the day passed in and not on the clock.
VystupSestavy orderBreakdown(const QSqlDatabase &db, const OrderBreakdownCriteria &k, const QDate &dnes)
{
    return OrderBreakdownRows::sestava(db, k, dnes);
}
