// Posting of stock documents of five lines (the header row, its number, five
// movements, five card updates and the price-list items), measured against
// the same rows written by bare prepared SQL, one transaction per document,
// in the same run. SQLite always; PostgreSQL when VELOR_TEST_PG names a
// server. Prints documents per second of both and their ratio.

#include "core/Money.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTextStream>
#include <cstdio>

namespace
{
constexpr int Documents = 400;
constexpr int Lines = 5;
constexpr int Items = 50;


QString item(int document, int line)
{
    return QStringLiteral("B%1").arg((document * Lines + line) % Items, 3, 10, QLatin1Char('0'));
}

TSkladPrijemRadek line(int document, int l)
{
    TSkladPrijemRadek r;
    r.CVYR = item(document, l);
    r.UCET_ZASOB = 131;
    r.MNOZ = 1 + (document + l) % 7;
    r.CENA = Money::fromWhole(10 + l);
    r.CENA_CELK = r.CENA * r.MNOZ;
    return r;
}

void prepare(const QSqlDatabase &db)
{
    for (int i = 0; i < Items; ++i)
        Sql::exec(db, QStringLiteral("insert into cenik (cvyr, skupina, druh) values (?, 'V', 'S')"),
                  {item(0, i)});
    for (int i = 0; i < Items; ++i)
        Sql::exec(db,
                  QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena) "
                                 "values (1000, ?, 131, 0, 0, 0)"),
                  {item(0, i)});
}

void clear(const QSqlDatabase &db)
{
    for (const char *table : {"pohyby", "dodfak"})
        Sql::exec(db, QStringLiteral("delete from ") + QLatin1String(table));
    Sql::exec(db, QStringLiteral("update sklad set mnoz = 0, kc_sklad = 0, cena = 0"));
}

// The documents through the posting services, as a receipt window saves them.
qint64 services()
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    QElapsedTimer timer;
    timer.start();
    for (int d = 0; d < Documents; ++d) {
        const int proposed = DalsiCisloDokladu();
        Transakce transakce;
        TRec_DodFak header;
        header.doklad = CisloKUlozeni(data.Connection(), CiselnaRada::Doklad, proposed);
        header.cisfa = QStringLiteral("F%1").arg(d);
        header.pohyb = 10;
        header.stredisko = 1000;
        header.obdobi = 202612;
        header.datum = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
        Sql::exec(data.Connection(),
                  QStringLiteral("insert into dodfak (cisfa, datum, pohyb, obdobi, stredisko, doklad, zapsano) "
                                 "values (?, ?, ?, ?, ?, ?, 1)"),
                  {header.cisfa, data.dialect().dateTimeValue(header.datum), header.pohyb, header.obdobi,
                   header.stredisko, header.doklad});
        TSkladPrijemData lines;
        for (int l = 0; l < Lines; ++l)
            lines.push_back(line(d, l));
        postStockDocument(lines, header, QStringLiteral("doklad"));
        transakce.commit();
    }
    return timer.nsecsElapsed();
}

// The same rows by bare prepared SQL: the number, the header, five movements
// and five card updates.
qint64 bare()
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase db = data.Connection();
    QSqlQuery number = Sql::prepare(db, QStringLiteral("select coalesce(max(doklad), 0) + 1 from pohyby"));
    QSqlQuery header = Sql::prepare(db, QStringLiteral("insert into dodfak (cisfa, datum, pohyb, obdobi, stredisko, "
                                                       "doklad, zapsano) values (?, ?, ?, ?, ?, ?, 1)"));
    QSqlQuery movement = Sql::prepare(
        db, QStringLiteral("insert into pohyby (doklad, poradi, druh, polozka, stredisko, obdobi, pohyb, dat_poh, "
                           "d_doklad, cvyr, ucet_zasob, mnoz, kc_jedn, kc_nakup, datum, uziv) "
                           "values (?, ?, 'P', 'S', 1000, 202612, 10, ?, ?, ?, 131, ?, ?, ?, ?, ?)"));
    QSqlQuery card = Sql::prepare(db, QStringLiteral("update sklad set mnoz = mnoz + ?, kc_sklad = kc_sklad + ?, "
                                                     "dat_poh = ? where stredisko = 1000 and cvyr = ? and ucet_zasob = 131"));
    const QVariant date = data.dialect().dateTimeValue(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    QElapsedTimer timer;
    timer.start();
    for (int d = 0; d < Documents; ++d) {
        Transakce transakce;
        Sql::execPrepared(number, {});
        number.next();
        const int doklad = number.value(0).toInt();
        number.finish();
        const QString cisfa = QStringLiteral("F%1").arg(d);
        Sql::execPrepared(header, {cisfa, date, 10, 202612, 1000, doklad});
        for (int l = 0; l < Lines; ++l) {
            const TSkladPrijemRadek r = line(d, l);
            const QVariant total = r.CENA_CELK.toSql();
            Sql::execPrepared(movement, {doklad, l + 1, date, cisfa, r.CVYR, r.MNOZ, r.CENA.toSql(), total,
                                         data.dialect().dateTimeValue(QDateTime::currentDateTime()),
                                         Relace().AktualniUzivatel});
            Sql::execPrepared(card, {r.MNOZ, total, date, r.CVYR});
        }
        transakce.commit();
    }
    return timer.nsecsElapsed();
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("bench");
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    prepare(db);
    NactiParametryNaskladneni();
    // Warm-up, then the measured runs, bare first.
    bare();
    clear(db);
    const qint64 bareNs = bare();
    clear(db);
    const qint64 servicesNs = services();
    const double bareRate = Documents / (bareNs / 1e9);
    const double servicesRate = Documents / (servicesNs / 1e9);
    out << engine << ": " << Documents << " documents of " << Lines << " lines\n";
    out << "  bare prepared SQL: " << QString::number(bareRate, 'f', 0) << " documents/s\n";
    out << "  posting services:  " << QString::number(servicesRate, 'f', 0) << " documents/s\n";
    out << "  ratio services / bare (time): " << QString::number(static_cast<double>(servicesNs) / bareNs, 'f', 2)
        << Qt::endl;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    run("sqlite", out);
    if (!QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELOR_TEST_PG")).isEmpty())
        run("pg", out);
    else
        out << "pg: VELOR_TEST_PG not set, skipped" << Qt::endl;
    return 0;
}
