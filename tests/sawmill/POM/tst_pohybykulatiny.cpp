/*
 * Drives the real TQZ_F_POM01 window against a test database and judges it by its model, title,
 * message boxes and the tables it leaves behind. Before each test, init rewrites the stock and
 * four documents: one saved through UlozVydejKulatiny, three written straight into porezpol by
 * pohyb. A test then opens the window through otevri, which answers the window's questions by
 * lambdas, picks a row with naDoklad and triggers an action. The row has to be chosen before the
 * action, because the window works on what is current at that moment.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/POM/QZ_U_POM01.h"
#include "sawmill/logic/LogIssue.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The log movements window: one delivery note's movements, the cancellation
// of the highlighted row's issue whatever the edits hold, its refusal and
// failure boxes, and the reprint of a slip.

namespace tst_pohybykulatiny
{
constexpr int CiziDoklad = 900;
constexpr int DokladListu = 800;

// A movement of 1 piece, 0.25 m3 of centre stredisko, diameter 20.
void pohyb(int stredisko, int doklad, int kod, int manlist, int dodlist)
{
    // The values must follow the column order named above them. Store, document, code, manlist and
    // dodlist vary; the rest is fixed, so such a row offers 0.25 m3 and 100, which cannot be
    // confused with the 3.5 and 1400 of the issue saved by init.
    radek("porezpol",
          u"doklad, pohyb, obdobi, porlist, manlist, dodlist, stredisko, ucet_zasob, drevina, jakost, druhkul, "
          "prumer, delka, cvyr, kusy, kubiky, kc_celk, kc_prodej"_s,
          {doklad, kod, 202603, 0, manlist, dodlist, stredisko, 131, 3, 2, 1, 20.0, 4.0, u"KUL20"_s, 1, 0.25, 100.0,
           100.0});
}

QList<int> doklady(const QString &podminka = u"id > 0"_s)
{
    QList<int> cisla;
    // An issue may hold several rows; distinct folds them into one number and the order makes the
    // list comparable as a whole. podminka goes into the SQL text as it is, so it must be a
    // complete condition.
    QSqlQuery q = Sql::exec(db(), u"select distinct doklad from porezpol where "_s + podminka + u" order by doklad"_s);
    while (q.next())
        cisla << q.value(0).toInt();
    return cisla;
}

// Makes the first row of the document current, as a click would.
void naDoklad(TQZ_F_POM01 &okno, int doklad)
{
    // Searches the listed rows, not the table, so the window's filter must already let the
    // document through.
    for (int radek = 0; radek < okno.model().rowCount(); ++radek) {
        if (okno.model().hodnota(radek, u"doklad"_s).toInt() == doklad) {
            okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
            return;
        }
    }
    // QFAIL records the failure and leaves by a plain return, so this helper has to stay void.
    QFAIL("the document is not listed");
}
} // namespace tst_pohybykulatiny

class TestPohybyKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deliveryNoteShowsItsMovementsForOneOpening();
    void cancellationTakesTheHighlightedRowsDocument();
    void refusalAndFailureAreShown();
    void reprintOfAHandlingSheetRowFindsNoIssue();

private:
    // With a pointer, the confirmation is answered yes and its data are copied to the target;
    // without one it is answered no. The window's callback keeps the pointer, so the target must
    // outlive the window: the tests declare it before okno.
    std::unique_ptr<TQZ_F_POM01> otevri(std::optional<UdajeZruseniVydejky> *potvrzeno = nullptr);
    // Document number of the issue saved by init, new for each test.
    int m_vydejka = 0;
    TestDatabase m_database;
};

void TestPohybyKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    LogStockFixture::kodyVydeje();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL20"_s, u"Smrk"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL30"_s, u"Smrk silný"_s, u""_s});
    // A supplier item repeating an own code repeats no movement.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL20"_s, u"Dodavatel"_s, u"D"_s});
}

void TestPohybyKulatiny::init()
{
    prihlas(u"spravce"_s, true);
    LogStockFixture::vyprazdni();
    Sql::exec(db(), u"delete from faktury"_s);
    // The same period as in the rows written by pohyb and as the March date of the issue.
    Relace().AktualniObdobi = u"202603"_s;
    LogStockFixture::radekKulatiny(100, 20, u"KUL20"_s);
    LogStockFixture::radekKulatiny(100, 30, u"KUL30"_s);
    m_vydejka = UlozVydejKulatiny(LogStockFixture::vydavaneRadky(4), 71, QDate(2026, 3, 12));
    // Document 900 shares code 71 and store 100 with the saved issue, so it is the one a mistaken
    // cancellation would hit. Document 800 has code 10, which cancellation refuses. Document 700
    // lies in store 200 on delivery note 55.
    tst_pohybykulatiny::pohyb(100, tst_pohybykulatiny::CiziDoklad, 71, 0, 0);
    tst_pohybykulatiny::pohyb(100, tst_pohybykulatiny::DokladListu, 10, 5, 0);
    tst_pohybykulatiny::pohyb(200, 700, 73, 0, 55);
}

std::unique_ptr<TQZ_F_POM01> TestPohybyKulatiny::otevri(std::optional<UdajeZruseniVydejky> *potvrzeno)
{
    auto okno = otevriSeznam<TQZ_F_POM01>();
    if (okno) {
        okno->okna.potvrzeni = [potvrzeno](const UdajeZruseniVydejky &udaje) {
            if (potvrzeno)
                *potvrzeno = udaje;
            return potvrzeno != nullptr;
        };
        okno->okna.vyberSkladu = [](int) { return 0; };
        // Vses lists movements of all stores, so naDoklad finds a document whatever store the
        // window opened with.
        okno->NastavFiltr(LogMovementFilter::Vses);
    }
    return okno;
}

void TestPohybyKulatiny::deliveryNoteShowsItsMovementsForOneOpening()
{
    auto okno = std::make_unique<TQZ_F_POM01>(nullptr);
    // A filter and a store that the note has to override: the single movement with dodlist 55 is
    // in store 200, not 100.
    okno->filtr_akt = LogMovementFilter::Vydejky;
    okno->sklad_akt = 100;
    okno->vol_dodlist = 55;
    QVERIFY(okno->Priprav());
    QCOMPARE(okno->model().rowCount(), 1);
    QCOMPARE(okno->model().hodnota(0, u"stredisko"_s).toInt(), 200);
    QCOMPARE(okno->windowTitle(), u"Přehled pohybů kulatiny - dodací list 55"_s);
    QVERIFY(!okno->MFiltr->isEnabled());
    QVERIFY(!okno->ASklad->isEnabled());

    // Closing clears vol_dodlist. The same object is then prepared again, which is what shows that
    // the note does not outlast one opening.
    okno->reject();
    QCOMPARE(okno->vol_dodlist, 0);
    QVERIFY(okno->Priprav());
    // Opened again without a note: its own filter, which the menu may change.
    QCOMPARE(okno->windowTitle(), u"Přehled pohybů kulatiny - sklad 200"_s);
    QVERIFY(okno->MFiltr->isEnabled());
    QVERIFY(okno->ASklad->isEnabled());
    okno->NastavFiltr(LogMovementFilter::Vses);
    QCOMPARE(okno->model().rowCount(), Sql::value(db(), u"select count(*) from porezpol"_s).toInt());
}

void TestPohybyKulatiny::cancellationTakesTheHighlightedRowsDocument()
{
    ScriptedMessages zpravy;
    std::optional<UdajeZruseniVydejky> potvrzeno;
    auto okno = otevri(&potvrzeno);
    QVERIFY(okno);
    tst_pohybykulatiny::naDoklad(*okno, m_vydejka);
    // Another issue's number typed over the search edit changes nothing.
    okno->E_Doklad->setText(QString::number(tst_pohybykulatiny::CiziDoklad));
    okno->AZrusVydej->trigger();

    QVERIFY(potvrzeno);
    // Document 900, the number typed into the edit, would have given 0.25 and 100 here instead of
    // 3.5 and 1400.
    QCOMPARE(potvrzeno->doklad, m_vydejka);
    QCOMPARE(potvrzeno->pohyb, 71);
    QCOMPARE(potvrzeno->vydSklad, 100);
    QCOMPARE(potvrzeno->den, u"12.3.2026"_s);
    QCOMPARE(potvrzeno->mnoz, 3.5);
    QCOMPARE(potvrzeno->kc, Money::fromDouble(1400));
    QVERIFY(zpravy.shown().isEmpty());
    // The three documents written by pohyb remain, each with one row, which is also why the reread
    // list has 3 rows.
    QCOMPARE(tst_pohybykulatiny::doklady(),
             (QList<int>{700, tst_pohybykulatiny::DokladListu, tst_pohybykulatiny::CiziDoklad}));
    QCOMPARE(Sql::value(db(), u"select sum(kusy) from msklad"_s).toInt(), 20);
    QCOMPARE(okno->model().rowCount(), 3);
}

void TestPohybyKulatiny::refusalAndFailureAreShown()
{
    ScriptedMessages zpravy;
    std::optional<UdajeZruseniVydejky> potvrzeno;
    auto okno = otevri(&potvrzeno);
    QVERIFY(okno);
    tst_pohybykulatiny::naDoklad(*okno, tst_pohybykulatiny::DokladListu);
    okno->AZrusVydej->trigger();
    // Code 10 is turned down before the confirmation is asked, so the callback has not run and
    // potvrzeno is still empty.
    QVERIFY(!potvrzeno);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().text, JenVydajovyPohyb);

    zpravy.clear();
    const QList<int> predtim = tst_pohybykulatiny::doklady();
    {
        // chyba lives to the end of this block, so it is gone before the documents are read for
        // comparison. A filled potvrzeno then tells that the failure came after the confirmation,
        // and the unchanged list that no document was lost.
        ChybaZapisu chyba(u"porezpol"_s, u"delete"_s);
        tst_pohybykulatiny::naDoklad(*okno, m_vydejka);
        okno->AZrusVydej->trigger();
    }
    QVERIFY(potvrzeno);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().constFirst().text.contains(u"ERR4613"_s), qPrintable(zpravy.shown().constFirst().text));
    QCOMPARE(tst_pohybykulatiny::doklady(), predtim);
}

void TestPohybyKulatiny::reprintOfAHandlingSheetRowFindsNoIssue()
{
    ScriptedMessages zpravy;
    auto okno = otevri();
    QVERIFY(okno);
    tst_pohybykulatiny::naDoklad(*okno, tst_pohybykulatiny::DokladListu);
    // Moving to a row copies its document number into E_Doklad, and the reprint takes the number
    // from that edit, unlike the cancellation, which goes by the row.
    QCOMPARE(okno->E_Doklad->text(), QString::number(tst_pohybykulatiny::DokladListu));
    okno->AVydejka->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().text, u"Nenalezly se žádné položky výdejky 800"_s);

    // A typed text that is no document number is told, not thrown.
    zpravy.clear();
    okno->E_Doklad->setText(u"8,5"_s);
    okno->AVydejka->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().icon, QMessageBox::Critical);
}

// With Qt Widgets, QTEST_MAIN creates the QApplication that must exist before a window is built.
QTEST_MAIN(TestPohybyKulatiny)
#include "tst_pohybykulatiny.moc"
