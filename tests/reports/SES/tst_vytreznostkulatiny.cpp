/*
 * Drives the window TQZ_F_SES34 against a seeded test database and checks what it presets, which
 * criteria it refuses and which texts its report places. initTestCase connects the database, signs
 * a user in and stores the period and rows that the later tests share. Those tests build their own
 * windows, fill the fields and call Zpracuj directly. Refused criteria are read from the status
 * bar, the lack of data from ScriptedMessages, and a finished report from the texts of
 * LogYieldReport.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES34.h"
#include "reports/logic/LogYield.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVytreznostKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void presets();
    void criteriaChecked_data();
    void criteriaChecked();
    void oneDateSelectsThatDay();
    void preview();
    void noSheetSaysSo();

private:
    // A member, so that the database outlives initTestCase and serves the slots after it.
    TestDatabase m_database;
};

void TestVytreznostKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202601"_s;
    LogSheetFixture::naplnCiselniky();
    LogSheetFixture::naplnVytreznost();
    // The centre last used on the cutting sheet.
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"spravce"_s, u"STK05"_s, u"stred_akt"_s, u" 1000"_s});
}

void TestVytreznostKulatiny::presets()
{
    TQZ_F_SES34 okno;
    QCOMPARE(okno.windowTitle(), u"Výtěžnost kulatiny"_s);
    QCOMPARE(okno.E_OBDOBI->text(), u"202601"_s);
    // The stored row holds " 1000" with a leading blank; the field has to show the number without
    // it.
    QCOMPARE(okno.E_Stredisko->text(), u"1000"_s);
    QVERIFY(okno.E_DatOd->text().isEmpty());
    QVERIFY(okno.E_DatDo->text().isEmpty());
    // The keyboard starts in the first field and goes through the fields before the buttons.
    okno.show();
    // Until the window is active, focusWidget can be null and the focus checks would fail for no
    // fault of the tab order.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(QApplication::focusWidget(), okno.E_OBDOBI);
    // The casts give the braced list one element type, which the loop needs. Tab is sent to
    // whichever widget has the focus, so each step starts where the last one ended.
    for (QWidget *dalsi : {static_cast<QWidget *>(okno.E_Stredisko), static_cast<QWidget *>(okno.E_DatOd),
                           static_cast<QWidget *>(okno.E_DatDo)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dalsi);
    }
}

void TestVytreznostKulatiny::criteriaChecked_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    const QString mimoObdobi = u"Jeli uvedeno období musí být datum v rámci tohoto období !"_s;
    QTest::newRow("no period") << u"202613"_s << QString() << QString() << QString() << u"Zadejte platné období!"_s
                               << u"E_OBDOBI"_s;
    // Both dates lie outside January 2023, yet the focus goes to the start: it is reported before
    // the end.
    QTest::newRow("start in February") << u"202301"_s << u"1.2.2023"_s << u"3.2.2023"_s << QString() << mimoObdobi
                                       << u"E_DatOd"_s;
    // 31.1. still belongs to 202301, so here the end date is the one refused.
    QTest::newRow("end in February") << u"202301"_s << u"31.1.2023"_s << u"1.2.2023"_s << QString() << mimoObdobi
                                     << u"E_DatDo"_s;
    // Without a period the month rule has nothing to compare with, which leaves the order of the
    // two dates: 5.1. is after 4.1.
    QTest::newRow("end before start") << QString() << u"5.1.2026"_s << u"4.1.2026"_s << QString()
                                      << u"Datum OD je nižší, než datum DO !"_s << u"E_DatOd"_s;
    QTest::newRow("no date") << QString() << u"35.1.2026"_s << QString() << QString() << u"Zadejte platné datum!"_s
                             << u"E_DatOd"_s;
    // Digits at the front are not enough; the text as a whole has to be a number.
    QTest::newRow("centre no number") << u"202601"_s << QString() << QString() << u"10 or 1=1"_s
                                      << u"Zadejte platné středisko!"_s << u"E_Stredisko"_s;
}

void TestVytreznostKulatiny::criteriaChecked()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, stredisko);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    TQZ_F_SES34 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // All four fields are written, because the window opens with a preset period and centre that
    // an empty cell of the row must replace.
    okno.E_OBDOBI->setText(obdobi);
    okno.E_DatOd->setText(od);
    okno.E_DatDo->setText(doDne);
    okno.E_Stredisko->setText(stredisko);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The data rows exist before any window does, so they name the field and this map finds the
    // widget of the current window.
    const QHash<QString, QWidget *> pole_{{u"E_OBDOBI"_s, okno.E_OBDOBI}, {u"E_DatOd"_s, okno.E_DatOd},
                                          {u"E_DatDo"_s, okno.E_DatDo}, {u"E_Stredisko"_s, okno.E_Stredisko}};
    QCOMPARE(QApplication::focusWidget(), pole_.value(pole));
}

void TestVytreznostKulatiny::oneDateSelectsThatDay()
{
    TQZ_F_SES34 okno;
    okno.E_OBDOBI->clear();
    okno.E_Stredisko->clear();
    // Just the end date is given, with leading zeros; after the run both fields must hold the same
    // day, written 6.1.2026.
    okno.E_DatDo->setText(u"06.01.2026"_s);
    ScriptedMessages zpravy;
    // A failing QVERIFY inside the lambda leaves only the lambda, so the checks after the call
    // still run.
    const bool nahled = PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); });
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QVERIFY(nahled);
    QCOMPARE(okno.E_DatOd->text(), u"6.1.2026"_s);
    QCOMPARE(okno.E_DatDo->text(), u"6.1.2026"_s);
    const QStringList texty = PreviewTexts::reportTexts(LogYieldReport);
    QVERIFY(texty.contains(u"Výtěžnost kulatiny                Období:   6.1.2026 - 6.1.2026"_s));
    // Sheet 502 alone: 1 m³ of spruce, no pine.
    QVERIFY(texty.contains(u"Dřevina: 1  Smrk"_s));
    QVERIFY(!texty.contains(u"Dřevina: 2  Borovice"_s));
}

// The report as the renderer places it: the control break of both centres
// with the side subtotals and the totals of each level.
void TestVytreznostKulatiny::preview()
{
    TQZ_F_SES34 okno;
    okno.E_Stredisko->clear();
    // Whatever an earlier test left in the page file must not affect this run. If there is no such
    // file, remove just returns false.
    QFile::remove(pageFilePath(LogYieldReport));
    ScriptedMessages zpravy;
    const bool nahled = PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); });
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QVERIFY(nahled);
    const QStringList texty = PreviewTexts::reportTexts(LogYieldReport);
    // The figures hang together: for spruce 0,400 + 1,500 = 1,900 sawn out of 4,000 is 47,50 %,
    // with 2,100 left over. Centre 1000 adds 1,500 of pine logs, so 1,900 of 5,500 is 34,55 %.
    // Centre 2000 has 0,500 of output without logs, hence -0,500 and no percentage; the grand
    // total is 2,400 of 5,500, or 43,64 %.
    const QStringList ocekavane{
        u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
        u"Výtěžnost kulatiny                Období: 202601  "_s,
        u"Druh kulatiny"_s,
        u"Středisko: 1000  Pila Dubina"_s,
        u"Dřevina: 1  Smrk"_s,
        u"1  Výřez"_s, u"3,000"_s, u"60,00"_s,
        u"2  Kmen"_s,
        u"00000020  Hranoly"_s, u"0,400"_s, u"10,00"_s,
        u"       Celkem boční řezivo"_s,
        u"00000010  Prkna"_s, u"1,200"_s, u"30,00"_s,
        u"       Celkem středové řezivo"_s, u"1,500"_s, u"37,50"_s,
        u"Celkem dřevina"_s, u"4,000"_s, u"70,00"_s, u"1,900"_s, u"47,50"_s, u"2,100"_s,
        u"Dřevina: 2  Borovice"_s,
        u"Celkem dřevina"_s, u"1,500"_s, u"15,00"_s, u"0,000"_s, u"0,00"_s, u"1,500"_s,
        u"Celkem středisko"_s, u"5,500"_s, u"85,00"_s, u"1,900"_s, u"34,55"_s, u"3,600"_s,
        u"Středisko: 2000  Pila Horní"_s,
        u"Celkem středisko"_s, u"0,500"_s, u"-0,500"_s,
        u"Celkem za výběr"_s, u"5,500"_s, u"85,00"_s, u"2,400"_s, u"43,64"_s, u"3,100"_s,
        u"Strana 1 z 1"_s};
    // In the order placed.
    qsizetype od = 0;
    // Each search starts behind the last hit, so repeated texts such as "Celkem dřevina" need an
    // occurrence of their own. Texts in between that the list does not name are passed over.
    for (const QString &text : ocekavane) {
        const qsizetype kde = texty.indexOf(text, od);
        QVERIFY2(kde >= 0, qPrintable(text));
        od = kde + 1;
    }
    // The loop above would not notice an extra group, so its absence is checked separately.
    QVERIFY(!texty.contains(u"Dřevina: 3  Buk"_s));
}

void TestVytreznostKulatiny::noSheetSaysSo()
{
    TQZ_F_SES34 okno;
    okno.E_Stredisko->setText(u"3000"_s);
    ScriptedMessages zpravy;
    // Two things are expected at once: Zpracuj returns false and no preview opens.
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Nenašla se žádná data k zadaným podmínkám"_s);
    QVERIFY(okno.ButtonSestava->isEnabled());
}

// Creates the QApplication that the windows need. The moc file follows because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestVytreznostKulatiny)
#include "tst_vytreznostkulatiny.moc"
