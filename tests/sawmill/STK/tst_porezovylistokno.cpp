/*
 * Enters the cutting-sheet window from stock, for viewing and for a new sheet. Those entries
 * return only after the window closes, so vOkne() prepares a step that runs inside the open window
 * and then closes it; the step copies what it sees into locals, which the test compares
 * afterwards. Code lists are written once in initTestCase(), while sheets, items and stock are
 * emptied before each test, which is why the first sheet saved is number 1. Sheets to be viewed
 * are stored directly with UlozPorezovyList() instead of being typed.
 */
#include "tests/support/TestConnection.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"
#include "sawmill/STK/CodePickList.h"
#include "sawmill/STK/QZ_U_STK05.h"
#include "sawmill/logic/CuttingSheetSave.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The cutting-sheet window as a clerk uses it: what each function offers,
// the pick lists of the line fields, a sheet typed and saved from the
// keyboard, and the print laid out by its report.

namespace porezovylistokno
{

// Species 3 and quality 2 are codes that initTestCase() puts in the code lists. Diameter, pieces
// and volume are left to the caller, so lines can be told apart and summed.
TRec_PorezPol stkLinka(double prumer, int kusy, double kubiky)
{
    TRec_PorezPol r;
    r.druhkul = 1;
    r.drevina = 3;
    r.jakost = 2;
    r.prumer = prumer;
    r.delka = 4;
    r.kusy = kusy;
    r.kubiky = kubiky;
    return r;
}

// The department, account, movement and kind of cutting repeat the codes written in
// initTestCase(), and the date lies in the current period 202401. The print test finds the name of
// movement 88 through them.
TRec_PorezList stkHlavicka(int porlist)
{
    TRec_PorezList h;
    h.porlist = porlist;
    h.stredisko = 100;
    h.pohyb = 88;
    h.ucet_zasob = 131;
    h.druhpor = 4;
    h.kura = u"A"_s;
    h.dat_pohybu = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
    h.datum = h.dat_pohybu;
    return h;
}

// The window's actions that are enabled, by their texts.
QStringList povolene(const TQZ_F_STK05 &okno)
{
    // The texts come in the order of this array, not of the window's layout, and the expected
    // lists in the tests rely on that order.
    QStringList texty;
    for (QAction *a : {okno.ANovy, okno.AOprava, okno.AZruseni, okno.AUloz, okno.ATisk, okno.AZpet, okno.ANovyDoklad,
                       okno.APotvrdit})
        if (a->isEnabled())
            texty << a->text();
    return texty;
}

QStringList radkySeznamu(const CodePickList &seznam)
{
    QStringList texty;
    for (int i = 0; i < seznam.count(); ++i)
        texty << seznam.item(i)->text();
    return texty;
}

// Runs one step on the window the entry shows, then closes it.
bool vOkne(const std::function<void()> &vstup, const std::function<void(TQZ_F_STK05 &)> &krok)
{
    // The step must be registered before vstup() is called, because control does not come back
    // here until the window is closed.
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STK05 *okno = jako<TQZ_F_STK05>(w);
        if (!okno)
            return;
        krok(*okno);
        // Closing this way still passes through the window's own question in listZKlavesnice(),
        // which is why that test queues a second answer.
        okno->reject();
    }});
    vstup();
    // Callers must check the result: if the step did not run, the locals it should fill still hold
    // their initial values.
    return kroky.hotovo();
}
} // namespace porezovylistokno

using namespace porezovylistokno;

class TestPorezovyListOkno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zeSkladuBezRadkovychAkci();
    void prohlizeniJenTiskAZpet();
    void drevinaPolozkyTlacitkemIF1();
    void listZKlavesnice();
    void tiskVRozvrzeni_data();
    void tiskVRozvrzeni();

private:
    TestDatabase m_database;
};

void TestPorezovyListOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The new sheet takes its date from this period: listZKlavesnice() expects 31.1.2024, the last
    // day of 202401.
    Relace().AktualniObdobi = u"202401"_s;
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cis04", u"kod, obsah"_s, {131, u"Kulatina"_s});
    radek("cis09", u"kod, obsah, druh"_s, {88, u"Výdej do pořezu"_s, 0});
    radek("cis21", u"kod, obsah"_s, {3, u"Smrk"_s});
    // A second species gives the pick list a row to move down to, so the test can tell a real
    // choice from the first entry.
    radek("cis21", u"kod, obsah"_s, {5, u"Borovice"_s});
    radek("cis23", u"kod, obsah"_s, {2, u"Druhá"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {52, u"1"_s, u"Pilařská"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {53, u"4"_s, u"Hranoly"_s});
}

void TestPorezovyListOkno::init()
{
    for (const char *table : {"porezlist", "porezpol", "msklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
}

void TestPorezovyListOkno::zeSkladuBezRadkovychAkci()
{
    TQZ_F_STK05 okno(nullptr);
    // The movement and the kind of cutting are given through the window's own fields, the
    // department and account through Rec_Vstupni. The check of pohyb at the end shows that the
    // former reach the sheet's header.
    okno.pohyb_akt = 88;
    okno.druhpor_akt = 4;
    TRec_PorezList vstup;
    vstup.stredisko = 100;
    vstup.ucet_zasob = 131;
    okno.Rec_Vstupni = vstup;
    QStringList vSeznamu;
    QString pocetKusu;
    QVERIFY(vOkne([&] { okno.ZeSkladuSpust({stkLinka(24, 3, 0.9), stkLinka(28, 2, 0.8)}); },
                  [&](TQZ_F_STK05 &o) {
                      o.B_Potvrzeni->click();
                      vSeznamu = povolene(o);
                      pocetKusu = o.E_SumKusy->text();
                  }));
    // New, change and delete are missing although the header is confirmed, since lines brought
    // from stock are not edited here. Saving is still open. The piece count checked next is 3 + 2
    // = 5.
    QCOMPARE(vSeznamu, (QStringList{u"Ulož"_s, u"Tisk"_s, u"Zpět"_s}));
    QCOMPARE(pocetKusu, u"5"_s);
    QCOMPARE(okno.list().radky.size(), size_t(2));
    QCOMPARE(okno.list().hlavicka.pohyb, 88);
}

void TestPorezovyListOkno::prohlizeniJenTiskAZpet()
{
    LogSheet l{stkHlavicka(4), {stkLinka(24, 3, 0.9)}};
    // The sheet is stored first and the window receives its header alone, so the one line found at
    // the end must have been read from the database.
    UlozPorezovyList(l, true);
    TQZ_F_STK05 okno(nullptr);
    okno.Rec_Vstupni = l.hlavicka;
    QStringList akce;
    QVERIFY(vOkne([&] { okno.ProhlizeniSpust(); }, [&](TQZ_F_STK05 &o) { akce = povolene(o); }));
    QCOMPARE(akce, (QStringList{u"Tisk"_s, u"Zpět"_s}));
    QCOMPARE(okno.list().radky.size(), size_t(1));
}

void TestPorezovyListOkno::drevinaPolozkyTlacitkemIF1()
{
    TQZ_F_STK05 okno(nullptr);
    okno.pohyb_akt = 88;
    okno.stred_akt = 100;
    okno.uzas_akt = 131;
    okno.druhpor_akt = 4;
    QStringList tlacitkem, klavesou;
    bool vDetailu = false;
    QVERIFY(vOkne([&] { okno.PorizeniSpust(); }, [&](TQZ_F_STK05 &o) {
        // The header has to be confirmed before ANovy can open the detail with the species field.
        o.B_Potvrzeni->click();
        o.ANovy->trigger();
        vDetailu = o.Oblast == TQZ_F_STK05::Detail;
        emit o.CB_DrevinaD->buttonClicked();
        tlacitkem = radkySeznamu(*o.SeznamKodu);
        // The list is closed before F1 is pressed, so the second reading shows what the key itself
        // brings up.
        o.SeznamKodu->zavri();
        QTest::keyClick(o.CB_DrevinaD, Qt::Key_F1);
        klavesou = radkySeznamu(*o.SeznamKodu);
        // One step down moves from "3  Smrk" to "5  Borovice", and Enter puts just the code 5 in
        // the field, without the name.
        QTest::keyClick(o.SeznamKodu, Qt::Key_Down);
        QTest::keyClick(o.SeznamKodu, Qt::Key_Return);
        o.AZpetDetail->trigger();
    }));
    QVERIFY(vDetailu);
    QCOMPARE(tlacitkem, (QStringList{u"3  Smrk"_s, u"5  Borovice"_s}));
    QCOMPARE(klavesou, tlacitkem);
    QCOMPARE(okno.CB_DrevinaD->text(), u"5"_s);
}

void TestPorezovyListOkno::listZKlavesnice()
{
    ScriptedMessages zpravy;
    TQZ_F_STK05 okno(nullptr);
    okno.pohyb_akt = 88;
    okno.stred_akt = 100;
    okno.uzas_akt = 131;
    okno.druhpor_akt = 4;
    QString chybaKury;
    QStringList poUlozeni;
    // Answers are used up in the order in which the messages appear, so the one for the save must
    // be queued first.
    zpravy.answer(QMessageBox::Ok);  // saved
    zpravy.answer(QMessageBox::Yes); // leave
    QVERIFY(vOkne([&] { okno.PorizeniSpust(); }, [&](TQZ_F_STK05 &o) {
        QCOMPARE(o.E_Datum->text(), u"31.1.2024"_s);
        // A code other than A or N is refused with a text in the status bar. The lower-case n
        // typed next is accepted and reaches the database as N.
        o.CB_Kura->setText(u"x"_s);
        QTest::keyClick(o.CB_Kura, Qt::Key_Return);
        chybaKury = o.StatusBar->TextChyba();
        o.CB_Kura->setText(u"n"_s);
        QTest::keyClick(o.CB_Kura, Qt::Key_Return);
        o.B_Potvrzeni->click();
        o.ANovy->trigger();
        // Typed into the cleared detail as a clerk types.
        QTest::keyClicks(o.CB_DruhKulD, u"1"_s);
        QTest::keyClicks(o.CB_DrevinaD, u"3"_s);
        QTest::keyClicks(o.CB_Jakost, u"2"_s);
        QTest::keyClicks(o.E_PrumerD, u"24"_s);
        QTest::keyClicks(o.E_DelkaD, u"4,5"_s);
        QTest::keyClicks(o.E_KusyD, u"10"_s);
        QTest::keyClicks(o.E_KubikyD, u"2,5"_s);
        o.APotvrdit->trigger();
        // The next new line starts with the kind, species and quality taken.
        QCOMPARE(o.CB_DrevinaD->text(), u"3"_s);
        o.AZpetDetail->trigger();
        o.AUloz->trigger();
        poUlozeni = povolene(o);
    }));
    QCOMPARE(chybaKury, u"Přípustný kód je A, nebo N"_s);
    QCOMPARE(zpravy.shown().value(0).text, u"Pořezový list 1 byl uložen."_s);
    QCOMPARE(poUlozeni, (QStringList{u"Tisk"_s, u"Zpět"_s, u"Nový doklad"_s}));
    QCOMPARE(zpravy.shown().value(1).text, u"Opravdu chcete odejít ?"_s);
    QCOMPARE(Sql::value(db(), u"select kura from porezlist where porlist = 1"_s).toString(), u"N"_s);
    // No product code is typed in this test; it is filled in on the way to the database.
    QCOMPARE(Sql::value(db(), u"select cvyr from porezpol where porlist = 1"_s).toString(), u"0520103200000"_s);
    // The values of the header are remembered for the next sheet.
    QCOMPARE(okno.pohyb_akt, 88);
    // The test never sets druhkul_akt itself: the 1 comes from the line typed above.
    QCOMPARE(okno.druhkul_akt, 1);
}

void TestPorezovyListOkno::tiskVRozvrzeni_data()
{
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("radkuTisku");
    // A short sheet is padded with empty rows up to 17, so 3 lines still print as 17. From 17
    // lines up there is nothing to pad, and 20 lines stay 20.
    QTest::newRow("3 lines on 17 rows") << 3 << 17;
    QTest::newRow("20 lines on 20 rows") << 20 << 20;
}

void TestPorezovyListOkno::tiskVRozvrzeni()
{
    QFETCH(int, radku);
    LogSheet l{stkHlavicka(6), {}};
    // Volumes rise in steps of 0.111, so each line has a value of its own to look for in the
    // print, from 0.111 up to 2.220 for 20 lines.
    for (int i = 0; i < radku; ++i)
        l.radky.push_back(stkLinka(20 + i, 1, 0.111 * (i + 1)));
    UlozPorezovyList(l, true);
    TQZ_F_STK05 okno(nullptr);
    okno.Rec_Vstupni = l.hlavicka;
    std::optional<VystupSestavy> tisk;
    // Catches the print data instead of opening a preview. If ATisk never gets this far, the
    // optional stays empty and the check below fails.
    okno.okna.nahled = [&](const VystupSestavy &v) { tisk = v; };
    QVERIFY(vOkne([&] { okno.ProhlizeniSpust(); }, [&](TQZ_F_STK05 &o) { o.ATisk->trigger(); }));
    QVERIFY(tisk);
    // QTEST compares with the data column of that name, so radkuTisku is not fetched at the start.
    QTEST(int(tisk->tabulky.value(u"MD_Opis"_s).rowCount()), "radkuTisku");
    // The captured output names its own report, so the layout the window really asked for is
    // loaded and laid out in memory, where its text can be searched.
    const std::optional<ReportLayout> layout = ReportLayout::fromResource(tisk->JmSest);
    QVERIFY(layout);
    const QString dump = layOutReport(*layout, reportData(*tisk)).dumpAll().join(u'\n');
    QVERIFY(dump.contains(u"Opis pořezového listu"_s));
    QVERIFY(dump.contains(u"88   Výdej do pořezu"_s));
    // The print uses three decimals and a decimal comma, so the third line's 0.333 is looked for
    // as "0,333".
    for (int i = 0; i < radku; ++i)
        QVERIFY2(dump.contains(QString::number(0.111 * (i + 1), 'f', 3).replace(u'.', u',')), qPrintable(dump));
}

QTEST_MAIN(TestPorezovyListOkno)
#include "tst_porezovylistokno.moc"
