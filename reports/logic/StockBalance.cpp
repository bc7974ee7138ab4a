/*
 * Compares stock with planned and actual order quantities per item over a range of days and values
 * what is missing. Order items are read first, and the stock cards only if there are any; both are
 * gathered in a map by item code, from which the table and the total of the shortfalls are made.
 * The cards join lines that the order items have created, so the items must be gathered before
 * them. A range without items still gives a report, with an empty table and a zero total.
 */
#include "reports/logic/StockBalance.h"

#include "core/Money.h"
#include "core/NumberMask.h"
#include "core/Rounding.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/Meny.h"
#include "services/PriceListJoin.h"

#include <map>
#include <optional>
#include <vector>

namespace
{
// The item codes and quantities of the goods order items of the range; the
// values bound are the two day limits.
const QString OrderItemsOfRange = QStringLiteral(
    " where pol.druh = 'S' and pol.zpusob_uh = 'U' and pol.dat_poz >= ? and pol.dat_poz < ?");

// An order item with name and unit from the price list, both empty when the list has no match.
struct PolozkaZakazky {
    QString cvyr;
    QString puvod;
    long double mnoz = 0;
    QString nvyr;
    QString mj;
};

// One stock card; an item may have several.
struct Karta {
    QString cvyr;
    long double mnoz = 0;
    Money cena;
    Money kcSklad;
};

// The running sums of one item code. The optional fields stay empty until a quantity is added, so
// that the report can tell a missing value from 0.
struct Radek {
    QString nvyr;
    QString mj;
    std::optional<qint64> sklad;
    std::optional<qint64> plan;
    std::optional<qint64> skut;
    // The cards of the item: their quantity, value and prices.
    int karet = 0;
    // Kept unrounded for the average price, unlike sklad, which is rounded with every card.
    long double kusy = 0;
    Money hodnota;
    Money cenySoucet;
    Money cenaPrvni;
};

// A whole-number field after adding a quantity: the running sum is rounded
// at each step, as the value is stored.
void pricti(std::optional<qint64> &pole, long double mnoz)
{
    // Rounding at each step can differ from rounding the sum: 1.4 and 1.4 give 1 and then 2, while
    // 2.8 would give 3.
    pole = static_cast<qint64>(roundHalfEven(static_cast<long double>(pole.value_or(0)) + mnoz));
}

// The price the shortfall is valued at: one card's own price; several cards'
// value over their quantity, or the mean of their prices when the quantities
// cancel out.
Money cenaSkladu(const Radek &r)
{
    if (r.karet == 1)
        return r.cenaPrvni;
    // Cards of 10 pieces worth 100 and 30 pieces worth 360 give 460 / 40 = 11.50.
    if (r.kusy != 0)
        return r.hodnota / r.kusy;
    // Divides by the number of cards, so the function must not be called for an item without one.
    return r.cenySoucet / static_cast<long double>(r.karet);
}

QVariant hodnotaPole(const std::optional<qint64> &pole)
{
    return pole ? QVariant(*pole) : QVariant();
}
} // namespace

VystupSestavy stockBalance(const QSqlDatabase &db, const StockBalanceCriteria &k, const RowProgress &progress)
{
    const Dialect dialect = Dialect::of(db);
    // The upper limit is the day after the last, used with "less than", so the whole last day
    // counts even if the column holds a time. Both queries bind these same two values.
    const QVariantList dny{dialect.dateValue(k.datumOd), dialect.dateValue(k.datumDo.addDays(1))};

    std::vector<PolozkaZakazky> polozky;
    QSqlQuery dotazPolozek = Sql::exec(
        db,
        QStringLiteral("select pol.cvyr, pol.puvod, pol.mnoz, cen.nvyr, cen.mj from ") + Tab_polozky +
            QStringLiteral(" as pol left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("pol")) + QStringLiteral(")") + OrderItemsOfRange +
            QStringLiteral(" order by pol.cvyr, pol.id"),
        dny);
    while (dotazPolozek.next())
        polozky.push_back({dotazPolozek.value(0).toString(), dotazPolozek.value(1).toString(),
                           static_cast<long double>(dotazPolozek.value(2).toDouble()),
                           dotazPolozek.value(3).toString().trimmed(), dotazPolozek.value(4).toString().trimmed()});

    std::vector<Karta> karty;
    // The card query repeats the condition of the items as a subquery, so it loads no cards of
    // other goods. Its order by id settles which card is the first one below.
    if (!polozky.empty()) {
        QSqlQuery dotazKaret = Sql::exec(db,
                                         QStringLiteral("select cvyr, mnoz, cena, kc_sklad from ") + Tab_sklad +
                                             QStringLiteral(" where cvyr in (select pol.cvyr from ") + Tab_polozky +
                                             QStringLiteral(" as pol") + OrderItemsOfRange +
                                             QStringLiteral(") order by id"),
                                         dny);
        while (dotazKaret.next())
            karty.push_back({dotazKaret.value(0).toString(), static_cast<long double>(dotazKaret.value(1).toDouble()),
                             Money::fromSql(dotazKaret.value(2)), Money::fromSql(dotazKaret.value(3))});
    }

    // Lines in the order of the item codes, letter case counting.
    std::map<QString, Radek> radky;
    Money summinus;
    ReportTable tabulka({QStringLiteral("CVYR"), QStringLiteral("NVYR"), QStringLiteral("MJ"), QStringLiteral("SKLAD"),
                         QStringLiteral("PLAN"), QStringLiteral("SKUT"), QStringLiteral("ROZDIL"),
                         QStringLiteral("KC_SKLAD"), QStringLiteral("MINUS")});
    if (!polozky.empty()) {
        const RowProgressScope prubeh(progress, QString(),
                                      std::ssize(polozky) + 2 * std::ssize(karty), 1);
        for (const PolozkaZakazky &p : polozky) {
            Radek &r = radky[p.cvyr];
            // Name and unit are overwritten by each item of the code, so the one with the highest
            // id decides.
            r.nvyr = p.nvyr;
            r.mj = p.mj;
            // An item of another origin adds no quantity, but still creates a line; if nothing
            // else fills it, the last loop leaves it out.
            if (p.puvod == QLatin1String("P"))
                pricti(r.plan, p.mnoz);
            else if (p.puvod == QLatin1String("S"))
                pricti(r.skut, p.mnoz);
            prubeh.step();
        }
        for (const Karta &karta : karty) {
            // A search and not an index, so that a card does not create a line. The comparison is
            // exact, and a card whose code differs in letter case from the order items is passed
            // over.
            const auto radek = radky.find(karta.cvyr);
            if (radek != radky.end()) {
                Radek &r = radek->second;
                pricti(r.sklad, karta.mnoz);
                // Remembers the price of the first card, which cenaSkladu uses when it is the only
                // one.
                if (r.karet++ == 0)
                    r.cenaPrvni = karta.cena;
                r.kusy += karta.mnoz;
                r.hodnota += karta.kcSklad;
                r.cenySoucet += karta.cena;
            }
            prubeh.step();
        }
        for (const auto &[cvyr, r] : radky) {
            prubeh.step();
            // Leaves out items whose plan and actual quantity are both 0 or missing, whatever
            // their stock.
            if (r.plan.value_or(0) == 0 && r.skut.value_or(0) == 0)
                continue;
            // Actual quantity is added back to the stock: stock 10, plan 25 and actual 5 give 10 -
            // 25 + 5 = -10. At a price of 12 the shortfall is -120.
            const qint64 rozdil = r.sklad.value_or(0) - r.plan.value_or(0) + r.skut.value_or(0);
            // Without a card there is no price: the cell stays null and a shortfall is valued at
            // 0. The count is checked first because cenaSkladu divides by it.
            const std::optional<Money> cena = r.karet > 0 ? std::optional(cenaSkladu(r)) : std::nullopt;
            QVariant minus;
            if (rozdil < 0) {
                const Money manko = cena.value_or(Money()) * static_cast<long double>(rozdil);
                // Only lines with a negative difference are added, so a surplus of one item does
                // not offset what is missing of another.
                summinus += manko;
                minus = QVariant::fromValue(manko);
            }
            // The values follow the column order given when the table was created.
            tabulka.appendRow({cvyr, r.nvyr, r.mj, hodnotaPole(r.sklad), hodnotaPole(r.plan), hodnotaPole(r.skut),
                               rozdil, cena ? QVariant::fromValue(*cena) : QVariant(), minus});
        }
    }

    VystupSestavy vystup;
    vystup.JmSest = StockBalanceReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Bilance skladu: ") + QStringLiteral("  ") + k.datumOdText + QStringLiteral(" - ") +
                     k.datumDoText;
    vystup.mena = ZnackaAktualniMeny();
    // The total is handed over as formatted text, separately from the rows, and is present even
    // when nothing is missing.
    vystup.parametry.insert(QStringLiteral("Suma"), NumberMask::format(summinus, QStringLiteral("### ### ##0.00")));
    vystup.tabulky.insert(StockBalanceTable, std::move(tabulka));
    return vystup;
}
