// The repricing of the goods stock from a period's start over 200,000
// movements of 5,000 cards, measured against bare SQL that reads the same
// rows in the same order and writes the same updates in one transaction, in
// the same run; on SQLite, and on PostgreSQL when VELOR_TEST_PG names a
// server. Prints the times and their ratio.
//
// Every card has 40 movements: receipts at the production price (their
// value below the price list's), receipts at the purchase price and issues
// costed below the average, so that the pass rewrites most rows.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"
#include "warehouse/logic/StockRepricingPass.h"

#include <QSqlQuery>
#include <QTextStream>
#include <QVariantList>
#include <vector>

namespace
{
constexpr int Cards = 5000;
constexpr int Movements = 200000;
constexpr int Period = 202612;
constexpr int Repeats = 3;

void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    Sql::exec(db, QStringLiteral("delete from cis09"));
    Sql::exec(db, QStringLiteral("insert into cis09 (kod, obsah, prijem) values (10, 'Nákup', 1), (12, 'Výroba', 2)"));
    Sql::exec(db, QStringLiteral("insert into cis09 (kod, obsah, vydej) values (60, 'Výdej', 1)"));
    fillNumbered(db, 0, Cards, QStringLiteral("cenik (cvyr, nvyr, skupina, druh, mj, kc_vyrob)"),
                 QStringLiteral("'P' || cast(i as varchar(10)), 'Položka ' || cast(i as varchar(10)), 'V', 'S', 'ks', 12"));
    fillNumbered(db, 0, Cards, QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena)"),
                 QStringLiteral("1000, 'P' || cast(i as varchar(10)), 131, 100, 1100, 11"));
    // Movement i is the (i / Cards)-th of card i % Cards: a production-price
    // receipt, a purchase-price receipt, then two issues.
    fillNumbered(db, 0, Movements,
                 QStringLiteral("pohyby (doklad, poradi, druh, polozka, stredisko, obdobi, pohyb, cvyr, ucet_zasob, "
                                "mnoz, kc_jedn, kc_nakup, kc_prodej, kc_rozdil)"),
                 QStringLiteral("i / 5000 + 1, 1, 'P', 'S', 1000, 202612, case (i / 5000) % 4 when 0 then 12 when 1 "
                                "then 10 else 60 end, 'P' || cast(i % 5000 as varchar(10)), 131, case when (i / 5000) "
                                "% 4 < 2 then 10 else 5 end, 0, 0, 0, 0"));
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

// The movements and cards as they were before any pass.
void restore(const QSqlDatabase &db)
{
    Transakce transakce;
    Sql::exec(db, QStringLiteral("update pohyby set kc_nakup = case pohyb when 12 then 100 when 10 then 110 else 50 end, "
                                 "kc_jedn = case pohyb when 12 then 10 when 10 then 11 else 0 end, "
                                 "kc_prodej = case pohyb when 60 then 80 else 0 end, "
                                 "kc_rozdil = case pohyb when 60 then 30 else 0 end"));
    Sql::exec(db, QStringLiteral("update sklad set kc_sklad = 1100, cena = 11"));
    transakce.commit();
}

struct Update {
    QVariantList values;
    bool issue = false;
};

struct Writes {
    std::vector<Update> movements;
    std::vector<QVariantList> cards;
};

// The rows the pass changed, as the bare statements write them.
Writes writesOfPass(const QSqlDatabase &db)
{
    Writes writes;
    QSqlQuery changed = Sql::exec(
        db, QStringLiteral("select id, pohyb, kc_nakup, kc_jedn, kc_rozdil from pohyby where kc_nakup <> case pohyb "
                           "when 12 then 100 when 10 then 110 else 50 end order by id"));
    while (changed.next()) {
        if (changed.value(1).toInt() == 60)
            writes.movements.push_back({{changed.value(2), changed.value(4), changed.value(0)}, true});
        else
            writes.movements.push_back({{changed.value(2), changed.value(3), changed.value(0)}, false});
    }
    QSqlQuery cards = Sql::exec(db, QStringLiteral("select kc_sklad, cena, id from sklad order by id"));
    while (cards.next())
        writes.cards.push_back({cards.value(0), cards.value(1), cards.value(2)});
    return writes;
}

// The same rows read in the same order and the same updates written, in one transaction.
void bare(const QSqlDatabase &db, const Writes &writes)
{
    Transakce transakce;
    QSqlQuery rows = Sql::exec(
        db, QStringLiteral("select poh.id, poh.pohyb, poh.mnoz, poh.kc_nakup, poh.kc_prodej, poh.kc_rozdil, c09.prijem, "
                           "cen.kc_vyrob, cen.kc_nakup, skl.id, skl.mnoz, skl.kc_sklad, poh.stredisko, poh.ucet_zasob, "
                           "poh.cvyr from pohyby as poh left join cis09 as c09 on (c09.kod = poh.pohyb) left join cenik "
                           "as cen on (cen.cvyr = poh.cvyr and coalesce(cen.skupina, '') <> 'D') left join sklad as skl "
                           "on (skl.stredisko = poh.stredisko and skl.ucet_zasob = poh.ucet_zasob and skl.cvyr = "
                           "poh.cvyr) where poh.obdobi >= ? and poh.polozka = 'S' order by poh.stredisko, "
                           "poh.ucet_zasob, poh.cvyr, poh.doklad, poh.id"),
        {Period});
    qint64 read = 0;
    while (rows.next())
        read += rows.value(0).toLongLong();
    QSqlQuery issue = Sql::prepare(db, QStringLiteral("update pohyby set kc_nakup = ?, kc_rozdil = ? where id = ?"));
    QSqlQuery receipt = Sql::prepare(db, QStringLiteral("update pohyby set kc_nakup = ?, kc_jedn = ? where id = ?"));
    QSqlQuery card = Sql::prepare(db, QStringLiteral("update sklad set kc_sklad = ?, cena = ? where id = ?"));
    for (const Update &update : writes.movements)
        Sql::execPrepared(update.issue ? issue : receipt, update.values);
    for (const QVariantList &values : writes.cards)
        Sql::execPrepared(card, values);
    transakce.commit();
    Q_UNUSED(read);
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("bench");
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);
    restore(db);
    PrecenSkladAPohyby(SkladPreceneni::Zbozi, Period);
    const Writes writes = writesOfPass(db);
    const qint64 bareNs = bestOf(Repeats, [&] {
        restore(db);
        bare(db, writes);
    });
    const qint64 restoreNs = bestOf(Repeats, [&] { restore(db); });
    const qint64 passNs = bestOf(Repeats, [&] {
        restore(db);
        PrecenSkladAPohyby(SkladPreceneni::Zbozi, Period);
    });
    printAgainstBare(out, engine,
                     QStringLiteral("%1 movements of %2 cards, %3 movements and %4 cards rewritten")
                         .arg(Movements)
                         .arg(Cards)
                         .arg(writes.movements.size())
                         .arg(writes.cards.size()),
                     QStringLiteral("repricing pass"), passNs - restoreNs, QStringLiteral("bare SQL"), bareNs - restoreNs);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
