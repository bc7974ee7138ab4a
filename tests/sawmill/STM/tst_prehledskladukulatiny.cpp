/*
 * Drives the log stock window against a seeded test database and follows a picked row from the
 * list to its hand-over. init puts two stock rows into msklad; a test then opens the window, picks
 * the current row, types pieces into the selection model and presses Enter, which checks and
 * recounts the row. Lambdas that fill a Predano take the place of the hand-overs, so the stock
 * stays as it was. Answers to message boxes are given before the call that asks. The price list
 * and store names are inserted once and shared by the tests.
 */
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/STM/LogSelectionModel.h"
#include "sawmill/STM/QZ_U_STM01.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// The log stock overview: typed pieces in the selection, picking a row
// twice, the three hand-overs, and the standard settings.

namespace tst_prehledskladukulatiny
{
void radekKulatiny(int stredisko, double prumer)
{
    LogStockFixture::radekKulatiny(stredisko, prumer, u"KUL1"_s);
}

// Types the pieces into the current row of the selection and presses Enter.
void zadejKusy(TQZ_F_STM01 &okno, const QString &kusy)
{
    // The text goes straight into the model, not through a cell editor; Enter then makes the
    // window check and recount the row. The grid needs a current row. A failing QVERIFY returns
    // from this helper, not from the calling test.
    QAbstractItemModel *model = okno.DBGridVyber->model();
    QVERIFY(model->setData(model->index(okno.DBGridVyber->currentIndex().row(), LogSelectionModel::SloupecKusy), kusy));
    QTest::keyClick(okno.DBGridVyber, Qt::Key_Return);
    QApplication::processEvents();
}

// What the hand-overs received.
struct Predano {
    // Empty until a hand-over runs, which is how a test sees that nothing went out.
    QString kam;
    TRec_PorezList hlavicka;
    std::vector<TRec_PorezPol> radky;
    std::vector<LogSaleLine> faktura;
};

// The lambdas keep the bare pointer, so the Predano must outlive the window. The tests declare it
// before the window, and locals are destroyed in reverse order. Without predano the hand-overs
// stay as the window was opened with. The result can be null.
std::unique_ptr<TQZ_F_STM01> otevri(Predano *predano = nullptr)
{
    auto okno = otevriSeznam<TQZ_F_STM01>();
    if (okno && predano) {
        // Each lambda replaces the whole record, so fields its hand-over does not use become empty
        // and nothing of an earlier hand-over remains.
        okno->predani.porezovyList = [predano](const TRec_PorezList &h, std::vector<TRec_PorezPol> r) {
            *predano = {u"porezovyList"_s, h, std::move(r), {}};
        };
        okno->predani.vydejka = [predano](std::vector<TRec_PorezPol> r) {
            *predano = {u"vydejka"_s, {}, std::move(r), {}};
        };
        okno->predani.faktura = [predano](std::vector<LogSaleLine> r) {
            *predano = {u"faktura"_s, {}, {}, std::move(r)};
        };
        okno->NastavTlacitka();
    }
    return okno;
}
} // namespace tst_prehledskladukulatiny

class TestPrehledSkladuKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loweredPiecesGiveVolumeAndValue();
    void zeroPiecesRemoveTheLastRowAndReturnToTheList();
    void secondPickAnsweredNoKeepsTheTypedPieces();
    void handOversReceiveThePickedRows_data();
    void handOversReceiveThePickedRows();
    void issueAndInvoiceNeedTheirRightsAndTheSale();
    void supplierItemDoesNotRepeatAStockRow();
    void searchPositionsOnTheTypedValue_data();
    void searchPositionsOnTheTypedValue();
    void closingWithAPickAsks();
    void failingStockQueryIsReported();
    void standardSettingsRestoreTheDesignedWindow();

private:
    TestDatabase m_database;
};

void TestPrehledSkladuKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cis01", u"kod, obsah"_s, {200, u"Sklad Les"_s});
    // The third decimal tells the raw price from the rounded one: 612.346 is shown as 612,35 on
    // the label.
    radek("cenik", u"cvyr, nvyr, kc_prodej, dph, skupina"_s, {u"KUL1"_s, u"Smrk výřez"_s, 612.346, 21, u""_s});
    // Same cvyr as the row above but another skupina. A lookup by cvyr alone would match both and
    // turn two stock rows into four.
    radek("cenik", u"cvyr, nvyr, kc_prodej, dph, skupina"_s, {u"KUL1"_s, u"Dodavatel"_s, 1.0, 21, u"D"_s});
}

void TestPrehledSkladuKulatiny::init()
{
    // Tests leave stock rows in msklad and saved settings in cis90; left there, they would change
    // row counts, sorting and column widths in the next test.
    Sql::exec(db(), u"delete from msklad"_s);
    Sql::exec(db(), u"delete from cis90"_s);
    // Needed before each test, because one of them logs in as another user.
    prihlas(u"spravce"_s, true);
    // Diameter 20 is listed first, so it is the row picked when a test does not move in the list.
    tst_prehledskladukulatiny::radekKulatiny(100, 20);
    tst_prehledskladukulatiny::radekKulatiny(100, 30);
}

// The row starts with the 10 pieces in stock. Typing 4 gives 4 x 0.25 = 1.0 m3 and 4 x 100 =
// 400.00. Then 11 exceeds the stock of 10 and the row goes back to 4, the last accepted number,
// not to 10.
void TestPrehledSkladuKulatiny::loweredPiecesGiveVolumeAndValue()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F5);
    QCOMPARE(okno->oblast, TQZ_F_STM01::TOblast::vyber);
    QCOMPARE(okno->LabelVyber->text(), u"Vybráno pro výdej"_s);
    tst_prehledskladukulatiny::zadejKusy(*okno, u"4"_s);
    const LogSelectionRow &r = okno->vyber().radky().front();
    QCOMPARE(r.kusy, 4);
    QCOMPARE(r.kubiky, 1.0);
    QCOMPARE(r.kc_celk, castka("400.00"));
    QVERIFY(okno->LabelKubiky->text().endsWith(u"1,000"_s));
    QVERIFY(okno->LabelCastka->text().startsWith(u"částka: 400"_s));
    // Enter on the last row went back to the list.
    QCOMPARE(okno->oblast, TQZ_F_STM01::TOblast::seznam);

    // More than in stock: the message, and the last accepted number.
    okno->PrechodDoVyberu();
    tst_prehledskladukulatiny::zadejKusy(*okno, u"11"_s);
    QCOMPARE(zpravy.shown().last().text, u"Požadováno víc, než kolik je na skladě"_s);
    QCOMPARE(okno->vyber().radky().front().kusy, 4);
}

// Zero takes the row out instead of keeping an empty pick. As it was the last row, the window also
// falls back to browsing and clears the caption, without a message.
void TestPrehledSkladuKulatiny::zeroPiecesRemoveTheLastRowAndReturnToTheList()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    QCOMPARE(okno->stav, TQZ_F_STM01::TStav::vybery);
    tst_prehledskladukulatiny::zadejKusy(*okno, u"0"_s);
    QVERIFY(!okno->vybrano());
    QCOMPARE(okno->oblast, TQZ_F_STM01::TOblast::seznam);
    QCOMPARE(okno->stav, TQZ_F_STM01::TStav::prohlizeni);
    QVERIFY(okno->LabelVyber->text().isEmpty());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrehledSkladuKulatiny::secondPickAnsweredNoKeepsTheTypedPieces()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    tst_prehledskladukulatiny::zadejKusy(*okno, u"3"_s);
    // The question comes up inside VyberRadky, so its answer must be set beforehand. No leaves the
    // typed 3 alone; Yes, further down, brings back the full 10 from the stock.
    zpravy.answer(QMessageBox::No);
    okno->VyberRadky();
    QCOMPARE(zpravy.shown().last().text, u"Řádka už byla jednou vybrána. Chcete ji nahradit?"_s);
    QCOMPARE(okno->vyber().radky().size(), size_t(1));
    QCOMPARE(okno->vyber().radky().front().kusy, 3);
    // Yes takes the stock row anew.
    okno->OpustVyber();
    zpravy.answer(QMessageBox::Yes);
    okno->VyberRadky();
    QCOMPARE(okno->vyber().radky().front().kusy, 10);
}

// The area afterwards differs: the cutting sheet leads back to the list, while the issue and the
// invoice leave the window in the selection area, although the selection is empty by then.
void TestPrehledSkladuKulatiny::handOversReceiveThePickedRows_data()
{
    QTest::addColumn<QString>("kam");
    QTest::addColumn<int>("oblastPotom");
    QTest::newRow("cutting sheet") << u"porezovyList"_s << int(TQZ_F_STM01::TOblast::seznam);
    QTest::newRow("issue") << u"vydejka"_s << int(TQZ_F_STM01::TOblast::vyber);
    QTest::newRow("invoice") << u"faktura"_s << int(TQZ_F_STM01::TOblast::vyber);
}

void TestPrehledSkladuKulatiny::handOversReceiveThePickedRows()
{
    QFETCH(QString, kam);
    ScriptedMessages zpravy;
    tst_prehledskladukulatiny::Predano predano;
    auto okno = tst_prehledskladukulatiny::otevri(&predano);
    QVERIFY(okno);
    okno->VyberRadky();
    // Enter on the last row returns to the list, so the selection has to be entered again before
    // the action is checked and triggered.
    tst_prehledskladukulatiny::zadejKusy(*okno, u"4"_s);
    okno->PrechodDoVyberu();
    QAction *akce = kam == u"porezovyList"_s ? okno->AProved
                    : kam == u"vydejka"_s    ? okno->AProvedSklad
                                             : okno->AprovedFakt;
    QVERIFY(akce->isEnabled());
    // The windows handed to read other code lists, as the issue window does.
    HodnotaCiselniku(9, u"57"_s, QString(), true);
    akce->trigger();
    QCOMPARE(predano.kam, kam);
    if (kam == u"faktura"_s) {
        QCOMPARE(predano.faktura.size(), size_t(1));
        // The invoice line carries the price twice: unrounded in cena and rounded to 612.35 in its
        // row.
        QCOMPARE(predano.faktura.front().cena, 612.346);
        QCOMPARE(predano.faktura.front().radek.kc_prodej, castka("612.35"));
        QCOMPARE(predano.faktura.front().radek.kusy, 4);
    } else {
        // The cutting sheet and the issue get the same row type, with the values recounted for the
        // 4 typed pieces instead of the 10 in stock.
        QCOMPARE(predano.radky.size(), size_t(1));
        const TRec_PorezPol &r = predano.radky.front();
        QCOMPARE(r.kusy, 4);
        QCOMPARE(r.kubiky, 1.0);
        QCOMPARE(r.kc_celk, castka("400.00"));
        QCOMPARE(r.prumer, 20.0);
        QCOMPARE(r.cvyr, u"KUL1"_s);
    }
    // The cutting sheet is the one hand-over with a header; the other two lambdas leave hlavicka
    // at its defaults.
    if (kam == u"porezovyList"_s) {
        QCOMPARE(predano.hlavicka.stredisko, 100);
        QCOMPARE(predano.hlavicka.jakost, 2);
        QCOMPARE(predano.hlavicka.ucet_zasob, 131);
        QCOMPARE(predano.hlavicka.dat_pohybu.date(), QDate::currentDate());
    }
    // The issue row is expected with the price 612.346, where the invoice row has 612.35.
    if (kam == u"vydejka"_s)
        QCOMPARE(predano.radky.front().kc_prodej, castka("612.346"));
    // The selection is emptied and the list read again.
    QVERIFY(!okno->vybrano());
    // QTEST compares with the named column of the current data row.
    QTEST(int(okno->oblast), "oblastPotom");
    QCOMPARE(okno->model().rowCount(), 2);
    // The title must still name store 100, even though another code list was read just before the
    // trigger.
    QCOMPARE(okno->windowTitle(), u"Přehled skladu kulatiny 100  Pila"_s);
}

// The user prohlizi holds just the right PA for STM01, and the invoice hand-over is removed as
// well. That still allows picking and the cutting sheet, but neither the issue nor the invoice.
void TestPrehledSkladuKulatiny::issueAndInvoiceNeedTheirRightsAndTheSale()
{
    ScriptedMessages zpravy;
    dejUzivateliPrava(u"prohlizi"_s, {{u"STM01"_s, u"PA"_s}});
    prihlas(u"prohlizi"_s, false);
    tst_prehledskladukulatiny::Predano predano;
    auto okno = tst_prehledskladukulatiny::otevri(&predano);
    QVERIFY(okno);
    okno->predani.faktura = nullptr;
    okno->VyberRadky();
    QCOMPARE(okno->oblast, TQZ_F_STM01::TOblast::vyber);
    QVERIFY(okno->AProved->isEnabled());
    QVERIFY(!okno->AProvedSklad->isEnabled());
    QVERIFY(!okno->AprovedFakt->isEnabled());
    // Called directly, past the disabled actions: the methods have to refuse by themselves, hand
    // nothing over and keep the selection.
    okno->ProvedSklad();
    okno->ProvedFakt();
    QVERIFY(predano.kam.isEmpty());
    QVERIFY(okno->vybrano());
    // Empties the selection before the window goes, since leaving with picked rows asks a
    // question.
    okno->ZrusVyber();
}

void TestPrehledSkladuKulatiny::supplierItemDoesNotRepeatAStockRow()
{
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount(), 2);
    QCOMPARE(okno->LabelVyrobek->text(), u"Výrobek: KUL1 Smrk výřez"_s);
    QCOMPARE(okno->LabelProdej->text(), u"Prodejní cena: 612,35"_s);
}

// The last two cases must leave the current row at the first one, diameter 20. In particular "3x"
// must not be read as 3 or matched to 30.
void TestPrehledSkladuKulatiny::searchPositionsOnTheTypedValue_data()
{
    QTest::addColumn<int>("trideni");
    QTest::addColumn<QString>("hledano");
    QTest::addColumn<double>("prumer");

    QTest::newRow("diameter") << int(LogStockSort::Rozmery) << u"30"_s << 30.0;
    QTest::newRow("species") << int(LogStockSort::Drevina) << u"7"_s << 25.0;
    QTest::newRow("no such diameter: stays") << int(LogStockSort::Rozmery) << u"99"_s << 20.0;
    QTest::newRow("not a number: stays") << int(LogStockSort::Rozmery) << u"3x"_s << 20.0;
}

void TestPrehledSkladuKulatiny::searchPositionsOnTheTypedValue()
{
    QFETCH(int, trideni);
    QFETCH(QString, hledano);
    // Species 7, first of its species and last by diameter.
    radek("msklad", u"stredisko, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, kubiky, kc_celk"_s,
          {100, 7, 1, 1, 25.0, 4.0, u"KUL1"_s, 3, 0.6, 240.0});
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    okno->NastavTrideni(static_cast<LogStockSort>(trideni));
    // The field follows the sorting the window really took, not the one requested, and must be
    // visible for that sorting.
    TWqEdit *pole = okno->trideni_akt == LogStockSort::Drevina ? okno->E_Drevina : okno->E_Rozmery;
    QVERIFY(pole->isVisible());
    pole->setFocus();
    pole->setText(hledano);
    QTest::keyClick(pole, Qt::Key_Return);
    QApplication::processEvents();
    // From here on this local hides the function radek, so the stock row has to be inserted above.
    // A negative value means no current row.
    const int radek = okno->aktualniRadek();
    QVERIFY(radek >= 0);
    QTEST(okno->model().hodnota(radek, u"prumer"_s).toDouble(), "prumer");
}

// No keeps the window open with its pick, and Yes closes it. The selection area is left first,
// which does not drop the picked row.
void TestPrehledSkladuKulatiny::closingWithAPickAsks()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    okno->VyberRadky();
    okno->OpustVyber();
    zpravy.answer(QMessageBox::No);
    okno->reject();
    QCOMPARE(zpravy.shown().last().text, u"Jsou vybrány položky. Opravdu chcete odejít?"_s);
    QVERIFY(okno->isVisible());
    zpravy.answer(QMessageBox::Yes);
    okno->reject();
    QVERIFY(!okno->isVisible());
}

// Renaming the table makes the stock query fail while the window is open. Messages from opening
// are cleared first, so the single box counted belongs to the reload.
void TestPrehledSkladuKulatiny::failingStockQueryIsReported()
{
    ScriptedMessages zpravy;
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    zpravy.clear();
    Sql::exec(db(), u"alter table msklad rename to msklad_jinde"_s);
    okno->NactiSeznam();
    // The name is restored before the first check, because a failing check returns at once and the
    // next init needs msklad.
    Sql::exec(db(), u"alter table msklad_jinde rename to msklad"_s);
    // Not an empty list that looks like an empty stock: the error box.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().icon, QMessageBox::Critical);
    QVERIFY(zpravy.shown().front().text.contains(u"msklad"_s));
}

// Three windows in turn: the first changes sorting, store and column width and saves them, the
// second finds them again and resets them, the third must look as designed.
void TestPrehledSkladuKulatiny::standardSettingsRestoreTheDesignedWindow()
{
    ScriptedMessages zpravy;
    tst_prehledskladukulatiny::radekKulatiny(200, 25);
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"jiny"_s, u"STM01"_s, u"trideni"_s, u"drevina"_s});
    int sirkaSloupce = 0;
    {
        auto okno = tst_prehledskladukulatiny::otevri();
        QVERIFY(okno);
        // The width before any change is kept outside the block, as the third window is compared
        // with it.
        sirkaSloupce = okno->DBGridSeznam->columnWidth(0);
        okno->NastavTrideni(LogStockSort::Drevina);
        // Store 200 has one row, so a count of 1 shows that the store filter works here and after
        // reopening.
        okno->sklad_akt = u"200"_s;
        okno->NactiSeznam();
        QCOMPARE(okno->model().rowCount(), 1);
        okno->DBGridSeznam->setColumnWidth(0, sirkaSloupce + 70);
        okno->ZapisNastaveni();
        okno->reject();
    }
    {
        // The saved settings come back.
        auto okno = tst_prehledskladukulatiny::otevri();
        QVERIFY(okno);
        QCOMPARE(okno->trideni_akt, LogStockSort::Drevina);
        QCOMPARE(okno->model().rowCount(), 1);
        zpravy.clear();
        okno->StandardniNastaveni();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().front().text, u"Hotovo, spusťte znovu přehled skladu"_s);
        QVERIFY(okno->vol_release);
        QVERIFY(!okno->isVisible());
    }
    auto okno = tst_prehledskladukulatiny::otevri();
    QVERIFY(okno);
    QCOMPARE(okno->trideni_akt, LogStockSort::Rozmery);
    QVERIFY(okno->ATridRozmery->isChecked());
    // Two rows of store 100 and one of store 200: the saved store is gone as well, so the list is
    // no longer filtered.
    QCOMPARE(okno->model().rowCount(), 3);
    QCOMPARE(okno->DBGridSeznam->columnWidth(0), sirkaSloupce);
    // The reset must not touch the settings another user has for the same window.
    QVERIFY(Sql::exists(db(), u"select id from cis90 where uziv = 'jiny' and prog = 'STM01'"_s));
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestPrehledSkladuKulatiny)
#include "tst_prehledskladukulatiny.moc"
