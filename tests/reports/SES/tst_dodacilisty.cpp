/*
 * Tests the delivery note list window TQZ_F_SES33 from the typed period to the texts on the
 * printed pages. initTestCase runs before the other slots and fills the invoices and notes in a
 * seeded database; the period it puts in Relace() is the one a new window opens with. Each later
 * test builds its own window, sets a period, calls Zpracuj and judges the run by the status bar,
 * the messages shown or the page file.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES33.h"
#include "reports/logic/DeliveryNoteList.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDodaciListy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void periodChecked_data();
    void periodChecked();
    void previewOverTwoPages();
    void emptyPeriodShowsNothing();

private:
    TestDatabase m_database;
};

void TestDodaciListy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202607"_s;
    ReportFixture::naplnFaktury();
    ReportFixture::naplnDodaciListy();
}

void TestDodaciListy::periodChecked_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::newRow("year only") << u"2026"_s;
    QTest::newRow("month 13") << u"202613"_s;
    QTest::newRow("empty") << QString();
}

void TestDodaciListy::periodChecked()
{
    QFETCH(QString, obdobi);
    TQZ_F_SES33 okno;
    okno.show();
    // focusWidget() gives null while no window of the application is active, so the focus check at
    // the end depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.EditOBDOBI->setText(obdobi);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné období!"_s);
    QCOMPARE(QApplication::focusWidget(), okno.EditOBDOBI);
}

// Many notes of one period over two pages: the column header on each, the
// firm line as "Firma".
void TestDodaciListy::previewOverTwoPages()
{
    // i ends at 69, so the last note is made with 3069 and "Odběratel 69"; finding that name below
    // shows that the list was printed to its end.
    for (int i = 0; i < 70; ++i)
        ReportFixture::faktura(202609, 3000 + i, 100, 0, u"Z"_s, QString(), u"Odběratel %1"_s.arg(i),
                               ReportFixture::datum(2026, 9, 1), ReportFixture::datum(2026, 9, 15), u"10"_s);
    TQZ_F_SES33 okno;
    QCOMPARE(okno.EditOBDOBI->text(), u"202607"_s);
    okno.EditOBDOBI->setText(u"202609"_s);
    // Without this a page file left by an earlier run could pass for the result of this one.
    QFile::remove(pageFilePath(DeliveryNoteListReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList vypis = ReportDocument::load(pageFilePath(DeliveryNoteListReport)).dumpAll();
    const QStringList texty = PreviewTexts::reportTexts(DeliveryNoteListReport);
    // The dump has one "-- page" line per page, so with two pages "Dod.list" must occur exactly
    // twice.
    const qsizetype stran = vypis.filter(QRegularExpression(u"^-- page"_s)).size();
    QVERIFY(stran >= 2);
    QCOMPARE(texty.count(u"Dod.list"_s), stran);
    for (const QString &text : {u"Soupis dodacích listů                Období: 202609"_s,
                                u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
                                u"Odběratel 69"_s, u"7069"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
}

void TestDodaciListy::emptyPeriodShowsNothing()
{
    TQZ_F_SES33 okno;
    // No rows are added here for 202611, while 202609 is filled by the test before.
    okno.EditOBDOBI->setText(u"202611"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(okno.ButtonSestava->isEnabled());
}

QTEST_MAIN(TestDodaciListy)
#include "tst_dodacilisty.moc"
