#pragma once

#include "db/Sql.h"
#include "sawmill/logic/LogStockRows.h"
#include "sawmill/logic/LogStockSelection.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QStringList>
#include <vector>

// The log stock the overview and the issue tests share: stock rows of
// species 3, quality 2, kind 1 and account 131, length 4 m; the issue codes.
namespace LogStockFixture
{
// A stock row of the centre and diameter: 10 pieces, 2.5 m3 worth 1000.00 (400 per m3).
inline void radekKulatiny(int stredisko, double prumer, const QString &cvyr)
{
    radek("msklad",
          QStringLiteral("stredisko, ucet_zasob, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, kubiky, cena, "
                         "kc_celk"),
          {stredisko, 131, 3, 2, 1, prumer, 4.0, cvyr, 10, 2.5, 400.0, 1000.0});
}

// Code list 9 holds only these: 45 below the issue codes, 71 and 74 offered,
// 72 (VYDEJ 1) and 73 (VYDEJ 2) not.
inline void kodyVydeje()
{
    Sql::exec(db(), QStringLiteral("delete from cis09"));
    const QString sloupce = QStringLiteral("kod, obsah, vydej");
    radek("cis09", sloupce, {45, QStringLiteral("Pod hranicí"), 0});
    radek("cis09", sloupce, {71, QStringLiteral("Výdej do spotřeby"), 0});
    radek("cis09", sloupce, {72, QStringLiteral("Převod"), 1});
    radek("cis09", sloupce, {73, QStringLiteral("Prodej"), 2});
    radek("cis09", sloupce, {74, QStringLiteral("Odpis"), 0});
}

// No log stock and movements; the log stock kept (SKLAD_KUL) and the firm's
// IČO 12345678 and name "Pila Dubina".
inline void vyprazdni()
{
    for (const char *tabulka : {"porezpol", "msklad", "zaklparam"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(tabulka));
    parametr(QStringLiteral("SKLAD_KUL"), QStringLiteral("ano"));
    parametr(QStringLiteral("ICO"), QStringLiteral("12345678"));
    parametr(QStringLiteral("NAZEV1"), QStringLiteral("Pila Dubina"));
}

// The log stock as "diameter: pieces volume value", by diameter.
inline QStringList sklad()
{
    QStringList radky;
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select prumer, kusy, kubiky, kc_celk from msklad order by prumer"));
    while (q.next())
        radky << QStringLiteral("%1: %2 ks %3 m3 %4")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toDouble(), 0, 'f', 3)
                     .arg(Money::fromSql(q.value(3)).toDouble(), 0, 'f', 2);
    return radky;
}

// Every stock row picked in the order of diameters, the first lowered to
// kusyPrvniho pieces, as the overview hands them to the issue.
inline std::vector<TRec_PorezPol> vydavaneRadky(int kusyPrvniho)
{
    LogStockSelection vyber;
    QSqlQuery id = Sql::exec(db(), QStringLiteral("select id from msklad order by prumer"));
    while (id.next()) {
        const std::optional<LogStockRow> r = LogStockRows::radek(id.value(0).toInt());
        vyber.vloz(LogSelectionRow::zeSkladu(r->sklad, r->nvyr, r->kc_prodej, r->dph, vyber.dalsiPoradi()));
    }
    vyber.nastavKusy(0, kusyPrvniho);
    vyber.prepocti(0);
    return vyber.radkyVydejky();
}
} // namespace LogStockFixture
