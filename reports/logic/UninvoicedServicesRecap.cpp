/*
 * Sums the uninvoiced items in two ways from a single pass over the orders: by calculation code
 * with VAT worked per item, and by VAT rate from the recap of each order. Both views skip the
 * items the recap does not count, so they rest on the same items. Two running differences gain
 * each item and lose each recap row taken, and they end up as report parameters. The VAT code list
 * supplies both the rates for the recaps and the starting rows of the second table.
 */
#include "reports/logic/UninvoicedServicesRecap.h"

#include "core/NumberMask.h"
#include "db/Parametry.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/CalculationCodes.h"
#include "reports/logic/ContractOrders.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QSqlQuery>
#include <algorithm>
#include <map>

namespace UninvoicedServicesRows
{
// One row of the table by calculation code. The rate is a QVariant so that the row for
// unclassified items can leave it empty.
struct KalkRadek {
    QString kalk;
    QString nazev;
    QVariant dph;
    Money dan;
    Money cena;
};

struct DphRadek {
    double dph = 0;
    QString popis;
    Money dan;
    Money zaklad;
};

// The rates of the VAT code list with their descriptions, by rate.
std::vector<DphRadek> sazbyDph(const QSqlDatabase &db)
{
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select kod, obsah from ") + Tab_cis02);
    std::vector<DphRadek> sazby;
    while (dotaz.next())
        sazby.push_back({dotaz.value(0).toDouble(), dotaz.value(1).toString(), {}, {}});
    // The sort is stable, so entries with the same rate keep the order of the query. The search by
    // rate further down stops at the first of them, which then takes all the amounts.
    std::stable_sort(sazby.begin(), sazby.end(), [](const DphRadek &a, const DphRadek &b) { return a.dph < b.dph; });
    return sazby;
}
VystupSestavy sestava(const QSqlDatabase &db, const UninvoicedServicesCriteria &k)
{
    std::vector<DphRadek> dph = sazbyDph(db);
    // A separate copy of the rates, so rows appended to dph during the loop do not change what
    // later orders are worked with.
    std::vector<double> sazby;
    for (const DphRadek &r : dph)
        sazby.push_back(r.dph);
    Money rozdilCena;
    Money rozdilDan;
    std::vector<KalkRadek> kalk;
    const std::vector<CalculationCode> kody = calculationCodes(db);
    // Without calculation codes no orders are read: the first table has no rows, the VAT rows
    // carry no amounts, and the title and both parameters are still filled in.
    if (!kody.empty()) {
        // This row must be the first one pushed, because index 0 is the fallback for items whose
        // code is not found.
        kalk.push_back({QString(), QStringLiteral("nezařazené"), QVariant(), {}, {}});
        std::map<QString, std::size_t> radekKodu;
        for (const CalculationCode &kod : kody) {
            // The size before the push is the index the new row will get, so the first code maps
            // to 1. When a code repeats, emplace keeps the first index and the later row stays
            // without amounts.
            radekKodu.emplace(kod.kalk, kalk.size());
            kalk.push_back({kod.kalk, kod.nazev, kod.dph, {}, {}});
        }
        ContractOrderCriteria vyber;
        vyber.zakazkaOd = k.zakazkaOd;
        vyber.zakazkaDo = k.zakazkaDo;
        vyber.kalkulace = true;
        const QString zaokrouhleni = HodnotaParametru(QStringLiteral("ZAOKROUHLENI"), db);
        for (const ContractOrder &zakazka : contractOrders(db, vyber)) {
            // An order without a sales price is left out.
            if (zakazka.kcProdej.isZero())
                continue;
            const std::vector<ContractItem> &polozky = zakazka.polozky;
            const ContractRecap rekap = contractRecap(polozky, sazby, zaokrouhleni);
            for (std::size_t i = 0; i < polozky.size(); ++i) {
                // The flags in pocitane run parallel to polozky, so both are read with the same
                // index.
                if (!rekap.pocitane[i])
                    continue;
                const ContractItem &polozka = polozky[i];
                // VAT rounded per item; an item without a known code goes to "nezařazené".
                const Money dan = vatOfBase(polozka.cenaCelk, polozka.dph);
                const auto kod = radekKodu.find(polozka.kalk);
                // The reference into the vector stays valid because kalk no longer grows once the
                // codes are loaded.
                KalkRadek &radek = kalk[kod == radekKodu.end() ? 0 : kod->second];
                radek.dan += dan;
                radek.cena += polozka.cenaCelk;
                // Items are added here and the recap amounts subtracted below, so the result is
                // items minus recap. With rounding to hundredths, two items of 1.12 at 21 % give
                // 0.24 + 0.24 = 0.48 here and 0.47 from their sum of 2.24, which leaves 0.01 in
                // rozdilDan.
                rozdilCena += polozka.cenaCelk;
                rozdilDan += dan;
            }
            // The recap by rate, rounded per rate and order; a rate without VAT stays out.
            for (const RecapRow &r : rekap.sazby) {
                // A skipped row is not subtracted from the differences either: an item of 100.00
                // at 0 % stays in rozdilCena as 100.00.
                if (r.CZK.isZero() || r.DAN.isZero())
                    continue;
                auto it = std::find_if(dph.begin(), dph.end(), [&r](const DphRadek &d) { return d.dph == r.DPH; });
                // A rate that is not in the code list gets its own row with an empty description.
                // The insert may reallocate the vector, so the iterator is taken from its return
                // value.
                if (it == dph.end())
                    it = dph.insert(dph.end(), DphRadek{r.DPH, QString(), {}, {}});
                it->dan += r.DAN;
                it->zaklad += r.CZK;
                rozdilCena -= r.CZK;
                rozdilDan -= r.DAN;
            }
        }
        // Added rates were appended at the end, so the rows are sorted again: with 0, 12 and 21 in
        // the list, an added 15 moves between 12 and 21.
        std::stable_sort(dph.begin(), dph.end(), [](const DphRadek &a, const DphRadek &b) { return a.dph < b.dph; });
    }

    ReportTable kalkulace({QStringLiteral("KALK"), QStringLiteral("NAZEV"), QStringLiteral("DPH"),
                           QStringLiteral("DAN"), QStringLiteral("CENA")});
    for (const KalkRadek &r : kalk)
        kalkulace.appendRow({r.kalk, r.nazev, r.dph, QVariant::fromValue(r.dan), QVariant::fromValue(r.cena)});
    ReportTable rekapitulace({QStringLiteral("DPH"), QStringLiteral("TEXT1"), QStringLiteral("POPIS"),
                              QStringLiteral("TEXT2"), QStringLiteral("DAN"), QStringLiteral("ZAKLAD")});
    // The texts TEXT1 and TEXT2 are filled in the first row only and left empty in the others.
    for (std::size_t i = 0; i < dph.size(); ++i)
        rekapitulace.appendRow({dph[i].dph, i == 0 ? QStringLiteral("Základ DPH z faktur     daň") : QString(),
                                dph[i].popis, i == 0 ? QStringLiteral("DPH") : QString(),
                                QVariant::fromValue(dph[i].dan), QVariant::fromValue(dph[i].zaklad)});

    VystupSestavy vystup;
    vystup.JmSest = UninvoicedServicesRecapReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Rekapitulace nefakturovaných služeb  období:  ") + k.obdobi.trimmed();
    // The differences go out as formatted text, not as Money values like the table cells.
    vystup.parametry.insert(QStringLiteral("RozdilCENA"), NumberMask::format(rozdilCena, QStringLiteral("### ### ##0.00")));
    vystup.parametry.insert(QStringLiteral("RozdilDAN"), NumberMask::format(rozdilDan, QStringLiteral("### ### ##0.00")));
    vystup.tabulky.insert(UninvoicedServicesRecapItems, std::move(kalkulace));
    vystup.tabulky.insert(UninvoicedServicesRecapVat, std::move(rekapitulace));
    return vystup;
}
} // namespace UninvoicedServicesRows

VystupSestavy uninvoicedServicesRecap(const QSqlDatabase &db, const UninvoicedServicesCriteria &k)
{
    return UninvoicedServicesRows::sestava(db, k);
}
