/*
 * Checks that date-time text converts back to the moment it names, that a missing time means
 * midnight, and that an impossible day gives an invalid value.
 */
#include "records/TextovaPole.h"

#include <QTest>

// Reading back the date-time texts of the text records.
class TestTextovaPole : public QObject
{
    Q_OBJECT
private slots:
    void datumCasZTextu();
};

void TestTextovaPole::datumCasZTextu()
{
    const QDateTime afternoon(QDate(2026, 2, 3), QTime(14, 5, 9));
    QCOMPARE(DatumCasZTextu(DatumCasText(afternoon)), afternoon);
    QCOMPARE(DatumCasZTextu(QStringLiteral("3.2.2026 14:05:09")), afternoon);
    QCOMPARE(DatumCasZTextu(QStringLiteral("3.2.2026")), QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    QVERIFY(!DatumCasZTextu(QStringLiteral("31.2.2026")).isValid());
    // The clock moves on between the two calls, so a few seconds' difference is allowed.
    QVERIFY(qAbs(DatumCasZTextu(DatumCasText()).secsTo(QDateTime::currentDateTime())) < 5);
}

QTEST_GUILESS_MAIN(TestTextovaPole)
#include "tst_textovapole.moc"
