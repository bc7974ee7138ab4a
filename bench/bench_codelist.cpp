// Opening the generic code-list window on a list of 100,000 rows and showing
// its first screen, measured against the bare select of that screen on the
// same connection, in the same run; on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server. Prints the times and their ratios.

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pattern/LazyTableModel.h"
#include "masterdata/SYS/QZ_U_SYS08.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int RowCount = 100000;
constexpr int Repeats = 5;

void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    Sql::exec(db, QStringLiteral("insert into cis00 (kod, obsah, typ, delka, min, max, tabulka) "
                                 "values (21, 'Dřeviny', 'N', 6, 0, 0, 'cis21')"));
    QSqlQuery insert = Sql::prepare(db, QStringLiteral("insert into cis21 (kod, obsah) values (?, ?)"));
    for (int i = 0; i < RowCount; ++i) {
        // Codes in a scrambled order, so that the table's order is not the list's.
        const int kod = static_cast<int>((static_cast<qint64>(i) * 48271) % RowCount);
        Sql::execPrepared(insert, {kod, QStringLiteral("Dřevina číslo %1").arg(kod)});
    }
    transakce.commit();
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);
    prihlas(QStringLiteral("spravce"), true);

    int screenRows = 0;
    const qint64 window = firstScreenOfWindow(
        Repeats, [] { return std::make_unique<TQZ_F_SYS08>(nullptr, 21); }, QSize(640, 480), screenRows);
    // The list's own queries without the window: count, first page, position.
    const qint64 queries = bestOf(Repeats, [&] {
        DotazSeznamu dotaz;
        dotaz.tabulka = QStringLiteral("cis21");
        dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), Qt::AlignLeft, {}},
                         {QStringLiteral("obsah"), QStringLiteral("Obsah"), Qt::AlignLeft, {}}};
        dotaz.razeni = {QStringLiteral("kod")};
        LazyTableModel model;
        model.nastavDotaz(db, dotaz);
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
    printFirstScreen(out, engine, QString::number(RowCount) + QStringLiteral(" rows"), screenRows, window, queries, bare);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    runOnBothEngines(out, run);
    return 0;
}
