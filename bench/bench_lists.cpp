// The list windows' models at 10,000, 100,000 and 1,000,000 rows (or the
// sizes of "--sizes"): the price list, the delivery-note register, the
// movements and the stock overview, each timed for its first screen, a full
// scroll page after page, Ctrl+End (in a list just opened and in a counted
// one), positioning on the middle row (the same two ways) and the count that
// runs after the first paint; each figure the best of the runs, with the
// first screen and Ctrl+End as ratios to the smallest size of the run. With
// "--explain" it prints the engine's plan of the first page and of the pages
// after the middle row's key and after a key near the end. On SQLite, and on
// PostgreSQL when VELOR_TEST_PG names a server. Not run by the tests: at a
// million rows it takes minutes.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "core/SqlLiteraly.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/pattern/LazyTableModel.h"
#include "invoicing/FAK/DeliveryNoteListQuery.h"
#include "masterdata/CEN/SeznamCeniku.h"
#include "tests/support/TestDatabase.h"
#include "warehouse/POH/MovementListQuery.h"
#include "warehouse/STA/StockOverviewQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace
{

constexpr int Repeats = 5;
constexpr int ScreenRows = 30;

struct List {
    QString name;
    std::function<DotazSeznamu(const Dialect &)> query;
};

const QList<List> &lists()
{
    static const QList<List> all = {
        {QStringLiteral("price list"), [](const Dialect &dialect) { return dotazCeniku(FiltrCeniku(), dialect); }},
        {QStringLiteral("delivery-note register"),
         [](const Dialect &) { return deliveryNoteListQuery(DeliveryNoteFilter()); }},
        {QStringLiteral("movements"),
         [](const Dialect &) {
             MovementListFilter filter;
             filter.sklad = 1001;
             return movementListQuery(filter, QStringLiteral("Kč"));
         }},
        {QStringLiteral("stock overview"), [](const Dialect &dialect) {
             return stockOverviewQuery(StockOverviewFilter(), dialect, QStringLiteral("Kč"));
         }}};
    return all;
}

// The rows numbered from to to - 1 of every table: an item with its stock
// cards, a delivery note of one of 1,000 orders, a movement in warehouse 1001.
void fillRows(const QSqlDatabase &db, int from, int to)
{
    Transakce transakce;
    fillItemsWithStock(db, from, to);
    fillNumbered(db, from, to,
                 QStringLiteral("faktury (stredisko, druh, dodlist, zakazka, cisfa, ico, orgj, prijemce, obdobi, "
                                "kc_celkem)"),
                 QStringLiteral("1000, 'F', i + 1, i % 1000 + 1, i + 1, 12345, 0, "
                                "'Odběratel ' || cast(i % 777 as text), 202601 + i % 12, i % 5000"));
    fillNumbered(db, from, to,
                 QStringLiteral("pohyby (doklad, poradi, druh, polozka, stredisko, dodlist, obdobi, pohyb, cvyr, "
                                "ucet_zasob, mnoz, kc_prodej)"),
                 QStringLiteral("i / 5 + 1, i % 5 + 1, case when i % 2 = 0 then 'P' else 'V' end, 'S', 1001, ") +
                     scrambledSql(QStringLiteral("i")) + QStringLiteral(" % 200000, 202612, 10, ") +
                     benchItemCodeSql(QStringLiteral("i")) + QStringLiteral(", 131, 1, 10"));
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

double ms(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

// Reads the screen's rows from first on, as the grid paints them.
void readScreen(const LazyTableModel &model, int first)
{
    for (int row = std::max(first, 0); row < std::min(first + ScreenRows, model.rowCount()); ++row)
        model.data(model.index(row, 1));
}

// The shortest of the runs of the work, each run after its own preparation.
qint64 bestPrepared(const std::function<void(LazyTableModel &)> &prepare,
                    const std::function<void(LazyTableModel &)> &work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Repeats; ++i) {
        LazyTableModel model;
        prepare(model);
        QElapsedTimer timer;
        timer.start();
        work(model);
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

// Values written into the text of a plan's statement: EXPLAIN cannot be
// prepared on PostgreSQL. They are the bench's own rows, never typed text.
QString literal(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QString)
        return SQLRetezec(value.toString());
    return value.toString();
}

// The statement with each "?" replaced by its value (the bench's
// conditions hold no "?" of their own).
QString withValues(QString sql, const QVariantList &values)
{
    for (const QVariant &value : values) {
        const qsizetype at = sql.indexOf(u'?');
        sql.replace(at, 1, literal(value));
    }
    return sql;
}

// The model's statement of a page: its fields, the list's condition and the
// further one, the order with the id last.
QString pageSql(const DotazSeznamu &dotaz, const QString &further)
{
    QStringList fields{QStringLiteral("id")};
    for (const SloupecSeznamu &column : dotaz.sloupce)
        if (!column.vypocet)
            fields << column.pole;
    fields << dotaz.dalsiPole << dotaz.razeni;
    QStringList conditions;
    if (!dotaz.podminka.text.isEmpty())
        conditions << QStringLiteral("(") + withValues(dotaz.podminka.text, dotaz.podminka.hodnoty) + u')';
    if (!further.isEmpty())
        conditions << QStringLiteral("(") + further + u')';
    return QStringLiteral("select ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" from ") + dotaz.tabulka +
           (conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "))) +
           QStringLiteral(" order by ") + (QStringList(dotaz.razeni) << QStringLiteral("id")).join(QStringLiteral(", ")) +
           QStringLiteral(" limit 200");
}

// The page after the key of the row at that offset, bounded as the model
// bounds it: the first order column first, so that its index serves, then
// the key column by column.
QString pageAfterSql(const QSqlDatabase &db, const DotazSeznamu &dotaz, int offset)
{
    const QStringList key = QStringList(dotaz.razeni) << QStringLiteral("id");
    QSqlQuery row = Sql::exec(db, withValues(QStringLiteral("select ") + key.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" from ") + dotaz.tabulka +
                                                 (dotaz.podminka.text.isEmpty() ? QString()
                                                                                : QStringLiteral(" where ") +
                                                                                      dotaz.podminka.text) +
                                                 QStringLiteral(" order by ") + key.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" limit 1 offset ") + QString::number(offset),
                                             dotaz.podminka.hodnoty));
    if (!row.next())
        return pageSql(dotaz, QString());
    const auto equal = [&](int k) {
        return row.value(k).isNull() ? key.at(k) + QStringLiteral(" is null")
                                     : key.at(k) + QStringLiteral(" = ") + literal(row.value(k));
    };
    QStringList after;
    for (int k = 1; k < key.size(); ++k) {
        QStringList parts;
        for (int j = 1; j < k; ++j)
            parts << equal(j);
        if (row.value(k).isNull())
            parts << key.at(k) + QStringLiteral(" is not null");
        else
            parts << key.at(k) + QStringLiteral(" > ") + literal(row.value(k));
        after << QStringLiteral("(") + parts.join(QStringLiteral(" and ")) + u')';
    }
    const QString first = literal(row.value(0));
    // The leading bound hidden from PostgreSQL's planner, as the model hides it.
    const QString bound = Dialect::of(db).isPostgres() && row.value(0).typeId() != QMetaType::Double
                              ? QStringLiteral("(select ") + first + u')'
                              : first;
    return pageSql(dotaz, key.first() + QStringLiteral(" >= ") + bound + QStringLiteral(" and (") +
                              key.first() + QStringLiteral(" > ") + first + QStringLiteral(" or (") +
                              equal(0) + QStringLiteral(" and (") + after.join(QStringLiteral(" or ")) +
                              QStringLiteral(")))"));
}

void explain(QTextStream &out, const QSqlDatabase &db, const QString &sql)
{
    const bool postgres = Dialect::of(db).isPostgres();
    QSqlQuery plan = Sql::exec(db, (postgres ? QStringLiteral("explain (analyze, costs off, timing off) ")
                                             : QStringLiteral("explain query plan ")) +
                                       sql);
    while (plan.next())
        out << "      " << plan.value(postgres ? 0 : 3).toString() << "\n";
}

void measure(const char *engine, QTextStream &out, const QSqlDatabase &db, int size, bool withPlans)
{
    static QHash<QString, QPair<qint64, qint64>> atFirstSize;
    for (const List &list : lists()) {
        const DotazSeznamu dotaz = list.query(Dialect::of(db));
        const auto open = [&](LazyTableModel &model) { model.nastavDotaz(db, dotaz); };
        const auto openCounted = [&](LazyTableModel &model) {
            model.nastavDotaz(db, dotaz);
            model.dopocitej();
        };
        const qint64 first = bestPrepared([](LazyTableModel &) {}, [&](LazyTableModel &model) {
            open(model);
            readScreen(model, 0);
        });
        const qint64 count = bestPrepared(open, [](LazyTableModel &model) { model.dopocitej(); });
        const qint64 endOpened =
            bestPrepared(open, [](LazyTableModel &model) { readScreen(model, model.naKonec() - ScreenRows + 1); });
        const qint64 endCounted =
            bestPrepared(openCounted, [](LazyTableModel &model) { readScreen(model, model.naKonec() - ScreenRows + 1); });
        // The middle row's id, and a full scroll of the counted list.
        LazyTableModel scrolled;
        openCounted(scrolled);
        const int rows = scrolled.rowCount();
        const qint64 middle = scrolled.idRadku(rows / 2);
        qint64 pageMax = 0;
        qint64 pageSum = 0;
        int pages = 0;
        for (int row = LazyTableModel::VelikostStranky; row < rows; row += LazyTableModel::VelikostStranky) {
            QElapsedTimer timer;
            timer.start();
            scrolled.data(scrolled.index(row, 1));
            const qint64 page = timer.nsecsElapsed();
            pageMax = std::max(pageMax, page);
            pageSum += page;
            ++pages;
        }
        const auto onMiddle = [middle](LazyTableModel &model) {
            const int row = model.radekId(middle);
            if (model.idRadku(row) != middle)
                qFatal("positioned on another row");
            readScreen(model, row - ScreenRows / 2);
        };
        const qint64 middleOpened = bestPrepared(open, onMiddle);
        const qint64 middleCounted = bestPrepared(openCounted, onMiddle);

        const QString key = QString::fromLatin1(engine) + list.name;
        if (!atFirstSize.contains(key))
            atFirstSize.insert(key, {first, endOpened});
        const auto [firstAt, endAt] = atFirstSize.value(key);
        out << engine << ": " << list.name << ", " << size << " rows of each table, " << rows << " listed\n"
            << QStringLiteral("  first screen %1 ms (x%2 of the first size)\n").arg(ms(first), 0, 'f', 2).arg(ratio(first, firstAt))
            << QStringLiteral("  Ctrl+End just opened %1 ms (x%2), counted %3 ms\n")
                   .arg(ms(endOpened), 0, 'f', 2)
                   .arg(ratio(endOpened, endAt))
                   .arg(ms(endCounted), 0, 'f', 2)
            << QStringLiteral("  scroll: %1 pages, each at most %2 ms, on average %3 ms\n")
                   .arg(pages)
                   .arg(ms(pageMax), 0, 'f', 2)
                   .arg(ms(pages > 0 ? pageSum / pages : 0), 0, 'f', 2)
            << QStringLiteral("  middle row: just opened %1 ms, counted %2 ms\n")
                   .arg(ms(middleOpened), 0, 'f', 2)
                   .arg(ms(middleCounted), 0, 'f', 2)
            << QStringLiteral("  the count (on its own thread in the window) %1 ms\n").arg(ms(count), 0, 'f', 2);
        if (withPlans) {
            out << "    plan of the first page:\n";
            explain(out, db, pageSql(dotaz, QString()));
            out << "    plan of the page after the middle row:\n";
            explain(out, db, pageAfterSql(db, dotaz, rows / 2));
            out << "    plan of a page near the end:\n";
            explain(out, db, pageAfterSql(db, dotaz, rows - 15 * LazyTableModel::VelikostStranky));
        }
        out.flush();
    }
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fillNumbered(db, 1, 1001, QStringLiteral("zakazky (zakazka, nazev)"),
                 QStringLiteral("i, 'Zakázka ' || cast(i as text)"));
    const QStringList args = QCoreApplication::arguments();
    int filled = 0;
    for (const int size : benchSizes(args)) {
        fillRows(db, filled, size);
        filled = size;
        measure(engine, out, db, size, args.contains(QStringLiteral("--explain")));
    }
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
