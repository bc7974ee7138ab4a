/*
 * Builds the stock state report of one warehouse by joining three reads: the rolled-back sums, the
 * listed movements and the cards. The first two are loaded before the cards are walked, so the
 * loop needs no movement query per card. Each card yields one row per listed movement, with the
 * card's own figures repeated on every row, or a single row when it has none. The four states are
 * totalled along the way and go out as formatted parameters beside the table.
 */
#include "reports/logic/StockStateMovements.h"

#include "core/NumberMask.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/StockCardQuery.h"
#include "reports/logic/StockMovementQuery.h"
#include "reports/logic/StockRollBack.h"
#include "services/Meny.h"
#include "services/PriceListJoin.h"

#include <QMultiHash>

namespace
{
// A row is put together from three parts in this order: eleven card columns up to Ucet_Zasob,
// seven POH_ columns of the movement, and three closing columns. A column added here needs its
// value in the matching part.
const QStringList SloupceStavu{
    QStringLiteral("CVYR"),      QStringLiteral("NVYR"),       QStringLiteral("MJ"),
    QStringLiteral("CENA_kus"),  QStringLiteral("K_MNOZ"),     QStringLiteral("K_CENA"),
    QStringLiteral("V_MNOZ"),    QStringLiteral("V_CENA"),     QStringLiteral("P_MNOZ"),
    QStringLiteral("P_CENA"),    QStringLiteral("Ucet_Zasob"), QStringLiteral("POH_Poh"),
    QStringLiteral("POH_Naz"),   QStringLiteral("POH_Dat"),    QStringLiteral("POH_Cena"),
    QStringLiteral("POH_Mnoz"),  QStringLiteral("POH_Kc"),     QStringLiteral("POH_Dokl"),
    QStringLiteral("Cena_KKus"), QStringLiteral("A_Mnoz"),     QStringLiteral("A_Cena")};

const QString MaskaMnozstvi = QStringLiteral("### ### ##0.000");
const QString MaskaCastky = QStringLiteral("### ### ##0.00");

using CardKey = std::pair<int, QString>;

// Blanks around the number are accepted. Empty text, or a number too large for an int, throws just
// as letters do.
int storeNumber(const QString &text)
{
    bool cislo = false;
    const int sklad = text.trimmed().toInt(&cislo);
    if (!cislo)
        throw VelorError(QStringLiteral("Sklad \"%1\" není číslo.").arg(text.trimmed()));
    return sklad;
}

// The listed movements of the warehouse's cards in the period, in the order
// of date and code, by card.
QMultiHash<CardKey, StockMovementRow> listedMovements(const QSqlDatabase &db, int sklad, qint64 obdobi,
                                                      const StockStateCriteria &k)
{
    QString sql = stockMovementSelect() + QStringLiteral(" where poh.obdobi = ? and poh.stredisko = ?");
    QVariantList hodnoty{obdobi, sklad};
    if (!k.cvyr.isEmpty()) {
        sql += QStringLiteral(" and poh.cvyr = ?");
        hodnoty << k.cvyr;
    }
    // Narrows only the listed rows. The card's receipts and issues come from StockPeriodRollBack,
    // which does not know this choice.
    if (k.typ == StockMovementKind::Prijem)
        sql += QStringLiteral(" and poh.pohyb < 50");
    else if (k.typ == StockMovementKind::Vydej)
        sql += QStringLiteral(" and poh.pohyb > 49");
    // Read backwards: a multi-hash gives the values of a key last in first.
    sql += QStringLiteral(" order by poh.dat_poh desc, poh.pohyb desc, poh.id desc");
    // Movements of days 1, 2 and 3 are inserted as 3, 2, 1, and values() hands them back as 1, 2,
    // 3. Changing the sort direction or the container would turn the report's order round.
    QMultiHash<CardKey, StockMovementRow> pohyby;
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        StockMovementRow r = stockMovementRow(dotaz);
        pohyby.insert(CardKey{r.ucetZasob, r.cvyr}, std::move(r));
    }
    return pohyby;
}

// Pairs each total with its counterpart by address, so that the loop writes into soucet itself.
void addState(StockPeriodState &soucet, const StockPeriodState &stav)
{
    for (auto [cil, zdroj] :
         {std::pair{&soucet.pocatecni, &stav.pocatecni}, std::pair{&soucet.prijem, &stav.prijem},
          std::pair{&soucet.vydej, &stav.vydej}, std::pair{&soucet.konecny, &stav.konecny}}) {
        cil->mnoz += zdroj->mnoz;
        cil->kc += zdroj->kc;
    }
}
} // namespace

VystupSestavy stockStateMovements(const QSqlDatabase &db, const StockStateCriteria &k)
{
    // Comes first, so a bad warehouse code throws before anything is read from the database.
    const int sklad = storeNumber(k.sklad);
    const qint64 obdobi = k.obdobi.trimmed().toLongLong();
    // The periods are compared as numbers, so stray blanks or leading zeros do not make the
    // current period look like a past one and set off the undoing of later movements.
    const StockPeriodRollBack stavy(db, sklad, obdobi, obdobi == k.aktualniObdobi.trimmed().toLongLong(),
                                    RollBackRounding::EachStep, k.cvyr);
    const QMultiHash<CardKey, StockMovementRow> pohyby = listedMovements(db, sklad, obdobi, k);

    // The card select already has its where clause with a placeholder for the warehouse, so that
    // value is bound first and the item condition starts with "and".
    QString sql = stockCardSelect(priceListJoin(QStringLiteral("c"), QStringLiteral("skl")));
    QVariantList hodnoty{sklad};
    if (!k.cvyr.isEmpty()) {
        sql += QStringLiteral(" and skl.cvyr = ?");
        hodnoty << k.cvyr;
    }
    sql += QStringLiteral(" order by skl.ucet_zasob, skl.cvyr");

    ReportTable tabulka(SloupceStavu);
    StockPeriodState soucet;
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        const StockCardRow karta = stockCardRow(dotaz);
        const StockPeriodState s = stavy.state(karta.ucetZasob, karta.cvyr, karta.ted);
        // Added once per card and outside the movement loop, otherwise a card with three movements
        // would count three times in the totals.
        addState(soucet, s);
        // The card's figures run closing, issues, receipts, as the headings do. The opening state
        // belongs to the last part of the row.
        const QVariantList hlava{karta.cvyr,
                                 karta.nvyr,
                                 karta.mj,
                                 QVariant::fromValue(karta.cena),
                                 s.konecny.mnoz,
                                 QVariant::fromValue(s.konecny.kc),
                                 s.vydej.mnoz,
                                 QVariant::fromValue(s.vydej.kc),
                                 s.prijem.mnoz,
                                 QVariant::fromValue(s.prijem.kc),
                                 QString::number(karta.ucetZasob)};
        const QVariantList pata{QVariant::fromValue(closingUnitPrice(s.konecny)), s.pocatecni.mnoz,
                                QVariant::fromValue(s.pocatecni.kc)};
        const QList<StockMovementRow> radky = pohyby.values(CardKey{karta.ucetZasob, karta.cvyr});
        // Seven empty values stand in for the movement columns. The card thus stays in the report
        // even when the chosen kind of movement leaves it nothing to list.
        if (radky.isEmpty())
            tabulka.appendRow(hlava + QVariantList(7) + pata);
        for (const StockMovementRow &p : radky) {
            // The unit price is purchase value by quantity, for issues as well: 250 for 4 pieces
            // gives 62.50. A zero quantity leaves the cell empty, unlike the closing unit price,
            // which becomes 0.
            const QVariant cena = p.mnoz == 0 ? QVariant()
                                              : QVariant::fromValue(Money::fromLongDouble(RoundTo(
                                                    p.kcNakup.toLongDouble() / p.mnoz, DesetinyCastky)));
            tabulka.appendRow(hlava +
                              QVariantList{QString::number(p.pohyb), p.pohybNazev, p.datPoh.date(), cena,
                                           p.mnoz, QVariant::fromValue(p.kcNakup), p.reference} +
                              pata);
        }
    }

    VystupSestavy vystup;
    vystup.JmSest = StockStateReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Stav a pohyb materiálu skladu ") + QString::number(sklad) +
                     QStringLiteral("  ") + HodnotaCiselniku(1, QString::number(sklad), QString(), true) +
                     QStringLiteral(" Období: ") + k.obdobi +
                     (k.typ == StockMovementKind::Prijem  ? QStringLiteral(" - příjem")
                      : k.typ == StockMovementKind::Vydej ? QStringLiteral(" - výdej")
                                                          : QString());
    vystup.mena = ZnackaAktualniMeny();
    // The letter becomes part of the parameter name, so the opening totals go out as SumA_mnoz and
    // SumA_cena and the closing ones as SumK_mnoz and SumK_cena.
    const std::pair<QString, const StockAmount *> soucty[] = {{QStringLiteral("A"), &soucet.pocatecni},
                                                              {QStringLiteral("P"), &soucet.prijem},
                                                              {QStringLiteral("V"), &soucet.vydej},
                                                              {QStringLiteral("K"), &soucet.konecny}};
    // The totals leave as text, quantities with three decimals and amounts with two, while the
    // table cells keep their unformatted values.
    for (const auto &[pismeno, stav] : soucty) {
        vystup.parametry.insert(QStringLiteral("Sum%1_mnoz").arg(pismeno),
                                NumberMask::format(stav->mnoz, MaskaMnozstvi));
        vystup.parametry.insert(QStringLiteral("Sum%1_cena").arg(pismeno),
                                NumberMask::format(stav->kc, MaskaCastky));
    }
    vystup.tabulky.insert(StockStateTable, std::move(tabulka));
    return vystup;
}
