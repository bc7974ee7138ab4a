// Opening the generic code-list window on a list of 10,000, 100,000 and
// 1,000,000 rows (or the sizes of "--sizes") and showing its first screen,
// measured against the bare select of that screen on the same connection,
// in the same run, then the count that follows it and positioning on a row
// in the middle of the list; on SQLite, and on PostgreSQL when VELOR_TEST_PG
// names a server. Prints the times and their ratios for each size.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "core/Datumy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pattern/LazyTableModel.h"
#include "masterdata/SYS/QZ_U_SYS08.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QHash>
#include <QPersistentModelIndex>
#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int Repeats = 5;

QList<int> &sizes()
{
    static QList<int> list;
    return list;
}

// Adds the rows from to to - 1 of the list: scrambled codes, so that the
// table's order is not the list's.
void fill(const QSqlDatabase &db, int from, int to)
{
    Transakce transakce;
    fillNumbered(db, from, to, QStringLiteral("cis21 (kod, obsah)"),
                 scrambledSql(QStringLiteral("i")) + QStringLiteral(", 'Dřevina číslo ' || ") +
                     scrambledSql(QStringLiteral("i")));
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

DotazSeznamu listQuery()
{
    DotazSeznamu dotaz;
    dotaz.tabulka = QStringLiteral("cis21");
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), Qt::AlignLeft, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Obsah"), Qt::AlignLeft, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void measure(const char *engine, QTextStream &out, const QSqlDatabase &db, int rowCount)
{
    int screenRows = 0;
    const qint64 window = firstScreenOfWindow(
        Repeats, [] { return std::make_unique<TQZ_F_SYS08>(nullptr, 21); }, QSize(640, 480), screenRows);
    // The list's own queries without the window: count, first page, position.
    const qint64 queries = bestOf(Repeats, [&] {
        LazyTableModel model;
        model.nastavDotaz(db, listQuery());
        for (int row = 0; row < screenRows; ++row)
            model.data(model.index(row, 1));
        model.radekId(model.idRadku(0));
    });
    const qint64 bare = bestOf(Repeats, [&] {
        QSqlQuery query = Sql::exec(db, QStringLiteral("select id, kod, obsah from cis21 order by kod, id limit ?"),
                                    {screenRows});
        int rows = 0;
        while (query.next())
            rows += query.value(1).toInt() >= 0 ? 1 : 0;
        if (rows != screenRows)
            qFatal("bare select returned %d rows", rows);
    });
    printFirstScreen(out, engine, QString::number(rowCount) + QStringLiteral(" rows"), screenRows, window, queries,
                     bare);
    // The count that follows the first screen, until the whole list is known.
    const qint64 count = bestOf(Repeats, [&] {
        LazyTableModel model;
        model.nastavDotaz(db, listQuery());
        model.dopocitej();
        if (model.rowCount() != rowCount)
            qFatal("counted %d rows instead of %d", model.rowCount(), rowCount);
    });
    out << "  list opened and counted:               " << count / 1000 << " us\n";
    // Positioning on the row whose code is the middle one of the list's
    // order: in a list just opened (what a window does after a search), and
    // again in the same list.
    const QVariant middle = Sql::value(
        db, QStringLiteral("select id from cis21 order by kod, id limit 1 offset ?"), {rowCount / 2});
    // Opened on it, the list shows the rows around it before it is counted;
    // counted, the row stands at its place.
    const auto openOnMiddle = [&](bool counted) {
        LazyTableModel model;
        model.nastavDotaz(db, listQuery());
        const int shown = model.radekId(middle.toLongLong());
        if (model.idRadku(shown) != middle.toLongLong())
            qFatal("positioned on another row");
        if (counted) {
            const QPersistentModelIndex place = model.index(shown, 0);
            model.dopocitej();
            if (place.row() != rowCount / 2)
                qFatal("the row moved to %d instead of %d", place.row(), rowCount / 2);
        }
    };
    const qint64 opened = bestOf(Repeats, [&] { openOnMiddle(false); });
    const qint64 openedCounted = bestOf(Repeats, [&] { openOnMiddle(true); });
    int position = -1;
    LazyTableModel model;
    model.nastavDotaz(db, listQuery());
    model.dopocitej();
    const qint64 positioning = bestOf(Repeats, [&] { position = model.radekId(middle.toLongLong()); });
    if (position != rowCount / 2)
        qFatal("positioned on row %d instead of %d", position, rowCount / 2);
    out << "  list opened on the middle row:         " << opened / 1000 << " us\n"
        << "  ... and counted around it:             " << openedCounted / 1000 << " us\n"
        << "  positioning in the counted list:       " << positioning / 1000 << " us\n";
    // Against the smallest size measured in this run.
    static QHash<QString, qint64> firstWindow;
    if (!firstWindow.contains(QString::fromLatin1(engine)))
        firstWindow.insert(QString::fromLatin1(engine), window);
    const qint64 first = firstWindow.value(QString::fromLatin1(engine));
    out << "  ratio first screen / at the first size: " << ratio(window, first) << "\n";
    out.flush();
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, QStringLiteral("insert into cis00 (kod, obsah, typ, delka, min, max, tabulka) "
                                 "values (21, 'Dřeviny', 'N', 7, 0, 0, 'cis21')"));
    prihlas(QStringLiteral("spravce"), true);
    int filled = 0;
    for (const int rowCount : sizes()) {
        fill(db, filled, rowCount);
        filled = std::max(filled, rowCount);
        measure(engine, out, db, filled);
    }
}

} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sizes() = benchSizes(app.arguments());
    QTextStream out(stdout);
    runOnBothEngines(out, run);
    return 0;
}
