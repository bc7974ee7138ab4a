/*
 * Works a card's past stock back from its present state. The constructor of StockPeriodRollBack
 * reads the movements of the period, and for a past period the later ones too, into sums per
 * account and item. state() looks up a card's sums and hands them to rollBackStock(), which does
 * the arithmetic without touching the database. What counts as a receipt and how a movement is
 * valued is decided by the code alone.
 */
#include "reports/logic/StockRollBack.h"

#include "core/Rounding.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

namespace
{
// The select in flows() spells out the same limit of 50, so both must change together.
constexpr int PrvniVydej = 50;

void roundStep(StockAmount &stav)
{
    stav.mnoz = static_cast<double>(RoundTo(stav.mnoz, 2));
    stav.kc = stav.kc.rounded(2);
}
} // namespace

// The closing code 99 falls on the issue side too. StockRecapTable::flush relies on this to raise
// the opening line by the closing state.
bool isStockReceipt(int pohyb)
{
    return pohyb < PrvniVydej;
}

Money stockMovementValue(int pohyb, Money kcNakup, Money kcProdej, Money kcRozdil)
{
    return isStockReceipt(pohyb) ? kcNakup : kcProdej - kcRozdil;
}

void StockFlows::add(int pohyb, double mnoz, Money kc, RollBackRounding zaokrouhleni)
{
    if (zaokrouhleni == RollBackRounding::EachMovement) {
        mnoz = static_cast<double>(RoundTo(mnoz, DesetinyMnozstvi));
        kc = kc.rounded(DesetinyCastky);
    }
    StockAmount &cil = isStockReceipt(pohyb) ? prijem : vydej;
    cil.mnoz += mnoz;
    cil.kc += kc;
}

// With 20 now, later receipts of 8 and later issues of 5, the closing state is 20 − 8 + 5 = 17.
// Period receipts of 10 and issues of 4 then give an opening of 17 − 10 + 4 = 11.
StockPeriodState rollBackStock(const StockAmount &ted, const StockFlows &obdobi,
                               const std::optional<StockFlows> &pozdeji, RollBackRounding zaokrouhleni)
{
    StockPeriodState stav;
    stav.prijem = obdobi.prijem;
    stav.vydej = obdobi.vydej;
    stav.konecny = ted;
    if (pozdeji) {
        const bool kroky = zaokrouhleni == RollBackRounding::EachStep;
        stav.konecny.mnoz -= pozdeji->prijem.mnoz;
        stav.konecny.kc -= pozdeji->prijem.kc;
        // The rounding in between can change the result: 10 less 0.006 is kept as 9.99, and adding
        // 0.004 gives 9.99 again, where a single rounding of 9.998 would give 10.00.
        if (kroky)
            roundStep(stav.konecny);
        stav.konecny.mnoz += pozdeji->vydej.mnoz;
        stav.konecny.kc += pozdeji->vydej.kc;
        if (kroky)
            roundStep(stav.konecny);
    }
    stav.pocatecni.mnoz = stav.konecny.mnoz - stav.prijem.mnoz + stav.vydej.mnoz;
    stav.pocatecni.kc = stav.konecny.kc - stav.prijem.kc + stav.vydej.kc;
    return stav;
}

Money closingUnitPrice(const StockAmount &konecny)
{
    if (konecny.mnoz == 0)
        return Money();
    return Money::fromLongDouble(RoundTo(konecny.kc.toLongDouble() / konecny.mnoz, DesetinyCastky));
}

StockPeriodRollBack::StockPeriodRollBack(const QSqlDatabase &db, int sklad, qint64 obdobi,
                                         bool aktualniObdobi, RollBackRounding zaokrouhleni,
                                         const QString &cvyr)
    : m_zaokrouhleni(zaokrouhleni), m_aktualni(aktualniObdobi),
      m_obdobi(flows(db, sklad, obdobi, false, cvyr))
{
    // For the current period the later sums stay empty and state() does not consult them.
    if (!m_aktualni)
        m_pozdeji = flows(db, sklad, obdobi, true, cvyr);
}

// A card without movements gets zero flows from value(). In a past period those zeros still count
// as later flows, so the step rounding applies to it as well.
StockPeriodState StockPeriodRollBack::state(int ucetZasob, const QString &cvyr, const StockAmount &ted) const
{
    const CardKey klic{ucetZasob, cvyr};
    std::optional<StockFlows> pozdeji;
    if (!m_aktualni)
        pozdeji = m_pozdeji.value(klic);
    return rollBackStock(ted, m_obdobi.value(klic), pozdeji, m_zaokrouhleni);
}

QHash<StockPeriodRollBack::CardKey, StockFlows> StockPeriodRollBack::flows(const QSqlDatabase &db, int sklad,
                                                                           qint64 obdobi, bool pozdeji,
                                                                           const QString &cvyr) const
{
    // Summed per card and direction in one select; later movements rounded
    // one by one are read singly.
    const bool poPohybech = pozdeji && m_zaokrouhleni == RollBackRounding::EachMovement;
    // Reduces the code to 0 or 50, which StockFlows::add() then reads as a receipt or an issue.
    const QString smer = QStringLiteral("case when pohyb < 50 then 0 else 50 end");
    const QString hodnota =
        QStringLiteral("case when pohyb < 50 then kc_nakup else kc_prodej - kc_rozdil end");
    // Both forms return the same five columns in the same order, so one loop can read either.
    QString sql = QStringLiteral("select ucet_zasob, cvyr, ") + smer +
                  (poPohybech ? QStringLiteral(", mnoz, ") + hodnota
                              : QStringLiteral(", sum(mnoz), sum(") + hodnota + QStringLiteral(")")) +
                  QStringLiteral(" from ") + Tab_pohyby +
                  (pozdeji ? QStringLiteral(" where obdobi > ?") : QStringLiteral(" where obdobi = ?")) +
                  QStringLiteral(" and stredisko = ?");
    QVariantList hodnoty{obdobi, sklad};
    if (!cvyr.isEmpty()) {
        sql += QStringLiteral(" and cvyr = ?");
        hodnoty << cvyr;
    }
    if (!poPohybech)
        sql += QStringLiteral(" group by ucet_zasob, cvyr, ") + smer;
    QHash<CardKey, StockFlows> soucty;
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    // A grouped card comes as up to two rows, one per direction, and they meet in one entry. Sums
    // are added with None, so that only single later movements are rounded.
    while (dotaz.next())
        soucty[CardKey{dotaz.value(0).toInt(), dotaz.value(1).toString()}].add(
            dotaz.value(2).toInt(), dotaz.value(3).toDouble(), Money::fromSql(dotaz.value(4)),
            poPohybech ? m_zaokrouhleni : RollBackRounding::None);
    return soucty;
}
