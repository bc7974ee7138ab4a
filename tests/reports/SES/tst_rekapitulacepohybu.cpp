/*
 * Drives the two stock movement recapitulation windows against a test database and checks their
 * titles, field states, messages, previews and the exported workbook. The setup slot runs once and
 * leaves the period 202603, the company parameters and two small code lists in place for the tests
 * that follow. Each test then refills the stock tables before it opens a window, because what the
 * window offers depends on which stores hold stock. Results are read back from the window's own
 * controls, from the page file behind the preview, or from the written workbook.
 */
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES03E.h"
#include "reports/SES/QZ_U_SES39.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_rekapitulacepohybu
{
// Replaces the stock instead of adding to it, so no rows of an earlier test are counted. Each
// store gets one row in sklad (quantity 10, value 100) and one in msklad (2 cubic units, value
// 300). For {5001, 6001} the product stock is therefore 20 in total, the figure the preview test
// looks for. The account 1 has to match the only row that initTestCase puts in cis04.
void fillStock(const QList<int> &sklady)
{
    // pohyby and porezpol are emptied but not refilled, so the tests run without rows in them. A
    // table name cannot be bound as an SQL parameter, hence the concatenation from this fixed
    // list.
    for (const char *t : {"sklad", "pohyby", "msklad", "porezpol"})
        Sql::exec(db(), u"delete from "_s + QLatin1StringView(t));
    for (const int sklad : sklady) {
        radek("sklad", u"stredisko, ucet_zasob, cvyr, mnoz, kc_sklad"_s, {sklad, 1, u"A"_s, 10, u"100"_s});
        radek("msklad", u"stredisko, cvyr, kubiky, kc_celk"_s, {sklad, u"A"_s, 2, u"300"_s});
    }
}
} // namespace tst_rekapitulacepohybu

using namespace tst_rekapitulacepohybu;

class TestRekapitulacePohybu : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase before the other slots and runs the rest in the order of
    // declaration. A slot whose name ends in _data supplies the rows for the slot of the same
    // name, which then runs once for each row.
    void initTestCase();
    void captions_data();
    void captions();
    void centreField_data();
    void centreField();
    void validation_data();
    void validation();
    void previewOfCentresAndFirm();
    void workbookProposedAndWritten();
    void logPreview();

private:
    // Held as a member so that it lives as long as the test object, not just until initTestCase
    // returns.
    TestDatabase m_database;
};

void TestRekapitulacePohybu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The windows take their starting period from here; captions() expects to find 202603 in the
    // field.
    Relace().AktualniObdobi = u"202603"_s;
    parametr(u"ICO"_s, u"12345678"_s);
    parametr(u"NAZEV1"_s, u"Pila Dubina s.r.o."_s);
    // The list is emptied first, so exactly these four codes exist. That makes 5000 a valid centre
    // and 4242 an unknown one in validation(). Stores 5001 and 6001 fall under centres 5000 and
    // 6000, whose names the preview prints.
    Sql::exec(db(), u"delete from cis01"_s);
    for (const auto &[kod, obsah] : {std::pair{5000, "Centrum"}, std::pair{5001, "Sklad A"}, std::pair{6000, "Dílna"},
                                     std::pair{6001, "Sklad D"}})
        radek("cis01", u"kod, obsah"_s, {kod, QString::fromUtf8(obsah)});
    Sql::exec(db(), u"delete from cis04"_s);
    // The one and only account: captions() counts a single entry in the combo box, and the account
    // 7 used in validation() is unknown.
    radek("cis04", u"kod, obsah"_s, {1, u"Zboží"_s});
}

void TestRekapitulacePohybu::captions_data()
{
    QTest::addColumn<int>("zaSklad");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("cleneni");
    QTest::newRow("by centres") << 0 << u"Rekapitulace skladových pohybů podle středisek"_s
                                << u"Členit podle středisek"_s;
    QTest::newRow("by warehouses") << 1 << u"Rekapitulace skladových pohybů podle skladů"_s
                                   << u"Členit podle skladů"_s;
}

void TestRekapitulacePohybu::captions()
{
    QFETCH(int, zaSklad);
    QFETCH(QString, titulek);
    QFETCH(QString, cleneni);
    fillStock({5001, 6001});
    TQZ_F_SES03E okno;
    // Set before FormShow, because the title and the breakdown caption are compared as FormShow
    // leaves them. The window itself is never shown here; its handler is called directly.
    okno.vol_zaSklad = zaSklad;
    okno.FormShow();
    QCOMPARE(okno.windowTitle(), titulek);
    QCOMPARE(okno.CB_DleStred->text(), cleneni);
    QCOMPARE(okno.EditOBDOBI->text(), u"202603"_s);
    // One account is on offer but none is preselected, so a test that wants account 1 must choose
    // it itself.
    QCOMPARE(okno.EB_Uzas->count(), 1);
    QVERIFY(okno.EB_Uzas->currentText().isEmpty());
}

// One centre (or warehouse) holding stock: the field stays empty and cannot
// be changed, and the breakdown by centres is off.
void TestRekapitulacePohybu::centreField_data()
{
    QTest::addColumn<int>("zaSklad");
    QTest::addColumn<QList<int>>("sklady");
    QTest::addColumn<bool>("jedno");
    QTest::newRow("one centre") << 0 << QList<int>{5001} << true;
    QTest::newRow("two centres") << 0 << QList<int>{5001, 6001} << false;
    QTest::newRow("one warehouse") << 1 << QList<int>{5001} << true;
    // 5001 and 5002 share the centre 5000, so by centres this is one place and by warehouses, in
    // the next row, it is two. 5002 has no row in cis01 and is still expected to count as a second
    // warehouse.
    QTest::newRow("two warehouses of one centre, by centres") << 0 << QList<int>{5001, 5002} << true;
    QTest::newRow("two warehouses of one centre, by warehouses") << 1 << QList<int>{5001, 5002} << false;
}

void TestRekapitulacePohybu::centreField()
{
    QFETCH(int, zaSklad);
    QFETCH(QList<int>, sklady);
    QFETCH(bool, jedno);
    fillStock(sklady);
    TQZ_F_SES03E okno;
    okno.vol_zaSklad = zaSklad;
    okno.FormShow();
    QCOMPARE(okno.EditStredisko->Cteni(), jedno);
    QCOMPARE(okno.CB_DleStred->isEnabled(), !jedno);
    QCOMPARE(okno.EditStredisko->text(), QString());
}

void TestRekapitulacePohybu::validation_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("ucet");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("period") << u"202613"_s << QString() << QString() << u"Zadejte platné období!"_s;
    QTest::newRow("centre") << u"202603"_s << u"4242"_s << QString() << u"Zadejte platné středisko!"_s;
    // The period 202603 and the centre 5000 are both valid, so the account is the field left to be
    // refused.
    QTest::newRow("account") << u"202603"_s << u"5000"_s << u"7  Jiný"_s << u"Zadejte platný účet zásob!"_s;
}

// Both ways out of the window, the preview and the workbook, must refuse the same input. The
// message belongs in the status bar, so the list of message boxes has to stay empty.
void TestRekapitulacePohybu::validation()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, stredisko);
    QFETCH(QString, ucet);
    QFETCH(QString, chyba);
    fillStock({5001, 6001});
    TQZ_F_SES03E okno;
    okno.FormShow();
    okno.EditOBDOBI->setText(obdobi);
    okno.EditStredisko->setText(stredisko);
    // setEditText enters a text that is not among the items, which selecting by index could not
    // do.
    okno.EB_Uzas->setEditText(ucet);
    ScriptedMessages zpravy;
    QVERIFY(!okno.Zpracuj());
    QVERIFY(!okno.ButtonExcelClick());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QVERIFY(zpravy.shown().isEmpty());
}

// The centres' lines, then the whole firm's, in one preview.
void TestRekapitulacePohybu::previewOfCentresAndFirm()
{
    fillStock({5001, 6001});
    TQZ_F_SES03E okno;
    okno.FormShow();
    okno.EB_Uzas->setCurrentIndex(0);
    // Removed first, so the texts read below can only come from this run and not from a page file
    // left by an earlier one.
    QFile::remove(pageFilePath(StockRecapReport));
    ScriptedMessages zpravy;
    // closingPreviews reports whether a preview came up, while the inner check covers the return
    // value of Zpracuj. Both are needed: one does not prove the other.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(StockRecapReport);
    // The comparison with an empty string means that no text is missing. The 20,000 is 10 from
    // store 5001 plus 10 from store 6001.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Rekapitulace pohybů skladu výrobků - období 202603"_s,
                                               u"5000 Centrum"_s, u"6000 Dílna"_s, u"Celý podnik"_s,
                                               u"Účet zásob: 1  Zboží"_s, u"Konečný stav"_s, u"20,000"_s}),
             QString());
}

void TestRekapitulacePohybu::workbookProposedAndWritten()
{
    fillStock({5001});
    // The folder, the path and the proposed name are declared before the window, so they outlive
    // it; its callback holds references to them.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"rekap.xlsx"_s);
    QString navrh;
    // The callback takes the place of the file choice: it keeps the name the window proposes and
    // answers with a path in the temporary folder.
    TQZ_F_SES03E okno(nullptr, {}, {[&](QWidget *, const QString &nazev) {
                                        navrh = nazev;
                                        return cesta;
                                    },
                                    [] { return false; }});
    okno.FormShow();
    ScriptedMessages zpravy;
    QVERIFY(okno.ButtonExcelClick());
    // The format has no leading zeros, so 5 March 2026 gives 5.3.2026. The proposed name carries
    // no extension.
    QCOMPARE(navrh, u"Rekapitulace pohybů "_s + QDate::currentDate().toString(u"d.M.yyyy"_s));
    QVERIFY(QFile::exists(cesta));
    QVERIFY(okno.ButtonExcel->isEnabled());
    QVERIFY(zpravy.shown().isEmpty());
}

// This window is prepared by pripravOkno instead of FormShow. With the single store 5001 its
// centre field must be read-only. The expected 2,000 and 300,00 are the msklad row from fillStock,
// and 150,00 equals 300 divided by 2.
void TestRekapitulacePohybu::logPreview()
{
    fillStock({5001});
    TQZ_F_SES39 okno;
    okno.pripravOkno();
    QCOMPARE(okno.windowTitle(), u"Rekapitulace pohybů kulatiny podle středisek"_s);
    QVERIFY(okno.EditStredisko->Cteni());
    QFile::remove(pageFilePath(LogRecapReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList texty = PreviewTexts::reportTexts(LogRecapReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Rekapitulace pohybů skladu kulatiny - období 202603"_s,
                                               u"Celý podnik   Centrum"_s, u"Počáteční stav"_s, u"2,000"_s,
                                               u"300,00"_s, u"150,00"_s}),
             QString());
}

// Generates main with one instance of the class. The moc file has to be included after it because
// a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRekapitulacePohybu)
#include "tst_rekapitulacepohybu.moc"
