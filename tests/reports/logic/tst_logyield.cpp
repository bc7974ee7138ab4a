/*
 * Compares the log yield report with figures worked out by hand: log lines, sawn timber by side
 * with subtotals, and totals on three levels (species, centre, whole selection). initTestCase()
 * fills the log sheets once, and the tests reach the report through logYield(), mostly by way of
 * the helpers in LogYieldTest. The tests of January share one table of 11 rows and address it by
 * row number, so a sheet added to that month moves the numbers in several tests. One test deletes
 * a code the report depends on and does so within a transaction, since the others use the same
 * database.
 */
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "reports/logic/LogYield.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace LogYieldTest
{
// Centre and dates keep their defaults, which selects January over every centre.
LogSheetReportCriteria leden()
{
    LogSheetReportCriteria k;
    k.obdobi = u"202601"_s;
    return k;
}

// The default argument is evaluated anew at each call, so a test that changes the database first
// gets the code as it is then. A missing report becomes an empty table, which lets callers ask for
// rowCount() without a check.
ReportTable radky(const LogSheetReportCriteria &kriteria, const QString &kodPohybu = KodPohybuZPorezu())
{
    const std::optional<VystupSestavy> vystup = logYield(db(), kriteria, kodPohybu);
    return vystup ? vystup->tabulky.value(LogYieldTable) : ReportTable();
}

QVariant hodnota(const ReportTable &tabulka, int radek, const QString &sloupec)
{
    return tabulka.row(radek).at(tabulka.columnIndex(sloupec));
}

// The log lines as "centre|species|kind|volume|metres".
QStringList radkyKulatiny(const ReportTable &tabulka)
{
    QStringList vysledek;
    // A null kulatina marks sawn timber and subtotal rows, which are passed over. Volumes and
    // metres go through a double, so 3 is written as "3" and 1.5 as "1.5", the form the expected
    // lines use.
    for (int i = 0; i < tabulka.rowCount(); ++i)
        if (!hodnota(tabulka, i, u"kulatina"_s).isNull())
            vysledek << QStringList{hodnota(tabulka, i, u"stredisko"_s).toString(),
                                    hodnota(tabulka, i, u"drevina"_s).toString(),
                                    hodnota(tabulka, i, u"kulatina"_s).toString(),
                                    QString::number(hodnota(tabulka, i, u"kubiky"_s).toDouble()),
                                    QString::number(hodnota(tabulka, i, u"metry"_s).toDouble())}
                            .join(u'|');
    return vysledek;
}
} // namespace LogYieldTest

class TestLogYield : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void levelTotals_data();
    void levelTotals();
    void levelTotalsOnlyOnTheLastLineOfALevel();
    void selection_data();
    void selection();
    void noCuttingReceiptCodeGivesNoSawnTimber();
    void titleAndFirm_data();
    void titleAndFirm();

private:
    TestDatabase m_database;
};

void TestLogYield::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    LogSheetFixture::naplnCiselniky();
    LogSheetFixture::naplnVytreznost();
}

// January, all centres: spruce of centre 1000 (4 m³ of logs) with its sawn
// timber by side, pine (1.5 m³) without, spruce of centre 2000 of no volume.
void TestLogYield::lines_data()
{
    // Row numbers start at 0. Rows 0, 1, 7 and 8 are log lines and have no entry here;
    // radkyKulatiny() covers those.
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("rezivo");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<double>("vytez");
    const QString bocni = u"       Celkem boční řezivo"_s;
    const QString stredove = u"       Celkem středové řezivo"_s;
    // The side that sorts first comes first; the side yields add up to 47.5.
    QTest::newRow("side timber first") << 2 << u"00000020  Hranoly"_s << 0.4 << 10.0;
    // The yield is measured against the logs of the whole species, not of one side: 0.4 of 4 m³ is
    // 10 %.
    QTest::newRow("side subtotal") << 3 << bocni << 0.4 << 10.0;
    // The supplier's repeated product code does not count it twice.
    QTest::newRow("centre timber of two sheets") << 4 << u"00000010  Prkna"_s << 1.2 << 30.0;
    QTest::newRow("second calculation") << 5 << u"00000020  Hranoly"_s << 0.3 << 7.5;
    // Sums the two rows above it: 1.2 + 0.3 = 1.5 m³, and 30 + 7.5 = 37.5 %.
    QTest::newRow("centre subtotal") << 6 << stredove << 1.5 << 37.5;
    // With no log volume to divide by, the yield is given as 0 while the 0.5 m³ is still listed.
    QTest::newRow("sawn timber of no log volume") << 9 << u"00000010  Prkna"_s << 0.5 << 0.0;
    QTest::newRow("its subtotal") << 10 << stredove << 0.5 << 0.0;
}

void TestLogYield::lines()
{
    QFETCH(int, radek);
    QFETCH(QString, rezivo);
    QFETCH(double, kubiky);
    QFETCH(double, vytez);
    using namespace LogYieldTest;
    const ReportTable tabulka = radky(leden());
    QCOMPARE(tabulka.rowCount(), 11);
    QCOMPARE(hodnota(tabulka, radek, u"rezivo"_s).toString(), rezivo);
    QCOMPARE(hodnota(tabulka, radek, u"kubiky"_s).toDouble(), kubiky);
    QCOMPARE(hodnota(tabulka, radek, u"vytez"_s).toDouble(), vytez);
    // Sawn timber and subtotal rows leave the log columns null, not zero; radkyKulatiny() tells
    // the two kinds of row apart by this.
    QVERIFY(hodnota(tabulka, radek, u"kulatina"_s).isNull());
    QVERIFY(hodnota(tabulka, radek, u"metry"_s).isNull());
}

// The totals of a level: running metres, log volume, sawn volume, yield, waste.
void TestLogYield::levelTotals_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QList<double>>("souctu");
    QTest::newRow("spruce of 1000") << 6 << 1 << QList<double>{70, 4.0, 1.9, 47.5, 2.1};
    // A species without sawn timber has no subtotal row, so its log line carries the totals, and
    // its whole volume of 1.5 counts as waste.
    QTest::newRow("pine without sawn timber, on its log line") << 7 << 1 << QList<double>{15, 1.5, 0, 0, 1.5};
    // Yields are not added up but worked out again from the volumes: 1.9 of 5.5 m³ is 34.545…,
    // rounded to 34.55. Metres are 70 + 15 and waste is 5.5 - 1.9 = 3.6.
    QTest::newRow("centre 1000") << 7 << 2 << QList<double>{85, 5.5, 1.9, 34.55, 3.6};
    // Waste may be negative: no logs less 0.5 m³ of sawn timber gives -0.5.
    QTest::newRow("spruce of no log volume") << 10 << 1 << QList<double>{0, 0, 0.5, 0, -0.5};
    QTest::newRow("centre 2000") << 10 << 2 << QList<double>{0, 0, 0.5, 0, -0.5};
    // Both centres together: 1.9 + 0.5 = 2.4 m³ sawn from 5.5 m³ of logs, a yield of 43.64 after
    // rounding.
    QTest::newRow("the whole selection") << 10 << 3 << QList<double>{85, 5.5, 2.4, 43.64, 3.1};
}

void TestLogYield::levelTotals()
{
    QFETCH(int, radek);
    QFETCH(int, uroven);
    QFETCH(QList<double>, souctu);
    using namespace LogYieldTest;
    const ReportTable tabulka = radky(leden());
    // Same order as the figures in souctu. The level is appended to the name, so rezProc at level
    // 2 is read from rezProc2.
    const QStringList pole{u"kubMetry"_s, u"kubKubiky"_s, u"rezKubiky"_s, u"rezProc"_s, u"odpadKubiky"_s};
    for (int i = 0; i < pole.size(); ++i) {
        const QVariant v = hodnota(tabulka, radek, pole.at(i) + QString::number(uroven));
        QVERIFY2(!v.isNull(), qPrintable(pole.at(i)));
        // An absolute tolerance, because several expected values are zero. It is tight enough that
        // an unrounded yield such as 34.5454 would fail.
        QVERIFY2(qAbs(v.toDouble() - souctu.at(i)) < 1e-9, qPrintable(pole.at(i) + u" "_s + v.toString()));
    }
}

void TestLogYield::levelTotalsOnlyOnTheLastLineOfALevel()
{
    using namespace LogYieldTest;
    const ReportTable tabulka = radky(leden());
    // Row to the levels that end on it. Row 7, the pine log line, closes both its species and
    // centre 1000; row 10 closes everything. A row not listed yields an empty list, so all its
    // total cells must be null.
    const QHash<int, QList<int>> urovne{{6, {1}}, {7, {1, 2}}, {10, {1, 2, 3}}};
    for (int i = 0; i < tabulka.rowCount(); ++i)
        for (int uroven = 1; uroven <= 3; ++uroven)
            for (const QString &pole : {u"kubMetry"_s, u"kubKubiky"_s, u"rezKubiky"_s, u"rezProc"_s, u"odpadKubiky"_s})
                QVERIFY2(hodnota(tabulka, i, pole + QString::number(uroven)).isNull() !=
                             urovne.value(i).contains(uroven),
                         qPrintable(u"line %1 %2%3"_s.arg(i).arg(pole).arg(uroven)));
}

void TestLogYield::selection_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("doDne");
    QTest::addColumn<QStringList>("kulatina");
    // Ends with a separator because each case appends kind, volume and metres.
    const QString smrk = u"1000  Pila Dubina|1  Smrk|"_s;
    const QString borovice = u"1000  Pila Dubina|2  Borovice|1  Výřez|1.5|15"_s;
    const QString nulovy = u"2000  Pila Horní|1  Smrk|1  Výřez|0|0"_s;
    QTest::newRow("period, every centre")
        << u"202601"_s << QString() << QDate() << QDate()
        << QStringList{smrk + u"1  Výřez|3|60"_s, smrk + u"2  Kmen|1|10"_s, borovice, nulovy};
    QTest::newRow("one centre") << u"202601"_s << u"2000"_s << QDate() << QDate() << QStringList{nulovy};
    // Narrows the first kind from 3 m³ and 60 metres in the month to the 1 m³ and 20 metres of
    // that day; both end dates are included.
    QTest::newRow("one day") << QString() << QString() << QDate(2026, 1, 6) << QDate(2026, 1, 6)
                             << QStringList{smrk + u"1  Výřez|1|20"_s};
    QTest::newRow("February") << u"202602"_s << u"1000"_s << QDate() << QDate()
                              << QStringList{smrk + u"1  Výřez|9|40"_s};
    QTest::newRow("no sheet") << u"202603"_s << QString() << QDate() << QDate() << QStringList();
}

void TestLogYield::selection()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, stredisko);
    QFETCH(QDate, od);
    QFETCH(QDate, doDne);
    QFETCH(QStringList, kulatina);
    LogSheetReportCriteria k;
    k.obdobi = obdobi;
    k.stredisko = stredisko;
    k.datumOd = od;
    k.datumDo = doDne;
    const std::optional<VystupSestavy> vystup = logYield(db(), k, KodPohybuZPorezu());
    // No matching sheet must mean no report, not a report with an empty table.
    QCOMPARE(vystup.has_value(), !kulatina.isEmpty());
    if (vystup)
        QCOMPARE(LogYieldTest::radkyKulatiny(vystup->tabulky.value(LogYieldTable)), kulatina);
}

void TestLogYield::noCuttingReceiptCodeGivesNoSawnTimber()
{
    using namespace LogYieldTest;
    // Must be open before the delete, and nothing here commits it.
    Transakce transakce(db());
    Sql::exec(db(), u"delete from cis09 where typ = 9"_s);
    // Confirms that the delete took effect: without the row the code falls back to "0", which
    // radky() below then passes on by its default argument.
    QCOMPARE(KodPohybuZPorezu(), u"0"_s);
    const ReportTable tabulka = radky(leden());
    // Equal counts mean that only log lines are left, without sawn timber or subtotals.
    QCOMPARE(radkyKulatiny(tabulka).size(), tabulka.rowCount());
    // A null cell converts to 0 as well, so this holds both for rows that carry no totals and for
    // those that do.
    for (int i = 0; i < tabulka.rowCount(); ++i)
        for (const QString &pole : {u"rezKubiky1"_s, u"rezProc1"_s, u"rezProc2"_s, u"rezProc3"_s})
            QVERIFY(hodnota(tabulka, i, pole).toDouble() == 0);
    // With nothing sawn, all the log volume is waste: 4 + 1.5 + 0 = 5.5.
    QCOMPARE(hodnota(tabulka, tabulka.rowCount() - 1, u"odpadKubiky3"_s).toDouble(), 5.5);
}

void TestLogYield::titleAndFirm_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QString>("nazev");
    // Period and dates have fixed places with two blanks between them, so a title with a period
    // alone ends in two blanks.
    QTest::newRow("period") << u"202601"_s << QDate() << u"Výtěžnost kulatiny                Období: 202601  "_s;
    QTest::newRow("dates") << QString() << QDate(2026, 1, 5) << u"Výtěžnost kulatiny                Období:   5.1.2026 - 5.1.2026"_s;
}

void TestLogYield::titleAndFirm()
{
    QFETCH(QString, obdobi);
    QFETCH(QDate, od);
    QFETCH(QString, nazev);
    LogSheetReportCriteria k;
    k.obdobi = obdobi;
    // One date serves as both ends, and the title still prints it as a range. For the period row
    // it is null and no dates are printed.
    k.datumOd = od;
    k.datumDo = od;
    const std::optional<VystupSestavy> vystup = logYield(db(), k, KodPohybuZPorezu());
    QVERIFY(vystup);
    QCOMPARE(vystup->JmSest, u"R_Ses34"_s);
    QCOMPARE(vystup->NazSest, nazev);
    QVERIFY(vystup->takeJakoFirma);
    QCOMPARE(vystup->Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
}

QTEST_GUILESS_MAIN(TestLogYield)
#include "tst_logyield.moc"
