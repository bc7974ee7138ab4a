/*
 * Drives one sale from the log stock overview to the closed sale window in a single test. The
 * header and item dialogs are replaced by functions set on the window from VytvorFAM20(), and the
 * modal sale window is worked by a step handed to ModalniKroky before the sale is triggered. That
 * step records what it sees in a Videno, and the comparisons run once the window has closed.
 */
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "sawmill/FAM/QZ_U_FAM20.h"
#include "sawmill/FAP/QZ_U_FAP20D.h"
#include "sawmill/STM/LogSelectionModel.h"
#include "sawmill/STM/QZ_U_STM01.h"
#include "sawmill/VstupySawmill.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

// The log sale window as a clerk reaches it: "Faktura" in the log stock
// overview opens it over the picked rows priced, a corrected price gives the
// row's amount anew, and deleting every row leaves only the header and Zpět.

namespace prodejkulatiny
{
// The texts come in the fixed order of this list, not in menu order. Zpět is not among the eight
// actions, so the result says nothing about it.
QStringList povolene(const TQZ_F_FAM20 &okno)
{
    QStringList texty;
    for (QAction *a : {okno.ANovy, okno.ASleva, okno.AOprava, okno.AZruseni, okno.AUloz, okno.ATisk, okno.AZahlavi,
                       okno.AOpisDodlist})
        if (a->isEnabled())
            texty << a->text();
    return texty;
}

// Filled while the modal window is open and compared afterwards. The defaults are values the test
// does not accept, so a step that never ran or stopped early fails the comparisons.
struct Videno {
    QStringList castky;        // kc_prodej of the rows as the window opened
    QString castkaPoOprave;    // the first row's amount after the price 700
    QString otazka;            // the deletion question
    QStringList povolenePrazdne; // the actions of the emptied document
    bool zavrenoBezOtazky = false;
};
} // namespace prodejkulatiny

class TestProdejKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fakturaZPrehleduOpravaAZruseni();

private:
    TestDatabase m_database;
};

void TestProdejKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    RegistrujSawmill();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    // The third decimal is there to show the rounding: 1 m3 at 612.346 must come out as 612.35.
    radek("cenik", u"cvyr, nvyr, kc_prodej, dph, skupina"_s, {u"KUL1"_s, u"Smrk výřez"_s, 612.346, 21, u""_s});
    Sql::exec(db(), u"delete from msklad"_s);
    // Two stock rows that differ in diameter, 20 and 30; only the one with 20 is to reach the
    // sale, which the end of the deletion question confirms.
    LogStockFixture::radekKulatiny(100, 20, u"KUL1"_s);
    LogStockFixture::radekKulatiny(100, 30, u"KUL1"_s);
}

void TestProdejKulatiny::fakturaZPrehleduOpravaAZruseni()
{
    using namespace prodejkulatiny;
    ScriptedMessages zpravy;
    TQZ_F_FAM20 &prodej = VytvorFAM20();
    prodej.collaborators.zahlavi = [](const VolaniZahlavi &) { return FakturaZadana; };
    // Takes the place of the item dialog: it changes the price and returns true as a confirmed
    // edit. For 1 m3 the row's amount then becomes 700.
    prodej.collaborators.polozka = [](TQZ_F_FAP20D &okno) {
        okno.veta.cena = 700;
        return true;
    };
    Videno videno;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *okno = qobject_cast<TQZ_F_FAM20 *>(w);
        // A failed QVERIFY returns only from this lambda, not from the test, which then goes on to
        // its own checks.
        QVERIFY(okno);
        for (const LogSaleRow &r : okno->doklad().MD_Radky)
            videno.castky << r.kc_prodej.toDecimalText();
        okno->OpravaRadku();
        videno.castkaPoOprave = okno->doklad().MD_Radky.front().kc_prodej.toDecimalText();
        // The replies are queued before the calls that ask, because the question is answered while
        // ZruseniRadku() is still running.
        zpravy.answer(QMessageBox::Yes);
        zpravy.answer(QMessageBox::Yes);
        okno->ZruseniRadku();
        videno.otazka = zpravy.shown().isEmpty() ? QString() : zpravy.shown().first().text;
        okno->ZruseniRadku();
        videno.povolenePrazdne = povolene(*okno);
        // Taken just before close(), so an unchanged count afterwards means that closing asked
        // nothing.
        const qsizetype otazek = zpravy.shown().size();
        okno->close();
        videno.zavrenoBezOtazky = !okno->isVisible() && zpravy.shown().size() == otazek;
    }});

    auto prehled = otevriSeznam<TQZ_F_STM01>();
    QVERIFY(prehled);
    prehled->VyberRadky();
    QAbstractItemModel *model = prehled->DBGridVyber->model();
    // The count is written to the row that is current in the grid after VyberRadky(). Return and
    // the processed events have to follow before PrechodDoVyberu(), as the invoice action is
    // expected to be enabled only for the finished pick.
    QVERIFY(model->setData(model->index(prehled->DBGridVyber->currentIndex().row(), LogSelectionModel::SloupecKusy),
                           u"4"_s));
    QTest::keyClick(prehled->DBGridVyber, Qt::Key_Return);
    QApplication::processEvents();
    prehled->PrechodDoVyberu();
    QVERIFY(prehled->AprovedFakt->isEnabled());
    prehled->AprovedFakt->trigger();
    QVERIFY(kroky.hotovo());

    // 4 of 10 logs: 1 m3 at the price list's 612.346 per m3.
    QCOMPARE(videno.castky, QStringList{u"612.3500"_s});
    QCOMPARE(videno.castkaPoOprave, u"700.0000"_s);
    QVERIFY2(videno.otazka.startsWith(u"Chcete opravdu vymazat řádku: "_s), qPrintable(videno.otazka));
    QVERIFY2(videno.otazka.endsWith(u"čep: 20 délka: 4"_s), qPrintable(videno.otazka));
    QCOMPARE(videno.povolenePrazdne, QStringList{u"Zahlaví"_s});
    QVERIFY(videno.zavrenoBezOtazky);
}

QTEST_MAIN(TestProdejKulatiny)
#include "tst_prodejkulatiny.moc"
