/*
 * Builds one database with the starting rows and checks it from three sides: the description in
 * Schema against its own rules, the tables the engine really has against that description, and the
 * starting rows against what the program relies on. initTestCase() creates it once with a fixed
 * administrator and moment, and the tests read it over the connection of TQZ_F_DATA.
 * duplicateKey() writes into it and has to delete its rows again, because other tests count rows
 * exactly. A creation that fails is tried on a second database with its own connection.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/NovaDatabaze.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// The schema description as both engines build it, its unique indexes, and
// the rows of a new database.
class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void descriptionIsWellFormed();
    void tableHasTheDescribedColumns_data();
    void tableHasTheDescribedColumns();
    void uniqueIndexesAreThoseOfTheKeys();
    void duplicateKey_data();
    void duplicateKey();
    void versionRowIsTheCurrentStructure();
    void catalogueNamesExistingTables();
    void basicParameterDefaults_data();
    void basicParameterDefaults();
    void singleOwnFirmRow();
    void movementTypesSplitAtFifty();
    void dayOneCodes_data();
    void dayOneCodes();
    void dayOneAdministratorAndSale();
    void movementTypesTheProgramLooksFor();
    void administratorHasEveryRight();
    void administratorHasNoPassword();
    void reportMenuRowsBelongToHeadings();
    void failedCreationLeavesNoTables();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static int count(const QString &sql, const QVariantList &params = {})
    {
        return Sql::value(db(), sql, params).toInt();
    }
    TestDatabase m_database;
    // Kept apart from m_database, so a creation that fails cannot touch the seeded tables.
    TestDatabase m_failed;
};

namespace {
// The quotes, the apostrophe, the space and the accents have to come through each statement that
// stores or looks up the name.
const QString Spravce = QStringLiteral("Šéf's \"admin\"");
// The moment sets expected values below: March 2026 makes the period 202603, and versdate must be
// equal to it.
const QDateTime Ted(QDate(2026, 3, 15), QTime(10, 30));

// A value of a key column that no starting row uses.
QVariant sampleValue(const Schema::Column &column)
{
    switch (column.type) {
    case Schema::Type::Text:
        // Two characters, which must fit the narrowest text key tested by duplicateKey().
        return QStringLiteral("Q9");
    case Schema::Type::Decimal:
    case Schema::Type::Money:
    case Schema::Type::Float:
        // A fraction that binary can hold exactly, so the later "= ?" finds the row again.
        return 97.5;
    default:
        return 97;
    }
}
} // namespace

void TestSchema::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect(Spravce, Ted);
}

// Names are lower case and unique, every table but the basic parameters has
// its identity, indexes and statistics name existing columns (statistics two
// or more, with a reason), and a column's version is one
// of the structure versions up to the current one.
void TestSchema::descriptionIsWellFormed()
{
    // An empty since passes as well. A column added under a version not listed here fails until
    // the version is added.
    const QStringList versions{
        QStringLiteral("1.1.5.1"), QStringLiteral("1.1.6.1"), QStringLiteral("1.1.7.1"),
        QStringLiteral("1.1.7.2"), QStringLiteral("1.1.8.1"), QStringLiteral("1.1.8.2"),
        QStringLiteral("1.1.9.1"), QStringLiteral("1.1.9.2"), QStringLiteral("1.1.9.3"),
        QStringLiteral("1.1.9.4"), QStringLiteral("1.1.9.5"), QStringLiteral("1.1.9.6"),
        QStringLiteral("1.1.9.7"), QStringLiteral("1.1.9.8"), QStringLiteral("1.1.9.9"),
        QStringLiteral("1.2.0.1"), QStringLiteral("1.2.0.2"), QStringLiteral("1.2.0.3"),
        QStringLiteral("1.2.0.4"), QStringLiteral("1.2.0.5"), QStringLiteral("1.2.0.6"),
        QStringLiteral("1.2.0.7"), QStringLiteral("1.2.1.8")};
    QStringList tableNames;
    QStringList indexNames;
    QStringList statisticsNames;
    for (const Schema::Table &t : Schema::tables()) {
        QCOMPARE(t.name, t.name.toLower());
        tableNames << t.name;
        QStringList columnNames;
        for (const Schema::Column &c : t.columns) {
            QCOMPARE(c.name, c.name.toLower());
            columnNames << c.name;
            QVERIFY2(c.since.isEmpty() || versions.contains(c.since), qPrintable(t.name + u'.' + c.name));
            QVERIFY2(c.type != Schema::Type::Text || c.width > 0, qPrintable(t.name + u'.' + c.name));
        }
        // removeDuplicates() returns how many entries it took out, so 0 means that the names are
        // unique.
        QCOMPARE(columnNames.removeDuplicates(), 0);
        const bool keyedById = !t.columns.empty() && t.columns.front().name == QLatin1String("id") &&
                               t.columns.front().type == Schema::Type::Identity;
        // These four tables do not start with an identity column id. The comparison works both
        // ways: a table listed here that gets one fails, as does any other table without one.
        const QStringList keyedOtherwise{QStringLiteral("zaklparam"), QStringLiteral("tiskovesablony"),
                                         QStringLiteral("sklad_nazvy"), QStringLiteral("zakazky_partneri")};
        QCOMPARE(keyedById, !keyedOtherwise.contains(t.name));
        for (const Schema::Index &i : t.indexes) {
            indexNames << i.name;
            // column() yields a null pointer for a name the table does not have, which fails the
            // check with the index and the column in the message.
            for (const QString &c : i.columns)
                QVERIFY2(t.column(c), qPrintable(i.name + u' ' + c));
        }
        for (const Schema::ColumnStatistics &s : t.statistics) {
            statisticsNames << s.name;
            QVERIFY2(s.columns.size() >= 2 && !s.reason.isEmpty(), qPrintable(s.name));
            for (const QString &c : s.columns)
                QVERIFY2(t.column(c), qPrintable(s.name + u' ' + c));
        }
    }
    // The 46 tables of the records, the print templates and the two tables
    // of names kept beside the stock cards and the orders, added later.
    QCOMPARE(tableNames.size(), 49);
    // Follows the size check, because removing duplicates shortens the list and would change the
    // number. A new table also raises the number expected above.
    QCOMPARE(tableNames.removeDuplicates(), 0);
    QCOMPARE(indexNames.removeDuplicates(), 0);
    QCOMPARE(statisticsNames.removeDuplicates(), 0);
}

void TestSchema::tableHasTheDescribedColumns_data()
{
    QTest::addColumn<QString>("table");
    for (const Schema::Table &t : Schema::tables())
        QTest::newRow(qPrintable(t.name)) << t.name;
}

void TestSchema::tableHasTheDescribedColumns()
{
    QFETCH(QString, table);
    QStringList described;
    for (const Schema::Column &c : Schema::table(table)->columns)
        described << c.name;
    // Lists compare element by element, so a missing column, an extra one or a different order
    // fails.
    QCOMPARE(Schema::existingColumns(db(), table), described);
}

// The keys that identify one row, and only they, are unique.
void TestSchema::uniqueIndexesAreThoseOfTheKeys()
{
    QStringList unique;
    for (const Schema::Table &t : Schema::tables())
        for (const Schema::Index &i : t.indexes) {
            QVERIFY2(!i.reason.isEmpty(), qPrintable(i.name));
            // The key is written as table and columns, for example partneri(ico,orgj), where only
            // the pair is unique. The order of the columns counts too. Two keys of one table, as
            // in porezlist, give two entries.
            if (i.unique)
                unique << t.name + u'(' + i.columns.join(u',') + u')';
        }
    unique.sort();
    QStringList expected{
        QStringLiteral("cis00(kod)"),
        QStringLiteral("cis01(kod)"),
        QStringLiteral("cis02(kod)"),
        QStringLiteral("cis03(kod)"),
        QStringLiteral("cis04(kod)"),
        QStringLiteral("cis07(kod)"),
        QStringLiteral("cis09(kod)"),
        QStringLiteral("cis12(kod)"),
        QStringLiteral("cis14(kod)"),
        QStringLiteral("cis15(kod)"),
        QStringLiteral("cis21(kod)"),
        QStringLiteral("cis22(kod)"),
        QStringLiteral("cis23(kod)"),
        QStringLiteral("cis26(kod)"),
        QStringLiteral("faktury(dodlist)"),
        QStringLiteral("partneri(ico,orgj)"),
        QStringLiteral("porezlist(manlist)"),
        QStringLiteral("porezlist(porlist)"),
        QStringLiteral("protoktiskdok(typprotokolu,porcis)"),
        QStringLiteral("sklad(stredisko,cvyr,ucet_zasob)"),
        QStringLiteral("sklad_nazvy(karta)"),
        QStringLiteral("tiskovesablony(id)"),
        QStringLiteral("zakazky(zakazka)"),
        QStringLiteral("zakazky_partneri(zakazka_id)"),
        QStringLiteral("zaklparam(kod)"),
    };
    // Both lists are sorted by the same rule, so the order of tables and indexes in the
    // description does not matter.
    expected.sort();
    QCOMPARE(unique, expected);
}

void TestSchema::duplicateKey_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("refused");
    // The columns named must exist in the description, and the table must accept a row with only
    // these columns filled.
    const auto row = [](const char *name, const char *table, QStringList columns, bool refused) {
        QTest::newRow(name) << QString::fromLatin1(table) << columns << refused;
    };
    row("stock card triple", "sklad",
        {QStringLiteral("stredisko"), QStringLiteral("cvyr"), QStringLiteral("ucet_zasob")}, true);
    row("delivery-note number", "faktury", {QStringLiteral("dodlist")}, true);
    row("order number", "zakazky", {QStringLiteral("zakazka")}, true);
    row("code-list number", "cis00", {QStringLiteral("kod")}, true);
    row("parameter key", "zaklparam", {QStringLiteral("kod")}, true);
    row("partner IČO and ORGJ", "partneri", {QStringLiteral("ico"), QStringLiteral("orgj")}, true);
    row("protocol type and number", "protoktiskdok",
        {QStringLiteral("typprotokolu"), QStringLiteral("porcis")}, true);
    row("numeric code", "cis09", {QStringLiteral("kod")}, true);
    row("text code", "cis07", {QStringLiteral("kod")}, true);
    row("decimal code", "cis02", {QStringLiteral("kod")}, true);
    row("login", "cis12", {QStringLiteral("kod")}, true);
    // From this row on the value may repeat, as one invoice number or login stands on several
    // rows: the second insert must succeed. The two porezlist rows at the end are refused again.
    row("invoice number shared", "faktury", {QStringLiteral("cisfa")}, false);
    row("stock document shared", "pohyby", {QStringLiteral("doklad")}, false);
    row("bundle shared", "rsklad", {QStringLiteral("balik")}, false);
    row("group rows share a code", "cis13", {QStringLiteral("kod")}, false);
    row("user's groups share a login", "cis12d", {QStringLiteral("kod")}, false);
    row("report menu rows share a code", "cis17", {QStringLiteral("kod")}, false);
    row("layout rows share a key", "cis90",
        {QStringLiteral("uziv"), QStringLiteral("prog"), QStringLiteral("kod")}, false);
    row("shared-table code", "cis99", {QStringLiteral("ciselnik"), QStringLiteral("kodcis")}, false);
    row("sawmill product code", "cis20", {QStringLiteral("kod")}, false);
    row("handling-sheet number", "porezlist", {QStringLiteral("manlist")}, true);
    row("cutting-sheet number", "porezlist", {QStringLiteral("porlist")}, true);
}

// The same row is inserted twice, built from the key columns alone; for sklad the statement is
// "insert into sklad (stredisko,cvyr,ucet_zasob) values (?,?,?)". What counts is whether the
// second insert throws and how many rows are stored after it.
void TestSchema::duplicateKey()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(bool, refused);
    const Schema::Table *t = Schema::table(table);
    QVERIFY(t);
    QVariantList values;
    QStringList marks;
    QStringList conditions;
    // The three lists grow together, so the values match both the marks of the insert and the
    // conditions of the count and the delete.
    for (const QString &name : columns) {
        values << sampleValue(*t->column(name));
        marks << QStringLiteral("?");
        conditions << name + QStringLiteral(" = ?");
    }
    const QString insert = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                           columns.join(u',') + QStringLiteral(") values (") + marks.join(u',') + u')';
    // Stands outside the try: if a starting row already used the sample value of a unique key,
    // this insert would throw and the test would fail rather than take it for a refused duplicate.
    Sql::exec(db(), insert, values);
    bool failed = false;
    try {
        Sql::exec(db(), insert, values);
    } catch (const VelorError &) {
        failed = true;
    }
    const int stored = count(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") +
                                 conditions.join(QStringLiteral(" and ")),
                             values);
    // Deletes before the comparisons, as a failed QCOMPARE leaves the function at once and the
    // rows would stay for later tests.
    Sql::exec(db(),
              QStringLiteral("delete from ") + table + QStringLiteral(" where ") +
                  conditions.join(QStringLiteral(" and ")),
              values);
    QCOMPARE(failed, refused);
    QCOMPARE(stored, refused ? 1 : 2);
}

void TestSchema::versionRowIsTheCurrentStructure()
{
    QSqlQuery q =
        Sql::exec(db(), QStringLiteral("select versnr, versnrmajor, versnrminor, versnrrelease, versnrbuild, "
                                       "versdate from versions"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("1.2.12.0"));
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toInt(), 2);
    QCOMPARE(q.value(3).toInt(), 12);
    QCOMPARE(q.value(4).toInt(), 0);
    // Read through Dialect, so the one comparison serves both engines.
    QCOMPARE(Dialect::readDateTime(q.value(5)), Ted);
    QVERIFY(!q.next());
}

// Every list the program refers to is in the catalogue, and each names a
// table the database has; list 26 is the row the structure upgrade adds.
void TestSchema::catalogueNamesExistingTables()
{
    const QList<int> referred{1,  2,  3,  4,  7,  9,  12, 13, 14, 15, 16, 17,
                              18, 20, 21, 22, 23, 24, 26, 51, 52, 53, 70};
    // Sorted by kod because the lists are compared in order below; a number missing, added or
    // listed twice fails.
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select kod, tabulka, typ, delka from cis00 order by kod"));
    QList<int> listed;
    while (q.next()) {
        listed << q.value(0).toInt();
        const QString tabulka = q.value(1).toString();
        QVERIFY2(Schema::table(tabulka), qPrintable(tabulka));
        QVERIFY2(QStringList({QStringLiteral("N"), QStringLiteral("Z"), QStringLiteral("F")})
                     .contains(q.value(2).toString()),
                 qPrintable(q.value(0).toString()));
        QVERIFY(q.value(3).toInt() > 0);
    }
    QCOMPARE(listed, referred);
    q = Sql::exec(
        db(), QStringLiteral("select obsah, typ, delka, min, max, tabulka from cis00 where kod = ?"), {26});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Typy protokolů"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Z"));
    QCOMPARE(q.value(2).toInt(), 2);
    QCOMPARE(q.value(3).toDouble(), 0.0);
    QCOMPARE(q.value(4).toDouble(), 0.0);
    QCOMPARE(q.value(5).toString(), QStringLiteral("cis26"));
    // The codes are bound as text, since the leading zero belongs to them.
    QCOMPARE(count(QStringLiteral("select count(*) from cis26 where kod in (?, ?)"),
                   {QStringLiteral("01"), QStringLiteral("02")}),
             2);
}

void TestSchema::basicParameterDefaults_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("poradi");
    // The period comes from Ted, year and month run together.
    QTest::newRow("current period") << QStringLiteral("OBDOBI") << QStringLiteral("202603") << 1;
    QTest::newRow("invoice counter") << QStringLiteral("CISFA") << QStringLiteral("1") << 14;
    QTest::newRow("item offer from the price list") << QStringLiteral("NABIDKA") << QStringLiteral("C") << 19;
    QTest::newRow("currency") << QStringLiteral("MENA_AKT") << QStringLiteral("CZK") << 34;
    QTest::newRow("no log stock") << QStringLiteral("SKLAD_KUL") << QStringLiteral("Ne") << 35;
    QTest::newRow("invoice lines unsorted") << QStringLiteral("TRIDIT_FAK_N") << QStringLiteral("Ne") << 36;
    QTest::newRow("no protocols menu") << QStringLiteral("MENU_PROTOKOLY") << QStringLiteral("Ne") << 38;
    QTest::newRow("stock account") << QStringLiteral("UCET_ZASOB") << QStringLiteral("1") << 18;
    QTest::newRow("purchase price: average") << QStringLiteral("NASKLAD_NC") << QStringLiteral("3") << 31;
    QTest::newRow("production price: average") << QStringLiteral("NASKLAD_VC") << QStringLiteral("3") << 32;
    QTest::newRow("sale price: the line's") << QStringLiteral("NASKLAD_PC") << QStringLiteral("2") << 33;
}

void TestSchema::basicParameterDefaults()
{
    QFETCH(QString, kod);
    QFETCH(QString, hodnota);
    QFETCH(int, poradi);
    QSqlQuery q = Sql::exec(
        db(), QStringLiteral("select hodnota, poradi, popis, uziv from zaklparam where kod = ?"), {kod});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), hodnota);
    QCOMPARE(q.value(1).toInt(), poradi);
    // The description must be present and at most 30 characters long, and the row must carry the
    // administrator as its user.
    QVERIFY(!q.value(2).toString().isEmpty());
    QVERIFY(q.value(2).toString().size() <= 30);
    QCOMPARE(q.value(3).toString(), Spravce);
}

void TestSchema::singleOwnFirmRow()
{
    // The same starting values as NABIDKA, OBDOBI and CISFA in zaklparam, but the period and the
    // counter are read as numbers.
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select nabidka, obdobi, cisfa from uparametry"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("C"));
    QCOMPARE(q.value(1).toInt(), 202603);
    QCOMPARE(q.value(2).toInt(), 1);
    QVERIFY(!q.next());
}

// Codes below 50 receive and carry a kind of receipt; codes from 50 issue and
// carry a kind of issue.
void TestSchema::movementTypesSplitAtFifty()
{
    // The two counts above zero give the next checks their weight: those look for rows that break
    // the rule, and an empty table would pass them.
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where kod < 50")) > 0);
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where kod >= 50")) > 0);
    QCOMPARE(
        count(QStringLiteral("select count(*) from cis09 where kod < 50 and (prijem = 0 or vydej <> 0)")), 0);
    QCOMPARE(
        count(QStringLiteral("select count(*) from cis09 where kod >= 50 and (vydej = 0 or prijem <> 0)")),
        0);
    // Outside 1 to 99 there must be no code. In the check after this one, 0 in pohyb_prevod or
    // pohyb_prijem stands for no link and is passed over.
    QCOMPARE(count(QStringLiteral("select count(*) from cis09 where kod < 1 or kod > 99")), 0);
    // The receipt side of a transfer and of a credit note is a receipt code.
    QCOMPARE(count(QStringLiteral("select count(*) from cis09 p where (p.pohyb_prevod <> 0 and not exists "
                                  "(select 1 from cis09 r where r.kod = p.pohyb_prevod and r.kod < 50)) or "
                                  "(p.pohyb_prijem <> 0 and not exists "
                                  "(select 1 from cis09 r where r.kod = p.pohyb_prijem and r.kod < 50))")),
             0);
}

void TestSchema::dayOneCodes_data()
{
    QTest::addColumn<QString>("tabulka");
    // A variant, as cis03 has text codes and the other lists numbers.
    QTest::addColumn<QVariant>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::newRow("main warehouse") << QStringLiteral("cis01") << QVariant(1) << QStringLiteral("Hlavní sklad");
    QTest::newRow("VAT 0 %") << QStringLiteral("cis02") << QVariant(0) << QStringLiteral("Nulová sazba");
    QTest::newRow("VAT 12 %") << QStringLiteral("cis02") << QVariant(12) << QStringLiteral("Snížená sazba");
    QTest::newRow("VAT 21 %") << QStringLiteral("cis02") << QVariant(21) << QStringLiteral("Základní sazba");
    // The name left out tells dayOneCodes() to ask only that the unit has some name.
    for (const char *jednotka : {"ks", "m", "m2", "m3", "kg", "t", "bm", "hod"})
        QTest::newRow(jednotka) << QStringLiteral("cis03") << QVariant(QString::fromLatin1(jednotka)) << QString();
    QTest::newRow("stock account") << QStringLiteral("cis04") << QVariant(1) << QStringLiteral("Zboží");
}

// The codes a firm works with from its first day, with their names.
void TestSchema::dayOneCodes()
{
    QFETCH(QString, tabulka);
    QFETCH(QVariant, kod);
    QFETCH(QString, obsah);
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select obsah from ") + tabulka + QStringLiteral(" where kod = ?"),
                            {kod});
    QVERIFY(q.next());
    QVERIFY(!q.value(0).toString().isEmpty());
    if (!obsah.isEmpty())
        QCOMPARE(q.value(0).toString(), obsah);
}

// The administrator works in a centre that exists, and the movement the
// invoice header proposes (the lowest it lists) is the ordinary VAT sale at
// a code the header accepts.
void TestSchema::dayOneAdministratorAndSale()
{
    // The join drops the administrator when the centre is missing from cis01, so 1 proves both
    // that the user exists and that the centre does.
    QCOMPARE(count(QStringLiteral("select count(*) from cis12 u join cis01 c on c.kod = u.stredisko where u.kod = ?"),
                   {Spravce}),
             1);
    // Sorted by code, so the first row is the lowest. The statement admits 50 and the next check
    // does not: a sale at exactly 50 would be listed first and fail.
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select kod, obsah, vydej from cis09 where kod > 49 and "
                                                 "vydej in (1, 2, 8) order by kod"));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toInt() > 50);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Prodej na fakturu"));
    QCOMPARE(q.value(2).toInt(), 1);
}

// The searches go by typ, prijem or vydej rather than by a fixed code, so the codes may be
// renumbered within their half while the kinds must stay. The receipt from a cutting sheet has to
// match exactly one row; the others set a minimum.
void TestSchema::movementTypesTheProgramLooksFor()
{
    // the receipt of sawn timber from a cutting sheet, found by its document type
    QCOMPARE(count(QStringLiteral("select count(*) from cis09 where typ = 9 and kod < 50")), 1);
    // the re-sort of a bundle
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where prijem = 6")) >= 1);
    // the issues the invoice header offers, and those of the stock-issue windows
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where vydej in (1, 2, 8)")) >= 3);
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where kod >= 50 and vydej not in (1, 2)")) >= 1);
    QVERIFY(count(QStringLiteral("select count(*) from cis09 where typ = 4 and kod >= 50")) >= 1);
}

// The first administrator belongs to the one group that grants all four
// rights of every program code, on every centre.
void TestSchema::administratorHasEveryRight()
{
    QCOMPARE(Sql::value(db(), QStringLiteral("select obsah from cis13 where kod = ? and opravneni = ?"),
                        {ZakladniData::SkupinaSpravcu, QStringLiteral("")})
                 .toString(),
             QStringLiteral("*"));
    QCOMPARE(count(QStringLiteral("select count(*) from cis13 where kod = ? and opravneni = ?"),
                   {ZakladniData::SkupinaSpravcu, QStringLiteral("")}),
             1);
    // Exactly one membership; a second such row would double the rows of the join below.
    QCOMPARE(count(QStringLiteral("select count(*) from cis12d where kod = ? and skupina = ?"),
                   {Spravce, ZakladniData::SkupinaSpravcu}),
             1);

    QStringList granted;
    // Follows the user through the group to the group's rights and on to the programs. A program
    // without 'X' in one of the four columns drops out of the result, so it is missing from
    // granted.
    QSqlQuery q = Sql::exec(
        db(),
        QStringLiteral("select p.program from cis12d u join cis13 g on g.kod = u.skupina "
                       "join cis14 p on p.kod = g.opravneni where u.kod = ? and p.prohlizeni = 'X' and "
                       "p.aktualizace = 'X' and p.novy = 'X' and p.zruseni = 'X'"),
        {Spravce});
    while (q.next())
        granted << q.value(0).toString();
    q.finish();
    // These keys are named one by one so that the message tells which is missing. The total
    // checked after them covers the rest of cis14.
    for (const char *key :
         {"CIS00", "CIS12", "CIS17", "CIS26", "CEN01", "CEN01-HROMZMENY", "ADR01", "ZAK02-PREVZIT",
          "FAK20", "STA06", "STP05", "SES01", "SES43", "PROT01",          "SYS05", "SYS05-OBDOBI",
          "DB01",  "#SKL",  "#ZAK",  "#FAK"})
        QVERIFY2(granted.contains(QString::fromLatin1(key)), key);
    QCOMPARE(granted.size(), count(QStringLiteral("select count(*) from cis14")));
    // Together with the equal totals this shows that each program is granted once; a duplicate
    // could otherwise make up for a missing one.
    QCOMPARE(granted.removeDuplicates(), 0);
}

void TestSchema::administratorHasNoPassword()
{
    QSqlQuery q = Sql::exec(
        db(), QStringLiteral("select heslo, obsah, prijmeni, jmeno from cis12 where kod = ?"), {Spravce});
    QVERIFY(q.next());
    // A null password reads as an empty string too, so either form passes.
    QVERIFY(q.value(0).toString().isEmpty());
    // obsah must be prijmeni and jmeno joined by one space.
    QCOMPARE(q.value(1).toString(), q.value(2).toString() + u' ' + q.value(3).toString());
    QCOMPARE(count(QStringLiteral("select count(*) from cis12")), 1);
}

// The report menu reads the rows it shows in group order; every report row
// follows a heading of its group and names a report the dispatcher knows.
void TestSchema::reportMenuRowsBelongToHeadings()
{
    // A heading has por_det 0, so sorting by group and then por_det puts it ahead of its reports.
    // Rows with zapnuto other than 1 are left out.
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select skupina, por_skup, kod, por_det, expand from cis17 "
                                                 "where zapnuto = 1 order by por_skup, por_det"));
    QString heading;
    int reports = 0;
    while (q.next()) {
        const QString kod = q.value(2).toString();
        if (q.value(3).toInt() == 0) {
            QVERIFY(kod.isEmpty());
            QCOMPARE(q.value(4).toInt(), 1);
            heading = q.value(0).toString();
            continue;
        }
        // The group must be that of the last heading met, so a group without its own heading fails
        // here.
        QCOMPARE(q.value(0).toString(), heading);
        QVERIFY2(kod.startsWith(QLatin1String("SES")), qPrintable(kod));
        ++reports;
    }
    // Without this a menu with headings alone would pass.
    QVERIFY(reports > 0);
}

// A database that cannot be created whole is left without any table; an
// administrator's name that no login can have is refused before anything is made.
void TestSchema::failedCreationLeavesNoTables()
{
    const QString name = QStringLiteral("tst_schema_failed");
    {
        QSqlDatabase conn = openDatabase(m_failed.createEmpty(), name);
        for (const QString &spravce : {QStringLiteral(" "), QString(31, u'x')})
            QVERIFY_THROWS_EXCEPTION(VelorError, NovaDatabaze::zaloz(conn, spravce, Ted));
        // existingColumns() gives an empty list for a table that does not exist.
        QVERIFY(Schema::existingColumns(conn, QStringLiteral("versions")).isEmpty());
        // A table of this name in the way makes the creation fail after the administrator's name
        // has been accepted.
        Sql::exec(conn, QStringLiteral("create table cis00 (kod integer)"));
        QVERIFY_THROWS_EXCEPTION(VelorError, NovaDatabaze::zaloz(conn, Spravce, Ted));
        QVERIFY(Schema::existingColumns(conn, QStringLiteral("versions")).isEmpty());
        QVERIFY(Schema::existingColumns(conn, QStringLiteral("uparametry")).isEmpty());
        // The table made by hand keeps its one column: undoing the creation removes only what the
        // creation added.
        QCOMPARE(Schema::existingColumns(conn, QStringLiteral("cis00")), QStringList{QStringLiteral("kod")});
    }
    // conn is out of scope by now; Qt expects no copy of a connection to be alive when it is
    // removed by name.
    closeDatabase(name);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
