#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "sawmill/FAM/QZ_U_FAM07.h"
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
// The log-stock row of diameter 20 (10 pieces, 2.5 m3, 1000.00) and the
// issue row of 4 of its pieces.
TRec_PorezPol vydavanyRadek()
{
    radek("msklad", u"stredisko, ucet_zasob, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, kubiky, cena, kc_celk"_s,
          {100, 131, 3, 2, 1, 20.0, 4.0, u"KUL20"_s, 10, 2.5, 400.0, 1000.0});
    TRec_PorezPol r;
    r.stredisko = 100;
    r.ucet_zasob = 131;
    r.drevina = 3;
    r.jakost = 2;
    r.druhkul = 1;
    r.prumer = 20;
    r.delka = 4;
    r.cvyr = u"KUL20"_s;
    r.kusy = 4;
    r.kubiky = 1.0;
    r.kc_celk = castka("400.00");
    return r;
}

std::unique_ptr<TQZ_F_FAM07> otevri(const QString &pohyb)
{
    auto okno = std::make_unique<TQZ_F_FAM07>(nullptr);
    okno->MD_Vyber = {vydavanyRadek()};
    okno->show();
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
    void slipPrintsOnlyASavedIssue();

private:
    TestDatabase m_database;
};

void TestVydejKulatinyOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Sql::exec(db(), u"delete from cis09"_s);
    radek("cis09", u"kod, obsah, vydej"_s, {45, u"Pod hranicí"_s, 0});
    radek("cis09", u"kod, obsah, vydej"_s, {71, u"Výdej do spotřeby"_s, 0});
    radek("cis09", u"kod, obsah, vydej"_s, {72, u"Převod"_s, 1});
    radek("cis09", u"kod, obsah, vydej"_s, {74, u"Odpis"_s, 0});
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cenik", u"cvyr, nvyr"_s, {u"KUL20"_s, u"Smrková kulatina výřez I. třídy"_s});
}

void TestVydejKulatinyOkno::init()
{
    for (const char *table : {"porezpol", "msklad", "zaklparam"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
    parametr(u"ICO"_s, u"12345678"_s);
    parametr(u"NAZEV1"_s, u"Pila Dubina"_s);
    prihlas(u"spravce"_s, true);
}

void TestVydejKulatinyOkno::savedOnceAndThenF2DoesNothing()
{
    ScriptedMessages zpravy;
    auto okno = tst_vydejkulatinyokno::otevri(u"71"_s);
    QVERIFY(okno);
    okno->E_Datum->setDate(QDate(2026, 3, 12));
    QTest::keyClick(okno.get(), Qt::Key_F2);
    QVERIFY(okno->vol_doklad > 0);
    QCOMPARE(okno->vol_stav, u"ulozen"_s);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Je uloženo s číslem dokladu "_s + QString::number(okno->vol_doklad));
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 1);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 6);
    QCOMPARE(Sql::value(db(), u"select dat_poh from porezpol"_s).toDateTime().date(), QDate(2026, 3, 12));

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
    QTest::addColumn<QString>("pohyb");
    QTest::newRow("below 50") << u"45"_s;
    QTest::newRow("VYDEJ 1") << u"72"_s;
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
        ChybaZapisu chyba(u"porezpol"_s, u"insert"_s);
        okno->Uloz();
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().front().text.contains(u"Doklad se nepodařilo zapsat!"_s));
    QVERIFY(okno->vol_stav.isEmpty());
    QCOMPARE(okno->vol_doklad, 0);
    QCOMPARE(tst_vydejkulatinyokno::radkuVydeje(), 0);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 10);
    // Once the table takes rows again the same window saves.
    okno->Uloz();
    QCOMPARE(okno->vol_stav, u"ulozen"_s);
    QCOMPARE(tst_vydejkulatinyokno::kusuNaSklade(), 6);
}

void TestVydejKulatinyOkno::userWithoutNewRightCannotSave()
{
    ScriptedMessages zpravy;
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
    QCOMPARE(okno->zmena, 1);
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
    zpravy.clear();
    QVERIFY(PreviewTexts::closingPreviews([&] { QTest::keyClick(okno.get(), Qt::Key_F9); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(u"R_FAM07"_s);
    QCOMPARE(PreviewTexts::missingText(texty, {u"VELOR     IČO 12345678    Pila Dubina"_s,
                                               u"Výdejka kulatiny ze skladu 100  Pila"_s,
                                               u"71  Výdej do spotřeby"_s, u"Smrková kulatina výř"_s}),
             QString());
    QVERIFY(!texty.contains(u"Smrková kulatina výřez I. třídy"_s));

    // A reprint of a number without issue rows.
    okno->vol_doklad = 999999;
    okno->Tisk();
    QCOMPARE(zpravy.shown().last().text, u"Nenalezly se žádné položky výdejky 999999"_s);
}

QTEST_MAIN(TestVydejKulatinyOkno)
#include "tst_vydejkulatinyokno.moc"
