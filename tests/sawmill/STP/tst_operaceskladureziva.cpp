/*
 * Runs the operations of the sawn-timber window on real rsklad rows and checks the messages, the
 * data handed over and the tables afterwards. A test inserts stock, opens the window through
 * otevri, picks rows by their position in the list and triggers an action. The sale and the bundle
 * list are lambdas that record what they receive, while dismantling writes to rsklad and rpohyby.
 * init empties those tables and cis90, so counts start from zero and no selection kept by an
 * earlier test comes back on opening.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "sawmill/STP/QZ_U_STP01.h"
#include "sawmill/STP/SawnSelectionModel.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

// The operations of the sawn-timber stock overview on its selection: the
// hand-over to the sale or transfer, the delivery-note copy and the
// dismantling of a bundle.

namespace tst_operaceskladureziva
{
// A stock row: 40 pieces 25 x 125 mm x 4 m, 0.5 m3, 400.
void skladovyRadek(int stredisko, int balik, double prodej = 0, const QString &bos = u"S"_s)
{
    // The values belong to the whole row, so a part is proportional: 10 of the 40 pieces are 0.5 x
    // 10 / 40 = 0.125 m3. A prodej of 0 counts as no sale price.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup, kc_prodej"_s,
          {stredisko, balik, 124, bos, 25.0, 125.0, 4.0, 40.0, 0.5, u"1000010591211"_s, 400.0, prodej});
}

// What the overview handed to the sale.
struct Prodej {
    // Counts the calls, so a refused hand-over (0) differs from one that passed an empty list.
    int volani = 0;
    std::vector<SawnSaleItem> polozky;
    QString MZSpresun;
    bool scitatBaliky = false;
};

// The window and what its lambdas record. The records are shared pointers because the struct is
// returned by value and its members are destroyed in reverse order, the window last; the lambdas
// hold their own share and stay valid throughout.
struct Okno {
    std::unique_ptr<TQZ_F_STP01> okno;
    std::shared_ptr<Prodej> prodej = std::make_shared<Prodej>();
    std::shared_ptr<std::vector<ReportTable>> seznamy = std::make_shared<std::vector<ReportTable>>();
};

// If the window does not open, the result has a null okno and no lambdas are set, so callers check
// okno before using it.
Okno otevri()
{
    Okno o;
    o.okno = otevriSeznam<TQZ_F_STP01>();
    if (!o.okno)
        return o;
    o.okno->okna.prodej = [p = o.prodej](std::vector<SawnSaleItem> polozky, const QString &MZSpresun, bool scitat) {
        ++p->volani;
        p->polozky = std::move(polozky);
        p->MZSpresun = MZSpresun;
        p->scitatBaliky = scitat;
    };
    o.okno->okna.seznamBaliku = [s = o.seznamy](ReportTable radky) { s->push_back(std::move(radky)); };
    return o;
}

// Takes the list rows into the selection one by one.
void vyberRadky(TQZ_F_STP01 &okno, std::initializer_list<int> radky)
{
    // Picking a row moves to the selection area, so each round first goes back to the list. The
    // numbers are positions in the list as currently sorted, not bundle numbers.
    for (int r : radky) {
        okno.OpustVyber();
        okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(r, 0));
        okno.VyberRadky();
    }
}

// The texts in the order shown. Comparing the whole list also catches a missing, extra or swapped
// message.
QStringList texty(const ScriptedMessages &zpravy)
{
    QStringList t;
    for (const ZpravaOkna &z : zpravy.shown())
        t << z.text;
    return t;
}

int radkuPohybu()
{
    // Starts at 0 in each test, because init empties rpohyby.
    return Sql::value(db(), u"select count(*) from rpohyby"_s).toInt();
}

class TestOperaceSkladuReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void prodejAPrevod_data();
    void prodejAPrevod();
    void opisDodacihoListu();
    void rozebraniSProdejniCenou();
    void rozebrani();
    void rozebraniSeZapisemSelhani();
    void pretrideniVratiUschovanyVyber();

private:
    TestDatabase m_database;
};

void TestOperaceSkladuReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniObdobi = u"202612"_s;
}

void TestOperaceSkladuReziva::init()
{
    // cis90 is included because it holds the kept selection and the window settings, which are
    // read when the window opens.
    for (const char *tabulka : {"rsklad", "rpohyby", "cis90"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    prihlas(u"spravce"_s, true);
}

// druhaCena is the sale price of the second row, the first having 0. odpoved is the answer given
// to the question about summing, zpravy the texts expected in order, and predano the number of
// items handed over, 0 meaning refused.
void TestOperaceSkladuReziva::prodejAPrevod_data()
{
    QTest::addColumn<bool>("prevod");
    QTest::addColumn<bool>("dvaSklady");
    QTest::addColumn<bool>("bezBaliku");
    QTest::addColumn<double>("druhaCena");
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<int>("predano");
    QTest::addColumn<bool>("scitat");

    const QString soucet = u"Mají se součtovat balíky ?"_s;
    const QString ruzne = u"Balíky nelze sčítat, při příjmu na sklad k nim byly zavedeny různé prodejní ceny!"_s;
    const int ano = QMessageBox::Yes;
    const int ne = QMessageBox::No;
    QTest::newRow("invoice from two stores") << false << true << false << 0.0 << ne << QStringList{soucet} << 2
                                             << false;
    // Two stores are refused for a transfer before anything is asked, while the same pick passes
    // as an invoice.
    QTest::newRow("transfer from two stores refused")
        << true << true << false << 0.0 << ne
        << QStringList{u"Je vybráno z více skladů - to je možné pouze u faktury"_s} << 0 << false;
    QTest::newRow("transfer from one store") << true << false << false << 0.0 << ne << QStringList{} << 2
                                             << false;
    QTest::newRow("summed, equal prices") << false << false << false << 0.0 << ano << QStringList{soucet} << 2
                                          << true;
    // Yes is not enough for summing: prices 0 and 900 differ, so a second message follows and both
    // items are handed over with scitat false.
    QTest::newRow("summed, different prices") << false << false << false << 900.0 << ano
                                              << QStringList{soucet, ruzne} << 2 << false;
    QTest::newRow("not summed, different prices") << false << false << false << 900.0 << ne
                                                  << QStringList{soucet} << 2 << false;
    // With bundle number 0 on both rows there is nothing to sum, so the question is left out and
    // scitat stays false, whatever answer is prepared.
    QTest::newRow("no bundles, no question") << false << false << true << 0.0 << ano << QStringList{} << 2
                                             << false;
}

void TestOperaceSkladuReziva::prodejAPrevod()
{
    QFETCH(bool, prevod);
    QFETCH(bool, dvaSklady);
    QFETCH(bool, bezBaliku);
    QFETCH(double, druhaCena);
    QFETCH(int, odpoved);
    QFETCH(QStringList, zpravy);
    QFETCH(int, predano);
    QFETCH(bool, scitat);
    // Bundle 0 stands for no bundle. Otherwise the rows get bundles 10 and 11, so the case with
    // different prices stores 10 with price 0 and 11 with price 900, both in store 5001.
    const int balik = bezBaliku ? 0 : 10;
    skladovyRadek(5001, balik);
    skladovyRadek(dvaSklady ? 5002 : 5001, balik == 0 ? 0 : 11, druhaCena);

    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    TQZ_F_STP01 &okno = *o.okno;
    vyberRadky(okno, {0, 1});
    QCOMPARE(okno.vyber().radky().size(), size_t(2));
    // Drops what was shown while opening and picking, so the comparison below sees just the
    // messages of the action.
    boxy.clear();
    boxy.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    (prevod ? okno.AProvedSklad : okno.AProved)->trigger();

    QCOMPARE(texty(boxy), zpravy);
    if (!zpravy.isEmpty() && zpravy.first() == u"Mají se součtovat balíky ?"_s)
        QCOMPARE(boxy.shown().first().caption, u"Součtování a tisk čísla balíku"_s);
    QCOMPARE(o.prodej->volani, predano ? 1 : 0);
    if (predano) {
        QCOMPARE(o.prodej->polozky.size(), size_t(predano));
        // This string is how the sale learns of a transfer: "sss" from AProvedSklad, empty from
        // AProved.
        QCOMPARE(o.prodej->MZSpresun, prevod ? u"sss"_s : QString());
        QCOMPARE(o.prodej->scitatBaliky, scitat);
        QCOMPARE(o.prodej->polozky.front().druh, u"S"_s);
        QVERIFY(o.prodej->polozky.front().id > 0);
        // Whatever the sale did, the selection is spent.
        QVERIFY(okno.vyber().prazdny());
        QCOMPARE(okno.oblast, TQZ_F_STP01::TOblast::seznam);
    } else {
        // A refusal keeps both rows, so the user can change the pick and try again.
        QCOMPARE(okno.vyber().radky().size(), size_t(2));
    }
    // After a refusal rows are still selected and closing asks whether to keep them; No declines.
    boxy.answer(QMessageBox::No);
    okno.close();
}

// Both rows are 125 mm wide, but the copy gives the width by bos: 125 / 10 = 12,5 for B and 125
// for S. Bundle 10 with B is listed first, so it is row 0.
void TestOperaceSkladuReziva::opisDodacihoListu()
{
    skladovyRadek(5001, 10, 0, u"B"_s);
    skladovyRadek(5001, 11);
    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    vyberRadky(*o.okno, {0, 1});
    o.okno->AprovDodl->trigger();
    QCOMPARE(o.seznamy->size(), size_t(1));
    const ReportTable &t = o.seznamy->front();
    QCOMPARE(t.rowCount(), 2);
    const qsizetype sirka = t.columnIndex(u"sirka"_s);
    QCOMPARE(t.row(0).value(sirka).toString(), u"12,5"_s);
    QCOMPARE(t.row(1).value(sirka).toString(), u"125"_s);
    // The copy leaves the selection as it was.
    QCOMPARE(o.okno->vyber().radky().size(), size_t(2));
    QCOMPARE(o.prodej->volani, 0);
    boxy.answer(QMessageBox::No);
    o.okno->close();
}

// The action is enabled even for a bundle with a sale price; the refusal comes on the trigger.
// Nothing gets selected and the window stays in browsing.
void TestOperaceSkladuReziva::rozebraniSProdejniCenou()
{
    skladovyRadek(5001, 10, 5000);
    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    QVERIFY(o.okno->ARozeb->isEnabled());
    o.okno->ARozeb->trigger();
    QCOMPARE(texty(boxy), QStringList{u"U balíku je prodejní cena, nelze rozebírat"_s});
    QVERIFY(o.okno->vyber().prazdny());
    QCOMPARE(o.okno->stav, TQZ_F_STP01::TStav::prohlizeni);
}

// Bundle 10 is first in the list and so the one taken apart. Bundle 30 is a target that exists
// already, and bundle 40 one that its sale price of 800 rules out.
void TestOperaceSkladuReziva::rozebrani()
{
    skladovyRadek(5001, 10);
    skladovyRadek(5001, 30);
    radek("rsklad", u"stredisko, balik, ucet_zasob, cvyr, kusy, kubiky, kc_prodej"_s,
          {5001, 40, 124, u"1000010591211"_s, 1.0, 0.1, 800.0});
    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    TQZ_F_STP01 &okno = *o.okno;
    okno.ARozeb->trigger();
    QCOMPARE(okno.stav, TQZ_F_STP01::TStav::rozebrani);
    QCOMPARE(okno.vyber().radky().size(), size_t(1));
    QCOMPARE(okno.AProved->text(), u"Provést rozebrání"_s);
    QVERIFY(!okno.AProvedSklad->isEnabled());
    QAbstractItemModel *m = okno.DBGridVyber->model();
    // 10 of the 40 pieces are to be moved; the rest stays in bundle 10.
    QVERIFY(m->setData(m->index(0, SawnSelectionModel::SloupecKusy), u"10"_s));

    // A target below 1, one with a sale price, an existing one refused at the question.
    const QList<std::pair<QString, QStringList>> odmitnuti{
        {u"0"_s, {u"Vyplňte číslo balíku"_s}},
        {u"40"_s, {u"U balíku 40 je prodejní cena, nelze k němu přidávat"_s}},
        {u"30"_s, {u"Balík 30 už ve skladu, nebo pohybech existuje. Chcete jej doplnit ?"_s}},
    };
    // Each refusal must write no movement and stay in dismantling, so the next target can be typed
    // into the same row. Bundle 30 has to come last, because the confirmed run below uses the
    // number left in the row.
    for (const auto &[cil, zpravy] : odmitnuti) {
        QVERIFY(m->setData(m->index(0, SawnSelectionModel::SloupecBalik), cil));
        boxy.clear();
        boxy.answer(QMessageBox::No);
        okno.AProved->trigger();
        QCOMPARE(texty(boxy), zpravy);
        QCOMPARE(radkuPohybu(), 0);
        QCOMPARE(okno.stav, TQZ_F_STP01::TStav::rozebrani);
    }

    // Filling up bundle 30, confirmed.
    boxy.clear();
    // Two questions need two answers, one for filling up the bundle and one for the final
    // confirmation. The third box only reports the result.
    boxy.answer(QMessageBox::Yes);
    boxy.answer(QMessageBox::Yes);
    okno.AProved->trigger();
    QCOMPARE(texty(boxy), (QStringList{u"Balík 30 už ve skladu, nebo pohybech existuje. Chcete jej doplnit ?"_s,
                                       u"Opravdu chcete dokončit rozebrání balíku ?"_s,
                                       u"Provedeno rozebrání 0,125 kubíků z balíku 10"_s}));
    QCOMPARE(boxy.shown().at(1).caption, u"Potvrzení"_s);
    // One dismantled row gives two movement rows. In the stock, bundle 30 goes from 40 to 50
    // pieces and bundle 10 from 40 to 30.
    QCOMPARE(radkuPohybu(), 2);
    QCOMPARE(Sql::value(db(), u"select kusy from rsklad where balik = 30"_s).toDouble(), 50.0);
    QCOMPARE(Sql::value(db(), u"select kusy from rsklad where balik = 10"_s).toDouble(), 30.0);
    QVERIFY(okno.vyber().prazdny());
    QCOMPARE(okno.stav, TQZ_F_STP01::TStav::prohlizeni);
    QCOMPARE(okno.oblast, TQZ_F_STP01::TOblast::seznam);
}

// A failing movement write must undo the whole dismantling: no movement, no new stock row for
// bundle 50, and still 40 pieces in bundle 10.
void TestOperaceSkladuReziva::rozebraniSeZapisemSelhani()
{
    skladovyRadek(5001, 10);
    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    TQZ_F_STP01 &okno = *o.okno;
    okno.ARozeb->trigger();
    QAbstractItemModel *m = okno.DBGridVyber->model();
    QVERIFY(m->setData(m->index(0, SawnSelectionModel::SloupecKusy), u"10"_s));
    QVERIFY(m->setData(m->index(0, SawnSelectionModel::SloupecBalik), u"50"_s));
    boxy.clear();
    // Bundle 50 does not exist yet, so the question about filling up is left out and one Yes is
    // enough. The second box is then the error.
    boxy.answer(QMessageBox::Yes);
    {
        // The write error lasts for this block only, so the checks after it run against tables
        // that work normally again.
        ChybaZapisu chyba(u"rpohyby"_s, u"insert"_s);
        okno.AProved->trigger();
    }
    QCOMPARE(boxy.shown().size(), 2);
    QVERIFY(boxy.shown().at(1).text.startsWith(u"Doklad se nepodařilo zapsat!"_s));
    QCOMPARE(radkuPohybu(), 0);
    QCOMPARE(Sql::value(db(), u"select count(*) from rsklad"_s).toInt(), 1);
    QCOMPARE(Sql::value(db(), u"select kusy from rsklad"_s).toDouble(), 40.0);
    // The selection stays for another try.
    QCOMPARE(okno.vyber().radky().size(), size_t(1));
    QCOMPARE(okno.stav, TQZ_F_STP01::TStav::rozebrani);
}

// The list holds bundle 10 twice, as S and B, and then bundle 11. The selection takes rows 0 and
// 2, so just one row of bundle 10 is picked, yet the re-sort must receive the whole bundle.
void TestOperaceSkladuReziva::pretrideniVratiUschovanyVyber()
{
    skladovyRadek(5001, 10);
    skladovyRadek(5001, 10, 0, u"B"_s);
    skladovyRadek(5001, 11);
    ScriptedMessages boxy;
    Okno o = otevri();
    QVERIFY(o.okno);
    TQZ_F_STP01 &okno = *o.okno;
    std::vector<std::vector<TRec_RPohyby>> predane;
    okno.okna.pretrideni = [&predane](const TRec_RPohyby &hlavicka, std::vector<TRec_RPohyby> radky) {
        // Read before the rows are moved away below. A failing comparison leaves this lambda only,
        // not the test.
        QCOMPARE(hlavicka.id, radky.front().id);
        predane.push_back(std::move(radky));
        // The re-sort takes the bundle out of the stock.
        Sql::exec(db(), u"delete from rsklad where balik = 10"_s);
    };
    // Rows of both bundles selected, then the re-sort of bundle 10 from the list.
    vyberRadky(okno, {0, 2});
    QCOMPARE(okno.vyber().radky().size(), size_t(2));
    // Leaves the selection with its rows still in it, because the re-sort starts from the current
    // row of the list.
    okno.OpustVyber();
    okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(0, 0));
    boxy.clear();
    QVERIFY(okno.APretrid->isEnabled());
    okno.APretrid->trigger();

    QCOMPARE(predane.size(), size_t(1));
    // Both rows of bundle 10 arrive, including the B row that was not selected.
    QCOMPARE(predane.front().size(), size_t(2));
    for (const TRec_RPohyby &r : predane.front()) {
        QCOMPARE(r.balik, 10);
        QCOMPARE(r.druhr, 9);
        QVERIFY(r.id > 0);
        QCOMPARE(r.rozmsir, 125.0);
    }
    // Back without a question, without bundle 10.
    QVERIFY(boxy.shown().isEmpty());
    QCOMPARE(okno.vyber().radky().size(), size_t(1));
    // The kept row of bundle 10 no longer has a stock row to return to, so bundle 11 alone comes
    // back.
    QCOMPARE(okno.vyber().radky().front().balik, 11);
    QCOMPARE(okno.stav, TQZ_F_STP01::TStav::vybery);
    // The selection set aside must not stay in cis90, or it would be offered again at the next
    // opening.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis90 where prog = 'STP01_V'"_s).toInt(), 0);
    boxy.answer(QMessageBox::No);
    okno.close();
}
} // namespace tst_operaceskladureziva

using tst_operaceskladureziva::TestOperaceSkladuReziva;
// The class lives in the namespace, and the using declaration above gives the macro its plain
// name.
QTEST_MAIN(TestOperaceSkladuReziva)
#include "tst_operaceskladureziva.moc"
