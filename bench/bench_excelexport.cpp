// The export of 200,000 movements of other goods ("Pohyby skl.ost.výroby")
// into a workbook, from the query to the closed file, measured against bare
// libxlsxwriter writing the same cells in constant memory in the same run,
// and against the bare select of the same rows read to their end; with the
// peak resident memory after filling the database, after the bare writer,
// after the bare select and after the export. On SQLite, and on PostgreSQL
// when VELOR_TEST_PG names a server (in the same process: its peaks start
// from SQLite's).

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "reports/logic/ExcelExport.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>
#include <xlsxwriter.h>

namespace
{

// fill() inserts this many rows, bareWorkbook() writes as many and the bare select is checked
// against it, so one change moves all of them. With the three rows above the data it must stay
// under the 1,048,576 rows of an XLSX sheet.
constexpr int MovementCount = 200000;
constexpr int Repeats = 3;

// The values of movement i: centre, item, document, note, account,
// quantity, unit price, purchase, sale, discount, difference, receiving
// centre, period, code, supplier's document, date.
struct Movement {
    // movement() fills the fields by position, so their order is part of its contract: two
    // neighbouring ints swapped here would still compile and put the values into the wrong
    // columns.
    int stredisko;
    QString cvyr;
    int doklad, dodlist, ucet;
    double mnoz, jedn, nakup, prodej, sleva, rozdil;
    int prijem, obdobi, pohyb;
    QString dDoklad;
    QDate datum;
};

// An amount as the database keeps it, to four decimals.
double amount(double value) { return Money::fromDouble(value).toDouble(); }

// Depends on i alone, so fill() and bareWorkbook() get the same rows without keeping 200,000 of
// them in memory, which would raise the measured peaks. For i = 7: centre 5001, item ZB00007,
// document 100001, no delivery note (0), quantity 8, unit price 11.75, purchase 94, sale 112.80,
// difference 18.80.
Movement movement(int i)
{
    const double mnoz = 1 + i % 50;
    // Quarter steps from 10 to 184.75; the divisor has to be 4.0, as an integer one would drop the
    // fraction.
    const double jedn = 10 + (i % 700) / 4.0;
    // Item numbers repeat after 2,000, periods after 12 and dates after 365 rows, each on its own
    // cycle: i = 12 has period 202601 again but the date 13 January.
    return {5000 + i % 3,
            QStringLiteral("ZB%1").arg(i % 2000, 5, 10, QLatin1Char('0')),
            100000 + i / 5,
            i % 4 ? 0 : 200000 + i / 4,
            1 + i % 4,
            mnoz,
            jedn,
            amount(mnoz * jedn),
            amount(mnoz * jedn * 1.2),
            0,
            amount(mnoz * jedn * 0.2),
            0,
            202601 + i % 12,
            i % 2 ? 10 : 50,
            i % 2 ? QStringLiteral("FA-%1").arg(i) : QString(),
            QDate(2026, 1, 1).addDays(i % 365)};
}

// The high-water mark of the whole process, which never falls: a step shows in it only by what it
// needs above everything before it. Linux gives ru_maxrss in kilobytes, hence the division by
// 1024.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    QSqlQuery item = Sql::prepare(db, QStringLiteral("insert into cenik (cvyr, nvyr, skupina) values (?, ?, '')"));
    // As many items as the i % 2000 of movement() and bareWorkbook() can name; with fewer, the
    // left join would find no name for some movements.
    for (int i = 0; i < 2000; ++i)
        Sql::execPrepared(item, {QStringLiteral("ZB%1").arg(i, 5, 10, QLatin1Char('0')),
                                 QStringLiteral("Spojovací materiál č. %1").arg(i)});
    const Dialect dialect = Dialect::of(db);
    QSqlQuery row = Sql::prepare(
        db, QStringLiteral("insert into pohyby (stredisko, cvyr, doklad, dodlist, ucet_zasob, mnoz, kc_jedn, "
                           "kc_nakup, kc_prodej, kc_sleva, kc_rozdil, stred_prij, obdobi, pohyb, d_doklad, dat_poh) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < MovementCount; ++i) {
        const Movement m = movement(i);
        // Bound by position, in the order of the insert's columns. An empty supplier's document
        // goes in as null; bareWorkbook() leaves the same cell out.
        Sql::execPrepared(row, {m.stredisko, m.cvyr, m.doklad, m.dodlist, m.ucet, m.mnoz,
                                Money::fromDouble(m.jedn).toSql(), Money::fromDouble(m.nakup).toSql(),
                                Money::fromDouble(m.prodej).toSql(), Money::fromDouble(m.sleva).toSql(),
                                Money::fromDouble(m.rozdil).toSql(), m.prijem, m.obdobi, m.pohyb,
                                m.dDoklad.isEmpty() ? QVariant() : QVariant(m.dDoklad),
                                dialect.dateTimeValue(QDateTime(m.datum, QTime(0, 0)))});
    }
    transakce.commit();
    // After the commit, so that the planner's statistics cover the rows just filled in.
    Sql::exec(db, QStringLiteral("analyze"));
}

// The same sheet by bare libxlsxwriter: titles, widths and formats, then
// the cells of every movement from row 4, the name of its item included.
void bareWorkbook(const QString &path, const ExcelExport &vyvoz)
{
    lxw_workbook_options options{};
    // In this mode a row is flushed once a later one is begun, so cells have to be written in row
    // order: the titles first, then the movements one by one.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, vyvoz.list.toUtf8().constData());
    // The three formats belong to the workbook, which frees them on closing; they are made once
    // and shared by all rows.
    lxw_format *whole = workbook_add_format(workbook);
    format_set_num_format(whole, "0");
    lxw_format *decimal = workbook_add_format(workbook);
    format_set_num_format(decimal, "0.00");
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format_index(date, 14);
    // Rows count from zero here: the titles in row 1 are the sheet's second row.
    for (int c = 0; c < vyvoz.columns.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        worksheet_set_column_pixels(sheet, col, col, static_cast<uint32_t>(vyvoz.columns.at(c).width), nullptr);
        worksheet_write_string(sheet, 1, col, vyvoz.columns.at(c).title.toUtf8().constData(), nullptr);
    }
    for (int i = 0; i < MovementCount; ++i) {
        const Movement m = movement(i);
        // Movement 0 goes to index 3, the sheet's row 4, and the last one to index 200,002.
        const auto r = static_cast<lxw_row_t>(i + 3);
        // Has to be the text fill() gave the item in m.cvyr: movement 2007 is of ZB00007, named
        // with number 7.
        const QByteArray name = QStringLiteral("Spojovací materiál č. %1").arg(i % 2000).toUtf8();
        worksheet_write_number(sheet, r, 0, m.stredisko, whole);
        worksheet_write_string(sheet, r, 1, m.cvyr.toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, r, 2, name.constData(), nullptr);
        worksheet_write_number(sheet, r, 3, m.doklad, whole);
        worksheet_write_number(sheet, r, 4, m.dodlist, whole);
        worksheet_write_number(sheet, r, 5, m.ucet, whole);
        worksheet_write_number(sheet, r, 6, m.mnoz, decimal);
        // Columns 7 to 11, in the order in which the bare select lists the same amounts.
        const double money[] = {m.jedn, m.nakup, m.prodej, m.sleva, m.rozdil};
        for (int k = 0; k < 5; ++k)
            worksheet_write_number(sheet, r, static_cast<lxw_col_t>(7 + k), money[k], decimal);
        worksheet_write_number(sheet, r, 12, m.prijem, whole);
        worksheet_write_number(sheet, r, 13, m.obdobi, whole);
        worksheet_write_number(sheet, r, 14, m.pohyb, whole);
        if (!m.dDoklad.isEmpty())
            worksheet_write_string(sheet, r, 15, m.dDoklad.toUtf8().constData(), nullptr);
        lxw_datetime day{m.datum.year(), m.datum.month(), m.datum.day(), 0, 0, 0};
        worksheet_write_datetime(sheet, r, 16, &day, date);
    }
    // Closing puts the file together and frees the workbook, so this work belongs to the measured
    // time.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        qFatal("the bare workbook was not written");
}

// Fills the database once, then times the bare writer, the bare select and the export in this
// order. The order matters to the memory figures: as the peak only grows, the export's shows no
// more than what it needs beyond the steps before it.
void run(const char *engine, QTextStream &out)
{
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);
    const double afterFill = peakMegabytes();
    // Picked by its place: the last export has to be the one of these movements, as bareWorkbook()
    // and the select below spell out its 17 columns by hand.
    const ExcelExport &vyvoz = excelExports().last();
    // The folder goes with its files when run() returns, so their sizes are read before that.
    QTemporaryDir folder;
    const QString barePath = folder.filePath(QStringLiteral("bare.xlsx"));
    const QString exportPath = folder.filePath(QStringLiteral("export.xlsx"));

    const qint64 bare = bestOf(Repeats, [&] { bareWorkbook(barePath, vyvoz); });
    const double afterBare = peakMegabytes();
    const qint64 select = bestOf(Repeats, [&] {
        // The left join keeps a movement without an item, and coalesce lets an item with a null
        // group through; the id at the end makes the order of equal rows definite.
        QSqlQuery query = Sql::exec(
            db, QStringLiteral("select skl.stredisko, skl.cvyr, cen.nvyr, skl.doklad, skl.dodlist, skl.ucet_zasob, "
                               "skl.mnoz, skl.kc_jedn, skl.kc_nakup, skl.kc_prodej, skl.kc_sleva, skl.kc_rozdil, "
                               "skl.stred_prij, skl.obdobi, skl.pohyb, skl.d_doklad, skl.dat_poh from pohyby as skl "
                               "left join cenik as cen on (skl.cvyr = cen.cvyr and coalesce(cen.skupina, '') <> "
                               "'D') order by skl.stredisko, skl.cvyr, skl.pohyb, skl.doklad, skl.id"));
        int rows = 0;
        while (query.next()) {
            // Fetches each of the 17 selected columns, so that the time covers reading the values
            // and not just stepping over the rows.
            for (int c = 0; c < 17; ++c)
                query.value(c);
            ++rows;
        }
        // Also catches a join that multiplies rows, as two items of one number would.
        if (rows != MovementCount)
            qFatal("the bare select read %d rows", rows);
    });
    const double afterSelect = peakMegabytes();
    const qint64 measured = bestOf(Repeats, [&] {
        // Any other result stops the bench, since its time would not be that of a written
        // workbook.
        if (runExcelExport(db, vyvoz, {}, [&] { return exportPath; }) != ExcelExportResult::Zapsano)
            qFatal("the export wrote nothing");
    });
    const double afterExport = peakMegabytes();

    printAgainstBare(out, engine, QStringLiteral("%1 movements of other goods").arg(MovementCount),
                     QStringLiteral("export to XLSX"), measured, QStringLiteral("bare libxlsxwriter"), bare);
    // Times are in nanoseconds, cut here to whole microseconds; the file sizes are likewise cut to
    // whole kilobytes.
    out << "  bare select of the rows:  " << select / 1000 << " us, ratio export / select "
        << ratio(measured, select) << "\n"
        << "  files: export " << QFile(exportPath).size() / 1024 << " KB, bare " << QFile(barePath).size() / 1024
        << " KB\n"
        << "  peak memory: after filling " << QString::number(afterFill, 'f', 0) << " MB, after the bare writer "
        << QString::number(afterBare, 'f', 0) << " MB, after the bare select "
        << QString::number(afterSelect, 'f', 0) << " MB, after the export " << QString::number(afterExport, 'f', 0)
        << " MB\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
