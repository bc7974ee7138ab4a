// The list windows' models at 10,000, 100,000 and 1,000,000 rows (or the
// sizes of "--sizes"): the price list (also by name and by supplier; and
// of one manufacturer of fifty and of one small manufacturer, in each of
// the three orders), the
// delivery-note register (also by order), the movements, the stock overview
// (also by name, warehouse, stock account, stock account and name, and last
// movement), the orders by name and by partner name, the partners by name,
// short name and town, the register of issued documents (by number, order,
// partner and description), the register of sawmill sheets (every sheet, the
// handling and the cutting ones) and the sawn-timber and log movements (each
// in its twelve orders), each timed for its first screen, a full scroll page
// after page (twice: a page slow in one scroll only was held up by the
// machine), Ctrl+End (in a list just opened and in a counted one),
// positioning on the middle row (the same two ways), the scroll bar's
// handle let go on the middle row of a counted list (how long the window's
// thread is held, and how long until the page shows) and the count that
// runs after the first paint; each figure the best of the runs,
// with the first screen and Ctrl+End as ratios to the smallest size, kept in
// a database of its own and timed again by turns with each larger size. With
// "--explain" it prints the engine's plan of the first page and of the pages
// after the middle row's key and after a key near the end; "--lists
// movements,price" measures only the lists so named. On SQLite, and on
// PostgreSQL when VELOR_TEST_PG names a server. Not run by the tests: at a
// million rows it takes minutes.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "core/SqlLiteraly.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/pattern/LazyTableModel.h"
#include "invoicing/FAK/DeliveryNoteListQuery.h"
#include "masterdata/CEN/SeznamCeniku.h"
#include "masterdata/logic/PartnerSortOrder.h"
#include "orders/ZAK/OrderListQuery.h"
#include "reports/logic/ProtocolListQuery.h"
#include "sawmill/POM/LogMovementQuery.h"
#include "sawmill/POP/SawnMovementQuery.h"
#include "sawmill/STK/SheetRegisterQuery.h"
#include "tests/support/TestDatabase.h"
#include "warehouse/POH/MovementListQuery.h"
#include "warehouse/STA/StockOverviewQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <numeric>

namespace
{

// Runs of a measure that counts the list first (seconds at a million rows),
// and of one that only opens it: more of those keep the ratios steady on a
// busy machine.
constexpr int Repeats = 5;
constexpr int OpenedRepeats = 40;
constexpr int ScreenRows = 30;

struct List {
    QString name;
    std::function<DotazSeznamu(const Dialect &)> query;
};

// A list whose window builds its columns itself: the table, the condition
// and the order as the window has them, with the fields named as columns.
DotazSeznamu listWithFields(const QString &table, const QStringList &fields, const SqlPodminka &condition,
                            const QStringList &order)
{
    DotazSeznamu dotaz;
    dotaz.tabulka = table;
    for (const QString &field : fields)
        dotaz.sloupce.push_back({field, field, {}, {}, {}});
    dotaz.podminka = condition;
    dotaz.razeni = order;
    return dotaz;
}

// The order list in that order.
std::function<DotazSeznamu(const Dialect &)> ordersIn(OrderSort sort)
{
    return [sort](const Dialect &dialect) {
        return listWithFields(
            orderListTable(sort),
            {QStringLiteral("zakazka"), QStringLiteral("nazev"), QStringLiteral("nazev_partner")},
            orderListCondition(OrderListFilter(), dialect), orderSortColumns(sort, dialect));
    };
}

// The register of issued documents of every type in that order.
std::function<DotazSeznamu(const Dialect &)> protocolsIn(ProtocolSort sort)
{
    return [sort](const Dialect &dialect) {
        return listWithFields(protocolListTable(),
                              {QStringLiteral("porcis"), QStringLiteral("popisdok"),
                               QStringLiteral("nzakazka"), QStringLiteral("npartner")},
                              protocolListCondition(ProtocolFilter(), dialect),
                              protocolSortColumns(sort, dialect));
    };
}

// The partner list in that order.
std::function<DotazSeznamu(const Dialect &)> partnersIn(PartnerSortOrder order)
{
    return [order](const Dialect &dialect) {
        return listWithFields(QStringLiteral("partneri"),
                              {QStringLiteral("ico"), QStringLiteral("zkratka"), QStringLiteral("nazev1"),
                               QStringLiteral("mesto")},
                              {}, sortColumns(order, dialect));
    };
}

// The stock overview in that order, as its window asks for it.
std::function<DotazSeznamu(const Dialect &)> stockOverviewIn(StockSortOrder order)
{
    return [order](const Dialect &dialect) {
        StockOverviewFilter filter;
        filter.order = order;
        return stockOverviewQuery(filter, dialect, QStringLiteral("Kč"));
    };
}

// The sawn-timber movements of store 5001 in that order and filter.
std::function<DotazSeznamu(const Dialect &)> sawnTimberIn(SawnMovementSort sort,
                                                          SawnMovementFilter chosen = SawnMovementFilter::Vse)
{
    return [sort, chosen](const Dialect &dialect) {
        SawnMovementListFilter filter;
        filter.sklad = 5001;
        filter.filter = chosen;
        return sawnMovementListQuery(filter, sort, dialect, QStringLiteral("Kč"));
    };
}

// The log movements in that order and filter: of every store, or of store
// 4001 where the filter is of the current store.
std::function<DotazSeznamu(const Dialect &)> logsIn(LogMovementSort sort,
                                                    LogMovementFilter chosen = LogMovementFilter::Vses)
{
    return [sort, chosen](const Dialect &dialect) {
        LogMovementListFilter filter;
        filter.sklad = 4001;
        filter.filter = chosen;
        return logMovementListQuery(filter, sort, dialect, QStringLiteral("Kč"));
    };
}

// The price list of manufacturer V7 (one item in fifty) and of the small
// manufacturer VZ (one in 5,000), each in the three orders.
void addManufacturerPriceLists(QList<List> &all)
{
    const std::pair<QString, QString> manufacturers[] = {
        {QStringLiteral("one manufacturer"), QStringLiteral("V7")},
        {QStringLiteral("a small manufacturer"), QStringLiteral("VZ")}};
    const std::pair<QString, QString> orders[] = {{QString(), KlicCeniku::Oznaceni},
                                                  {QStringLiteral(" by name"), KlicCeniku::Nazev},
                                                  {QStringLiteral(" by supplier"), KlicCeniku::Dodavatel}};
    for (const auto &[who, manufacturer] : manufacturers)
        for (const auto &[how, order] : orders)
            all.push_back(
                {QStringLiteral("price list of ") + who + how, [manufacturer, order](const Dialect &dialect) {
                     FiltrCeniku filter;
                     filter.trideni = order;
                     filter.vyrobce = manufacturer;
                     return dotazCeniku(filter, dialect);
                 }});
}

// Both sawmill movement lists in each of their orders, as their windows
// open; the issue slips, filtered by equality, in the list's own order and
// in two others; the side boards in their list's own order, and the centre
// boards by dimensions (the thinnest of the bench's bundles are side boards)
// and by side and centre.
void addSawmillMovements(QList<List> &all)
{
    all.push_back({QStringLiteral("sawn timber of the side by dat_poh"),
                   sawnTimberIn(SawnMovementSort::DatPoh, SawnMovementFilter::Bok)});
    for (const SawnMovementSort sort : {SawnMovementSort::Rozmery, SawnMovementSort::Bos})
        all.push_back({QStringLiteral("sawn timber of the centre by ") + sawnMovementSortText(sort).key,
                       sawnTimberIn(sort, SawnMovementFilter::Stred)});
    for (const LogMovementSort sort :
         {LogMovementSort::DatPoh, LogMovementSort::Druhkul, LogMovementSort::Cvyr})
        all.push_back({QStringLiteral("logs of issue slips by ") + logMovementSortText(sort).key,
                       logsIn(sort, LogMovementFilter::Vydejky)});
    for (const SawnMovementSortText &sort : sawnMovementSorts())
        all.push_back({QStringLiteral("sawn timber by ") + sort.key, sawnTimberIn(sort.value)});
    for (const LogMovementSortText &sort : logMovementSorts())
        all.push_back({QStringLiteral("logs by ") + sort.key, logsIn(sort.value)});
}

const QList<List> &lists()
{
    static const QList<List> all = [] {
        QList<List> own = {
            {QStringLiteral("price list"),
             [](const Dialect &dialect) { return dotazCeniku(FiltrCeniku(), dialect); }},
            {QStringLiteral("delivery-note register"),
             [](const Dialect &) { return deliveryNoteListQuery(DeliveryNoteFilter()); }},
            {QStringLiteral("register by order"),
             [](const Dialect &) {
                 DeliveryNoteFilter filter;
                 filter.sort = DeliveryNoteSort::Order;
                 return deliveryNoteListQuery(filter);
             }},
            {QStringLiteral("movements"),
             [](const Dialect &) {
                 MovementListFilter filter;
                 filter.sklad = 1001;
                 return movementListQuery(filter, QStringLiteral("Kč"));
             }},
            {QStringLiteral("stock overview"), stockOverviewIn(StockSortOrder::Code)},
            {QStringLiteral("price list by name"),
             [](const Dialect &dialect) {
                 FiltrCeniku filter;
                 filter.trideni = KlicCeniku::Nazev;
                 return dotazCeniku(filter, dialect);
             }},
            {QStringLiteral("price list by supplier"),
             [](const Dialect &dialect) {
                 FiltrCeniku filter;
                 filter.trideni = KlicCeniku::Dodavatel;
                 return dotazCeniku(filter, dialect);
             }},
            {QStringLiteral("stock overview by name"), stockOverviewIn(StockSortOrder::Name)},
            {QStringLiteral("stock overview by warehouse"), stockOverviewIn(StockSortOrder::Warehouse)},
            {QStringLiteral("stock overview by account"), stockOverviewIn(StockSortOrder::AccountCode)},
            {QStringLiteral("stock overview by account and name"),
             stockOverviewIn(StockSortOrder::AccountName)},
            {QStringLiteral("stock overview by last movement"),
             stockOverviewIn(StockSortOrder::LastMovement)},
            {QStringLiteral("orders by name"), ordersIn(OrderSort::Name)},
            {QStringLiteral("orders by partner name"), ordersIn(OrderSort::PartnerName)},
            {QStringLiteral("partners by name"), partnersIn(PartnerSortOrder::Nazev1)},
            {QStringLiteral("partners by short name"), partnersIn(PartnerSortOrder::Zkratka)},
            {QStringLiteral("partners by town"), partnersIn(PartnerSortOrder::Mesto)},
            {QStringLiteral("protocols by number"), protocolsIn(ProtocolSort::Number)},
            {QStringLiteral("protocols by order"), protocolsIn(ProtocolSort::Order)},
            {QStringLiteral("protocols by partner"), protocolsIn(ProtocolSort::Partner)},
            {QStringLiteral("protocols by description"), protocolsIn(ProtocolSort::Description)},
            {QStringLiteral("sheet register"),
             [](const Dialect &) {
                 return sheetRegisterQuery(SheetRegisterFilter::Vse, QStringLiteral("Kč"));
             }},
            {QStringLiteral("sheet register of handling sheets"),
             [](const Dialect &) {
                 return sheetRegisterQuery(SheetRegisterFilter::Man, QStringLiteral("Kč"));
             }},
            {QStringLiteral("sheet register of cutting sheets"), [](const Dialect &) {
                 return sheetRegisterQuery(SheetRegisterFilter::Por, QStringLiteral("Kč"));
             }}};
        addManufacturerPriceLists(own);
        addSawmillMovements(own);
        return own;
    }();
    return all;
}

// The rows numbered from to to - 1 of every table: an item with its stock
// cards (each last moved on one of 365 days), a delivery note (every other
// one of one of 1,000 orders, the rest of none: one group of half the
// notes), a movement in warehouse 1001 (the receipts, every other one,
// without a delivery note: one group of half the movements at the start of
// their list), a partner (named in another order than its number's, every
// other name in small letters; short names of 5,000 and towns of 200), an
// order after the 1,000 the notes are of (named in another order than its
// number's), a protocol (of two types, by turns, each
// numbered on; of one of the 1,000 orders and one of 100 partners), a
// sawmill sheet (every tenth a handling sheet, the rest cutting sheets), a
// sawn-timber movement (three of a bundle: its receipt without a delivery
// note and two issues; three of four in store 5001; wood, quality, side,
// dimensions and product by bundle, each of a few values) and a log
// movement (by turns on a handling sheet, a cutting sheet or neither, every
// sixth on a delivery note; three of four in store 4001); the cards and the
// movements each moved on one of 365 days.
void fillRows(const QSqlDatabase &db, int from, int to)
{
    Transakce transakce(db);
    fillItemsWithStock(db, from, to);
    fillNumbered(
        db, from, to,
        QStringLiteral("faktury (stredisko, druh, dodlist, zakazka, cisfa, ico, orgj, prijemce, obdobi, "
                       "kc_celkem)"),
        QStringLiteral("1000, 'F', i + 1, case when i % 2 = 0 then 0 else i % 1000 + 1 end, i + 1, 12345, 0, "
                       "'Odběratel ' || cast(i % 777 as text), 202601 + i % 12, i % 5000"));
    fillNumbered(
        db, from, to,
        QStringLiteral("pohyby (doklad, poradi, druh, polozka, stredisko, dodlist, obdobi, pohyb, cvyr, "
                       "ucet_zasob, mnoz, kc_prodej)"),
        QStringLiteral("i / 5 + 1, i % 5 + 1, case when i % 2 = 0 then 'P' else 'V' end, 'S', 1001, "
                       "case when i % 2 = 0 then 0 else ") +
            scrambledSql(QStringLiteral("i")) + QStringLiteral(" % 200000 end, 202612, 10, ") +
            benchItemCodeSql(QStringLiteral("i")) + QStringLiteral(", 131, 1, 10"));
    fillNumbered(
        db, from, to, QStringLiteral("partneri (ico, orgj, zkratka, nazev1, mesto)"),
        QStringLiteral("10000 + i, 0, 'F' || cast(") + scrambledSql(QStringLiteral("i")) +
            QStringLiteral(" % 5000 as text), case when i % 2 = 0 then 'firma ' else 'Firma ' end || cast(") +
            scrambledSql(QStringLiteral("i")) +
            QStringLiteral(" as text), 'Město ' || cast(i % 200 as text)"));
    fillNumbered(db, from, to, QStringLiteral("zakazky (zakazka, nazev, ico, orgj)"),
                 QStringLiteral("1001 + i, 'Zakázka č. ' || cast(") + scrambledSql(QStringLiteral("i")) +
                     QStringLiteral(" as text), 10000 + i % 100, 0"));
    fillNumbered(
        db, from, to, QStringLiteral("protoktiskdok (typprotokolu, porcis, popisdok, zakazka, ico, orgj)"),
        QStringLiteral("case when i % 2 = 0 then '01' else '02' end, i / 2 + 1, 'Protokol ' || cast(") +
            scrambledSql(QStringLiteral("i")) +
            QStringLiteral(" as text), i % 1000 + 1, 10000 + i % 100, 0"));
    fillNumbered(db, from, to, QStringLiteral("porezlist (porlist, manlist, stredisko, obdobi)"),
                 QStringLiteral("case when i % 10 = 0 then 0 else i + 1 end, "
                                "case when i % 10 = 0 then i / 10 + 1 else 0 end, 3000, 202612"));
    fillNumbered(
        db, from, to,
        QStringLiteral("rpohyby (stredisko, druh, balik, ucet_zasob, pohyb, doklad, drevina, jakost, bos, "
                       "rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, obdobi, dodlist)"),
        QStringLiteral(
            "case when i % 4 = 3 then 5002 else 5001 end, case when i % 3 = 0 then 'P' else 'V' end, "
            "i / 3 + 1, 131 + i / 3 % 2, case when i % 3 = 0 then 1 else 50 + i % 3 end, i / 20 + 1, "
            "i / 3 % 5 + 1, i / 3 % 4 + 1, case when i / 3 % 2 = 0 then 'B' else 'S' end, "
            "20 + i / 3 % 6 * 5, 100 + i / 3 % 7 * 10, 3 + i / 3 % 3, 10, 0.5, "
            "'R' || cast(i / 3 % 20 as text), 202601 + i / 1000 % 12, "
            "case when i % 3 = 0 then 0 else ") +
            scrambledSql(QStringLiteral("i")) + QStringLiteral(" % 200000 + 1 end"));
    fillNumbered(
        db, from, to,
        QStringLiteral("porezpol (porlist, manlist, dodlist, doklad, stredisko, obdobi, pohyb, cvyr, "
                       "drevina, jakost, druhkul, prumer, delka, kusy, kubiky, ucet_zasob)"),
        QStringLiteral("case when i % 3 = 1 then i / 30 + 1 else 0 end, "
                       "case when i % 3 = 0 then i / 30 + 1 else 0 end, "
                       "case when i % 6 = 2 then i / 60 + 1 else 0 end, i / 20 + 1, "
                       "case when i % 4 = 3 then 4002 else 4001 end, 202601 + i / 1000 % 12, "
                       "case when i % 3 = 0 then 1 else 50 + i % 3 end, 'K' || cast(i % 30 as text), "
                       "i % 5 + 1, i % 4 + 1, i % 3 + 1, 20 + i % 40, 4 + i % 3, 1, 0.5, 151"));
    // The cards' and the movements' days: one of 365.
    for (const char *table : {"sklad", "rpohyby", "porezpol"})
        Sql::exec(db,
                  QStringLiteral("update %1 set dat_poh = ").arg(QLatin1String(table)) +
                      (Dialect::of(db).isPostgres()
                           ? QStringLiteral("timestamp '2026-01-01' + (id % 365) * interval '1 day'")
                           : QStringLiteral("strftime('%Y-%m-%d 00:00:00.000', '2026-01-01', '+' || (id % "
                                            "365) || ' days')")) +
                      QStringLiteral(" where dat_poh is null"));
    transakce.commit();
    // PostgreSQL's autovacuum analyses the tables in use and, in time,
    // vacuums the rows the fill updated (done here at once, so that it does
    // not run in the middle of a scroll); the program never analyses an
    // SQLite file, whose planner then works without statistics.
    if (Dialect::of(db).isPostgres())
        Sql::exec(db, QStringLiteral("vacuum (analyze)"));
}

// The lists named (in part) by "--lists movements,price", or empty for all.
QStringList pickedLists(const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--lists"));
    if (at < 0 || at + 1 >= args.size())
        return {};
    return args.at(at + 1).split(u',', Qt::SkipEmptyParts);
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

// Work on a model of the list in one database, after its preparation.
using ListWork = std::function<void(LazyTableModel &, const QSqlDatabase &)>;

qint64 timedOnce(const ListWork &prepare, const ListWork &work, const QSqlDatabase &db)
{
    LazyTableModel model;
    prepare(model, db);
    QElapsedTimer timer;
    timer.start();
    work(model, db);
    return timer.nsecsElapsed();
}

// The scroll bar's handle let go on that row of the model's list: how long
// the window's thread was held, and how long until the row's screen showed.
struct LetGo {
    qint64 held;
    qint64 shown;
};

LetGo letGo(LazyTableModel &model, int row)
{
    model.odlozCteni();
    QElapsedTimer timer;
    timer.start();
    bool shown = false;
    QEventLoop loop;
    model.pustCteni(row, [&] {
        shown = true;
        loop.quit();
    });
    const qint64 held = timer.nsecsElapsed();
    if (!shown)
        loop.exec();
    readScreen(model, row);
    return {held, timer.nsecsElapsed()};
}

// The shortest of the runs of the work, each run after its own preparation.
qint64 bestPrepared(int repeats, const ListWork &prepare, const ListWork &work, const QSqlDatabase &db)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < repeats; ++i)
        best = std::min(best, timedOnce(prepare, work, db));
    return best;
}

// The shortest runs of the work in db and in beside, when given (else 0),
// in rounds of Repeats runs by turns: both figures come from the same
// minutes of the machine, each from runs that follow their own (a run after
// one in the other database finds the processor's caches holding that one).
std::pair<qint64, qint64> bestByTurns(int repeats, const ListWork &prepare, const ListWork &work,
                                      const QSqlDatabase &db, const QSqlDatabase *beside)
{
    if (!beside)
        return {bestPrepared(repeats, prepare, work, db), 0};
    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestBeside = best;
    for (int round = 0; round < repeats / Repeats; ++round) {
        best = std::min(best, bestPrepared(Repeats, prepare, work, db));
        bestBeside = std::min(bestBeside, bestPrepared(Repeats, prepare, work, *beside));
    }
    return {best, bestBeside};
}

// A statement with its bound values, as the model runs it.
struct Statement {
    QString sql;
    QVariantList values;
};

// Values written into the text of a plan's statement on PostgreSQL, whose
// EXPLAIN cannot be prepared. They are the bench's own rows, never typed text.
QString literal(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QString)
        return SQLRetezec(value.toString());
    if (value.typeId() == QMetaType::QDateTime)
        return QStringLiteral("timestamp ") + SQLRetezec(value.toDateTime().toString(Qt::ISODateWithMs));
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

// The model's statement of a page: its fields, the further condition and
// the list's (the bench's tables bind no values), the order with the id
// last, a bound limit.
Statement pageStatement(const DotazSeznamu &dotaz, const Statement &further)
{
    QStringList fields{QStringLiteral("id")};
    for (const SloupecSeznamu &column : dotaz.sloupce)
        if (!column.vypocet)
            fields << column.pole;
    fields << dotaz.dalsiPole << dotaz.razeni;
    QStringList conditions;
    if (!further.sql.isEmpty())
        conditions << QStringLiteral("(") + further.sql + u')';
    if (!dotaz.podminka.text.isEmpty())
        conditions << QStringLiteral("(") + dotaz.podminka.text + u')';
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    const QStringList order = QStringList(dotaz.razeni) << QStringLiteral("id");
    return {QStringLiteral("select ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                dotaz.tabulka + where + QStringLiteral(" order by ") + order.join(QStringLiteral(", ")) +
                QStringLiteral(" limit ?"),
            further.values + dotaz.podminka.hodnoty << LazyTableModel::VelikostStranky};
}

// The page after the key of the row at that offset, as the model reads it
// first: the rest of the key's group, the key after the first order column
// bounded as one comparison of rows where it has a value in each column
// (the bench's lists hold no null there), its columns of the list's own
// table also on their own where it goes on into a joined table; else
// bounded on the next column and filtered column by column; every value
// but the group's hidden from PostgreSQL's planner.
Statement pageAfterStatement(const QSqlDatabase &db, const DotazSeznamu &dotaz, int offset)
{
    const QStringList key = QStringList(dotaz.razeni) << QStringLiteral("id");
    QSqlQuery row = Sql::exec(db,
                              QStringLiteral("select ") + key.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                                  dotaz.tabulka +
                                  (dotaz.podminka.text.isEmpty() ? QString()
                                                                 : QStringLiteral(" where ") + dotaz.podminka.text) +
                                  QStringLiteral(" order by ") + key.join(QStringLiteral(", ")) +
                                  QStringLiteral(" limit 1 offset ") + QString::number(offset),
                              dotaz.podminka.hodnoty);
    if (!row.next())
        return pageStatement(dotaz, {});
    Statement further;
    const Dialect dialect = Dialect::of(db);
    const auto bound = [&](int k) {
        further.values << row.value(k);
        return dialect.unplannedValue(row.record().field(k));
    };
    const auto equal = [&](int k) {
        return row.value(k).isNull() ? key.at(k) + QStringLiteral(" is null")
                                     : key.at(k) + QStringLiteral(" = ") + bound(k);
    };
    // The group's value in view of the planner, as the model has it.
    further.sql =
        row.value(0).isNull() ? key.at(0) + QStringLiteral(" is null") : key.at(0) + QStringLiteral(" = ?");
    if (!row.value(0).isNull())
        further.values << row.value(0);
    bool nullInKey = false;
    for (int k = 1; k < key.size(); ++k)
        nullInKey = nullInKey || row.value(k).isNull();
    if (!nullInKey) {
        // The key's columns of the list's own table (that of the id) bounded
        // on their own too where the key goes on into a joined table.
        const QString ownTable = row.record().field(key.size() - 1).tableName();
        int own = 1;
        while (own < key.size() && !ownTable.isEmpty() && row.record().field(own).tableName() == ownTable)
            ++own;
        const auto rowBound = [&](int to, const QString &comparison) {
            QStringList bounds;
            for (int k = 1; k < to; ++k)
                bounds << bound(k);
            return QStringLiteral(" and ") +
                   LazyTableModel::porovnaniRadku(key.mid(1, to - 1), bounds, comparison);
        };
        if (own > 1 && own < key.size())
            further.sql += rowBound(own, QStringLiteral(">="));
        further.sql += rowBound(static_cast<int>(key.size()), QStringLiteral(">"));
        return pageStatement(dotaz, further);
    }
    if (!row.value(1).isNull())
        further.sql += QStringLiteral(" and ") + key.at(1) + QStringLiteral(" >= ") + bound(1);
    further.sql += QStringLiteral(" and (");
    QStringList after;
    for (int k = 1; k < key.size(); ++k) {
        QStringList parts;
        for (int j = 1; j < k; ++j)
            parts << equal(j);
        if (row.value(k).isNull()) {
            parts << key.at(k) + QStringLiteral(" is not null");
        } else {
            parts << key.at(k) + QStringLiteral(" > ") + bound(k);
        }
        after << QStringLiteral("(") + parts.join(QStringLiteral(" and ")) + u')';
    }
    further.sql += after.join(QStringLiteral(" or ")) + u')';
    return pageStatement(dotaz, further);
}

// The time of each page of a full scroll, page after page as the grid asks
// for them.
struct Scroll {
    std::vector<qint64> times;

    int pages() const { return static_cast<int>(times.size()); }
    qint64 page(int number) const { return number >= 0 && number < pages() ? times.at(number) : 0; }
    int slowest() const
    {
        return static_cast<int>(std::max_element(times.begin(), times.end()) - times.begin());
    }
    qint64 average() const
    {
        return times.empty() ? 0 : std::accumulate(times.begin(), times.end(), qint64(0)) / pages();
    }
    // The time that the share of the pages stays under.
    qint64 quantile(double share) const
    {
        if (times.empty())
            return 0;
        std::vector<qint64> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size()))));
    }
    int over(qint64 nanoseconds) const
    {
        return static_cast<int>(std::count_if(times.begin(), times.end(), [&](qint64 t) { return t > nanoseconds; }));
    }
};

Scroll scrollThrough(const LazyTableModel &model)
{
    Scroll scroll;
    for (int row = LazyTableModel::VelikostStranky; row < model.rowCount(); row += LazyTableModel::VelikostStranky) {
        QElapsedTimer timer;
        timer.start();
        model.data(model.index(row, 1));
        scroll.times.push_back(timer.nsecsElapsed());
        // A page the model could not read shows empty (its error waits for
        // an event loop the bench does not run).
        if (model.idRadku(row) == 0)
            qFatal("a page of the scroll could not be read");
    }
    return scroll;
}

// The engine's plan of the statement: with its values bound on SQLite, as
// the model runs it; written into the text on PostgreSQL.
void explain(QTextStream &out, const QSqlDatabase &db, const Statement &statement)
{
    const bool postgres = Dialect::of(db).isPostgres();
    QSqlQuery plan = postgres ? Sql::exec(db, QStringLiteral("explain (analyze, costs off, timing off) ") +
                                                  withValues(statement.sql, statement.values))
                              : Sql::exec(db, QStringLiteral("explain query plan ") + statement.sql, statement.values);
    while (plan.next())
        out << "      " << plan.value(postgres ? 0 : 3).toString() << "\n";
}

// Measures every list picked in db at that size; beside, when given, holds
// the same lists at the first size, timed by turns with db for the ratios.
void measure(const char *engine, QTextStream &out, const QSqlDatabase &db, int size, bool withPlans,
             const QSqlDatabase *beside)
{
    const QStringList picked = pickedLists(QCoreApplication::arguments());
    for (const List &list : lists()) {
        if (!picked.isEmpty() &&
            std::none_of(picked.begin(), picked.end(), [&](const QString &name) { return list.name.contains(name); }))
            continue;
        const DotazSeznamu dotaz = list.query(Dialect::of(db));
        const ListWork nothing = [](LazyTableModel &, const QSqlDatabase &) {};
        const ListWork open = [&](LazyTableModel &model, const QSqlDatabase &on) {
            model.nastavDotaz(on, dotaz);
        };
        const ListWork openCounted = [&](LazyTableModel &model, const QSqlDatabase &on) {
            model.nastavDotaz(on, dotaz);
            model.dopocitej();
        };
        const ListWork firstScreen = [&](LazyTableModel &model, const QSqlDatabase &on) {
            open(model, on);
            readScreen(model, 0);
        };
        const ListWork onEnd = [](LazyTableModel &model, const QSqlDatabase &) {
            readScreen(model, model.naKonec() - ScreenRows + 1);
        };
        // The first screen and Ctrl+End of a list just opened, here and, by
        // turns, at the first size.
        const auto [first, firstAt] = bestByTurns(OpenedRepeats, nothing, firstScreen, db, beside);
        const auto [endOpened, endAt] = bestByTurns(OpenedRepeats, open, onEnd, db, beside);
        const qint64 count = bestPrepared(
            Repeats, open, [](LazyTableModel &model, const QSqlDatabase &) { model.dopocitej(); }, db);
        const qint64 endCounted = bestPrepared(Repeats, openCounted, onEnd, db);
        // The middle row's id, and two full scrolls of the counted list: a
        // page slow in one scroll only was held up by the machine, not by
        // its query.
        LazyTableModel scrolled;
        openCounted(scrolled, db);
        const int rows = scrolled.rowCount();
        const qint64 middle = scrolled.idRadku(rows / 2);
        const Scroll scroll = scrollThrough(scrolled);
        LazyTableModel scrolledAgain;
        openCounted(scrolledAgain, db);
        const Scroll again = scrollThrough(scrolledAgain);
        const ListWork onMiddle = [middle](LazyTableModel &model, const QSqlDatabase &) {
            const int row = model.radekId(middle);
            if (model.idRadku(row) != middle)
                qFatal("positioned on another row");
            readScreen(model, row - ScreenRows / 2);
        };
        const qint64 middleOpened = bestPrepared(OpenedRepeats, open, onMiddle, db);
        const qint64 middleCounted = bestPrepared(Repeats, openCounted, onMiddle, db);
        LetGo dragged{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
        for (int i = 0; i < Repeats; ++i) {
            LazyTableModel model;
            openCounted(model, db);
            const LetGo run = letGo(model, rows / 2);
            dragged = {std::min(dragged.held, run.held), std::min(dragged.shown, run.shown)};
        }

        const auto atFirstSize = [&](qint64 measured, qint64 there) {
            return beside ? QStringLiteral(" (x%1 of the first size, %2 ms there by turns)")
                                .arg(ratio(measured, there))
                                .arg(ms(there), 0, 'f', 2)
                          : QString();
        };
        out << engine << ": " << list.name << ", " << size << " rows of each table, " << rows << " listed\n"
            << QStringLiteral("  first screen %1 ms%2\n")
                   .arg(ms(first), 0, 'f', 2)
                   .arg(atFirstSize(first, firstAt))
            << QStringLiteral("  Ctrl+End just opened %1 ms%2, counted %3 ms\n")
                   .arg(ms(endOpened), 0, 'f', 2)
                   .arg(atFirstSize(endOpened, endAt))
                   .arg(ms(endCounted), 0, 'f', 2)
            << QStringLiteral(
                   "  scroll: %1 pages, each at most %2 ms (page %3; %4 ms in the second scroll), on "
                   "average %5 ms, 99.9% of them under %6 ms, %7 over 16 ms\n")
                   .arg(scroll.pages())
                   .arg(ms(scroll.page(scroll.slowest())), 0, 'f', 2)
                   .arg(scroll.slowest())
                   .arg(ms(again.page(scroll.slowest())), 0, 'f', 2)
                   .arg(ms(scroll.average()), 0, 'f', 2)
                   .arg(ms(scroll.quantile(0.999)), 0, 'f', 2)
                   .arg(scroll.over(16'000'000))
            << QStringLiteral(
                   "  second scroll: each at most %1 ms (page %2; %3 ms in the first), 99.9% under %4 "
                   "ms, %5 over 16 ms\n")
                   .arg(ms(again.page(again.slowest())), 0, 'f', 2)
                   .arg(again.slowest())
                   .arg(ms(scroll.page(again.slowest())), 0, 'f', 2)
                   .arg(ms(again.quantile(0.999)), 0, 'f', 2)
                   .arg(again.over(16'000'000))
            << QStringLiteral("  middle row: just opened %1 ms, counted %2 ms\n")
                   .arg(ms(middleOpened), 0, 'f', 2)
                   .arg(ms(middleCounted), 0, 'f', 2)
            << QStringLiteral("  scroll bar let go on the middle row: window held %1 ms, shown after %2 ms\n")
                   .arg(ms(dragged.held), 0, 'f', 2)
                   .arg(ms(dragged.shown), 0, 'f', 2)
            << QStringLiteral("  the count (on its own thread in the window) %1 ms\n")
                   .arg(ms(count), 0, 'f', 2);
        if (withPlans) {
            out << "    plan of the first page:\n";
            const Statement firstPage = pageStatement(dotaz, {});
            explain(out, db, firstPage);
            out << "    plan of the page after the middle row:\n";
            explain(out, db, pageAfterStatement(db, dotaz, rows / 2));
            out << "    plan of a page near the end:\n";
            explain(out, db,
                    pageAfterStatement(db, dotaz, std::max(0, rows - 15 * LazyTableModel::VelikostStranky)));
            // The first page has no row before it: its plan is the first one's.
            out << "    plan of the slowest page of the first scroll:\n";
            const int slowest = scroll.slowest();
            explain(out, db,
                    slowest == 0
                        ? firstPage
                        : pageAfterStatement(db, dotaz, slowest * LazyTableModel::VelikostStranky - 1));
        }
        out.flush();
    }
}

// A new database of the engine, made as the program makes one (its movement
// kinds and code lists), the data module connected to it; with the orders
// the notes are of, the stock accounts the cards and movements are on, and
// the sawmill's products with their calculations. The lists join these
// tables, and an engine plans a join to a table it knows to be empty
// otherwise than one to a table of a few dozen rows.
QSqlDatabase newDatabase(TestDatabase &database)
{
    database.createSeededAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fillNumbered(db, 1, 1001, QStringLiteral("zakazky (zakazka, nazev)"),
                 QStringLiteral("i, 'Zakázka ' || cast(i as text)"));
    fillNumbered(db, 0, 4, QStringLiteral("cis04 (kod, obsah)"),
                 QStringLiteral("case i when 0 then 112 when 1 then 131 when 2 then 132 else 151 end, "
                                "'Účet zásob ' || cast(i as text)"));
    fillNumbered(db, 1, 6, QStringLiteral("kalkulace (stredisko, kalkulace, nazev)"),
                 QStringLiteral("3000, '0000000' || cast(i as text), 'Pořez ' || cast(i as text)"));
    fillNumbered(
        db, 0, 50, QStringLiteral("cenik (cvyr, nvyr, skupina, druh, mj, dph, kalk)"),
        QStringLiteral("case when i < 20 then 'R' || cast(i as text) else 'K' || cast(i - 20 as text) end, "
                       "case when i < 20 then 'Řezivo ' else 'Kulatina ' end || cast(i as text), "
                       "'V', 'V', 'm3', 21, '0000000' || cast(i % 5 + 1 as text)"));
    return db;
}

const QString FirstSizeConnection = QStringLiteral("bench_first_size");

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    const QStringList args = QCoreApplication::arguments();
    const QList<int> sizes = benchSizes(args);
    const bool withPlans = args.contains(QStringLiteral("--explain"));
    // The first size in a database of its own, kept open beside the one
    // filled up to the larger sizes: a ratio to the first size then divides
    // times taken by turns in the same minutes, not times taken minutes apart
    // on a machine that got faster or slower meanwhile.
    TestDatabase firstSize;
    {
        const QSqlDatabase db = newDatabase(firstSize);
        fillRows(db, 0, sizes.first());
        measure(engine, out, db, sizes.first(), withPlans, nullptr);
    }
    {
        const QSqlDatabase beside = openDatabase(firstSize.settings(), FirstSizeConnection);
        TestDatabase database;
        const QSqlDatabase db = newDatabase(database);
        int filled = 0;
        for (const int size : sizes.mid(1)) {
            fillRows(db, filled, size);
            filled = size;
            measure(engine, out, db, size, withPlans, &beside);
        }
    }
    closeDatabase(FirstSizeConnection);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
