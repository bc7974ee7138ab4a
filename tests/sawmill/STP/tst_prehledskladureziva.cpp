/*
 * Checks how the sawn-timber window behaves for its user: which area a key acts on, how typed
 * pieces are checked and recounted, and what is remembered between two openings. init puts three
 * rows of store 5001 into rsklad, two in bundle 10 and one in bundle 11, and empties cis90, where
 * settings and the kept selection are stored. Tests either send keys to one of the two grids or
 * call the window's methods, then read the selection, the area (oblast) and the state (stav).
 */
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "sawmill/STP/QZ_U_STP01.h"
#include "sawmill/STP/SawnSelectionModel.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber stock overview: the keys of its two areas, the captions of
// its states, the current store, the bundle overview and the kept selection.

namespace tst_prehledskladureziva
{
// A stock row of store, bundle and thickness: 7 pieces, 0.147 m3, 661.50.
void skladovyRadek(int stredisko, int balik, double tloustka)
{
    // Volume and price are the same for any thickness, so a part is worked out from the stock row
    // and not from the dimensions. One piece is 0.147 / 7 = 0.021 m3 and 661.50 / 7 = 94.50.
    radek("rsklad",
          u"stredisko, balik, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup, kc_prodej"_s,
          {stredisko, balik, u"S"_s, tloustka, 125.0, 4.0, 7.0, 0.147, u"1101001"_s, 661.5, 0.0});
}

std::unique_ptr<TQZ_F_STP01> otevri()
{
    return otevriSeznam<TQZ_F_STP01>();
}

int ulozenychRadku()
{
    // A kept selection takes one cis90 row under STP01_V for each selected row, so the count is
    // also the size of what was kept.
    return Sql::value(db(), u"select count(*) from cis90 where prog = 'STP01_V'"_s).toInt();
}

void klavesa(QWidget *kam, Qt::Key klavesa)
{
    // Pending events are run after the key, so the checks that follow see the window after its
    // delayed work.
    QTest::keyClick(kam, klavesa);
    QApplication::processEvents();
}
} // namespace tst_prehledskladureziva

class TestPrehledSkladuReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keysActOnTheFocusedArea();
    void replaceQuestionsAnsweredNoKeepTheEarlierPick();
    void tooManyPiecesGoBack();
    void piecesTypedIntoTheGrid();
    void captionsFollowTheState_data();
    void captionsFollowTheState();
    void firstRowMakesItsStoreCurrent();
    void bundleOverviewOfTheStore();
    void keptSelectionComesBackOnce();
    void standardLayoutRemovesTheUsersSettings();

private:
    TestDatabase m_database;
};

void TestPrehledSkladuReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // One login is enough here, as no test changes the user.
    prihlas(u"spravce"_s, true);
}

void TestPrehledSkladuReziva::init()
{
    using namespace tst_prehledskladureziva;
    Sql::exec(db(), u"delete from rsklad"_s);
    Sql::exec(db(), u"delete from cis90"_s);
    // Two thicknesses in bundle 10 make picking a row (1) differ from picking a bundle (2).
    skladovyRadek(5001, 10, 25);
    skladovyRadek(5001, 10, 50);
    skladovyRadek(5001, 11, 25);
}

// The same key does opposite things in the two grids: F5 and F4 take a row or a bundle from the
// list, but remove it in the selection. Removing the last row leads back to the list.
void TestPrehledSkladuReziva::keysActOnTheFocusedArea()
{
    using namespace tst_prehledskladureziva;
    ScriptedMessages zpravy;
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);

    // F5 in the list takes the row and moves to the selection.
    klavesa(okno->DBGridSeznam, Qt::Key_F5);
    QCOMPARE(okno->vyber().radky().size(), size_t(1));
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::vyber);
    QCOMPARE(okno->stav, TQZ_F_STP01::TStav::vybery);
    // F5 in the selection removes its row and returns to the list.
    klavesa(okno->DBGridVyber, Qt::Key_F5);
    QVERIFY(okno->vyber().prazdny());
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);

    // F4 in the list takes the bundle; Esc in the selection leaves it, the
    // window stays.
    klavesa(okno->DBGridSeznam, Qt::Key_F4);
    QCOMPARE(okno->vyber().radky().size(), size_t(2));
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::vyber);
    // Esc goes back one step at a time: from the selection to the list with the rows kept, and
    // only from the list out of the window.
    klavesa(okno->DBGridVyber, Qt::Key_Escape);
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->vyber().radky().size(), size_t(2));

    // F4 in the selection removes the bundle.
    okno->PrechodDoVyberu();
    klavesa(okno->DBGridVyber, Qt::Key_F4);
    QVERIFY(okno->vyber().prazdny());
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);
    QCOMPARE(okno->stav, TQZ_F_STP01::TStav::prohlizeni);

    // Esc in the list closes the window; nothing selected, nothing asked.
    zpravy.clear();
    klavesa(okno->DBGridSeznam, Qt::Key_Escape);
    QVERIFY(!okno->isVisible());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrehledSkladuReziva::replaceQuestionsAnsweredNoKeepTheEarlierPick()
{
    using namespace tst_prehledskladureziva;
    ScriptedMessages zpravy;
    auto okno = otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    // Column 0 holds the pieces. No Enter is sent here, so the recount has to be called
    // separately: 3 x 0.021 = 0.063 m3.
    QVERIFY(okno->DBGridVyber->model()->setData(okno->DBGridVyber->model()->index(0, 0), u"3"_s));
    okno->PrepoctiVyber();
    okno->OpustVyber();

    zpravy.answer(QMessageBox::No);
    okno->VyberRadky();
    QCOMPARE(zpravy.shown().last().text, u"Řádka už byla jednou vybrána. Chcete ji nahradit?"_s);
    zpravy.answer(QMessageBox::No);
    // Bundle 10 counts as already picked even though only one of its two rows is in the selection.
    // No must leave that row with its 3 pieces.
    okno->VyberBaliku();
    QCOMPARE(zpravy.shown().last().text, u"Balík už byl jednou vybrán. Chcete jej nahradit?"_s);
    QCOMPARE(okno->vyber().radky().size(), size_t(1));
    QCOMPARE(okno->vyber().radky().front().kusy, 3.0);
    QCOMPARE(okno->vyber().radky().front().kubiky, 0.063);

    // Yes on the bundle replaces the row by the whole bundle as in stock.
    zpravy.answer(QMessageBox::Yes);
    okno->OpustVyber();
    okno->VyberBaliku();
    // Two rows, not three: the earlier row is replaced, and its typed 3 gives way to the 7 in
    // stock.
    QCOMPARE(okno->vyber().radky().size(), size_t(2));
    QCOMPARE(okno->vyber().radky().front().kusy, 7.0);
}

// Asking for 8 of 7 pieces brings a message and puts back 7, while 0 removes the row without
// keeping an empty pick. Either way the window ends up in the list.
void TestPrehledSkladuReziva::tooManyPiecesGoBack()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    QAbstractItemModel *model = okno->DBGridVyber->model();
    QVERIFY(model->setData(model->index(0, 0), u"8"_s));
    tst_prehledskladureziva::klavesa(okno->DBGridVyber, Qt::Key_Return);
    QCOMPARE(zpravy.shown().last().text, u"Požadováno víc, než kolik je na skladě"_s);
    QCOMPARE(okno->vyber().radky().front().kusy, 7.0);
    // Enter on the last row of an issue selection returns to the list.
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);
    // Enter has left the selection, so it is entered again before the next edit.
    okno->PrechodDoVyberu();
    // The bundle column cannot be edited in a selection for an issue.
    QVERIFY(!model->setData(model->index(0, SawnSelectionModel::SloupecBalik), u"99"_s));
    QVERIFY(model->setData(model->index(0, 0), u"0"_s));
    tst_prehledskladureziva::klavesa(okno->DBGridVyber, Qt::Key_Return);
    QVERIFY(okno->vyber().prazdny());
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);
}

// Types real keys instead of writing to the model, so the cell editor, its commit and the move to
// the next row are covered too.
void TestPrehledSkladuReziva::piecesTypedIntoTheGrid()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    okno->VyberBaliku();
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::vyber);
    // The key goes to the widget inside the grid that has the focus, if there is one, otherwise to
    // the grid itself.
    QTest::keyClicks(okno->DBGridVyber->focusWidget() ? okno->DBGridVyber->focusWidget() : okno->DBGridVyber,
                     u"3"_s);
    QApplication::processEvents();
    // Typing can open an editor that takes the focus, so the widget for Enter is looked up again
    // after the events have run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The edit is committed and the selection recounted from the event loop.
    QTRY_COMPARE(okno->vyber().radky().front().kusy, 3.0);
    QTRY_COMPARE(okno->vyber().radky().front().kubiky, 0.063);
    // Enter went on to the pieces of the next row.
    QCOMPARE(okno->DBGridVyber->currentIndex().row(), 1);
    QCOMPARE(okno->DBGridVyber->currentIndex().column(), 0);
    QVERIFY(zpravy.shown().isEmpty());
}

// panel is the caption above the selection, empty while browsing, and vydejPrevod tells whether
// ButtonProvedSklad is visible. Dismantling hides it.
void TestPrehledSkladuReziva::captionsFollowTheState_data()
{
    QTest::addColumn<int>("stav");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<bool>("vydejPrevod");

    QTest::newRow("browsing") << int(TQZ_F_STP01::TStav::prohlizeni) << QString() << u"Provést-uložit"_s
                              << true;
    QTest::newRow("issue") << int(TQZ_F_STP01::TStav::vybery) << u"Výběr pro výdej"_s << u"Výdej na fakturu"_s
                           << true;
    QTest::newRow("dismantling") << int(TQZ_F_STP01::TStav::rozebrani) << u"Výběr pro rozebrání"_s
                                 << u"Provést rozebrání"_s << false;
}

void TestPrehledSkladuReziva::captionsFollowTheState()
{
    QFETCH(int, stav);
    QFETCH(QString, panel);
    QFETCH(QString, tlacitko);
    QFETCH(bool, vydejPrevod);
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    // The state is set directly with nothing selected, so the captions must depend on the state
    // alone.
    okno->NastavStav(static_cast<TQZ_F_STP01::TStav>(stav));
    QCOMPARE(okno->LabelVyber->text(), panel);
    QCOMPARE(okno->ButtonProved->text(), tlacitko);
    QCOMPARE(okno->ButtonProvedSklad->isVisible(), vydejPrevod);
}

// Bundle 4 of store 5002 is listed ahead of bundles 10 and 11 of store 5001, which makes 5002
// current. The first load still shows the 4 rows of both stores; the next one filters by the
// current store and leaves 1.
void TestPrehledSkladuReziva::firstRowMakesItsStoreCurrent()
{
    tst_prehledskladureziva::skladovyRadek(5002, 4, 25);
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    // No store saved: every store is listed, the first row's store is current.
    QCOMPARE(okno->model().rowCount(), 4);
    QCOMPARE(okno->sklad_akt, u"5002"_s);
    okno->NactiSeznam();
    QCOMPARE(okno->model().rowCount(), 1);
    QVERIFY(okno->windowTitle().startsWith(u"Přehled skladu řeziva 5002"_s));
}

void TestPrehledSkladuReziva::bundleOverviewOfTheStore()
{
    // 110100 is the first six digits of the stock rows' cvyr 1101001, and bos is S in both tables;
    // the overview takes the name Prkno from here.
    radek("cis20", u"kod, vyrobek, nazev, bos"_s, {1, 110100, u"Prkno"_s, u"S"_s});
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    QString titulek;
    QStringList radky;
    // Stands in for the list window and collects its rows as text. Rows are numbered from 1, so
    // the returned 0 names none of them.
    okno->okna.ukazSeznam = [&](const QString &, SeznamKVyberu &seznam, int, const QString &t, bool, bool) {
        titulek = t;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            radky << seznam.hodnota(r, u"kod"_s) + u'|' + seznam.hodnota(r, u"obsah"_s) + u'|' +
                         seznam.hodnota(r, u"2"_s);
        return 0;
    };
    okno->PrehledBaliku();
    QCOMPARE(titulek, u"#1 Přehled balíků ve skladu 5001"_s);
    // Volumes are summed by bundle: 2 x 0.147 = 0.294 for bundle 10. They are padded to eight
    // characters with three decimals, hence the leading spaces.
    QCOMPARE(radky, (QStringList{u"10|   0.294|Prkno"_s, u"11|   0.147|Prkno"_s}));
}

void TestPrehledSkladuReziva::keptSelectionComesBackOnce()
{
    using namespace tst_prehledskladureziva;
    ScriptedMessages zpravy;
    {
        auto okno = otevri();
        QVERIFY(okno);
        okno->VyberBaliku();
        // The question about keeping the rows comes from reject, so the answer has to be ready
        // before it.
        zpravy.answer(QMessageBox::Yes);
        okno->OpustVyber();
        okno->reject();
        QCOMPARE(zpravy.shown().last().text, u"Jsou vybrány položky. Chcete je uložit pro příště ?"_s);
        QCOMPARE(ulozenychRadku(), 2);
    }
    // Meanwhile one row of the bundle is sold down to 2 pieces.
    Sql::exec(db(), u"update rsklad set kusy = 2, kubiky = 0.042, kc_nakup = 189 where rozmtlo = 50"_s);
    zpravy.clear();
    // This question is asked while the window opens, so the answer is set before otevri.
    zpravy.answer(QMessageBox::Yes);
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(zpravy.shown().first().caption, u"Uschovaný výběr"_s);
    // The kept row wants 7 pieces but the stock now has 2, so the restored row goes through the
    // usual check and is cut down to 2. The other row comes back as it was.
    QCOMPARE(zpravy.shown().last().text, u"Požadováno víc, než kolik je na skladě"_s);
    QCOMPARE(okno->vyber().radky().size(), size_t(2));
    QCOMPARE(okno->vyber().radky().at(1).kusy, 2.0);
    QCOMPARE(okno->stav, TQZ_F_STP01::TStav::vybery);
    // The state is that of a selection, but the window starts in the list.
    QCOMPARE(okno->oblast, TQZ_F_STP01::TOblast::seznam);
    // Taking the selection back removes its rows from cis90, so it is offered once only.
    QCOMPARE(ulozenychRadku(), 0);
}

void TestPrehledSkladuReziva::standardLayoutRemovesTheUsersSettings()
{
    ScriptedMessages zpravy;
    // Two rows the reset must spare: the same window for another user, and another window for the
    // same user.
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"jiny"_s, u"STP01"_s, u"trideni"_s, u"bos"_s});
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"spravce"_s, u"STA01"_s, u"trideni"_s, u"cvyr"_s});
    auto okno = tst_prehledskladureziva::otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    // Writes the user's own settings, so the check after the reset has something that must
    // disappear.
    okno->ZapisNastaveni();
    QVERIFY(Sql::exists(db(), u"select id from cis90 where uziv = 'spravce' and prog = 'STP01_G'"_s));
    zpravy.clear();
    okno->StandardniTvar();
    // One message only: although a row is selected, this way of closing does not ask whether to
    // keep it.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Hotovo, spusťte znovu přehled skladu"_s);
    QVERIFY(okno->vol_release);
    QVERIFY(!okno->isVisible());
    // Nothing of this window is left for the user, and nothing was kept on closing.
    QVERIFY(!Sql::exists(db(), u"select id from cis90 where uziv = 'spravce' and prog like 'STP01%'"_s));
    QVERIFY(Sql::exists(db(), u"select id from cis90 where uziv = 'spravce' and prog = 'STA01'"_s));
    QVERIFY(Sql::exists(db(), u"select id from cis90 where uziv = 'jiny' and prog = 'STP01'"_s));
}

// The test class is declared in this source file, so its moc output is included after it.
QTEST_MAIN(TestPrehledSkladuReziva)
#include "tst_prehledskladureziva.moc"
