#include "records/TextovaPole.h"

#include <QTest>

// Number cleaning and the date-time text of the text records.
class TestTextovaPole : public QObject
{
    Q_OBJECT
private slots:
    void ocistiCislo_data();
    void ocistiCislo();
    void datumCasText();
};

void TestTextovaPole::ocistiCislo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("blanks and currency") << QString::fromUtf8(" 12 345,50 Kč") << "12345,50";
    QTest::newRow("leading plus") << "+5"
                                  << "5";
    QTest::newRow("trailing plus") << "1+"
                                   << "1";
    QTest::newRow("inner minus") << "1-2"
                                 << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
    QTest::newRow("two minus signs") << "--1"
                                     << "0";
    QTest::newRow("trailing minus stays") << "5-"
                                          << "5-";
    QTest::newRow("leading minus") << "-5"
                                   << "-5";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("blanks") << "   "
                            << "0";
    QTest::newRow("inner plus") << "1+2"
                                << "0";
}

void TestTextovaPole::ocistiCislo()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(OcistiCislo(text), clean);
}

void TestTextovaPole::datumCasText()
{
    const QDateTime afternoon(QDate(2026, 2, 3), QTime(14, 5, 9));
    QCOMPARE(DatumCasText(afternoon), QStringLiteral("3.2.2026 14:05:09"));
    QCOMPARE(DatumCasText(QDateTime(QDate(2026, 2, 3), QTime(0, 0))), QStringLiteral("3.2.2026"));
    QCOMPARE(DatumCasZTextu(QStringLiteral("3.2.2026 14:05:09")), afternoon);
    QCOMPARE(DatumCasZTextu(QStringLiteral("3.2.2026")), QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    QVERIFY(!DatumCasZTextu(QStringLiteral("31.2.2026")).isValid());
    QVERIFY(qAbs(DatumCasZTextu(DatumCasText()).secsTo(QDateTime::currentDateTime())) < 5);
}

QTEST_GUILESS_MAIN(TestTextovaPole)
#include "tst_textovapole.moc"
