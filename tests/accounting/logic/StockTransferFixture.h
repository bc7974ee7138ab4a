#pragma once

#include "db/Sql.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <utility>

// Stock movements for the transfer into the accounting.
namespace StockTransferFixture
{
using namespace Qt::StringLiterals;

// A movement: table, centre, code, item, stock account, order, purchase,
// sale and difference values.
struct Movement {
    const char *tabulka;
    int stredisko;
    int pohyb;
    const char *cvyr;
    int zakazka;
    const char *nakup;
    const char *prodej;
    const char *rozdil;
};

inline void movement(const Movement &m, int obdobi = 202112)
{
    radek(m.tabulka, u"stredisko, pohyb, cvyr, ucet_zasob, zakazka, obdobi, kc_nakup, kc_prodej, kc_rozdil"_s,
          {m.stredisko, m.pohyb, QString::fromLatin1(m.cvyr), 1, m.zakazka, obdobi, castka(m.nakup).toSql(),
           castka(m.prodej).toSql(), castka(m.rozdil).toSql()});
}

// Codes 1 and 5 are receipts, 60 and 61 issues, 61 with the realisation
// code 90; 70 has no map row, 99 is not in code list 9. Code 5's map row
// has no credit account. Item A1's calculation has performance 3.
inline void stockTransferFixture()
{
    for (const char *tabulka : {"pohyby", "rpohyby", "cis09", "cis16", "cenik", "kalkulace"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    for (const auto &[kod, realizace] : {std::pair{1, 0}, {5, 0}, {60, 0}, {61, 90}, {70, 0}, {90, 0}})
        radek("cis09", u"kod, obsah, pohyb_realizace"_s, {kod, u"Pohyb %1"_s.arg(kod), realizace});
    const int mapa[][6] = {{1, 504, 1, 111, 0, 0},  {5, 504, 2, 0, 0, 0},   {60, 311, 0, 604, 1, 0},
                           {61, 311, 0, 604, 2, 0}, {90, 604, 9, 504, 9, 0}, {99, 1, 1, 1, 1, 0}};
    for (const auto &r : mapa)
        radek("cis16", u"pohyb, ucet_zasob, md_su, md_au, dal_su, dal_au"_s, {r[0], 1, r[1], r[2], r[3], r[4]});
    radek("kalkulace", u"kalkulace, vykon"_s, {u"00000001"_s, 3});
    radek("cenik", u"cvyr, nvyr, kalk"_s, {u"A1"_s, u"Prkno"_s, u"00000001"_s});
    // A supplier's item under the same code must not count a movement twice.
    radek("cenik", u"cvyr, nvyr, kalk, skupina"_s, {u"A1"_s, u"Prkno dodavatele"_s, u"00000001"_s, u"D"_s});
}

} // namespace StockTransferFixture
