/*
 * Checks TextChyby, which turns an error code such as ERR4601 into its Czech message. The rows
 * cover both ends of the range, 4601 and 4681, and codes without a message, which come back
 * unchanged so that the caller still has something to show.
 */
#include "core/ErrorTable.h"

#include <QTest>

class TestErrorTable : public QObject
{
    Q_OBJECT
private slots:
    void textOfCode_data();
    void textOfCode();
};

void TestErrorTable::textOfCode_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << "ERR4601" << QStringLiteral("Nelze pracovat s tabulkou ceníku!");
    QTest::newRow("last without full stop") << "ERR4681" << QStringLiteral("Uložení faktury je přerušeno");
    // The line break is part of the message, so the text must be shown where two lines fit.
    QTest::newRow("two lines 4617")
        << "ERR4617"
        << QStringLiteral("Aplikace není kompletně nainstalována!\nNebude možné provádět funkce spojené s tiskem dokumentů.");
    QTest::newRow("two lines 4642")
        << "ERR4642"
        << QStringLiteral("Aplikace není kompletně nainstalována!\nNebude možné provádět funkce spojené s archivací.");
    QTest::newRow("long i kept") << "ERR4652" << QStringLiteral("Nepodařilo se načíst seznam archívů!");
    // Characters 4 to 7 are "4601"; the last 0 is ignored.
    QTest::newRow("only chars 4 to 7 count") << "ERR46010" << QStringLiteral("Nelze pracovat s tabulkou ceníku!");
    QTest::newRow("below the table") << "ERR4600" << "ERR4600";
    QTest::newRow("above the table") << "ERR4682" << "ERR4682";
    QTest::newRow("letters for digits") << "ERRabcd" << "ERRabcd";
    // Too short to hold a number, so the code is returned before any digits are read from it.
    QTest::newRow("three letters") << "ERR" << "ERR";
    QTest::newRow("empty") << "" << "";
}

void TestErrorTable::textOfCode()
{
    QFETCH(QString, kod);
    QFETCH(QString, text);
    QCOMPARE(TextChyby(kod), text);
}

QTEST_GUILESS_MAIN(TestErrorTable)
#include "tst_errortable.moc"
