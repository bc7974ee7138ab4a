// Booking of an invoice of 20 lines (10 goods lines with cards, 5 services,
// 3 text lines and 2 discounts), measured against the same rows written by
// bare prepared SQL in one transaction per invoice, in the same run: the
// register row, 15 movements, 10 card updates, the print header, 20 item and
// 2 VAT print lines and the counter, with the numbers taken under their locks.
// Prints both times and their ratio on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server.

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/TestDatabase.h"

using namespace BookingFixture;

namespace
{
constexpr int Invoices = 100;
constexpr int GoodsLines = 10;

InvoiceBooking invoice()
{
    std::vector<TFakturaPolozka> lines;
    for (int i = 0; i < GoodsLines; ++i)
        lines.push_back(radek(u"S"_s, u"B%1"_s.arg(i), 1 + i % 3, 30 + i));
    for (int i = 0; i < 5; ++i)
        lines.push_back(radek(u"V"_s, u"SRV%1"_s.arg(i), 1, 100 + i, 12));
    for (int i = 0; i < 3; ++i)
        lines.push_back(radek(u"T"_s, QString(), 0, 0));
    lines.push_back(radek(u"K"_s, QString(), 1, -20));
    TFakturaPolozka procenta = radek(u"%"_s, QString(), -5, 0, 12);
    lines.push_back(procenta);
    return faktura(hlavicka(), lines);
}

void clear()
{
    for (const char *table : {"faktury", "pohyby", "faktzahlavi", "faktpolozky", "sklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
    for (int i = 0; i < GoodsLines; ++i)
        novaKarta(u"B%1"_s.arg(i), 1, 1000000, "5000000.00", "5.00");
    parametr(u"CISFA"_s, u"1"_s);
}

void booked(const InvoiceBooking &base)
{
    for (int i = 0; i < Invoices; ++i) {
        InvoiceBooking f = base;
        f.hlavicka.cisfa = i + 1;
        f.hlavicka.dodlist = i + 1;
        bookInvoice(f);
    }
}

// The same rows by bare prepared statements.
void bare(const InvoiceBooking &f)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    const bool postgres = data.dialect().isPostgres();
    QSqlQuery lock = Sql::prepare(conn, postgres ? u"select pg_advisory_xact_lock(1, ?)"_s
                                                 : u"update faktury set cisfa = cisfa where 0 = ?"_s);
    QSqlQuery used = Sql::prepare(conn, u"select 1 from faktury where cisfa = ? and coalesce(znak, '') <> '!'"_s);
    QSqlQuery dodlist = Sql::prepare(conn, u"select coalesce(max(dodlist), 0) + 1 from faktury"_s);
    QSqlQuery doklad = Sql::prepare(conn, u"select coalesce(max(doklad), 0) + 1 from pohyby"_s);
    QSqlQuery header = Sql::prepare(
        conn, u"insert into faktury (dodlist, cisfa, stredisko, pohyb, kc2, kc_dph2, dph2, kc1, kc_dph1, dph1, "
              "kc_celkem, kc_preplat, dat_vys, datum, uziv) values (?, ?, 1, 60, ?, ?, 21, ?, ?, 12, ?, ?, ?, ?, ?)"_s);
    QSqlQuery card = Sql::prepare(conn, u"select mnoz, kc_sklad, cena from sklad where stredisko = 1 and cvyr = ? and "
                                        "ucet_zasob = 1"_s +
                                            data.dialect().forUpdate());
    QSqlQuery cardUpdate = Sql::prepare(
        conn, u"update sklad set mnoz = ?, kc_sklad = ?, dat_poh = ? where stredisko = 1 and cvyr = ? and ucet_zasob = 1"_s);
    QSqlQuery movement = Sql::prepare(
        conn, u"insert into pohyby (doklad, poradi, druh, polozka, stredisko, dodlist, obdobi, pohyb, dat_poh, cvyr, "
              "ucet_zasob, mnoz, kc_jedn, kc_nakup, kc_prodej, kc_rozdil, datum, uziv) "
              "values (?, ?, 'V', ?, 1, ?, 202412, 60, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"_s);
    QSqlQuery printHeader =
        Sql::prepare(conn, u"insert into faktzahlavi (dodlist, cisfa, pohyb, stredisko, dat_vys) values (?, ?, 60, 1, ?)"_s);
    QSqlQuery printLine = Sql::prepare(
        conn, u"insert into faktpolozky (dodlist, typ, poradi, oznaceni, nazev, mj, mnozstvi, cena, dphproc, dphkc, "
              "celkem) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    QSqlQuery counter = Sql::prepare(conn, u"update zaklparam set hodnota = ? where kod = 'CISFA'"_s);
    const QVariant date = data.dialect().dateTimeValue(f.hlavicka.dat_vys);
    const QString user = Relace().AktualniUzivatel;
    for (int i = 0; i < Invoices; ++i) {
        Transakce transakce(conn);
        const int cisfa = i + 1;
        for (int series = 1; series <= 3; ++series)
            Sql::execPrepared(lock, {series});
        Sql::execPrepared(used, {cisfa});
        used.finish();
        Sql::execPrepared(dodlist, {});
        dodlist.next();
        const int d = dodlist.value(0).toInt();
        dodlist.finish();
        Sql::execPrepared(doklad, {});
        doklad.next();
        const int k = doklad.value(0).toInt();
        doklad.finish();
        const QVariant now = data.dialect().dateTimeValue(QDateTime::currentDateTime());
        Sql::execPrepared(header, {d, cisfa, f.radkyRekapitulace.back().CZK.toSql(), f.radkyRekapitulace.back().DAN.toSql(),
                                   f.rekap.vykony.toSql(), Money().toSql(), f.rekap.celkem.toSql(),
                                   (-f.rekap.celkem).toSql(), date, now, user});
        int poradi = 0;
        for (const TFakturaPolozka &p : f.polozky) {
            if (p.DRUH != QLatin1String("S") && p.DRUH != QLatin1String("V"))
                continue;
            Money nakup = p.POSLEVE;
            if (p.DRUH == QLatin1String("S")) {
                Sql::execPrepared(card, {p.CVYR});
                card.next();
                const double mnoz = card.value(0).toDouble() - p.MNOZ;
                const Money cena = Money::fromSql(card.value(2));
                nakup = cena.timesRounded(p.MNOZ, 2);
                const Money hodnota = Money::fromSql(card.value(1)) - nakup;
                card.finish();
                Sql::execPrepared(cardUpdate, {mnoz, hodnota.toSql(), date, p.CVYR});
            }
            Sql::execPrepared(movement, {k, ++poradi, p.DRUH, d, date, p.CVYR, p.MNOZ, p.CENA.toSql(), nakup.toSql(),
                                         p.POSLEVE.toSql(), (p.POSLEVE - nakup).toSql(), now, user});
        }
        Sql::execPrepared(printHeader, {d, cisfa, date});
        poradi = 0;
        for (const TFakturaPolozka &p : f.polozky)
            Sql::execPrepared(printLine, {d, u"POL"_s, ++poradi, p.CVYR, p.NVYR, p.MJ, p.MNOZ, p.CENA.toSql(), p.DPH,
                                          p.SLEVA.toSql(), p.CENA_CELK.toSql()});
        for (const RecapRow &r : f.radkyRekapitulace)
            if (r.TISK == QLatin1String("X"))
                Sql::execPrepared(printLine, {d, u"DPH"_s, ++poradi, QString(), u"Rekapitulace DPH"_s, QString(), 0,
                                              r.CZK.toSql(), r.DPH, r.DAN.toSql(), Money().toSql()});
        Sql::execPrepared(counter, {QString::number(cisfa + 1)});
        transakce.commit();
    }
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = u"bench"_s;
    Relace().AktualniObdobi = u"202412"_s;
    Relace().AktualniStredisko = 1;
    const InvoiceBooking f = invoice();
    // The best of three runs each, every run from the same cards and empty tables.
    qint64 bareNs = std::numeric_limits<qint64>::max();
    qint64 bookedNs = bareNs;
    for (int run = 0; run < 3; ++run) {
        clear();
        bareNs = std::min(bareNs, bestOf(1, [&] { bare(f); }));
        clear();
        bookedNs = std::min(bookedNs, bestOf(1, [&] { booked(f); }));
    }
    printAgainstBare(out, engine, QString::number(Invoices) + u" invoices of 20 lines"_s, u"booking"_s, bookedNs,
                     u"bare SQL"_s, bareNs);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
