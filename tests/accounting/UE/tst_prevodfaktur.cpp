/*
 * Drives the invoice transfer windows TQZ_F_UEKOR and TQZ_F_DARER against a test database: open
 * the window, fill its boxes, run Provedeni(). The same invoices and the same kept transfer are
 * written before each test, so no test depends on the transfers of another. Results are read back
 * from the status bar, the recorded messages, the report, the written file and the parameter
 * UEPREVOD. That parameter links one transfer to the next: the window proposes its number and
 * start date from it, and a completed transfer replaces it.
 */
#include "accounting/UE/QZ_U_DARER.h"
#include "accounting/UE/QZ_U_UEKOR.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "tests/accounting/logic/MagmaFixture.h"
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
#include <QTimer>

using namespace Qt::StringLiterals;

namespace PrevodFakturTest
{
QString keptUePrevod()
{
    return HodnotaParametru(u"UEPREVOD"_s);
}


// Joins the texts of the recorded messages, so comparing with one expected text also proves that
// no second message came: two would be joined by " | " and differ.
QString shownTexts(const ScriptedMessages &zpravy)
{
    QStringList texty;
    for (const ZpravaOkna &z : zpravy.shown())
        texty << z.text;
    return texty.join(u" | "_s);
}
} // namespace PrevodFakturTest

using namespace PrevodFakturTest;

class TestPrevodFaktur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensWithTheNextTransfer();
    void opensWithoutAKeptTransfer();
    void checks_data();
    void checks();
    void transferWritesTheFileAndKeepsTheTransfer();
    void onlyErrorsWritesNothing();
    void fileThatCannotBeCreatedKeepsTheTransfer();
    void withoutTheRightNothingOpens();
    void heliosTransferKeepsItsVariant();
    void heliosWithoutInvoicesWritesTheHeaderRow();

private:
    // Lives as long as the test object, so the tests share one connection and only the rows are
    // renewed between them.
    TestDatabase m_database;
    // Shared by the tests and removed with the object. Each test needs its own file name, as some
    // of them check that a file does not exist.
    QTemporaryDir m_slozka;
    // The clock handed to the windows, fixed so that output taken from it can be compared byte for
    // byte with a stored file.
    const QDateTime m_ted{QDate(2025, 2, 3), QTime(14, 5, 9)};
};

void TestPrevodFaktur::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    prihlas(u"spravce"_s, true);
    // The windows open with this period. It is set once and not renewed by init(), so a test that
    // changed it would have to put it back.
    Relace().AktualniObdobi = u"202501"_s;
}

// Qt Test calls this before each test and also before each data row of checks(), which undoes a
// UEPREVOD that a test has set or a transfer has stored.
void TestPrevodFaktur::init()
{
    MagmaFixture::fixture();
}

void TestPrevodFaktur::opensWithTheNextTransfer()
{
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    QCOMPARE(okno.E_Obdobi->text(), u"202501"_s);
    // Both values follow from the kept "UEKOR 007 29.12.2024": number 7 + 1 = 8, and the day after
    // 29.12.2024 is 30.12.2024.
    QCOMPARE(okno.E_CisPrevodu->asInteger(), 8);
    QCOMPARE(okno.E_Datum->date(), QDate(2024, 12, 30));
    // The end date comes from the system's date, not from the clock passed in, so tests that
    // compare output set E_DoDatum themselves.
    QCOMPARE(okno.E_DoDatum->date(), QDate::currentDate());
    QCOMPARE(okno.E_Mandant->text(), u"FVP3"_s);
    QCOMPARE(okno.E_Klient->text(), u"0001"_s);
    QCOMPARE(okno.E_Verze->text(), u"3"_s);
    QVERIFY(okno.E_Soubor->text().endsWith(u"perlanor_uct_FVP3_202501.txt"_s));
    QVERIFY(okno.CB_txt->isChecked() && okno.CB_Sest->isChecked() && !okno.CB_Chyby->isChecked());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrevodFaktur::opensWithoutAKeptTransfer()
{
    // Only the variant is left, without number and date. The window then falls back to number 1
    // and to 1.1.2025, the first day of period 202501, and says so.
    parametr(u"UEPREVOD"_s, u"UEKOR"_s);
    // Must exist before the window is opened, because the message checked below is already shown
    // during opening.
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    QCOMPARE(okno.E_CisPrevodu->asInteger(), 1);
    QCOMPARE(okno.E_Datum->date(), QDate(2025, 1, 1));
    QCOMPARE(shownTexts(zpravy), u"Pozor, v databázi nebylo nalezeno minulé číslo převodu a datum!"_s);
}

// Each row spoils one input and leaves the others valid, so the expected text can come from one
// check only.
void TestPrevodFaktur::checks_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("txt");
    QTest::addColumn<bool>("sestava");
    QTest::addColumn<QDate>("doDne");
    QTest::addColumn<QString>("chyba");
    const QDate leden(2025, 1, 31);
    QTest::newRow("period") << u"202513"_s << u"a.txt"_s << true << true << leden << u"Zadejte platné období!"_s;
    // Blanks and a pair of quotes alone count as no file name, just like an empty box.
    QTest::newRow("no file") << u"202501"_s << u" \"\" "_s << true << true << leden
                             << u"Zadejte cíl pro nahrání výstupního souboru"_s;
    // CB_Chyby stays unchecked from the opening, so with these two off no function is left.
    QTest::newRow("no function") << u"202501"_s << u"a.txt"_s << false << false << leden
                                 << u"Musí být zadána alepoň jedna funkce"_s;
    // The end 1.12.2024 lies before the proposed start 30.12.2024.
    QTest::newRow("dates") << u"202501"_s << u"a.txt"_s << true << true << QDate(2024, 12, 1) << u"Chybné datum"_s;
}

void TestPrevodFaktur::checks()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, soubor);
    QFETCH(bool, txt);
    QFETCH(bool, sestava);
    QFETCH(QDate, doDne);
    QFETCH(QString, chyba);
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    okno.E_Obdobi->setAsInteger(obdobi.toLongLong());
    okno.E_Soubor->setText(soubor);
    okno.CB_txt->setChecked(txt);
    okno.CB_Sest->setChecked(sestava);
    okno.E_DoDatum->setDate(doDne);
    okno.Provedeni();
    QVERIFY(okno.StatusBar->JeChyba());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // A refused run must leave the kept transfer as the fixture wrote it, otherwise the next
    // transfer would skip a number and a range of dates.
    QCOMPARE(keptUePrevod(), u"UEKOR 007 29.12.2024"_s);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrevodFaktur::transferWritesTheFileAndKeepsTheTransfer()
{
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    const QString cesta = m_slozka.filePath(u"prevod.txt"_s);
    // The path is entered in quotes, and the file is still expected under the bare path.
    okno.E_Soubor->setText(u"\""_s + cesta + u"\""_s);
    okno.E_DoDatum->setDate(QDate(2025, 1, 31));
    // Without the report no preview opens, so Provedeni() can be called directly instead of
    // through closingPreviews().
    okno.CB_Sest->setChecked(false);
    okno.Provedeni();
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QFile ocekavany(QFINDTESTDATA("../../support/magma_prevod.txt"));
    QVERIFY(ocekavany.open(QIODevice::ReadOnly));
    // Both files are opened without text mode, so line ends are compared too.
    QCOMPARE(soubor.readAll(), ocekavany.readAll());
    // The stored date is that of the latest invoice taken, 250004 of 20.1.2025, and not the end
    // date 31.1.2025 from the box.
    QCOMPARE(keptUePrevod(), u"UEKOR 008 20.1.2025"_s);
    QCOMPARE(shownTexts(zpravy), u"Byl zapsán textový soubor převodu.\n\n"
                                 "Bylo uloženo počáteční datum a číslo převodu pro příští spuštění."_s);
    QVERIFY(okno.B_Provedeni->isEnabled() && okno.B_Zpet->isEnabled());
}

// CB_Chyby alone is enough as a function: the run is not refused, but it gives just the report of
// faulty invoices, with no file and no new kept transfer.
void TestPrevodFaktur::onlyErrorsWritesNothing()
{
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    const QString cesta = m_slozka.filePath(u"jen_chyby.txt"_s);
    okno.E_Soubor->setText(cesta);
    okno.E_DoDatum->setDate(QDate(2025, 1, 31));
    okno.CB_txt->setChecked(false);
    okno.CB_Sest->setChecked(false);
    okno.CB_Chyby->setChecked(true);
    QVERIFY(PreviewTexts::closingPreviews([&] { okno.Provedeni(); }));
    QVERIFY(!QFile::exists(cesta));
    QCOMPARE(keptUePrevod(), u"UEKOR 007 29.12.2024"_s);
    const QStringList texty = PreviewTexts::reportTexts(u"R_UEKor"_s);
    // 250002 belongs to a partner with an empty vazba, 250003 sells a service on an order without
    // stred_nakl. 250001 has both and must be absent.
    QVERIFY(texty.contains(u"250002"_s));
    QVERIFY(texty.contains(u"250003"_s));
    QVERIFY(!texty.contains(u"250001"_s));
    QVERIFY(texty.contains(u"Protokol o převodu do účetnictví za období:  202501"_s));
    // The total of all invoices taken, faulty or not: 1770.30 + 100 + 484 - 121 + 250 + 0 =
    // 2483.30. The next sum covers the two faulty ones: 100 + 484 = 584.
    QVERIFY(texty.contains(u"2 483,30"_s));
    QVERIFY(texty.contains(u"584,00"_s));
}

void TestPrevodFaktur::fileThatCannotBeCreatedKeepsTheTransfer()
{
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    // The folder "chybi" is not created, so opening the file for writing fails.
    const QString cesta = m_slozka.filePath(u"chybi/prevod.txt"_s);
    okno.E_Soubor->setText(cesta);
    okno.E_DoDatum->setDate(QDate(2025, 1, 31));
    okno.CB_Sest->setChecked(false);
    okno.Provedeni();
    QVERIFY(!QFile::exists(cesta));
    // The number may only move on once the file is written; here 007 stays, and the transfer can
    // be repeated with the same number and dates.
    QCOMPARE(keptUePrevod(), u"UEKOR 007 29.12.2024"_s);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().at(0).text.contains(u"Chyba při otevření souboru"_s));
}

void TestPrevodFaktur::withoutTheRightNothingOpens()
{
    prihlas(u"host"_s, false);
    ScriptedMessages zpravy;
    TQZ_F_UEKOR okno(nullptr, [this] { return m_ted; });
    okno.PrevodSpust();
    // Logged in again before the comparisons, because a failing QCOMPARE leaves the function at
    // once and the following tests would run as "host".
    prihlas(u"spravce"_s, true);
    QCOMPARE(shownTexts(zpravy), ZakazVstupu);
    QVERIFY(!okno.isVisible());
}

void TestPrevodFaktur::heliosTransferKeepsItsVariant()
{
    // Set before the window is created, so that it finds a kept transfer of its own variant; the
    // fixture leaves one of UEKOR.
    parametr(u"UEPREVOD"_s, u"DARER 007 29.12.2024"_s);
    ScriptedMessages zpravy;
    TQZ_F_DARER okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    QCOMPARE(okno.windowTitle(), u"Převod do účetní evidence - Helios"_s);
    QVERIFY(okno.E_Soubor->text().endsWith(QDir::separator() + u"uct_FVP3_202501.csv"_s));
    QCOMPARE(okno.E_CisPrevodu->asInteger(), 8);
    const QString cesta = m_slozka.filePath(u"helios.csv"_s);
    okno.E_Soubor->setText(cesta);
    okno.E_DoDatum->setDate(QDate(2025, 1, 31));
    okno.CB_Sest->setChecked(false);
    okno.Provedeni();
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QFile ocekavany(QFINDTESTDATA("../../support/helios_prevod.csv"));
    QVERIFY(ocekavany.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), ocekavany.readAll());
    // The stored value starts with DARER again, while number and date move on as in the other
    // variant.
    QCOMPARE(keptUePrevod(), u"DARER 008 20.1.2025"_s);
}

void TestPrevodFaktur::heliosWithoutInvoicesWritesTheHeaderRow()
{
    parametr(u"UEPREVOD"_s, u"DARER 007 29.12.2024"_s);
    ScriptedMessages zpravy;
    TQZ_F_DARER okno(nullptr, [this] { return m_ted; });
    otevriPrevod(okno);
    const QString cesta = m_slozka.filePath(u"prazdny.csv"_s);
    okno.E_Soubor->setText(cesta);
    // The fixture has no invoice of period 202502, so the transfer runs over an empty selection.
    okno.E_Obdobi->setAsInteger(202502);
    okno.E_Datum->setDate(QDate(2025, 2, 1));
    okno.E_DoDatum->setDate(QDate(2025, 2, 28));
    okno.CB_Sest->setChecked(false);
    okno.Provedeni();
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    QCOMPARE(radky.size(), 2); // the header row and the empty rest after its CR LF
    QVERIFY(radky.at(0).startsWith(";lcs.faktura_vydana_hlavicka.reference_subjektu;"));
    // Splitting at the line feed leaves the carriage return at the end of the row.
    QVERIFY(radky.at(0).endsWith(";;\r"));
    QVERIFY(radky.at(1).isEmpty());
    // No invoice read, a transfer kept before: nothing is stored.
    QCOMPARE(keptUePrevod(), u"DARER 007 29.12.2024"_s);
}

QTEST_MAIN(TestPrevodFaktur)
#include "tst_prevodfaktur.moc"
