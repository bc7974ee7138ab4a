#include "reports/logic/StockLedger.h"

#include "core/Money.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/StockRollBack.h"
#include "services/Meny.h"

#include <QCollator>
#include <algorithm>

namespace
{
const QStringList SloupceReglety{QStringLiteral("CVYR"),   QStringLiteral("Ucet_Zasob"), QStringLiteral("NVYR"),
                                 QStringLiteral("MJ"),     QStringLiteral("CENA_KUS"),   QStringLiteral("A_MNOZ"),
                                 QStringLiteral("A_CENA"), QStringLiteral("K_MNOZ"),     QStringLiteral("K_CENA"),
                                 QStringLiteral("V_MNOZ"), QStringLiteral("V_CENA"),     QStringLiteral("P_MNOZ"),
                                 QStringLiteral("P_CENA")};

QString itemFilter(StockLedgerItems polozky)
{
    switch (polozky) {
    case StockLedgerItems::Nenulove:
        return QStringLiteral(" and skl.mnoz > 0");
    case StockLedgerItems::Nulove:
        return QStringLiteral(" and skl.mnoz <= 0");
    case StockLedgerItems::Nestandardni:
        return QStringLiteral(" and ((skl.mnoz = 0 and skl.kc_sklad <> 0) or (skl.mnoz <> 0 and skl.kc_sklad = 0)"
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

struct RadekReglety {
    int ucet = 0;
    QString cvyr;
    QString nvyr;
    QVariantList hodnoty;
};
} // namespace

VystupSestavy stockLedger(const QSqlDatabase &db, const StockLedgerCriteria &k)
{
    const qint64 obdobi = k.obdobi.trimmed().toLongLong();
    const StockPeriodRollBack stavy(db, k.sklad, obdobi, obdobi == k.aktualniObdobi.trimmed().toLongLong(),
                                    RollBackRounding::None);
    // A code repeated in the price list under group V names the card once.
    const QString sql = QStringLiteral("select skl.ucet_zasob, skl.cvyr, cen.nvyr, cen.mj, skl.cena, skl.mnoz, "
                                       "skl.kc_sklad from ") +
                        Tab_sklad + QStringLiteral(" as skl left join ") + Tab_cenik +
                        QStringLiteral(" as cen on cen.id = (select min(v.id) from ") + Tab_cenik +
                        QStringLiteral(" as v where v.cvyr = skl.cvyr and v.skupina = 'V') where skl.stredisko = ?") +
                        itemFilter(k.polozky);
    QList<RadekReglety> radky;
    QSqlQuery dotaz = Sql::exec(db, sql, {k.sklad});
    while (dotaz.next()) {
        RadekReglety r;
        r.ucet = dotaz.value(0).toInt();
        r.cvyr = dotaz.value(1).toString();
        r.nvyr = dotaz.value(2).toString();
        const StockPeriodState s =
            stavy.state(r.ucet, r.cvyr, StockAmount{dotaz.value(5).toDouble(), Money::fromSql(dotaz.value(6))});
        r.hodnoty = {r.cvyr,
                     QString::number(r.ucet),
                     r.nvyr,
                     dotaz.value(3).toString(),
                     QVariant::fromValue(Money::fromSql(dotaz.value(4))),
                     s.pocatecni.mnoz,
                     QVariant::fromValue(s.pocatecni.kc),
                     s.konecny.mnoz,
                     QVariant::fromValue(s.konecny.kc),
                     s.vydej.mnoz,
                     QVariant::fromValue(s.vydej.kc),
                     s.prijem.mnoz,
                     QVariant::fromValue(s.prijem.kc)};
        radky.append(std::move(r));
    }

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
