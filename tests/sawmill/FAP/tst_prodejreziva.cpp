/*
 * Exercises the window against a seeded database without a person at the screen. One test queues a
 * step per modal window, lets ProdejReziva open the header and then the document, and copies what
 * it sees into locals that are compared once both are closed. The other sets up the document by
 * hand and puts a hook in place of the modal item dialog. ScriptedMessages supplies the answers,
 * so each one has to be queued before the call that asks.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "sawmill/FAP/QZ_U_FAP20.h"
#include "sawmill/FAP/QZ_U_FAP20D.h"
#include "sawmill/FAP/QZ_U_FAP20N.h"
#include "sawmill/VstupySawmill.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber sale and transfer window as a clerk uses it: a transfer
// started from the selection through its header, a line deleted down to an
// empty document, and a money discount of 0 saved over none or over one.

namespace prodejreziva
{
// The amounts agree with each other: 0.025 x 0.1 x 4 m is 0.01 m³ a piece, so 10 pieces give the
// 0.1 in kubiky, bought for 80 in total. The cvyr has to match the price list row from
// initTestCase, whose name appears in the delete question.
SawnSaleItem balikReziva(int stredisko)
{
    SawnSaleItem r;
    r.id = 1;
    r.druh = u"S"_s;
    r.stredisko = stredisko;
    r.balik = 7;
    r.drevina = 1;
    r.jakost = 2;
    r.BOS = u"S"_s;
    r.rozmtlo = 25;
    r.rozmsir = 100;
    r.rozmdel = 4;
    r.kusy = 10;
    r.kubiky = 0.1;
    r.cvyr = r.cvyrPuv = u"1101010250"_s;
    r.kc_nakup = r.KC_Puv = castka("80");
    r.DPH = 21;
    return r;
}

// Texts come in the order of this list, not of the window's menu, so expected lists must follow
// the same order.
QStringList povolene(const TQZ_F_FAP20 &okno)
{
    QStringList texty;
    for (QAction *a : {okno.AZpet, okno.ANovy, okno.ASleva, okno.AOprava, okno.AZruseni, okno.AUloz, okno.ATisk,
                       okno.AZahlavi, okno.ASumBal, okno.AOpisDodlist, okno.AHelp, okno.AOAplikaci})
        if (a->isEnabled())
            texty << a->text();
    return texty;
}

// Joins the four columns of each row with a bar. An empty column stays visible as two bars in a
// row, which tells a missing text from a shifted one.
QStringList rekapitulace(const TQZ_F_FAP20 &okno)
{
    QStringList texty;
    for (const RecapRow &r : okno.doklad().MD_Rekap)
        texty << QStringList{r.SL1, r.SL2, r.SL3, r.SL4}.join(u'|');
    return texty;
}
} // namespace prodejreziva

using namespace prodejreziva;

class TestProdejReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void prevodNaSpotrebuAZruseniRadku();
    void slevaNulovouCastkou_data();
    void slevaNulovouCastkou();

private:
    TestDatabase m_database;
};

void TestProdejReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // 5001 is the issuing centre of the test line and is later refused as the receiving one; 6000
    // is the one accepted.
    for (int kod : {5001, 6000})
        radek("cis01", u"kod, obsah"_s, {kod, u"Středisko %1"_s.arg(kod)});
    const QString pohyby = u"kod, obsah, vydej, pohyb_prevod"_s;
    // The 3 in vydej is what druh_vydeje must show after the header is saved, and the 0 in
    // pohyb_prevod means there is no receipt movement.
    radek("cis09", pohyby, {91, u"Spotřeba řeziva"_s, 3, 0});
    radek("cis09", pohyby, {92, u"Převod řeziva"_s, 5, 10});
    radek("cenik", u"cvyr, nvyr, dph, kc_prodej, druh, mj"_s,
          {u"1101010250"_s, u"Prkno smrk"_s, 21.0, 1000.0, u"S"_s, u"m3"_s});
    // The discount dialog looks up this code. Its price is 0, so any amount has to be typed in.
    radek("cenik", u"cvyr, nvyr, dph, kc_prodej, druh, mj"_s,
          {u"SLK"_s, u"Sleva na doklad"_s, 0.0, 0.0, u"K"_s, u"ks"_s});
}

void TestProdejReziva::prevodNaSpotrebuAZruseniRadku()
{
    // The steps capture these locals by reference and fill them while ProdejReziva runs, so they
    // are declared before the steps.
    ScriptedMessages zpravy;
    QStringList chybyZahlavi;
    QStringList povoleneNaKonci;
    QStringList rekapNaKonci;
    QString otazka;
    SawnSaleDocument stav;
    ModalniKroky kroky(
        {[&](QWidget *w) {
             // QVERIFY returns from the lambda alone, not from the test function; the failure is
             // still recorded.
             auto *zahlavi = qobject_cast<TQZ_F_FAP20N *>(w);
             QVERIFY(zahlavi);
             QCOMPARE(zahlavi->windowTitle(), u"Výdej ze skladu řeziva : 5001"_s);
             zahlavi->E_Pohyb->setText(u"91"_s);
             // Same centre as the line's own, so this save must be refused and leave the header
             // open for the correction below.
             zahlavi->E_Stredisko->setText(u"5001"_s);
             zahlavi->Uloz();
             chybyZahlavi << zahlavi->StatusBar->TextChyba();
             zahlavi->E_Stredisko->setText(u"6000"_s);
             zahlavi->E_Datum->setDate(QDate(2026, 11, 30));
             zahlavi->Uloz();
         },
         [&](QWidget *w) {
             auto *okno = qobject_cast<TQZ_F_FAP20 *>(w);
             QVERIFY(okno);
             // A copy, taken before the deletion, because the checks on the header read the
             // document as the header left it.
             stav = okno->doklad();
             zpravy.answer(QMessageBox::Yes);
             okno->ZruseniRadku();
             // Calling last() on an empty list is not allowed; with no message shown, the text
             // stays empty and the comparison at the end fails instead.
             otazka = zpravy.shown().isEmpty() ? QString() : zpravy.shown().last().text;
             povoleneNaKonci = povolene(*okno);
             rekapNaKonci = rekapitulace(*okno);
             // Ends the modal window so that ProdejReziva can return.
             okno->reject();
         }});
    ProdejReziva({balikReziva(5001)}, u"sss"_s, false);
    QVERIFY(kroky.hotovo());

    QCOMPARE(chybyZahlavi, QStringList{u"Je stejný vydávající a přijímající sklad!"_s});
    // A movement without a receipt movement issues to consumption, bundles summed.
    QCOMPARE(stav.MZSpresun, u"str"_s);
    // The document was started with "sss"; choosing movement 91 in the header is what turned it
    // into "str".
    QVERIFY(stav.scitatBaliky);
    QCOMPARE(stav.stred_prijem, 6000);
    QCOMPARE(stav.druh_vydeje, u"3"_s);
    QCOMPARE(stav.VetaHlavicka.pohyb, 91);
    QCOMPARE(stav.VetaHlavicka.pohyb_n, u"Spotřeba řeziva"_s);
    QCOMPARE(stav.VetaHlavicka.dat_vys.date(), QDate(2026, 11, 30));
    QVERIFY(!stav.VetaHlavicka.cena_s_dph);
    QCOMPARE(stav.vol_Stav, FakturaZadana);
    QCOMPARE(stav.MD_Rekap.size(), size_t(1));
    QCOMPARE(stav.MD_Rekap.front().SL1, u"Celkem výdejka"_s);
    // The value is the line's purchase cost of 80. The selling price of 1000 per m³ would have
    // given 100 for 0.1 m³.
    QCOMPARE(stav.MD_Rekap.front().SL4, u"Kč: 80,00"_s);

    QCOMPARE(otazka, u"Chcete opravdu vymazat řádky: \n\nPrkno smrk\n\nrozměr 25 x 100 ?"_s);
    QCOMPARE(povoleneNaKonci, (QStringList{u"Zpět"_s, u"Zahlaví"_s, u"Nápověda"_s, u"O Aplikaci"_s}));
    // The totals row survives the last line and falls to zero; its third column is empty.
    QCOMPARE(rekapNaKonci, QStringList{u"Celkem výdejka|Kubíky:0,000||Kč: 0,00"_s});
}

void TestProdejReziva::slevaNulovouCastkou_data()
{
    QTest::addColumn<QString>("puvodni");
    // Empty means that the dialog accepted the input.
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("vysledna");
    QTest::addColumn<bool>("radekSlevy");
    QTest::newRow("over none: refused") << u"0"_s << u"Chybí částka !"_s << u"0"_s << false;
    QTest::newRow("over one: removed after Yes") << u"-50"_s << u""_s << u"0"_s << false;
}

void TestProdejReziva::slevaNulovouCastkou()
{
    QFETCH(QString, puvodni);
    TQZ_F_FAP20 &okno = VytvorFAP20();
    okno.doklad() = SawnSaleDocument();
    okno.doklad().vol_Stav = FakturaZadana;
    okno.doklad().MD_Polozky = {balikReziva(5001)};
    // The temporary byte array lives until the end of the statement, long enough for castka to
    // read it.
    okno.doklad().VetaHlavicka.slevaCZK = castka(puvodni.toLatin1().constData());
    okno.doklad().Nslev.czk = u"Sleva na doklad"_s;
    okno.SestavRadky();
    okno.VypocetFaktury();
    // Checks the starting point: a discount row is present for -50 and absent for 0. Otherwise the
    // final check could pass without anything having been removed.
    QCOMPARE(rekapitulace(okno).filter(u"Sleva"_s).isEmpty(), puvodni == u"0"_s);

    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    QString chyba;
    // Does what the clerk would do in the dialog and returns its vol_Navrat, so NovaPolozka
    // carries on as after a real dialog.
    okno.collaborators.polozka = [&chyba](TQZ_F_FAP20D &dialog) {
        dialog.show();
        dialog.E_Kod->setText(u"SLK"_s);
        dialog.PrevezmiPolozku();
        dialog.E_Kc->setText(u"0"_s);
        dialog.Uloz();
        chyba = dialog.StatusBar->TextChyba();
        dialog.hide();
        return dialog.vol_Navrat;
    };
    okno.NovaPolozka(u"sleva"_s);
    // The hook refers to the local chyba and must not outlive this function, while the window,
    // held only by reference, does.
    okno.collaborators = TQZ_F_FAP20::Collaborators();
    QTEST(chyba, "chyba");
    QCOMPARE(okno.doklad().VetaHlavicka.slevaCZK, castka("0"));
    QFETCH(bool, radekSlevy);
    QCOMPARE(!rekapitulace(okno).filter(u"Sleva"_s).isEmpty(), radekSlevy);
    // Leaves no line or discount behind in the window, which this test does not own.
    okno.doklad() = SawnSaleDocument();
}

QTEST_MAIN(TestProdejReziva)
#include "tst_prodejreziva.moc"
