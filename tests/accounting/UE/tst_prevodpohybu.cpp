/*
 * Tests the stock movement transfer window TQZ_F_UEDUBR from opening to the written file and the
 * protocol R_UEDubr. Two movements are written afresh before each test, and their sums are
 * followed into both outputs. The report box is checked by default, so a run that passes the
 * checks opens a preview and has to go through closingPreviews(), which closes it. Messages are
 * recorded and counted, which tells a silent success from a failed file.
 */
#include "accounting/UE/QZ_U_UEDUBR.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "tests/accounting/logic/StockTransferFixture.h"
#include "tests/accounting/UE/OtevreniPrevodu.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace StockTransferFixture;

class TestPrevodPohybu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensWithTheDefaults();
    void noFunctionIsRefused();
    void writesTheFileAndShowsTheProtocol();
    void fileThatCannotBeCreatedStillGivesTheProtocol();

private:
    TestDatabase m_database;
    // Shared by the tests; the file written by one is kept apart from the failing path of another
    // by the subfolder in that path.
    QTemporaryDir m_slozka;
};

void TestPrevodPohybu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202112"_s;
}

// Runs before each test. The order matters: the shared fixture comes first, then cis01 and zakazky
// are emptied, so that the names below are the only ones there and do not pile up from test to
// test.
void TestPrevodPohybu::init()
{
    stockTransferFixture();
    Sql::exec(db(), u"delete from cis01"_s);
    Sql::exec(db(), u"delete from zakazky"_s);
    radek("cis01", u"kod, obsah"_s, {9300, u"Pila"_s});
    radek("zakazky", u"zakazka, nazev"_s, {25, u"Krov"_s});
    // Two movements that differ in code, item, order and amount, so they cannot fall into one sum.
    // The second one belongs to order 25, whose name is written above.
    movement({"pohyby", 9300, 5, "B1", 0, "1234.5", "0", "0"});
    movement({"pohyby", 9300, 60, "A1", 25, "0", "70", "0"});
}

void TestPrevodPohybu::opensWithTheDefaults()
{
    TQZ_F_UEDUBR okno;
    otevriPrevod(okno);
    QCOMPARE(okno.windowTitle(), u"Převod do účetní evidence - Dubrovec"_s);
    QCOMPARE(okno.E_Obdobi->text(), u"202112"_s);
    // The path is expected with the separator of the platform, not always with a slash.
    QVERIFY(okno.E_Soubor->text().endsWith(QDir::separator() + u"QZ_UEPrevod.txt"_s));
    QVERIFY(okno.CB_txt->isChecked() && okno.CB_Sest->isChecked());
}

void TestPrevodPohybu::noFunctionIsRefused()
{
    ScriptedMessages zpravy;
    TQZ_F_UEDUBR okno;
    otevriPrevod(okno);
    // Both boxes are checked on opening, so both must be cleared to reach this check.
    okno.CB_txt->setChecked(false);
    okno.CB_Sest->setChecked(false);
    okno.Provedeni();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Musí být zadána alepoň jedna funkce"_s);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrevodPohybu::writesTheFileAndShowsTheProtocol()
{
    ScriptedMessages zpravy;
    TQZ_F_UEDUBR okno;
    otevriPrevod(okno);
    const QString cesta = m_slozka.filePath(u"QZ_UEPrevod.txt"_s);
    okno.E_Soubor->setText(cesta);
    // The lambda runs the transfer while closingPreviews() deals with the preview; the result is
    // false if none was shown.
    QVERIFY(PreviewTexts::closingPreviews([&] { okno.Provedeni(); }));
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    QCOMPARE(radky.size(), 5); // two sums, a debit and a credit line each, and the rest after the last CR LF
    // The date of the line is the last day of period 202112.
    QVERIFY(radky.at(0).startsWith("500\t31.12.2021\tref\t"));
    const QStringList texty = PreviewTexts::reportTexts(u"R_UEDubr"_s);
    QVERIFY(texty.contains(u"Středisko 9300  Pila"_s));
    // Order 25 appears in the protocol as 25000, together with its name from zakazky.
    QVERIFY(texty.contains(u"Výkon 25000  Krov"_s));
    QVERIFY(texty.contains(u"60  Pohyb 60"_s));
    QVERIFY(texty.contains(u"1 234,50"_s));
    QVERIFY(zpravy.shown().isEmpty());
}

// A failed file does not end the run: one message is shown, the protocol still opens, and the
// button is enabled again for another try.
void TestPrevodPohybu::fileThatCannotBeCreatedStillGivesTheProtocol()
{
    ScriptedMessages zpravy;
    TQZ_F_UEDUBR okno;
    otevriPrevod(okno);
    // The folder "chybi" does not exist, so the file cannot be opened for writing.
    const QString cesta = m_slozka.filePath(u"chybi/QZ_UEPrevod.txt"_s);
    okno.E_Soubor->setText(cesta);
    QVERIFY(PreviewTexts::closingPreviews([&] { okno.Provedeni(); }));
    QVERIFY(!QFile::exists(cesta));
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().at(0).text.contains(u"Chyba při otevření souboru"_s));
    QVERIFY(okno.B_Provedeni->isEnabled());
}

QTEST_MAIN(TestPrevodPohybu)
#include "tst_prevodpohybu.moc"
