/*
 * Checks the invoice balance window: the fields it starts with, the messages for bad input and the
 * preview with its overdue mark. The setup slot sets the current period to 202604 and loads the
 * invoices, and the starting dates and the heading of the preview both follow from that period.
 * The window's notion of today can be replaced, which keeps the overdue test independent of the
 * day it runs.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES06E.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSaldoFaktur : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAtTheCurrentPeriod();
    void checks_data();
    void checks();
    void previewFlagsOverdue();

private:
    TestDatabase m_database;
};

void TestSaldoFaktur::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202604"_s;
    ReportFixture::naplnFaktury();
}

// The period 202604 is split into the year 2026 and the month 04, and the date range becomes the
// whole month, 1 to 30 April.
void TestSaldoFaktur::startsAtTheCurrentPeriod()
{
    TQZ_F_SES06E okno;
    QCOMPARE(okno.EditROK->text(), u"2026"_s);
    QCOMPARE(okno.EditMESIC->text(), u"04"_s);
    QCOMPARE(okno.EditDATZAC->date(), QDate(2026, 4, 1));
    QCOMPARE(okno.EditDATKON->date(), QDate(2026, 4, 30));
    QVERIFY(okno.EditPOHYB_N->Cteni());
}

// Each row: year, month, start date, movement; the message and the field
// that takes the focus (0 year, 1 start date, 2 movement).
void TestSaldoFaktur::checks_data()
{
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QString>("mesic");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("fokus");
    // The focus goes to the year field even though the month is the wrong part.
    QTest::newRow("month 13") << u"2026"_s << u"13"_s << u"1.4.2026"_s << QString() << u"Zadejte platné období!"_s
                              << 0;
    // 1.5.2026 is one day after 30.4.2026, the end date the window starts with. The month is given
    // as 4 without a zero and is accepted.
    QTest::newRow("dates reversed") << u"2026"_s << u"4"_s << u"1.5.2026"_s << QString()
                                    << u"Zadejte platné rozmezí datumů!"_s << 1;
    // The month is left empty here and is not refused; the check gets as far as the movement.
    QTest::newRow("movement not in code list 9") << u"2026"_s << QString() << u"1.4.2026"_s << u"98"_s
                                                 << u"Zadejte existující pohyb!"_s << 2;
}

void TestSaldoFaktur::checks()
{
    QFETCH(QString, rok);
    QFETCH(QString, mesic);
    QFETCH(QString, od);
    QFETCH(QString, pohyb);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES06E okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.EditROK->setText(rok);
    okno.EditMESIC->setText(mesic);
    okno.EditDATZAC->setText(od);
    okno.EditPOHYB->setText(pohyb);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The extra parentheses are needed: braces do not protect commas from the preprocessor, which
    // would split the list into several macro arguments.
    QCOMPARE(QApplication::focusWidget(),
             (QList<QWidget *>{okno.EditROK, okno.EditDATZAC, okno.EditPOHYB}.at(fokus)));
}

void TestSaldoFaktur::previewFlagsOverdue()
{
    TQZ_F_SES06E okno;
    // Today is fixed before the run because it decides which invoices are past due. On 15 April
    // 2026 exactly one is expected to be marked.
    okno.dnes = [] { return QDate(2026, 4, 15); };
    QFile::remove(pageFilePath(InvoiceBalanceReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(InvoiceBalanceReport);
    QCOMPARE(texty.count(u"po splatnosti"_s), 1);
    // contains() matches whole entries, so the trailing space in the title is significant. The
    // failure message names the text that was not found.
    for (const QString &text : {u"Saldo faktur "_s, u"Období: 202604 - vystavené: 1.4.2026 - 30.4.2026"_s,
                                u"Přeplatek"_s, u"1105"_s, u"-60,00"_s, u"Celkem dokladů: 5"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
}

QTEST_MAIN(TestSaldoFaktur)
#include "tst_saldofaktur.moc"
