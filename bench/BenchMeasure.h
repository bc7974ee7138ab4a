#pragma once

#include "core/Datumy.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pattern/SeznamOkno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

// What the benchmarks share: the best of several runs, and the report of a
// list's first screen against the bare select of that screen.

// The shortest of the runs of the work, in nanoseconds.
template <typename Work> qint64 bestOf(int repeats, Work work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

// Opening a list window at the size and painting its first screen, the
// best of the runs; screenRows gets the rows that screen shows.
inline qint64 firstScreenOfWindow(int repeats, const std::function<std::unique_ptr<SeznamOkno>()> &makeWindow,
                                  const QSize &size, int &screenRows)
{
    return bestOf(repeats, [&] {
        const std::unique_ptr<SeznamOkno> okno = makeWindow();
        okno->resize(size);
        okno->Priprav();
        okno->show();
        // The first screen painted: the grid asks for the rows it shows.
        okno->grab();
        screenRows = okno->DBGridSeznam->rowAt(okno->DBGridSeznam->viewport()->height() - 1) + 1;
        if (screenRows <= 0)
            screenRows = okno->model().rowCount();
    });
}

inline QString ratio(qint64 measured, qint64 bare)
{
    return QString::number(static_cast<double>(measured) / static_cast<double>(std::max<qint64>(1, bare)),
                           'f', 1);
}

// The times of opening a list and of its queries alone, against the bare
// select of its first screen, with their ratios.
inline void printFirstScreen(QTextStream &out, const char *engine, const QString &data, int screenRows,
                             qint64 window, qint64 queries, qint64 bare)
{
    out << engine << ": " << data << ", first screen " << screenRows << " rows\n"
        << "  window opened and first screen shown: " << window / 1000 << " us\n"
        << "  the list's queries alone:              " << queries / 1000 << " us\n"
        << "  bare select of that screen:            " << bare / 1000 << " us\n"
        << "  ratio window / bare:  " << ratio(window, bare) << "\n"
        << "  ratio queries / bare: " << ratio(queries, bare) << "\n";
    out.flush();
}

// A run against the bare statements that do the same, with their ratio.
inline void printAgainstBare(QTextStream &out, const char *engine, const QString &data, const QString &measuredName,
                             qint64 measured, const QString &bareName, qint64 bare)
{
    const auto row = [](const QString &name) { return (QStringLiteral("  ") + name + u':').leftJustified(28); };
    out << engine << ": " << data << "\n"
        << row(measuredName) << measured / 1000 << " us\n"
        << row(bareName) << bare / 1000 << " us\n"
        << row(QStringLiteral("ratio ") + measuredName + QStringLiteral(" / bare")) << ratio(measured, bare) << "\n";
    out.flush();
}

// Runs the measurement on SQLite, and on PostgreSQL when VELOR_TEST_PG names
// a server; VELOR_BENCH_ENGINE ("sqlite" or "pg") runs it on that one only.
inline void runOnBothEngines(QTextStream &out, const std::function<void(const char *, QTextStream &)> &run)
{
    const QByteArray only = qgetenv("VELOR_BENCH_ENGINE");
    if (only != "pg")
        run("sqlite", out);
    if (only == "sqlite")
        return;
    if (!qEnvironmentVariableIsEmpty("VELOR_TEST_PG"))
        run("pg", out);
    else
        out << "pg: skipped (VELOR_TEST_PG is not set)\n";
}

// The main of a benchmark: the offscreen platform unless another is set, the
// application, and the measurement on both engines.
inline int benchMain(int argc, char **argv, const std::function<void(const char *, QTextStream &)> &run)
{
    readLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    runOnBothEngines(out, run);
    return 0;
}
