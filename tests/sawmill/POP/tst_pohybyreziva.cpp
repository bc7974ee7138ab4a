/*
 * Runs the real TQZ_F_POP01 window over a small set of movements and bundles and checks what it
 * lists, finds, cancels and prints. init empties the tables and writes a transfer as two movements
 * of one document, an issue out of store 100 and a receipt into it, with three unrelated documents
 * around it. otevri opens the window on all stores with its questions answered by lambdas, and
 * naDoklad selects a row by document and code. The cancellation test follows both sides of the
 * transfer into rsklad, since pieces have to return to one bundle and leave the other.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/FAP/QZ_U_FAP07.h"
#include "sawmill/POP/QZ_U_POP01.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber movements window: one delivery note's movements, the store
// kept for the next opening, the search of an item code, the cancellation of
// the highlighted row's transfer whatever the edits hold, its refusal and
// failure boxes, and the slip of the current document.

namespace tst_pohybyreziva
{
constexpr int Prevod = 8;
constexpr int CiziDoklad = 900;
constexpr int Prijem = 800;

// A movement of 4 pieces, 0.4 m3 of item cvyr, 25 x 100 x 4.
void pohyb(int stredisko, int balik, int doklad, int kod, int dodlist, int stredPrij, const QString &cvyr,
           const QString &nakup)
{
    // The sale value depends on the code: below 50, a receipt, it is 0, from 50 up it is 900. The
    // purchase value comes from the caller, so the two can be told apart when an amount is
    // checked.
    radek("rpohyby",
          u"doklad, pohyb, stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, "
          "kusy, kubiky, cvyr, kc_nakup, kc_prodej, obdobi, dodlist, stred_prij, dat_poh"_s,
          {doklad, kod, stredisko, balik, 1, 1, 2, 5, u"S"_s, 25.0, 100.0, 4.0, 4, 0.4, cvyr, nakup,
           kod < 50 ? u"0"_s : u"900"_s, 202603, dodlist, stredPrij, ReportFixture::datum(2026, 3, 12)});
}

void balik(int stredisko, int cislo, double kusy, const QString &hodnota)
{
    // kusy is a double so that the volume divides without truncation: 6 pieces give 0.6 m3 and 4
    // give 0.4, the same 0.1 m3 a piece as in pohyb. An int would give 0 for both.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, "
          "kc_nakup, kc_prodej"_s,
          {stredisko, cislo, 1, 1, 2, 5, u"S"_s, 25.0, 100.0, 4.0, kusy, kusy / 10, u"1101010250"_s, hodnota, u"0"_s});
}

QList<int> doklady()
{
    QList<int> cisla;
    // Both rows of a transfer carry one document number, so distinct reports the transfer once.
    QSqlQuery q = Sql::exec(db(), u"select distinct doklad from rpohyby order by doklad"_s);
    while (q.next())
        cisla << q.value(0).toInt();
    return cisla;
}

// Makes the first row of the document and code current, as a click would.
void naDoklad(TQZ_F_POP01 &okno, int doklad, int kod)
{
    // The document alone would be ambiguous: transfer 8 is listed with code 61 for the issuing
    // store and with code 11 for the receiving one. The list must already show the row, for the
    // table is not consulted.
    for (int radek = 0; radek < okno.model().rowCount(); ++radek) {
        if (okno.model().hodnota(radek, u"doklad"_s).toInt() == doklad &&
            okno.model().hodnota(radek, u"pohyb"_s).toInt() == kod) {
            okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
            return;
        }
    }
    QFAIL("the document is not listed");
}
} // namespace tst_pohybyreziva

class TestPohybyReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deliveryNoteShowsItsMovementsForOneOpening();
    void searchFindsTheFirstItemCodeBeginningWithTheDigits();
    void cancellationTakesTheHighlightedRowsDocument();
    void refusalAndFailureAreShown();
    void slipOfTheCurrentTransfer();

private:
    // A null potvrzeno makes the confirmation answer no; otherwise it answers yes and copies the
    // offered data. The target is held by address in the window, so it has to live longer than the
    // window does.
    std::unique_ptr<TQZ_F_POP01> otevri(std::optional<UdajeZruseniVydejky> *potvrzeno = nullptr);
    TestDatabase m_database;
};

void TestPohybyReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // These two parameters supply the heading that slipOfTheCurrentTransfer looks for in the
    // printed slip.
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Fošna smrk"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101020250"_s, u"Fošna borovice"_s, u""_s});
}

void TestPohybyReziva::init()
{
    using namespace tst_pohybyreziva;
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from rpohyby"_s);
    Sql::exec(db(), u"delete from rsklad"_s);
    Sql::exec(db(), u"delete from faktury"_s);
    Relace().AktualniObdobi = u"202603"_s;
    // A transfer of 4 pieces from bundle 100/1 into 200/50.
    balik(100, 1, 6, u"1200"_s);
    // Stock as it stands after the transfer. Bundle 100/1 keeps 6 pieces for 1200 and the 4 moved
    // ones were worth 800, so it had 10 pieces at 200 each; the cancellation must bring it back to
    // 10.
    balik(200, 50, 4, u"900"_s);
    pohyb(100, 1, Prevod, 61, 0, 200, u"1101010250"_s, u"800"_s);
    pohyb(200, 50, Prevod, 11, 0, 100, u"1101010250"_s, u"900"_s);
    // Rows that have to survive the cancellation. Document 900 is another issue with code 61,
    // document 800 a receipt with code 10 and document 700 a movement of store 300 on delivery
    // note 55. Their item codes also serve the search test.
    pohyb(100, 7, CiziDoklad, 61, 0, 0, u"1101020250"_s, u"800"_s);
    pohyb(100, 3, Prijem, 10, 0, 0, u"1201010250"_s, u"800"_s);
    pohyb(300, 2, 700, 51, 55, 0, u"1101010250"_s, u"800"_s);
}

std::unique_ptr<TQZ_F_POP01> TestPohybyReziva::otevri(std::optional<UdajeZruseniVydejky> *potvrzeno)
{
    auto okno = otevriSeznam<TQZ_F_POP01>();
    if (okno) {
        okno->okna.potvrzeni = [potvrzeno](const UdajeZruseniVydejky &udaje) {
            if (potvrzeno)
                *potvrzeno = udaje;
            return potvrzeno != nullptr;
        };
        okno->okna.vyberSkladu = [](int) { return 0; };
        // Store 0 stands for all stores. It is set before NastavFiltr, which reads the list again,
        // so that rows of stores 100, 200 and 300 are listed together.
        okno->sklad_akt = 0;
        okno->NastavFiltr(SawnMovementFilter::Vse);
    }
    return okno;
}

void TestPohybyReziva::deliveryNoteShowsItsMovementsForOneOpening()
{
    auto okno = std::make_unique<TQZ_F_POP01>(nullptr);
    // Either setting would hide the expected row, which has bos S and lies in store 300; finding
    // it shows that the note replaces both.
    okno->filtr_akt = SawnMovementFilter::Bok;
    okno->sklad_akt = 100;
    okno->vol_dodlist = 55;
    QVERIFY(okno->Priprav());
    QCOMPARE(okno->model().rowCount(), 1);
    QCOMPARE(okno->model().hodnota(0, u"stredisko"_s).toInt(), 300);
    QCOMPARE(okno->windowTitle(), u"Přehled pohybů řeziva - dodací list 55"_s);
    QVERIFY(!okno->MFiltr->isEnabled());
    QVERIFY(!okno->ASklad->isEnabled());

    okno->reject();
    QCOMPARE(okno->vol_dodlist, 0);
    // The row of store 300 is not side timber, so with Bok left on, the second opening would list
    // nothing.
    okno->filtr_akt = SawnMovementFilter::Vse;
    QVERIFY(okno->Priprav());
    // Opened again from the menu: the store of the row last current.
    QCOMPARE(okno->windowTitle(), u"Přehled pohybů řeziva - sklad 300"_s);
    QVERIFY(okno->MFiltr->isEnabled());
    QVERIFY(okno->ASklad->isEnabled());
    // Document 700 is the single movement in store 300, so one row means that the store, no longer
    // the note, limits the list.
    QCOMPARE(okno->model().rowCount(), 1);
}

void TestPohybyReziva::searchFindsTheFirstItemCodeBeginningWithTheDigits()
{
    auto okno = otevri();
    QVERIFY(okno);
    okno->NastavTrideni(SawnMovementSort::Cvyr);
    // isVisibleTo asks whether the edit would show once the window is shown, so the check does not
    // depend on the window being on screen.
    QVERIFY(okno->E_Cvyr->isVisibleTo(okno.get()));
    okno->E_Cvyr->setText(u"11010"_s);
    // Return in the edit starts the search. Two item codes begin with 11010, and the lower one,
    // 1101010250, is carried by bundles 1, 2 and 50.
    QTest::keyClick(okno->E_Cvyr, Qt::Key_Return);
    const int radek = okno->DBGridSeznam->currentIndex().row();
    QCOMPARE(okno->model().hodnota(radek, u"cvyr"_s).toString(), u"1101010250"_s);
    // In the item order the bundle breaks the tie: bundle 1 of centre 100.
    QCOMPARE(okno->model().hodnota(radek, u"balik"_s).toInt(), 1);

    // One digit more rules out 1101010250 and leaves 1101020250, so the current row has to move
    // on.
    okno->E_Cvyr->setText(u"110102"_s);
    QTest::keyClick(okno->E_Cvyr, Qt::Key_Return);
    QCOMPARE(okno->model().hodnota(okno->DBGridSeznam->currentIndex().row(), u"cvyr"_s).toString(),
             u"1101020250"_s);
}

void TestPohybyReziva::cancellationTakesTheHighlightedRowsDocument()
{
    using namespace tst_pohybyreziva;
    ScriptedMessages zpravy;
    std::optional<UdajeZruseniVydejky> potvrzeno;
    auto okno = otevri(&potvrzeno);
    QVERIFY(okno);
    // The issuing side of the transfer is chosen; code 11 of the same document would be the
    // receiving side.
    naDoklad(*okno, Prevod, 61);
    // Another issue's number typed over the search edit changes nothing.
    okno->E_Doklad->setText(QString::number(CiziDoklad));
    okno->AZrusVydej->trigger();

    QVERIFY(potvrzeno);
    QCOMPARE(potvrzeno->doklad, Prevod);
    QCOMPARE(potvrzeno->pohyb, 61);
    // Both stores are offered for confirmation: 100 from the row itself, 200 as its stred_prij.
    // The amount is the sale value 900 of the issue, not its purchase value 800.
    QCOMPARE(potvrzeno->vydSklad, 100);
    QCOMPARE(potvrzeno->prijSklad, 200);
    QCOMPARE(potvrzeno->den, u"12.3.2026"_s);
    QCOMPARE(potvrzeno->mnoz, 0.4);
    QCOMPARE(potvrzeno->kc, Money::fromDouble(900));
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(doklady(), (QList<int>{700, Prijem, CiziDoklad}));
    // 6 pieces left plus 4 returned make 10. Bundle 200/50 held just the 4 transferred pieces, so
    // its row disappears and is not kept with zero pieces.
    QCOMPARE(Sql::value(db(), u"select kusy from rsklad where stredisko = 100 and balik = 1"_s).toInt(), 10);
    QCOMPARE(Sql::value(db(), u"select count(*) from rsklad where stredisko = 200"_s).toInt(), 0);
    // Read again in the store of the row it stood on.
    QCOMPARE(okno->windowTitle(), u"Přehled pohybů řeziva - sklad 100"_s);
    // The two rows are documents 900 and 800; the list had been opened on all stores.
    QCOMPARE(okno->model().rowCount(), 2);
}

void TestPohybyReziva::refusalAndFailureAreShown()
{
    using namespace tst_pohybyreziva;
    ScriptedMessages zpravy;
    std::optional<UdajeZruseniVydejky> potvrzeno;
    auto okno = otevri(&potvrzeno);
    QVERIFY(okno);
    naDoklad(*okno, Prijem, 10);
    okno->AZrusVydej->trigger();
    QVERIFY(!potvrzeno);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().text, JenVydajovyPohyb);

    zpravy.clear();
    const QList<int> predtim = doklady();
    {
        // chyba is confined to this block, so the checks after it run without it.
        ChybaZapisu chyba(u"rpohyby"_s, u"delete"_s);
        naDoklad(*okno, Prevod, 61);
        okno->AZrusVydej->trigger();
    }
    QVERIFY(potvrzeno);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().constFirst().text.contains(u"ERR4613"_s), qPrintable(zpravy.shown().constFirst().text));
    QCOMPARE(doklady(), predtim);
    // The movements alone would not reveal a cancellation stopped halfway: the receiving bundle
    // must still hold its 4 pieces as well.
    QCOMPARE(Sql::value(db(), u"select kusy from rsklad where stredisko = 200 and balik = 50"_s).toInt(), 4);
}

void TestPohybyReziva::slipOfTheCurrentTransfer()
{
    using namespace tst_pohybyreziva;
    ScriptedMessages zpravy;
    auto okno = otevri();
    QVERIFY(okno);
    naDoklad(*okno, Prevod, 61);
    // Routes the window's slip request to the real slip window, which gets the document and code
    // of the current row. The lambda refers to okno, which is alive whenever the action can run.
    okno->okna.opisVydejky = [&okno](int doklad, int pohyb) { TQZ_F_FAP07(okno.get()).OpisDBSpust(doklad, pohyb); };
    QVERIFY(PreviewTexts::closingPreviews([&] { okno->AVydejka->trigger(); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(u"R_FAKR07"_s);
    // missingText returns an empty string when all the texts are found. The 2 250,00 is the price
    // per m3: sale value 900 divided by 0.4 m3.
    QCOMPARE(PreviewTexts::missingText(texty, {u"VELOR     IČO 12345678    Pila Dubina"_s,
                                               u"Výdejka řeziva ze skladu 100  Pila"_s, u"Doklad: 8"_s,
                                               u"Přijímající středisko"_s, u"200"_s, u"Účet zásob"_s,
                                               u"1101010250  Fošna smrk"_s, u"S   1   2"_s, u"2 250,00"_s}),
             QString());
}

// The windows need a QApplication, which QTEST_MAIN creates before it runs the tests.
QTEST_MAIN(TestPohybyReziva)
#include "tst_pohybyreziva.moc"
