/*
 * Writes the rows from which the allocation tests work: invoices, a partner, stock movements and
 * the account map. allocationFixture() empties the four tables and fills all but the map, so map
 * rows must be added after it, either by workedMap() or one at a time with mapRow(). Delivery note
 * 7001 ties the movements to the invoice, and movement code 1 ties the map to both.
 */
#pragma once

#include "db/Dialect.h"
#include "db/Sql.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QDate>

// One booked invoice of February 2018 for the allocation: rates 0 and 21 %
// with a rounding of +0.40, and four movements of its delivery note: code 1
// on stock accounts 1 and 2, a component, and one of code 2.
namespace AllocationFixture
{
using namespace Qt::StringLiterals;

// A row of the account map for movement code 1.
struct MapRow {
    int pomkod;
    int ucetZasob;
    double dph;
    int uctovani;
    int mdSu, mdAu;
    const char *mdZnamenko;
    int dalSu, dalAu;
    const char *dalZnamenko;
    // Last and with a default, so that rows without a calculation can leave it out.
    const char *kalkulace = "";
};

// Writes the row under movement code 1. The movement of code 2 therefore finds no row of its own
// in the map.
inline void mapRow(const MapRow &r)
{
    radek("cis16",
          u"pohyb, pomkod, ucet_zasob, dph, uctovani, md_su, md_au, md_znamenko, dal_su, dal_au, dal_znamenko, "
          "kalkulace"_s,
          {1, r.pomkod, r.ucetZasob, r.dph, r.uctovani, r.mdSu, r.mdAu, QString::fromLatin1(r.mdZnamenko), r.dalSu,
           r.dalAu, QString::fromLatin1(r.dalZnamenko), QString::fromLatin1(r.kalkulace)});
}

// Delivery note and period are fixed to those of the booked invoice, 7001 and 201802. Amounts are
// passed as text, so they do not go through a binary fraction.
inline void allocationMovement(int pohyb, int ucetZasob, const char *nakup, const char *rozdil,
                               const char *komponenta = "")
{
    radek("pohyby", u"dodlist, pohyb, ucet_zasob, komponenta, kc_nakup, kc_rozdil, obdobi"_s,
          {7001, pohyb, ucetZasob, QString::fromLatin1(komponenta), castka(nakup).toSql(), castka(rozdil).toSql(),
           201802});
}

inline void allocationFixture()
{
    // The fixture runs before each test, so rows of the previous run have to go first.
    for (const char *tabulka : {"faktury", "pohyby", "partneri", "cis16"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    const Dialect dialect = Dialect::of(db());
    // The day comes first, then the month: den(10, 2) is 10 February 2018.
    const auto den = [&](int d, int m) { return dialect.dateTimeValue(QDateTime(QDate(2018, m, d), QTime(0, 0))); };
    // The total has to agree with its parts: 100 at 0 %, 1000 at 21 %, tax 210 and rounding 0.40
    // give 1310.40.
    radek("faktury",
          u"druh, dodlist, cisfa, obdobi, stredisko, pohyb, ico, orgj, prijemce, znak, kc0, kc1, kc2, kc3, kc_dph0, "
          "kc_dph1, kc_dph2, kc_dph3, dph0, dph1, dph2, dph3, kc_zaokr, kc_celkem, dat_vys, dat_spla, dat_dph"_s,
          {u"F"_s, 7001, 180001, 201802, 9300, 1, 12345678, 0, u"Dřevo Žďár nad Sázavou, výroba a obchod s.r.o."_s,
           QString(), castka("100").toSql(), castka("1000").toSql(), castka("0").toSql(), castka("0").toSql(),
           castka("0").toSql(), castka("210").toSql(), castka("0").toSql(), castka("0").toSql(), 0.0, 21.0, 15.0,
           10.0, castka("0.40").toSql(), castka("1310.40").toSql(), den(10, 2), den(24, 2), den(12, 2)});
    // A cancelled invoice of the same period is never taken.
    radek("faktury", u"druh, dodlist, cisfa, obdobi, stredisko, pohyb, ico, znak, kc_celkem, dat_vys"_s,
          {u"F"_s, 7002, 180002, 201802, 9300, 1, 12345678, u"!"_s, castka("99").toSql(), den(11, 2)});
    radek("partneri", u"ico, orgj, nazev1, drc, drc_s"_s,
          {12345678, 0, u"Dřevo Žďár"_s, u"CZ12345678"_s, u"CZ699000001"_s});
    allocationMovement(1, 1, "600", "10");
    allocationMovement(1, 2, "200", "5");
    allocationMovement(1, 0, "50", "0", "K");
    allocationMovement(2, 1, "70", "3");
}

// The map of the worked example: every kind once.
inline void workedMap()
{
    // The calculation holds the same value as the IČO of the invoice.
    mapRow({6, 0, 0, 3, 311, 1, "+", 0, 0, "+", "12345678"});
    // Rows with uctovani 2 fill only the dal side and leave md at 0; those with 3 fill md.
    mapRow({4, 0, 0, 2, 0, 0, "+", 604, 1, "+", "0001"});
    mapRow({5, 0, 21, 2, 0, 0, "+", 343, 21, "+"});
    mapRow({1, 1, 0, 3, 504, 1, "+", 132, 1, "+"});
    mapRow({7, 0, 0, 2, 0, 0, "+", 604, 1, "+"});
    mapRow({8, 0, 0, 2, 0, 0, "+", 648, 0, "+"});
    // Rows with pomkod 1 and 2 differ in stock account, matching the movements on accounts 1 and
    // 2. This one has a minus on the md side.
    mapRow({2, 2, 0, 3, 504, 2, "-", 132, 2, "+"});
    mapRow({3, 0, 0, 3, 501, 0, "+", 0, 0, "+"});
}
} // namespace AllocationFixture
