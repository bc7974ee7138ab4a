/*
 * Tests the log issue window through its keys, its messages and the rows it leaves in the
 * database. otevri() puts logs in stock, gives the window four of them to issue and enters a
 * movement code; the tests then save, print or close. Success and failure are both judged by the
 * same pair of numbers, the issue rows from radkuVydeje() and the pieces left from kusuNaSklade().
 * Both count whole tables, so init() has to empty the stock fixture before each test.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "sawmill/FAM/QZ_U_FAM07.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// The issue window: saving once under an offered code, all or nothing, only
// with the right to enter new documents; the pick list of codes; the slip.

namespace tst_vydejkulatinyokno
{
// Each call adds another stock row, so a test calls this once; a second call would upset the
// expected 10 pieces before and 6 after an issue of 4. Returns null when the window does not
// become active, which callers must check before using it.
std::unique_ptr<TQZ_F_FAM07> otevri(const QString &pohyb)
{
    auto okno = std::make_unique<TQZ_F_FAM07>(nullptr);
    LogStockFixture::radekKulatiny(100, 20, QStringLiteral("KUL20"));
    okno->MD_Vyber = LogStockFixture::vydavaneRadky(4);
    okno->show();
    // Key clicks and QApplication::focusWidget() depend on an active window, so the test gives up
    // here and does not fail later in a misleading place.
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    okno->E_Pohyb->setText(pohyb);
    return okno;
}

int radkuVydeje()
{
    return Sql::value(db(), u"select count(*) from porezpol"_s).toInt();
}

int kusuNaSklade()
{
    // sum() over an empty table is NULL, which coalesce turns into 0.
    return Sql::value(db(), u"select coalesce(sum(kusy), 0) from msklad"_s).toInt();
}
} // namespace tst_vydejkulatinyokno

class TestVydejKulatinyOkno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void savedOnceAndThenF2DoesNothing();
    void refusedCodeIsShownOnTheStatusLine_data();
    void refusedCodeIsShownOnTheStatusLine();
    void failedWriteShowsNoSuccess();
    void userWithoutNewRightCannotSave();
    void pickListOffersTheIssueCodes();
    void closingAfterAChangeAsks();
    void slipPrintsOnlyASavedIssue();

private:
    TestDatabase m_database;
};

void TestVydejKulatinyOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    LogStockFixture::kodyVydeje();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cenik", u"cvyr, nvyr"_s, {u"KUL20"_s, u"Smrková kulatina výřez I. třídy"_s});
}

// Logging in again before each test also undoes the change of user made by
// userWithoutNewRightCannotSave().
void TestVydejKulatinyOkno::init()
{
    LogStockFixture::vyprazdni();
    prihlas(u"spravce"_s, true);
}

void TestVydejKulatinyOkno::savedOnceAndThenF2DoesNothing()
{
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(u"71"_s);
    QVERIFY(okno);
    // A fixed day set in the field, so that the date read back from porezpol shows that the window
    // stores what was entered.
    okno->E_Datum->setDate(QDate(2026, 3, 12));
    QTest::keyClick(okno.get(), Qt::Key_F2);
    QVERIFY(okno->vol_doklad > 0);
    QCOMPARE(okno->vol_stav, u"ulozen"_s);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Je uloženo s číslem dokladu "_s + QString::number(okno->vol_doklad));
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 1);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 6);
    QCOMPARE(Sql::value(db(), u"select dat_poh from porezpol"_s).toDateTime().date(), QDate(2026, 3, 12));

    // A second save would show as a second message, a second issue row and 2 pieces left in place
    // of 6.
    QTest::keyClick(okno.get(), Qt::Key_F2);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 1);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 6);
    // Nothing unsaved: Esc closes without asking.
    QTest::keyClick(okno.get(), Qt::Key_Escape);
    QVERIFY(!okno->isVisible());
    QCOMPARE(zpravy.shown().size(), 1);
}

void TestVydejKulatinyOkno::refusedCodeIsShownOnTheStatusLine_data()
{
    // Codes 72 and 73 are refused although both are above 50, and neither is offered by the pick
    // list, which holds only 71 and 74.
    QTest::addColumn<QString>("pohyb");
    QTest::newRow("below 50") << u"45"_s;
    QTest::newRow("VYDEJ 1") << u"72"_s;
    QTest::newRow("VYDEJ 2") << u"73"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << u"99"_s;
}

void TestVydejKulatinyOkno::refusedCodeIsShownOnTheStatusLine()
{
    QFETCH(QString, pohyb);
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(pohyb);
    QVERIFY(okno);
    okno->Uloz();
    // A refused code is reported on the status line and not in a message box, so zpravy has to
    // stay empty. The focus returns to the code field, and the empty vol_stav leaves the window
    // unsaved.
    QVERIFY(okno->StatusBar->JeChyba());
    QCOMPARE(okno->StatusBar->TextChyba(), u"Není uveden správný pohyb pro výdej ze skladu!"_s);
    QCOMPARE(QApplication::focusWidget(), okno->E_Pohyb);
    QVERIFY(okno->vol_stav.isEmpty());
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 0);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestVydejKulatinyOkno::failedWriteShowsNoSuccess()
{
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(u"71"_s);
    QVERIFY(okno);
    {
        // The write error lasts as long as this object, so the braces decide which of the two
        // Uloz() calls fails.
        ChybaZapisu chyba(u"porezpol"_s, u"insert"_s);
        okno->Uloz();
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().front().text.contains(u"Doklad se nepodařilo zapsat!"_s));
    QVERIFY(okno->vol_stav.isEmpty());
    QCOMPARE(okno->vol_doklad, 0);
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 0);
    // All 10 pieces are still there, so the failed insert left no half-done issue behind. The
    // document number also stays 0, which lets the next attempt start as a first save.
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 10);
    // Once the table takes rows again the same window saves.
    okno->Uloz();
    QCOMPARE(okno->vol_stav, u"ulozen"_s);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 6);
}

void TestVydejKulatinyOkno::userWithoutNewRightCannotSave()
{
    ScriptedMessages zpravy;
    // The rights are written before the login of the same user. The window still opens for him;
    // the refusal comes only from Uloz().
    dejUzivateliPrava(u"prohlizi"_s, {{u"STM01"_s, u"PA"_s}});
    prihlas(u"prohlizi"_s, false);
    auto okno = tst_vydejkulatinyokno::otevri(u"71"_s);
    QVERIFY(okno);
    okno->Uloz();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, ZakazVstupu);
    QVERIFY(okno->vol_stav.isEmpty());
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 0);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 10);
}

void TestVydejKulatinyOkno::pickListOffersTheIssueCodes()
{
    auto okno = tst_vydejkulatinyokno::otevri(QString());
    QVERIFY(okno);
    QString titulek;
    QStringList kody;
    // Replaces the list window: it notes what would be offered and returns 2 as the picked row.
    // Rows count from 1, so that is the second one, 74, whose code and name must then appear in
    // the two fields.
    okno->okna.ukazSeznam = [&](const QString &, SeznamKVyberu &seznam, int, const QString &t, bool, bool) {
        titulek = t;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            kody << seznam.hodnota(r, u"kod"_s) + u'|' + seznam.hodnota(r, u"obsah"_s);
        return 2;
    };
    okno->E_Pohyb->setFocus();
    QTest::keyClick(okno->E_Pohyb, Qt::Key_F1);
    QCOMPARE(titulek, u"Vyberte pohyb"_s);
    QCOMPARE(kody, (QStringList{u"71|Výdej do spotřeby"_s, u"74|Odpis"_s}));
    QCOMPARE(okno->E_Pohyb->text(), u"74"_s);
    QCOMPARE(okno->E_NPohybu->text(), u"Odpis"_s);
    // A pick from the list counts as a change, just like typing.
    QCOMPARE(okno->zmena, 1);
}

void TestVydejKulatinyOkno::closingAfterAChangeAsks()
{
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(QString());
    QVERIFY(okno);
    okno->E_Pohyb->setFocus();
    // The code is typed and not passed to otevri(), so the change reaches the window as a user's
    // input would.
    QTest::keyClicks(okno->E_Pohyb, u"71"_s);
    zpravy.answer(QMessageBox::No);
    QTest::keyClick(okno.get(), Qt::Key_Escape);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, OtazkaZmeny);
    QVERIFY(okno->isVisible());
    // No keeps the window open and Yes closes it, yet in neither case is an issue row written.
    zpravy.answer(QMessageBox::Yes);
    QTest::keyClick(okno.get(), Qt::Key_Escape);
    QVERIFY(!okno->isVisible());
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 0);
}

void TestVydejKulatinyOkno::slipPrintsOnlyASavedIssue()
{
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(u"71"_s);
    QVERIFY(okno);
    okno->Tisk();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Doklad musí být nejprve uložen"_s);

    okno->Uloz();
    // Drops whatever the save reported, so that the check after the preview sees only messages
    // from printing.
    zpravy.clear();
    QVERIFY(PreviewTexts::closingPreviews([&] { QTest::keyClick(okno.get(), Qt::Key_F9); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(u"R_FAM07"_s);
    // The slip has room for 20 characters of the product name, so "Smrková kulatina výřez I.
    // třídy" ends at "výř".
    QCOMPARE(PreviewTexts::missingText(texty, {u"VELOR     IČO 12345678    Pila Dubina"_s,
                                               u"Výdejka kulatiny ze skladu 100  Pila"_s,
                                               u"71  Výdej do spotřeby"_s, u"Smrková kulatina výř"_s}),
             QString());
    // contains() on a string list matches whole texts, so this fails only if the name was printed
    // uncut.
    QVERIFY(!texty.contains(u"Smrková kulatina výřez I. třídy"_s));

    // A reprint of a number without issue rows.
    okno->vol_doklad = 999999;
    okno->Tisk();
    QCOMPARE(zpravy.shown().last().text, u"Nenalezly se žádné položky výdejky 999999"_s);
}

QTEST_MAIN(TestVydejKulatinyOkno)
#include "tst_vydejkulatinyokno.moc"
