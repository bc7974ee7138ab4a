/*
 * Tests the window TQZ_F_SES43, which exports the stock of sawn timber to an xlsx file.
 * initTestCase() stores one package and one later movement of it, from which the stock at the end
 * of a past period can be worked out. One test opens the window modally and checks its presets;
 * the others fill the fields and call Provedeni() directly. ExportSaveDialogs answers and records
 * the save dialogs, so the tests can tell whether a file was asked for, and XlsxFixture reads the
 * written file back.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES43.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/reports/SYS/ExportSaveDialogs.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// "Stav skladu řeziva - export do EXCELu": the criteria checked, the stock
// at the end of a period written into the file proposed.
class TestStavRezivaExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensPreset();
    void validation_data();
    void validation();
    void writesProposedFile();
    void noLinesNothingAsked();

private:
    TestDatabase m_database;
};

void TestStavRezivaExport::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // This period and the store below are what opensPreset() expects to find in the fields.
    Relace().AktualniObdobi = u"202611"_s;
    Relace().AktualniStredisko = 7000;
    // Both stores are in the code list, but only 7000 gets stock. 7001 is therefore valid and
    // empty, while 9999 is refused.
    for (int kod : {7000, 7001})
        radek("cis01", u"kod, obsah"_s, {kod, u"Sklad %1"_s.arg(kod)});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"R25100"_s, u"Fošna smrková"_s, u""_s});
    // Package 12 holds 20 pieces of 25 x 100 mm, 4.5 m long: 0.025 * 0.1 * 4.5 * 20 = 0.225 cubic
    // metres.
    radek("rsklad", u"stredisko, balik, cvyr, drevina, jakost, rozmtlo, rozmsir, rozmdel, kusy, kubiky"_s,
          {7000, 12, u"R25100"_s, 1, 2, 25, 100, 4.5, 20, 0.225});
    // 5 pieces of the same package, 0.05625 cubic metres, moved in 202612. That is after the
    // period exported below, so the export has to count them back in.
    radek("rpohyby", u"stredisko, balik, cvyr, drevina, jakost, rozmtlo, rozmsir, rozmdel, pohyb, kusy, kubiky, "
                     "obdobi"_s,
          {7000, 12, u"R25100"_s, 1, 2, 25, 100, 4.5, 55, 5, 0.05625, 202612});
}

void TestStavRezivaExport::opensPreset()
{
    TQZ_F_SES43 okno;
    // Becomes true only after all the checks in the lambda; a failing one leaves the lambda early
    // and the test then fails at its end.
    bool zkontrolovano = false;
    // Scheduled before the window is opened, because VytvoreniExportuSpust() does not return until
    // the window is closed. The timer fires once its event loop is running.
    QTimer::singleShot(0, &okno, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.windowTitle(), u"Stav skladu řeziva - export do EXCELu"_s);
        QCOMPARE(okno.E_Obdobi->text(), u"202611"_s);
        QCOMPARE(okno.E_Stredisko->text(), u"7000"_s);
        QVERIFY(okno.E_Datum->text().isEmpty());
        zkontrolovano = true;
        okno.reject();
    });
    // If a check fails before reject() is reached, this closes the window after ten seconds, so
    // the test cannot hang. With the window as its context, the timer does nothing once the window
    // is gone.
    QTimer::singleShot(10000, &okno, &QDialog::reject);
    okno.VytvoreniExportuSpust();
    QVERIFY(zkontrolovano);
}

void TestStavRezivaExport::validation_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("pole"); // 0 store, 1 period, 2 date

    QTest::newRow("store not in code list 1") << u"9999"_s << u"202611"_s << QString()
                                              << u"Zadejte platné středisko!"_s << 0;
    QTest::newRow("month 13") << u"7000"_s << u"202613"_s << QString() << u"Zadejte platné období!"_s << 1;
    // The period is left empty so that the date is the only criterion, and January has no day 32.
    QTest::newRow("no such day") << u"7000"_s << QString() << u"32.1.2026"_s << u"Zadejte platné datum!"_s << 2;
    // Either field would do, so the message names both, but the focus goes to the period.
    QTest::newRow("neither period nor date") << u"7000"_s << QString() << QString()
                                             << u"Zadejte období nebo datum !"_s << 1;
}

void TestStavRezivaExport::validation()
{
    QFETCH(QString, stredisko);
    QFETCH(QString, obdobi);
    QFETCH(QString, datum);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    // Created before the run so that it can record any save dialog; a refused run must not get as
    // far as asking for a file.
    ExportSaveDialogs dialogy;
    TQZ_F_SES43 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.E_Stredisko->setText(stredisko);
    okno.E_Obdobi->setText(obdobi);
    okno.E_Datum->setText(datum);
    QVERIFY(!okno.Provedeni());
    QCOMPARE(okno.StatusBar->TextChyba(), zprava);
    // The order must match the numbers in the column "pole".
    const QList<QWidget *> poleOkna{okno.E_Stredisko, okno.E_Obdobi, okno.E_Datum};
    QCOMPARE(QApplication::focusWidget(), poleOkna.at(pole));
    QVERIFY(dialogy.saveDialogs.isEmpty());
}

void TestStavRezivaExport::writesProposedFile()
{
    QTemporaryDir slozka;
    ExportSaveDialogs dialogy;
    // The dialog is answered with a path in a temporary folder, which is deleted with its contents
    // when slozka goes out of scope.
    dialogy.answers = {slozka.filePath(u"stav.xlsx"_s)};
    TQZ_F_SES43 okno;
    okno.E_Stredisko->setText(u"7000"_s);
    okno.E_Obdobi->setText(u"202611"_s);
    QVERIFY(okno.Provedeni());
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QCOMPARE(dialogy.proposedFiles.size(), 1);
    // The proposed name carries today's date without leading zeros. Only the file name is
    // compared, as the folder proposed is not part of this test.
    QCOMPARE(QFileInfo(dialogy.proposedFiles.constFirst()).fileName(),
             u"ExStav_Řez_"_s + QDate::currentDate().toString(u"d.M.yyyy"_s) + u".xlsx"_s);
    const QString cesta = slozka.filePath(u"stav.xlsx"_s);
    QCOMPARE(XlsxFixture::sheetName(cesta), u"Stav řeziva"_s);
    const auto bunky = XlsxFixture::cells(XlsxFixture::part(cesta, u"xl/worksheets/sheet1.xml"_s));
    // 20 in stock and 5 issued after November: 25 at its end.
    QCOMPARE(bunky.value(u"L4"_s).text, u"25"_s);
    QCOMPARE(bunky.value(u"H4"_s).text, u"Fošna smrková"_s);
    // Row 4 is the only line of data: the package appears once, with the later movement counted
    // into it and not listed separately.
    QVERIFY(!bunky.contains(u"A5"_s));
}

void TestStavRezivaExport::noLinesNothingAsked()
{
    ScriptedMessages zpravy;
    ExportSaveDialogs dialogy;
    TQZ_F_SES43 okno;
    // A valid store without any stock: the run counts as done and closes the window as accepted,
    // with neither a save dialog nor a message.
    okno.E_Stredisko->setText(u"7001"_s);
    okno.E_Obdobi->setText(u"202611"_s);
    QVERIFY(okno.Provedeni());
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QVERIFY(dialogy.saveDialogs.isEmpty());
    QVERIFY(zpravy.shown().isEmpty());
}

QTEST_MAIN(TestStavRezivaExport)
#include "tst_stavrezivaexport.moc"
