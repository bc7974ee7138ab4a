/*
 * Builds one row per stock card of a warehouse from the card's present quantity and value and the
 * movements that StockPeriodRollBack takes into account for the chosen period. The cards come from
 * a single select, the roll-back turns each into opening, closing, issue and receipt amounts, and
 * the rows are sorted in memory before they go into the report table. A row carries its sort keys
 * beside the finished cells, so the order does not depend on the cell text.
 */
#include "reports/logic/StockLedger.h"

#include "core/Money.h"
#include "db/Sql.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/StockCardQuery.h"
#include "reports/logic/StockRollBack.h"
#include "services/Meny.h"

#include <QCollator>
#include <algorithm>

namespace
{
// The cells built in stockLedger are matched to these names by position, so a column moved here
// has to move there too.
const QStringList SloupceReglety{
    QStringLiteral("CVYR"),   QStringLiteral("Ucet_Zasob"), QStringLiteral("NVYR"),
    QStringLiteral("MJ"),     QStringLiteral("CENA_KUS"),   QStringLiteral("A_MNOZ"),
    QStringLiteral("A_CENA"), QStringLiteral("K_MNOZ"),     QStringLiteral("K_CENA"),
    QStringLiteral("V_MNOZ"), QStringLiteral("V_CENA"),     QStringLiteral("P_MNOZ"),
    QStringLiteral("P_CENA")};

// The tests look at the card as it is now, before the roll-back. A card emptied after the chosen
// period therefore counts as Nulove, even if its closing state in the report is above 0.
QString itemFilter(StockLedgerItems polozky)
{
    switch (polozky) {
    case StockLedgerItems::Nenulove:
        return QStringLiteral(" and skl.mnoz > 0");
    case StockLedgerItems::Nulove:
        return QStringLiteral(" and skl.mnoz <= 0");
    case StockLedgerItems::Nestandardni:
        return QStringLiteral(
            " and ((skl.mnoz = 0 and skl.kc_sklad <> 0) or (skl.mnoz <> 0 and skl.kc_sklad = 0)"
            " or skl.mnoz < 0 or skl.kc_sklad < 0)");
    case StockLedgerItems::Vsechny:
        break;
    }
    return {};
}

QString titleSuffix(StockLedgerItems polozky)
{
    if (polozky == StockLedgerItems::Nulove)
        return QStringLiteral(" - nulové stavy");
    if (polozky == StockLedgerItems::Nenulove)
        return QStringLiteral(" - nenulové stavy");
    return {};
}

// The account is kept as a number so that 99 sorts before 100, which the text in the cells would
// not do.
struct RadekReglety {
    int ucet = 0;
    QString cvyr;
    QString nvyr;
    QVariantList hodnoty;
};
} // namespace

VystupSestavy stockLedger(const QSqlDatabase &db, const StockLedgerCriteria &k)
{
    // Both periods are trimmed and compared as numbers, so a stray space or a leading zero does
    // not make the current period look like another one.
    const qint64 obdobi = k.obdobi.trimmed().toLongLong();
    const StockPeriodRollBack stavy(db, k.sklad, obdobi, obdobi == k.aktualniObdobi.trimmed().toLongLong(),
                                    RollBackRounding::None);
    const QString sql =
        stockCardSelect(QStringLiteral("c.cvyr = skl.cvyr and c.skupina = 'V'")) + itemFilter(k.polozky);
    QList<RadekReglety> radky;
    QSqlQuery dotaz = Sql::exec(db, sql, {k.sklad});
    while (dotaz.next()) {
        const StockCardRow karta = stockCardRow(dotaz);
        const StockPeriodState s = stavy.state(karta.ucetZasob, karta.cvyr, karta.ted);
        radky.append({karta.ucetZasob,
                      karta.cvyr,
                      karta.nvyr,
                      {karta.cvyr, QString::number(karta.ucetZasob), karta.nvyr, karta.mj,
                       QVariant::fromValue(karta.cena), s.pocatecni.mnoz, QVariant::fromValue(s.pocatecni.kc),
                       s.konecny.mnoz, QVariant::fromValue(s.konecny.kc), s.vydej.mnoz,
                       QVariant::fromValue(s.vydej.kc), s.prijem.mnoz, QVariant::fromValue(s.prijem.kc)}});
    }

    // The select has no order by; the rows are put in order here, because Czech collation places
    // letters such as "č" and "ch" where a plain comparison would not.
    QCollator cesky{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    cesky.setCaseSensitivity(Qt::CaseInsensitive);
    const bool podleNazvu = k.trideni == StockLedgerOrder::Nazev;
    std::stable_sort(radky.begin(), radky.end(), [&](const RadekReglety &a, const RadekReglety &b) {
        if (a.ucet != b.ucet)
            return a.ucet < b.ucet;
        if (podleNazvu) {
            if (const int n = cesky.compare(a.nvyr, b.nvyr); n != 0)
                return n < 0;
        }
        return cesky.compare(a.cvyr, b.cvyr) < 0;
    });
    ReportTable tabulka(SloupceReglety);
    // The cells are moved out, so the rows in radky must not be read after this loop.
    for (RadekReglety &r : radky)
        tabulka.appendRow(std::move(r.hodnoty));

    VystupSestavy vystup;
    vystup.JmSest = StockLedgerReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Regleta skladu ") + QString::number(k.sklad) + titleSuffix(k.polozky);
    vystup.PopisSest = QStringLiteral("Období: ") + k.obdobi;
    vystup.mena = ZnackaAktualniMeny();
    vystup.tabulky.insert(StockLedgerTable, std::move(tabulka));
    return vystup;
}
