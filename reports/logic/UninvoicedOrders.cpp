/*
 * Builds a report with one table row per order that contractOrders returns. Each order is paired
 * with the recap contractRecap works out from its items, the pairs are sorted by name when the
 * criteria ask for it, and they are then flattened into columns. The VAT rates and the rounding
 * parameter are read before the loop, so one run works all orders with the same settings.
 */
#include "reports/logic/UninvoicedOrders.h"

#include "db/Parametry.h"
#include "orders/logic/OfferRecap.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <algorithm>

namespace
{
// Names and values are matched by position: appendRow below passes twelve values in this order, so
// a column added or moved here must change there too.
const QStringList SloupceZakazek{
    QStringLiteral("ZAKAZKA"), QStringLiteral("SMLOUVA"), QStringLiteral("ICO"),     QStringLiteral("NAZEV"),
    QStringLiteral("KC_CELKEM"), QStringLiteral("KC0"),   QStringLiteral("KC_DPH0"), QStringLiteral("KC1"),
    QStringLiteral("KC_DPH1"),   QStringLiteral("KC2"),   QStringLiteral("KC_DPH2"), QStringLiteral("KC_ZAOKR")};

struct RadekZakazky {
    ContractOrder zakazka;
    ContractRecap rekap;
};
} // namespace

VystupSestavy uninvoicedOrders(const QSqlDatabase &db, const UninvoicedOrdersCriteria &k)
{
    ContractOrderCriteria vyber;
    vyber.ico = k.ico;
    vyber.zakazkaOd = k.zakazkaOd;
    vyber.zakazkaDo = k.zakazkaDo;
    const std::vector<double> sazby = vatRates();
    const QString zaokrouhleni = HodnotaParametru(QStringLiteral("ZAOKROUHLENI"), db);
    std::vector<RadekZakazky> radky;
    for (ContractOrder &zakazka : contractOrders(db, vyber)) {
        // The recap reads the items, so it has to be worked out before the order is moved into the
        // row.
        ContractRecap rekap = contractRecap(zakazka.polozky, sazby, zaokrouhleni);
        radky.push_back({std::move(zakazka), std::move(rekap)});
    }
    // With the other order the rows stay as contractOrders returned them.
    if (k.poradi == UninvoicedOrdersOrder::Nazev)
        std::stable_sort(radky.begin(), radky.end(), [](const RadekZakazky &a, const RadekZakazky &b) {
            // Names that differ only in case count as equal and fall through to the order number:
            // "Novák" with order 12 comes before "NOVÁK" with order 15.
            if (const int c = a.zakazka.nazev.compare(b.zakazka.nazev, Qt::CaseInsensitive); c != 0)
                return c < 0;
            return a.zakazka.zakazka < b.zakazka.zakazka;
        });

    ReportTable tabulka(SloupceZakazek);
    for (const RadekZakazky &r : radky)
        tabulka.appendRow({r.zakazka.zakazka, r.zakazka.smlouva, r.zakazka.ico, r.zakazka.nazev,
                           QVariant::fromValue(r.rekap.celkem), QVariant::fromValue(recapBase(r.rekap, 0)),
                           QVariant::fromValue(recapVat(r.rekap, 0)), QVariant::fromValue(recapBase(r.rekap, 1)),
                           QVariant::fromValue(recapVat(r.rekap, 1)), QVariant::fromValue(recapBase(r.rekap, 2)),
                           QVariant::fromValue(recapVat(r.rekap, 2)), QVariant::fromValue(r.rekap.zaokrouhleni)});

    VystupSestavy vystup;
    vystup.JmSest = UninvoicedOrdersReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Soupis nefakturovaných zakázek: ") +
                     (k.ico ? QStringLiteral(" IČ: ") + QString::number(*k.ico) : QString()) +
                     QStringLiteral(" období: ") + k.obdobi.trimmed();
    vystup.tabulky.insert(UninvoicedOrdersTable, std::move(tabulka));
    return vystup;
}
