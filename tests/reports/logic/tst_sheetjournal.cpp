/*
 * Checks the journal of cutting and handling sheets, which sheetJournal builds as a table of lines
 * with group marks and, on request, a summary table with a row per group. A group is a run of
 * lines of one day and one species: its first line carries the day and species, its last line the
 * totals. The helpers in SheetJournalTest build the criteria, unpack the optional result and turn
 * chosen columns into text, so that the tests can compare a few columns at a time. All tests read
 * the sheets that initTestCase fills in once.
 */
#include "reports/logic/SheetJournal.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Needed for LogSheetKind to serve as a QTest column; it has to stand at global scope.
Q_DECLARE_METATYPE(LogSheetKind)

namespace SheetJournalTest
{
// Criteria limited to a centre, with the other fields at their defaults; selection and title add
// theirs to the returned copy.
LogSheetReportCriteria stredisko(const QString &kod)
{
    LogSheetReportCriteria k;
    k.stredisko = kod;
    return k;
}

// An absent result becomes an empty VystupSestavy, so a test fails in its comparison and no empty
// optional is dereferenced. A test that cares about absence has to call sheetJournal itself, as
// selection does.
VystupSestavy vystup(LogSheetKind druh, const LogSheetReportCriteria &k, bool podleDrevin = false)
{
    const std::optional<VystupSestavy> v = sheetJournal(db(), druh, k, podleDrevin);
    return v ? *v : VystupSestavy();
}

// The values of the columns of every row joined by "|", a number with up to
// four decimals, an empty value as nothing.
QStringList sloupce(const ReportTable &tabulka, const QStringList &jmena)
{
    QStringList radky;
    for (int i = 0; i < tabulka.rowCount(); ++i) {
        QStringList hodnoty;
        for (const QString &jmeno : jmena) {
            // Columns are found by name, so the text follows the order of jmena and not that of
            // the table.
            const QVariant v = tabulka.row(i).at(tabulka.columnIndex(jmeno));
            // Ten significant digits without trailing zeros: 5.0 gives "5", and a sum such as 0.1
            // + 0.2 gives "0.3" in spite of its binary remainder. A zero stays "0" and so differs
            // from an empty value.
            hodnoty << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 10) : v.toString());
        }
        radky << hodnoty.join(u'|');
    }
    return radky;
}
} // namespace SheetJournalTest

class TestSheetJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void groups_data();
    void groups();
    void cuttingSawnTimber_data();
    void cuttingSawnTimber();
    void summary_data();
    void summary();
    void selection_data();
    void selection();
    void title_data();
    void title();

private:
    TestDatabase m_database;
};

void TestSheetJournal::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The fixtures write into the database connected above, so they come after it.
    LogSheetFixture::naplnCiselniky();
    LogSheetFixture::naplnVytreznost();
    LogSheetFixture::naplnDeniky();
}

// Every line as sheet | start day | start species | group volume | group metres.
void TestSheetJournal::groups_data()
{
    QTest::addColumn<LogSheetKind>("druh");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QStringList>("radky");
    // Two sheets of the 5th and spruce: totals on 802; pine starts a group on
    // the same day, the 6th another; a group of no log volume has no totals.
    QTest::newRow("cutting") << LogSheetKind::Porez << u"3000"_s
                             << QStringList{u"801|5|1  Smrk||"_s,          u"802|||5|110"_s,
                                            u"801|5|2  Borovice|1|20"_s,  u"803|6|1  Smrk||"_s,
                                            u"804|||2|20"_s,               u"805|5|1  Smrk|1|10"_s,
                                            u"806|7|2  Borovice||"_s};
    // Sheet 953 is a group of one line and therefore has both the start marks and the totals,
    // while 951 and 952 share them out between first and last line.
    QTest::newRow("handling") << LogSheetKind::Manipulace << u"3000"_s
                              << QStringList{u"951|5|1  Smrk||"_s, u"952|||3|30"_s, u"953|5|2  Borovice|0.5|5"_s};
    // The 5th of March and of April with nothing between: one group.
    QTest::newRow("same day of two months") << LogSheetKind::Porez << u"4000"_s
                                            << QStringList{u"901|5|1  Smrk||"_s, u"902|||3|60"_s};
}

void TestSheetJournal::groups()
{
    QFETCH(LogSheetKind, druh);
    QFETCH(QString, stredisko);
    QFETCH(QStringList, radky);
    using namespace SheetJournalTest;
    // The fetched variable stredisko hides the function of that name, so the call has to be
    // qualified.
    const ReportTable tabulka = vystup(druh, SheetJournalTest::stredisko(stredisko)).tabulky.value(SheetJournalTable);
    // The sheet number stands in a different column for each kind of sheet.
    const QString list = druh == LogSheetKind::Porez ? u"porlist"_s : u"manlist"_s;
    QCOMPARE(sloupce(tabulka, {list, u"ZacDen"_s, u"zacDrevina"_s, u"S1KulKub"_s, u"S1Metry"_s}), radky);
}

// Per line: the sawn volumes and yields of the line, then the group's yields.
void TestSheetJournal::cuttingSawnTimber_data()
{
    // Index into the lines of centre 3000 in the order that groups_data lists: 0 is sheet 801 with
    // spruce, 1 is 802, 3 is 803 and 4 is 804.
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("hodnoty");
    // Volumes 1 and 0.5 give yields of 50 and 25 percent, so the line has 2 cubic metres of logs.
    // The group fields are empty because the group ends on the next line.
    QTest::newRow("centre and side timber, beech without a line left out") << 0 << u"1|0.5|50|25|75|||"_s;
    // The group has 5 cubic metres of logs, and the 1 and 0.5 of the line before make 20, 10 and
    // together 30 percent of it.
    QTest::newRow("no sawn timber; group totals") << 1 << u"0|0|0|0|0|20|10|30"_s;
    // A yield is a share of the log volume, which is missing here, so the fields are empty and not
    // 0.
    QTest::newRow("line of no log volume stays empty") << 3 << u"|||||||"_s;
    // 0.4 of sheet 803 counts in the group; 0.2 of no side is side timber.
    QTest::newRow("empty side is side timber") << 4 << u"0|0.8|0|40|40|20|40|60"_s;
}

// For row 4 the log volume of the group is 2: the side timber of 0.8 gives 40 percent for line and
// group alike, and the 0.4 from sheet 803 adds 20 percent of centre timber to the group only.
void TestSheetJournal::cuttingSawnTimber()
{
    QFETCH(int, radek);
    QFETCH(QString, hodnoty);
    using namespace SheetJournalTest;
    const ReportTable tabulka =
        vystup(LogSheetKind::Porez, SheetJournalTest::stredisko(u"3000"_s)).tabulky.value(SheetJournalTable);
    // All lines are turned into text and one is picked, so radek must be lower than the number of
    // lines.
    QCOMPARE(sloupce(tabulka, {u"rezKubS"_s, u"rezKubB"_s, u"vytezS"_s, u"vytezB"_s, u"vytezCelk"_s, u"S1VytezS"_s,
                               u"S1VytezB"_s, u"S1VytezCelk"_s})
                 .at(radek),
             hodnoty);
}

// Day 5 with spruce comes twice for cutting, with 110 and 10 metres: these are two groups with
// other groups between them, and the summary keeps them apart.
void TestSheetJournal::summary_data()
{
    QTest::addColumn<LogSheetKind>("druh");
    // Serves twice: as the exact column list expected of the summary and as the choice of columns
    // to print.
    QTest::addColumn<QStringList>("sloupce");
    QTest::addColumn<QStringList>("radky");
    // The group of the 7th (no log volume) has no row.
    QTest::newRow("cutting") << LogSheetKind::Porez
                             << QStringList{u"stredisko"_s, u"drevina"_s, u"den"_s, u"metry"_s, u"VytezS"_s,
                                            u"VytezB"_s, u"VytezCelk"_s, u"kulKub"_s}
                             << QStringList{u"3000|1  Smrk|5|110|20|10|30|5"_s, u"3000|2  Borovice|5|20|0|0|0|1"_s,
                                            u"3000|1  Smrk|6|20|20|40|60|2"_s, u"3000|1  Smrk|5|10|0|0|0|1"_s};
    QTest::newRow("handling") << LogSheetKind::Manipulace
                              << QStringList{u"stredisko"_s, u"drevina"_s, u"den"_s, u"metry"_s, u"kulKub"_s}
                              << QStringList{u"3000|1  Smrk|5|30|3"_s, u"3000|2  Borovice|5|5|0.5"_s};
}

void TestSheetJournal::summary()
{
    QFETCH(LogSheetKind, druh);
    QFETCH(QStringList, sloupce);
    QFETCH(QStringList, radky);
    const VystupSestavy v = SheetJournalTest::vystup(druh, SheetJournalTest::stredisko(u"3000"_s), true);
    const ReportTable souhrn = v.tabulky.value(SheetJournalSummaryTable);
    QCOMPARE(souhrn.columns(), sloupce);
    // Qualified because the fetched list sloupce hides the function.
    QCOMPARE(SheetJournalTest::sloupce(souhrn, sloupce), radky);
    QCOMPARE(v.JmSest, druh == LogSheetKind::Porez ? CuttingJournalSummaryReport : HandlingJournalSummaryReport);
    // The lines stay in place for the report to read.
    QVERIFY(v.tabulky.value(SheetJournalTable).rowCount() > souhrn.rowCount());
}

void TestSheetJournal::selection_data()
{
    // An empty period, species 0 and an invalid date each leave that criterion out.
    QTest::addColumn<LogSheetKind>("druh");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<int>("drevina");
    QTest::addColumn<QDate>("den");
    QTest::addColumn<QStringList>("listy");
    // Sheet 801 has lines of both species; just its pine line is chosen, so the number appears
    // once.
    QTest::newRow("species") << LogSheetKind::Porez << QString() << 2 << QDate() << QStringList{u"801"_s, u"806"_s};
    QTest::newRow("period") << LogSheetKind::Porez << u"202604"_s << 0 << QDate()
                            << QStringList{u"805"_s, u"806"_s};
    QTest::newRow("one day") << LogSheetKind::Porez << QString() << 0 << QDate(2026, 3, 6)
                             << QStringList{u"803"_s, u"804"_s};
    QTest::newRow("handling species") << LogSheetKind::Manipulace << QString() << 1 << QDate()
                                      << QStringList{u"951"_s, u"952"_s};
    // An empty list of sheets means that no result at all is expected, not a result with an empty
    // table.
    QTest::newRow("nothing") << LogSheetKind::Manipulace << u"202604"_s << 0 << QDate() << QStringList();
}

void TestSheetJournal::selection()
{
    QFETCH(LogSheetKind, druh);
    QFETCH(QString, obdobi);
    QFETCH(int, drevina);
    QFETCH(QDate, den);
    QFETCH(QStringList, listy);
    LogSheetReportCriteria k = SheetJournalTest::stredisko(u"3000"_s);
    k.obdobi = obdobi;
    k.drevina = drevina;
    // The same day goes into both bounds; an invalid one leaves both open.
    k.datumOd = den;
    k.datumDo = den;
    const std::optional<VystupSestavy> v = sheetJournal(db(), druh, k, false);
    QCOMPARE(v.has_value(), !listy.isEmpty());
    // In the case without sheets the optional is empty and there is no table to read.
    if (v)
        QCOMPARE(SheetJournalTest::sloupce(v->tabulky.value(SheetJournalTable),
                                           {druh == LogSheetKind::Porez ? u"porlist"_s : u"manlist"_s}),
                 listy);
}

void TestSheetJournal::title_data()
{
    QTest::addColumn<LogSheetKind>("druh");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("nazev");
    // The title prints day and month without leading zeros and both ends of the range, even when
    // they are equal.
    QTest::newRow("cutting") << LogSheetKind::Porez << u"R_Ses35"_s
                             << u"Deník pořezu              Středisko: 3000      Období: 202603  6.3.2026 - 6.3.2026"_s;
    QTest::newRow("handling") << LogSheetKind::Manipulace << u"R_Ses38"_s
                              << u"Deník manipulace              Středisko: 3000      Období: 202603  5.3.2026 - 5.3.2026"_s;
}

void TestSheetJournal::title()
{
    QFETCH(LogSheetKind, druh);
    QFETCH(QString, jmeno);
    QFETCH(QString, nazev);
    LogSheetReportCriteria k = SheetJournalTest::stredisko(u"3000"_s);
    k.obdobi = u"202603"_s;
    // The day has to be one with sheets of that kind, otherwise vystup returns an empty output:
    // cutting has 803 and 804 on the 6th, handling has its sheets on the 5th.
    k.datumOd = k.datumDo = druh == LogSheetKind::Porez ? QDate(2026, 3, 6) : QDate(2026, 3, 5);
    const VystupSestavy v = SheetJournalTest::vystup(druh, k);
    QCOMPARE(v.JmSest, jmeno);
    QCOMPARE(v.NazSest, nazev);
    QCOMPARE(v.Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
    // The summary is not asked for here, since podleDrevin defaults to false, so its table has no
    // rows.
    QCOMPARE(v.tabulky.value(SheetJournalSummaryTable).rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestSheetJournal)
#include "tst_sheetjournal.moc"
