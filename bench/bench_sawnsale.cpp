// Booking of a sawn-timber sale of 500 bundle rows, measured against the same
// rows written by bare prepared SQL in one transaction, in the same run: 500
// bundle rows read locked and lowered, 500 issue movements, the register row,
// the print header, a print line per invoice line and the counter, with the
// numbers taken under their locks. Prints both times and their ratio on
// SQLite, and on PostgreSQL when VELOR_TEST_PG names a server.

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/SawnSaleBooking.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

using namespace Qt::StringLiterals;

namespace
{
// Both the sale and the stock that clear() writes have this many rows, one bundle to a row.
constexpr int Rows = 500;
const QString Product = u"1101010250"_s;

// Builds the document that both contestants write, entirely in memory and outside the timing.
SawnSaleDocument sale()
{
    SawnSaleDocument d;
    // The bundle number, quality and dimensions follow the same formulas as the stock rows in
    // clear(); change them together, or the lookup by these values finds nothing. For i = 7 both
    // give bundle 8, quality 2 and width 120.
    for (int i = 0; i < Rows; ++i) {
        SawnSaleItem r;
        r.druh = u"S"_s;
        r.stredisko = 5001;
        r.balik = i + 1;
        r.ucet_zasob = 1;
        r.drevina = 1;
        r.jakost = 1 + i % 3;
        r.BOS = u"S"_s;
        r.rozmtlo = 25;
        r.rozmsir = 100 + 10 * (i % 5);
        r.rozmdel = 4;
        // Half of what the bundle holds in stock: 10 of 20 pieces, 1 of 2 in volume and 2,000 of
        // 4,000 in value.
        r.kusy = 10;
        r.kubiky = 1;
        r.cvyr = r.cvyrPuv = Product;
        r.kc_nakup = r.KC_Puv = Money::fromWhole(2000);
        r.cena = Money::fromWhole(5000);
        r.DPH = 21;
        d.MD_Polozky.push_back(r);
    }
    TFakturaHlavicka &h = d.VetaHlavicka;
    h.pohyb = 51;
    h.cisfa = 1;
    h.dodlist = 1;
    h.cena_s_dph = true;
    h.p_nazev1 = u"Odběratel"_s;
    // The day lies in period 202412, which run() sets as current and bare() writes into its
    // movements.
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2024, 12, 2), QTime(0, 0));
    // The invoice lines, taxes and totals that bare() writes are not filled in above; they come
    // from these two calls.
    SestavRadky(d);
    VypocetFaktury(d).proved(QString());
    return d;
}

// Puts the database back to the state each run starts from: no documents, full bundles and the
// counter at 1.
void clear()
{
    for (const char *table : {"faktury", "rpohyby", "faktzahlavi", "faktpolozky", "rsklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
    // One transaction for the refill, so that 500 inserts do not cost 500 commits.
    Transakce transakce(db());
    QSqlQuery row = Sql::prepare(db(), u"insert into rsklad (stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, "
                                       "rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup, kc_prodej) "
                                       "values (5001, ?, 1, 1, ?, 5, 'S', 25, ?, 4, 20, 2, ?, 4000, 0)"_s);
    for (int i = 0; i < Rows; ++i)
        Sql::execPrepared(row, {i + 1, 1 + i % 3, 100 + 10 * (i % 5), Product});
    transakce.commit();
    // bare() leaves the counter at 2, so it has to be put back.
    parametr(u"CISFA"_s, u"1"_s);
}

// The same rows by bare prepared statements.
void bare(const SawnSaleDocument &d)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    const bool postgres = data.dialect().isPostgres();
    Transakce transakce(conn);
    // PostgreSQL takes an advisory lock that ends with the transaction. On SQLite the update
    // matches no row, as 0 never equals a series from 1 to 3, but it still takes the database's
    // write lock. Both texts have one placeholder, so the same loop runs either.
    QSqlQuery lock = Sql::prepare(conn, postgres ? u"select pg_advisory_xact_lock(1, ?)"_s
                                                 : u"update faktury set cisfa = cisfa where 0 = ?"_s);
    for (int series = 1; series <= 3; ++series)
        Sql::execPrepared(lock, {series});
    // Read only after the locks are held, so that two writers following the same order cannot get
    // the same number. An empty table gives 1.
    QSqlQuery number = Sql::prepare(conn, u"select coalesce(max(doklad), 0) + 1 from rpohyby"_s);
    Sql::execPrepared(number, {});
    number.next();
    const int doklad = number.value(0).toInt();
    // Ends the read so that the statement does not stay open during the writes that follow.
    number.finish();
    // The dialect adds its own locking suffix, so one text serves both engines.
    QSqlQuery stock = Sql::prepare(conn, u"select id, kusy, kubiky, kc_nakup from rsklad where stredisko = ? and "
                                         "balik = ? and ucet_zasob = ? and cvyr = ? and rozmtlo = ? and rozmsir = ? and "
                                         "rozmdel = ?"_s + data.dialect().forUpdate());
    QSqlQuery stockUpdate = Sql::prepare(conn, u"update rsklad set kusy = ?, kubiky = ?, kc_nakup = ? where id = ?"_s);
    // The bound values further down must follow the order of the question marks; the columns with
    // fixed values are skipped there.
    QSqlQuery movement = Sql::prepare(
        conn, u"insert into rpohyby (stredisko, druh, balik, ucet_zasob, pohyb, doklad, drevina, jakost, druhr, bos, "
              "rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, dat_poh, obdobi, kc_nakup, kc_prodej, kc_rozdil, kc_dph, "
              "dodlist, datum, uziv) values (?, 'S', ?, ?, 51, ?, ?, ?, 5, ?, ?, ?, ?, ?, ?, ?, ?, 202412, ?, ?, ?, ?, "
              "1, ?, ?)"_s);
    // Converted once, since the dates are the same for all rows.
    const QVariant date = data.dialect().dateTimeValue(d.VetaHlavicka.dat_vys);
    const QVariant now = data.dialect().dateTimeValue(QDateTime::currentDateTime());
    const QString user = Relace().AktualniUzivatel;
    for (const SawnSaleItem &r : d.MD_Polozky) {
        // Looks the bundle up by cvyrPuv, the code that the movement also records.
        Sql::execPrepared(stock, {r.stredisko, r.balik, r.ucet_zasob, r.cvyrPuv, r.rozmtlo, r.rozmsir, r.rozmdel});
        stock.next();
        const QVariant id = stock.value(0);
        // What remains is computed here and written back as a whole: 20 - 10 = 10 pieces and 4,000
        // - 2,000 = 2,000 in value.
        const double kusy = stock.value(1).toDouble() - r.kusy;
        const double kubiky = stock.value(2).toDouble() - r.kubiky;
        const Money hodnota = Money::fromSql(stock.value(3)) - r.KC_Puv;
        stock.finish();
        Sql::execPrepared(stockUpdate, {kusy, kubiky, hodnota.toSql(), id});
        Sql::execPrepared(movement, {r.stredisko, r.balik, r.ucet_zasob, doklad, r.drevina, r.jakost, r.BOS,
                                     r.rozmtlo, r.rozmsir, r.rozmdel, r.kusy, r.kubiky, r.cvyrPuv, date,
                                     r.KC_Puv.toSql(), r.poSleve.toSql(), (r.poSleve - r.KC_Puv).toSql(),
                                     r.dan.toSql(), now, user});
    }
    Sql::exec(conn, u"insert into faktury (dodlist, cisfa, druh, stredisko, pohyb, kc2, kc_dph2, dph2, kc_celkem, "
                    "dat_vys, datum, uziv) values (1, 1, 'R', 5000, 51, ?, ?, 21, ?, ?, ?, ?)"_s,
              {d.VetaHlavicka.kc_zakl2.toSql(), d.VetaHlavicka.kc_DPH2.toSql(), d.vypoc.kc_zaokrouhlene.toSql(), date,
               now, user});
    Sql::exec(conn, u"insert into faktzahlavi (dodlist, cisfa, pohyb, stredisko, dat_vys) values (1, 1, 51, 5000, ?)"_s,
              {date});
    QSqlQuery printLine = Sql::prepare(
        conn, u"insert into faktpolozky (dodlist, typ, poradi, oznaceni, nazev, mj, mnozstvi, kusy, cena, dphproc, "
              "celkem, uctovani) values (1, 'POL', ?, ?, ?, 'm3', ?, ?, ?, ?, ?, ?)"_s);
    int poradi = 0;
    // One print row for each invoice line and not for each bundle; the numbering starts at 1.
    for (const SawnSaleLine &r : d.MD_Radky)
        Sql::execPrepared(printLine, {++poradi, r.cvyr, r.nvyr, r.kubiky, r.kusyRad, r.cena.toSql(), r.DPH,
                                      r.kc.toSql(), r.Druh});
    // The sale used number 1, so 2 is next.
    Sql::exec(conn, u"update zaklparam set hodnota = '2' where kod = 'CISFA'"_s);
    transakce.commit();
}

void run(const char *engine, QTextStream &out)
{
    // Set first, so that the variable is in place when the test database is created.
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    // The session has to be filled before the booking; bare() also takes the user name for its
    // rows from here.
    Relace().AktualniUzivatel = u"bench"_s;
    Relace().AktualniObdobi = u"202412"_s;
    Relace().AktualniStredisko = 1;
    // The catalogue row is not among the tables clear() empties, so one insert lasts for all runs.
    radek("cenik", u"cvyr, nvyr, mj, dph"_s, {Product, u"Prkno smrkové"_s, u"m3"_s, 21});
    const SawnSaleDocument base = sale();
    // The best of three runs each, every run from the same stock and empty tables.
    qint64 bareNs = std::numeric_limits<qint64>::max();
    qint64 bookedNs = bareNs;
    for (int run = 0; run < 3; ++run) {
        // Needed before each contestant: after a run the bundles are lowered and the documents
        // exist, so the next one would start from other stock and other numbers.
        clear();
        bareNs = std::min(bareNs, bestOf(1, [&] { bare(base); }));
        clear();
        // A fresh copy made outside the timing, so that whatever the booking changes in its
        // document does not reach the next round.
        SawnSaleDocument d = base;
        bookedNs = std::min(bookedNs, bestOf(1, [&] { ZauctujProdejReziva(d, 21); }));
    }
    printAgainstBare(out, engine, QString::number(Rows) + u" bundle rows of one sale"_s, u"booking"_s, bookedNs,
                     u"bare SQL"_s, bareNs);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
