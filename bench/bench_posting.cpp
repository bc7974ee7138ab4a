// Posting of stock documents of ten lines (the header row, its number, ten
// movements, ten cards with their new average price and the price-list
// items' new prices), measured against the same rows written by bare SQL in
// the fewest statements each engine allows, one transaction per document, in
// the same run; the rows both stored are compared. The price list, the cards
// and the movements before the run hold 10,000, 100,000 and 1,000,000 rows
// each (or the sizes of "--sizes"). SQLite always; PostgreSQL when
// VELOR_TEST_PG names a server, there also by 1, 4 and 8 processes at once,
// each on a connection of its own, against bare SQL by as many, with the
// share of the time during which some process held a gapless-number lock.
// Prints documents per second of both and their ratio for each size; ends
// with 1 when the stored rows differ.
//
// The bare SQL takes the document number under a lock as the posting does:
// numbers that stay unique when several connections post need it.

#include "bench/BenchCards.h"
#include "bench/BenchData.h"
#include "bench/BenchProcesses.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlRecord>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr int Documents = 400;
constexpr int Lines = 10;
// Measured runs of each path on one connection.
constexpr int Turns = 3;

enum class Mode { Bare, Services };

// The item of a line: spread over the whole price list of that size.
QString item(int document, int line, int size)
{
    return QStringLiteral("B%1").arg((static_cast<qint64>(document) * Lines + line) * 7919 % size);
}

TSkladPrijemRadek line(int document, int l, int size)
{
    TSkladPrijemRadek r;
    r.CVYR = item(document, l, size);
    r.UCET_ZASOB = 131;
    r.MNOZ = 1 + (document + l) % 7;
    r.CENA = Money::fromWhole(10 + l);
    r.CENA_CELK = r.CENA * r.MNOZ;
    return r;
}

// Grows the price list, the cards and the movements to size rows each.
void fill(const QSqlDatabase &db, int from, int size)
{
    Transakce transakce;
    fillNumbered(db, from, size, QStringLiteral("cenik (cvyr, nvyr, skupina, druh, kc_nakup)"),
                 QStringLiteral("'B' || cast(i as varchar(10)), 'Položka ' || cast(i as varchar(10)), 'V', 'S', 10"));
    fillNumbered(db, from, size, QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena)"),
                 QStringLiteral("1000, 'B' || cast(i as varchar(10)), 131, 100, 1000, 10"));
    fillNumbered(db, from, size,
                 QStringLiteral("pohyby (doklad, poradi, druh, polozka, stredisko, obdobi, pohyb, cvyr, "
                                "ucet_zasob, mnoz, kc_jedn, kc_nakup)"),
                 QStringLiteral("i / 5 + 1, i % 5 + 1, 'P', 'S', 1000, 202611, 10, 'B' || cast(") +
                     scrambledSql(QStringLiteral("i")) + QStringLiteral(" % ") + QString::number(size) +
                     QStringLiteral(" as varchar(10)), 131, 1, 10, 10"));
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

// Takes away what a measured run added.
void clear(const QSqlDatabase &db)
{
    Sql::exec(db, QStringLiteral("delete from pohyby where obdobi = 202612"));
    Sql::exec(db, QStringLiteral("delete from dodfak"));
    Sql::exec(db, QStringLiteral("update sklad set mnoz = 100, kc_sklad = 1000, cena = 10, dat_poh = null, datum = null, "
                                 "uziv = null where dat_poh is not null"));
    Sql::exec(db, QStringLiteral("update cenik set kc_nakup = 10, kc_vyrob = null where kc_vyrob is not null"));
}

// The documents first to first + count - 1 through the posting services, as a receipt window saves them.
void services(int first, int count, int size)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const ParametryNaskladneni parametry = NactiParametryNaskladneni();
    for (int d = first; d < first + count; ++d) {
        Transakce transakce;
        Sql::JoinedWrites writes(data.Connection());
        TRec_DodFak header;
        header.cisfa = QStringLiteral("F%1").arg(d);
        header.pohyb = 10;
        header.stredisko = 1000;
        header.obdobi = 202612;
        header.datum = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
        TSkladPrijemData lines;
        for (int l = 0; l < Lines; ++l)
            lines.push_back(line(d, l, size));
        // The posting takes the number last; the header that carries it
        // follows, as the bare SQL writes it, and goes with the movements
        // and the commit.
        const Sql::NumberedColumn number{QStringLiteral("dodfak"), QStringLiteral("doklad"), 0};
        const CislovaneRadky doklad =
            postStockDocument(lines, header, QStringLiteral("doklad"), parametry, {number});
        Sql::execWrite(
            data.Connection(), number.table,
            QStringLiteral("insert into dodfak (cisfa, datum, pohyb, obdobi, stredisko, doklad, zapsano) "
                           "values (?, ?, ?, ?, ?, ") +
                Sql::valueMark(data.Connection(), number.table, number.column) + QStringLiteral(", 1)"),
            {header.cisfa, data.dialect().dateTimeValue(header.datum), header.pohyb, header.obdobi,
             header.stredisko, doklad.zaklad(0)});
        transakce.commit();
    }
}

// The rows that the runs write, as text, in one order: the cards and
// price-list items they changed, the movements and headers they added; the
// stamp of the moment of writing left out.
QStringList storedRows(const QSqlDatabase &db)
{
    QStringList rows;
    for (const char *select :
         {"select 'sklad', stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena, dat_poh, uziv from sklad "
          "where dat_poh is not null order by cvyr",
          "select 'cenik', cvyr, kc_nakup, kc_vyrob, kc_prodej, rabat from cenik where kc_vyrob is not null "
          "order by cvyr",
          "select 'pohyby', doklad, poradi, druh, polozka, komponenta, stredisko, stred_prij, dodlist, zakazka, "
          "obdobi, pohyb, dat_poh, d_ico, d_orgj, d_doklad, cvyr, ucet_zasob, mnoz, kc_jedn, kc_nakup, kc_prodej, "
          "kc_dph, kc_sleva, kc_rozdil, uziv from pohyby where obdobi = 202612 order by doklad, poradi",
          "select 'dodfak', cisfa, datum, pohyb, obdobi, stredisko, doklad, zapsano from dodfak order by doklad"}) {
        QSqlQuery query = Sql::exec(db, QLatin1String(select));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? QStringLiteral("null") : query.value(i).toString());
            rows << values.join(u'|');
        }
    }
    return rows;
}

// The same rows by bare SQL in the fewest statements each engine allows,
// locks taken in the posting's order: the cards read and locked in one
// statement and written in one, the price-list items written in one, then
// the number under its lock, the movements in one and the header. The new
// average price follows the posting's own rule of a receipt.
void bare(int first, int count, int size)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase db = data.Connection();
    const bool postgres = data.dialect().isPostgres();
    const auto repeated = [](const QString &part, const QString &opening, const QString &separator) {
        return opening + QString(separator + part).repeated(Lines - 1);
    };
    // SQLite takes its one write lock with the first write; PostgreSQL locks the card rows.
    QSqlQuery writeLock = Sql::prepare(db, QStringLiteral("update sklad set id = id where 0 = 1"));
    QSqlQuery cards = Sql::prepare(
        db, QStringLiteral("select cvyr, mnoz, kc_sklad, cena from sklad where stredisko = 1000 and ucet_zasob = 131 "
                           "and cvyr in (") +
                repeated(QStringLiteral("?"), QStringLiteral("?"), QStringLiteral(", ")) +
                QStringLiteral(") order by cvyr") + (postgres ? QStringLiteral(" collate \"C\"") : QString()) +
                data.dialect().forUpdate());
    // The values' list carries no types on PostgreSQL: its first row casts them.
    const QString typedCard = postgres ? QStringLiteral("(cast(? as varchar(13)), cast(? as double precision), "
                                                        "cast(? as numeric(19,4)), cast(? as numeric(19,4)))")
                                       : QStringLiteral("(?, ?, ?, ?)");
    QSqlQuery cardUpdate = Sql::prepare(
        db, QStringLiteral("with v(cvyr, mnoz, kc_sklad, cena) as (values ") +
                repeated(QStringLiteral("(?, ?, ?, ?)"), typedCard, QStringLiteral(", ")) +
                QStringLiteral(") update sklad set mnoz = v.mnoz, kc_sklad = v.kc_sklad, cena = v.cena, dat_poh = ?, "
                               "datum = ?, uziv = ? from v where sklad.stredisko = 1000 and sklad.ucet_zasob = 131 "
                               "and sklad.cvyr = v.cvyr"));
    const QString typedPrice =
        postgres ? QStringLiteral("(cast(? as varchar(13)), cast(? as numeric(19,4)))") : QStringLiteral("(?, ?)");
    QSqlQuery priceUpdate = Sql::prepare(
        db, QStringLiteral("with v(cvyr, cena) as (values ") +
                repeated(QStringLiteral("(?, ?)"), typedPrice, QStringLiteral(", ")) +
                QStringLiteral(") update cenik set kc_nakup = v.cena, kc_vyrob = v.cena from v "
                               "where cenik.cvyr = v.cvyr and not (cenik.skupina = 'D')"));
    QSqlQuery numberLock = postgres ? Sql::prepare(db, QStringLiteral("select pg_advisory_xact_lock(1, 1)")) : QSqlQuery();
    QSqlQuery number = Sql::prepare(db, QStringLiteral("select coalesce(max(doklad), 0) + 1 from pohyby"));
    const QString movementRow = QStringLiteral("(?, ?, 'P', 'S', '', 1000, 0, 0, 0, 202612, 10, ?, 0, 0, ?, ?, 131, ?, "
                                               "?, ?, 0, 0, 0, ?, ?, ?)");
    QSqlQuery movements = Sql::prepare(
        db, QStringLiteral("insert into pohyby (doklad, poradi, druh, polozka, komponenta, stredisko, stred_prij, "
                           "dodlist, zakazka, obdobi, pohyb, dat_poh, d_ico, d_orgj, d_doklad, cvyr, ucet_zasob, mnoz, "
                           "kc_jedn, kc_nakup, kc_prodej, kc_dph, kc_sleva, kc_rozdil, datum, uziv) values ") +
                repeated(movementRow, movementRow, QStringLiteral(", ")));
    QSqlQuery header = Sql::prepare(db, QStringLiteral("insert into dodfak (cisfa, datum, pohyb, obdobi, stredisko, "
                                                       "doklad, zapsano) values (?, ?, ?, ?, ?, ?, 1)"));
    const QVariant date = data.dialect().dateTimeValue(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    const QString user = Relace().AktualniUzivatel;
    for (int d = first; d < first + count; ++d) {
        Transakce transakce;
        const QVariant now = data.dialect().dateTimeValue(QDateTime::currentDateTime());
        std::vector<TSkladPrijemRadek> lines;
        QVariantList codes;
        for (int l = 0; l < Lines; ++l) {
            lines.push_back(line(d, l, size));
            codes << lines.back().CVYR;
        }
        if (!postgres)
            Sql::execPrepared(writeLock, {});
        const QHash<QString, StavKarty> before = benchCardStates(cards, codes);
        QVariantList cardValues;
        QVariantList priceValues;
        std::vector<Money> differences;
        for (const TSkladPrijemRadek &r : lines) {
            const VysledekPohybu after = PrijemNaKartu(before.value(r.CVYR), r.MNOZ, r.CENA_CELK);
            cardValues << r.CVYR << after.karta.mnoz << after.karta.kcSklad.toSql() << after.karta.cena.toSql();
            priceValues << r.CVYR << after.karta.cena.toSql();
            differences.push_back(after.zmenaHodnoty - r.CENA_CELK);
        }
        Sql::execPrepared(cardUpdate, cardValues << date << now << user);
        Sql::execPrepared(priceUpdate, priceValues);
        if (postgres) {
            Sql::execPrepared(numberLock, {});
            numberLock.finish();
        }
        Sql::execPrepared(number, {});
        number.next();
        const int doklad = number.value(0).toInt();
        number.finish();
        const QString cisfa = QStringLiteral("F%1").arg(d);
        QVariantList movementValues;
        for (int l = 0; l < Lines; ++l) {
            const TSkladPrijemRadek &r = lines[static_cast<std::size_t>(l)];
            movementValues << doklad << l + 1 << date << cisfa << r.CVYR << r.MNOZ << r.CENA.toSql()
                           << r.CENA_CELK.toSql() << differences[static_cast<std::size_t>(l)].toSql() << now << user;
        }
        Sql::execPrepared(movements, movementValues);
        Sql::execPrepared(header, {cisfa, date, 10, 202612, 1000, doklad});
        transakce.commit();
    }
}

void post(Mode mode, int first, int count, int size)
{
    if (mode == Mode::Bare)
        bare(first, count, size);
    else
        services(first, count, size);
}

qint64 timed(Mode mode, int size)
{
    QElapsedTimer timer;
    timer.start();
    post(mode, 0, Documents, size);
    return timer.nsecsElapsed();
}

void connectSession(const ConnectionSettings &settings)
{
    Relace().AktualniUzivatel = QStringLiteral("bench");
    TQZ_F_DATA::instance().Pripoj(settings);
}

// A process posting its share of the documents on a connection of its own:
// it connects, says "ready", waits for a line on its input, posts and ends.
int worker(const QStringList &args)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(2);
    const Mode mode = args.at(3) == QLatin1String("bare") ? Mode::Bare : Mode::Services;
    const int first = args.at(4).toInt();
    const int count = args.at(5).toInt();
    const int size = args.at(6).toInt();
    try {
        connectSession(settings);
        std::puts("ready");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
        post(mode, first, count, size);
        TQZ_F_DATA::instance().Odpoj();
    } catch (const VelorError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

// The documents by that many processes at once, from the moment all of them
// are connected to the end of the last one.
ProcessesRun postByProcesses(Mode mode, int processes, const QString &database, int size)
{
    const int share = Documents / processes;
    std::vector<QStringList> arguments;
    for (int p = 0; p < processes; ++p)
        arguments.push_back({QStringLiteral("worker"), database,
                             mode == Mode::Bare ? QStringLiteral("bare") : QStringLiteral("services"),
                             QString::number(p * share), QString::number(share), QString::number(size)});
    return runProcessesAtOnce(arguments);
}

void report(QTextStream &out, const QString &what, qint64 bareNs, qint64 servicesNs)
{
    const double bareRate = Documents / (bareNs / 1e9);
    const double servicesRate = Documents / (servicesNs / 1e9);
    out << "  " << what << ": bare " << QString::number(bareRate, 'f', 0) << " documents/s, services "
        << QString::number(servicesRate, 'f', 0) << " documents/s, ratio services / bare (time) "
        << QString::number(static_cast<double>(servicesNs) / bareNs, 'f', 2) << Qt::endl;
}

// Whether both paths stored the same rows; the first difference is printed.
bool compareRows(QTextStream &out, const QStringList &bare, const QStringList &services)
{
    if (bare == services) {
        out << "  stored rows of both paths the same (" << bare.size() << " rows)" << Qt::endl;
        return true;
    }
    qsizetype at = 0;
    while (at < bare.size() && at < services.size() && bare.at(at) == services.at(at))
        ++at;
    out << "  STORED ROWS DIFFER (" << bare.size() << " bare, " << services.size() << " services), first at row "
        << at << ":\n    bare     " << bare.value(at) << "\n    services " << services.value(at) << Qt::endl;
    return false;
}

// Measures on the engine; false when the paths stored different rows.
bool run(const char *engine, QTextStream &out, const QList<int> &sizes)
{
    bool same = true;
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("bench");
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    int filled = 0;
    for (const int size : sizes) {
        fill(db, filled, size);
        filled = size;
        out << engine << ": " << Documents << " documents of " << Lines << " lines, " << size
            << " items, cards and movements before" << Qt::endl;
        // Warm-up, then the measured runs taking turns, bare first; the
        // shortest of each counts, so that a busy machine weighs on both alike.
        timed(Mode::Bare, size);
        clear(db);
        qint64 bareNs = std::numeric_limits<qint64>::max();
        qint64 servicesNs = bareNs;
        for (int turn = 0; turn < Turns; ++turn) {
            bareNs = std::min(bareNs, timed(Mode::Bare, size));
            const QStringList bareRows = storedRows(db);
            clear(db);
            servicesNs = std::min(servicesNs, timed(Mode::Services, size));
            const QStringList servicesRows = storedRows(db);
            clear(db);
            if (turn == 0)
                same = compareRows(out, bareRows, servicesRows) && same;
        }
        report(out, QStringLiteral("1 connection, the shortest of ") + QString::number(Turns) + QStringLiteral(" runs"),
               bareNs, servicesNs);
        if (!TQZ_F_DATA::instance().dialect().isPostgres())
            continue;
        for (const int processes : {1, 4, 8}) {
            const ProcessesRun bareByMany =
                postByProcesses(Mode::Bare, processes, database.settings().database, size);
            clear(db);
            const ProcessesRun servicesByMany =
                postByProcesses(Mode::Services, processes, database.settings().database, size);
            clear(db);
            report(out,
                   QString::number(processes) +
                       (processes == 1 ? QStringLiteral(" process") : QStringLiteral(" processes")),
                   bareByMany.ns, servicesByMany.ns);
            out << "    number locks held " << QString::number(100 * servicesByMany.numberLockShare, 'f', 0)
                << " % of the services' time" << Qt::endl;
        }
    }
    return same;
}
} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("worker") && args.size() == 7)
        return worker(args);
    const QList<int> sizes = benchSizes(args);
    QTextStream out(stdout);
    bool same = run("sqlite", out, sizes);
    if (!qEnvironmentVariableIsEmpty("VELOR_TEST_PG"))
        same = run("pg", out, sizes) && same;
    else
        out << "pg: VELOR_TEST_PG not set, skipped" << Qt::endl;
    return same ? 0 : 1;
}
