#pragma once

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "frame/pattern/LazyTableModel.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QSize>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>

// A list window's first screen on a fresh database of the engine, measured
// against the bare select of that screen.
struct ListBench {
    QString data; // what the database holds, for the report
    std::function<void(const QSqlDatabase &)> fill;
    std::function<std::unique_ptr<SeznamOkno>()> makeWindow;
    QSize size;
    // The list's own query, as the window builds it.
    std::function<DotazSeznamu(const QSqlDatabase &)> listQuery;
    // The bare select of the first screen's rows, run.
    std::function<QSqlQuery(const QSqlDatabase &, int screenRows)> bareSelect;
};

// Fills the database, logs the administrator in, and prints the window
// opened with its first screen shown, the list's queries alone (its first
// page; the count follows after the first paint) and the bare select, each
// the best of the runs, with their ratios.
inline void runListBench(const char *engine, QTextStream &out, const ListBench &bench, int repeats)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    bench.fill(db);
    prihlas(QStringLiteral("spravce"), true);

    int screenRows = 0;
    const qint64 window = firstScreenOfWindow(repeats, bench.makeWindow, bench.size, screenRows);
    const qint64 queries = bestOf(repeats, [&] {
        LazyTableModel model;
        model.nastavDotaz(db, bench.listQuery(db));
        for (int row = 0; row < screenRows; ++row)
            model.data(model.index(row, 1));
    });
    const qint64 bare = bestOf(repeats, [&] {
        QSqlQuery query = bench.bareSelect(db, screenRows);
        int rows = 0;
        while (query.next())
            ++rows;
        if (rows != screenRows)
            qFatal("bare select returned %d rows", rows);
    });
    printFirstScreen(out, engine, bench.data, screenRows, window, queries, bare);
}
