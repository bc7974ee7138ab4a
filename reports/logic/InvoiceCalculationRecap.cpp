/*
 * Compares two views of the same period: sales from stock movements grouped by calculation code,
 * and bases and VAT from the invoices grouped by rate. Two running differences link them: the
 * sales side adds to them, the invoice side subtracts, and what remains goes out as formatted
 * parameters next to the two tables. Sales that no listed code picks up are found by subtracting
 * the listed ones from the period's total.
 */
#include "reports/logic/InvoiceCalculationRecap.h"

#include "core/Money.h"
#include "core/NumberMask.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/CalculationCodes.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QHash>
#include <QSqlQuery>

namespace InvoiceCalculationRows
{
// Sales of the period on movements that are not order components.
const QString ProdejeObdobi = QStringLiteral("select sum(poh.kc_prodej) from ") + Tab_pohyby +
                              QStringLiteral(" poh where poh.obdobi = ? and coalesce(poh.komponenta, '') = ''");
// Traced with numbers: codes with sales of 600 and 300 out of a total of 1000 leave 100
// unassigned, so rozdilCena reaches 1000. Invoice bases of 950 then bring it down to 50. The tax
// difference has no share from the unassigned sales, as they have no rate.
VystupSestavy sestava(const QSqlDatabase &db, qint64 obdobi)
{
    Money rozdilCena;
    Money rozdilDan;
    Money zarazene;
    ReportTable kalkulace({QStringLiteral("KALK"), QStringLiteral("NAZEV"), QStringLiteral("DPH"),
                           QStringLiteral("DAN"), QStringLiteral("CENA")});
    // The row of the sales no code covers goes first: its empty code sorts first.
    // The sales of each code in one statement: the item's own price-list rows
    // only, so that a supplier row repeating its code does not count its sales
    // under a second calculation code.
    QHash<QString, Money> prodejeKodu;
    // The inner join drops movements whose item has no own price-list row; they surface later in
    // the unassigned remainder. The distinct keeps an item listed repeatedly under one code from
    // multiplying its sales.
    QSqlQuery prodeje = Sql::exec(db,
                                  QStringLiteral("select cen.kalk, sum(poh.kc_prodej) from ") + Tab_pohyby +
                                      QStringLiteral(" poh join (select distinct cvyr, kalk from ") + Tab_cenik +
                                      QStringLiteral(" where coalesce(skupina, '') <> 'D') cen on cen.cvyr = poh.cvyr"
                                                     " where poh.obdobi = ? and coalesce(poh.komponenta, '') = ''"
                                                     " group by cen.kalk"),
                                  {obdobi});
    while (prodeje.next())
        prodejeKodu.insert(prodeje.value(0).toString(), Money::fromSql(prodeje.value(1)));
    std::vector<QVariantList> radky;
    // The list of codes drives the rows, so a code without sales still gets one, with the default
    // amount.
    for (const CalculationCode &kod : calculationCodes(db)) {
        const Money cena = prodejeKodu.value(kod.kalk);
        // Not rounded: the rate as it stands on the sales.
        const Money dan = cena * (static_cast<long double>(kod.dph) / 100);
        zarazene += cena;
        rozdilCena += cena;
        rozdilDan += dan;
        radky.push_back({kod.kalk, kod.nazev, kod.dph, QVariant::fromValue(dan), QVariant::fromValue(cena)});
    }
    // Must come after the loop, when zarazene holds the sales of all listed codes. The remainder
    // is rounded for its row alone; the difference takes it unrounded.
    const Money zbytek = Money::fromSql(Sql::value(db, ProdejeObdobi, {obdobi})) - zarazene;
    rozdilCena += zbytek;
    kalkulace.appendRow({QString(), QStringLiteral("nezařazené"), QVariant(), QVariant(),
                         QVariant::fromValue(zbytek.rounded(2))});
    // The code rows waited in radky because the remainder, known only after them, has to stand
    // first.
    for (QVariantList &radek : radky)
        kalkulace.appendRow(std::move(radek));

    ReportTable dph({QStringLiteral("TEXT1"), QStringLiteral("TEXT2"), QStringLiteral("TEXT3"), QStringLiteral("DAN"),
                     QStringLiteral("ZAKLAD")});
    const QStringList sazby{QStringLiteral("osvobozená"), QStringLiteral("snížená daň"), QStringLiteral("základní daň")};
    // The rate's index completes the column names, so 1 reads kc_dph1 and kc1, and also picks the
    // label.
    for (int sazba = 0; sazba < 3; ++sazba) {
        const QString n = QString::number(sazba);
        // A cancelled invoice carries ZNAK "!"; one without a mark counts.
        QSqlQuery soucty = Sql::exec(db,
                                     QStringLiteral("select sum(kc_dph") + n + QStringLiteral("), sum(kc") + n +
                                         QStringLiteral(") from ") + Tab_faktury +
                                         QStringLiteral(" where obdobi = ? and coalesce(znak, '') <> '!'"),
                                     {obdobi});
        // Sums without a group by return exactly one row, even when no invoice matches; the sums
        // are then null.
        soucty.next();
        const Money dan = Money::fromSql(soucty.value(0));
        const Money zaklad = Money::fromSql(soucty.value(1));
        rozdilCena -= zaklad;
        rozdilDan -= dan;
        dph.appendRow({sazba == 0 ? QStringLiteral("Základ DPH z faktur") : QString(), sazby.at(sazba),
                       QStringLiteral("DPH"), QVariant::fromValue(dan), QVariant::fromValue(zaklad)});
    }

    VystupSestavy vystup;
    vystup.JmSest = InvoiceCalculationRecapReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Rekapitulace faktur podle kalkulačních položek za období: ") + QString::number(obdobi);
    vystup.parametry.insert(QStringLiteral("Rozdil_dan"), NumberMask::format(rozdilDan, QStringLiteral("### ### ##0.00")));
    vystup.parametry.insert(QStringLiteral("Rozdil_cena"), NumberMask::format(rozdilCena, QStringLiteral("### ### ##0.00")));
    vystup.tabulky.insert(InvoiceCalculationRecapItems, std::move(kalkulace));
    vystup.tabulky.insert(InvoiceCalculationRecapVat, std::move(dph));
    return vystup;
}
} // namespace InvoiceCalculationRows

// The public entry point; the work is done in the namespace above.
VystupSestavy invoiceCalculationRecap(const QSqlDatabase &db, qint64 obdobi)
{
    return InvoiceCalculationRows::sestava(db, obdobi);
}
