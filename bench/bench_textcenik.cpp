// Importing a price-list text file of 20,000 lines, measured against bare
// bound inserts of the same rows in one transaction on the same connection,
// in the same run; on SQLite, and on PostgreSQL when VELOR_TEST_PG names a
// server. "Celý ceník" replaces 20,000 stored items by the file; "Jen stejná
// čísla" reads the file over those items (every line an update). Prints the
// times and their ratios.

#include "bench/BenchMeasure.h"
#include "core/Datumy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "masterdata/logic/PriceListImport.h"
#include "masterdata/logic/PriceListLine.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

namespace
{

// Serves as the file length, the number of rows inserted and the count checked at the end, so all
// measurements share one size.
constexpr int LineCount = 20000;
constexpr int Repeats = 3;

// Lines are produced in memory by priceListLine, so no disk access enters the measurement. Values
// derive from the counter: for i = 19 the code is "0000000000019", vyrobce is "V19" and skupina is
// "D", because 19 % 10 is 9.
QStringList file()
{
    QStringList lines;
    for (int i = 0; i < LineCount; ++i) {
        TCenik veta;
        veta.id = i + 1;
        // Padding to 13 digits keeps the codes equally long, and the counter keeps them distinct.
        // The final row count depends on that: each line must stand for its own item.
        veta.cvyr = QStringLiteral("%1").arg(i, 13, 10, QLatin1Char('0'));
        veta.nvyr = QStringLiteral("Položka ceníku číslo %1").arg(i);
        veta.vyrobce = QStringLiteral("V%1").arg(i % 50);
        veta.skupina = i % 10 == 9 ? QStringLiteral("D") : QStringLiteral("V");
        veta.mj = QStringLiteral("ks");
        veta.uj = QStringLiteral("ks");
        veta.dph = 21;
        veta.koeficient = 1;
        // Raw money counts ten-thousandths: i = 1 gives 15000 here, which is 1.5, and 13734 for
        // kc_prodej, which is 1.3734. Prices therefore differ from line to line and use the
        // decimal places.
        veta.kc_nakup = Money::fromRaw(i * 10000LL + 5000);
        veta.kc_prodej = Money::fromRaw(i * 12500LL + 1234);
        veta.cena1 = Money::fromWhole(-10);
        lines << priceListLine(veta);
    }
    return lines;
}

// The items of the file's lines written by bare bound inserts in one transaction.
void bareInserts(const QSqlDatabase &db, const std::vector<TCenik> &items)
{
    // One transaction spans the whole loop, so the baseline pays for a single commit instead of
    // one per row.
    Transakce transakce(db);
    // Prepared once and executed for every item. Placeholders are positional, so the column list,
    // the 29 question marks and the value list below must keep the same order and length.
    QSqlQuery insert = Sql::prepare(
        db, QStringLiteral(
                "insert into cenik (cvyr, nvyr, vyrobce, dodavatel, skupina, druh, mj, uj, dph, spdan, "
                "kalk, koeficient, hmotnost, odpad, kc_nakup, kc_vyrob, kc_prodej, rabat, cena1, cena2, "
                "cena3, cena4, cena5, vybeh, datum, uziv, zvykon, vvykon, fproud) values (?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Converted once before the loop, through the dialect of the connected engine, so the
    // conversion adds nothing to the cost of each row.
    const QVariant datum = TQZ_F_DATA::instance().dialect().dateTimeValue(todayAtMidnight());
    for (const TCenik &v : items) {
        Sql::execPrepared(insert, {v.cvyr,
                                   v.nvyr,
                                   v.vyrobce,
                                   v.dodavatel,
                                   v.skupina,
                                   v.druh,
                                   v.mj,
                                   v.uj,
                                   v.dph,
                                   v.spdan,
                                   v.kalk,
                                   v.koeficient,
                                   v.hmotnost,
                                   v.odpad,
                                   v.kc_nakup.toSql(),
                                   v.kc_vyrob.toSql(),
                                   v.kc_prodej.toSql(),
                                   v.rabat,
                                   v.cena1.toSql(),
                                   v.cena2.toSql(),
                                   v.cena3.toSql(),
                                   v.cena4.toSql(),
                                   v.cena5.toSql(),
                                   0,
                                   datum,
                                   v.uziv,
                                   0.0,
                                   0.0,
                                   0.0});
    }
    transakce.commit();
}

// Measures one engine from start to finish. The steps depend on each other: the bare inserts leave
// a full table, the whole-list import replaces it, and the same-codes import then finds each code
// already stored.
void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    prihlas(QStringLiteral("spravce"), true);
    const QStringList lines = file();
    std::vector<TCenik> items;
    // Items are read back from the text lines instead of being kept from file(), so the baseline
    // writes what the line format really carries. This parsing lies outside the baseline's timer,
    // while the imports receive the raw lines.
    for (const QString &line : lines)
        items.push_back(priceListItemFromLine(line));

    // Starts at the largest value so that the first measurement replaces it; the shortest of the
    // repeats is kept.
    qint64 bare = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Repeats; ++i) {
        // Emptying the table comes before the timer starts: each repeat inserts into an empty
        // table and the deletion is not counted.
        Sql::exec(db, QStringLiteral("delete from cenik"));
        QElapsedTimer timer;
        timer.start();
        bareInserts(db, items);
        bare = std::min(bare, timer.nsecsElapsed());
    }
    // The first run meets the rows left by the last bare repeat, so it already replaces a full
    // price list.
    const qint64 whole = bestOf(Repeats, [&] { importPriceList(lines, PriceListImportMode::CelyCenik); });
    const qint64 same = bestOf(Repeats, [&] { importPriceList(lines, PriceListImportMode::JenStejnaCisla); });
    // Guards the measurement: fewer or more items than lines would mean that the times compare
    // different work, so the program aborts before printing them.
    const int rows = Sql::value(db, QStringLiteral("select count(*) from cenik")).toInt();
    if (rows != LineCount)
        qFatal("the price list holds %d items", rows);
    // Times are held in nanoseconds and cut to whole microseconds for printing (1,234,567 ns shows
    // as 1234 us); the ratios are taken from the uncut values.
    out << engine << ": a file of " << LineCount << " lines over as many items\n"
        << "  bare bound inserts:          " << bare / 1000 << " us\n"
        << "  import \"Celý ceník\":         " << whole / 1000 << " us\n"
        << "  import \"Jen stejná čísla\":   " << same / 1000 << " us\n"
        << "  ratio whole list / bare:     " << ratio(whole, bare) << "\n"
        << "  ratio same codes / bare:     " << ratio(same, bare) << "\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    runOnBothEngines(out, run);
    return 0;
}
