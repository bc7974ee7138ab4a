/*
 * Tests the receipt of timber bundles in the window TQZ_F_STP05, from the header to the saved
 * stock and the printed tally. A typical test sets balik_uziv, shows the window, fills the header
 * with vyplnZahlavi(), confirms it with PotvrzeniZahlavi() and then types lines with zadejRadek(),
 * which works only while the detail is open. reject() leaves the detail for the list, where lines
 * are corrected, deleted, saved or printed. Code lists and prices are filled once for all tests,
 * while movements and stock are emptied before each one. Message boxes are answered in advance
 * through ScriptedMessages.
 */
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqListBox.h"
#include "frame/controls/TWqStatusBar.h"
#include "sawmill/STP/QZ_U_STP05.h"
#include "sawmill/logic/BundleTally.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace stp05
{
const int Stredisko = 1100;

void kod(const char *tabulka, int kod, const QString &obsah)
{
    Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka) + u" where kod = ?"_s, {kod});
    radek(tabulka, u"kod, obsah"_s, {kod, obsah});
}

// The header as a clerk types it: movement 10 (a purchase), bundle, species
// 5, kind 9, product 1 at centre 1100 on account 124.
void vyplnZahlavi(TQZ_F_STP05 &okno, int balik, int vyrobek = 1)
{
    // Only fills the fields; the header as a whole is checked in PotvrzeniZahlavi(). A test that
    // needs another value overwrites the field between the two calls.
    okno.CB_Pohyb->setText(u"10"_s);
    okno.E_Balik->setAsInteger(balik);
    okno.CB_Drevina->setText(u"5"_s);
    okno.CB_Druh->setText(u"9"_s);
    okno.CB_Vyrobek->setText(QString::number(vyrobek));
    okno.CB_Stredisko->setText(QString::number(Stredisko));
    okno.CB_Uzas->setText(u"124"_s);
}

// A line typed into the detail and confirmed with F2 in its pieces field.
void zadejRadek(TQZ_F_STP05 &okno, int tlo, double sir, double del, int kusy)
{
    // An accepted new line leaves the detail open on the next one, so calls can follow each other
    // until reject(). The width is in the unit of the product: millimetres for product 1,
    // centimetres for product 2.
    okno.E_Tloustka->setAsInteger(tlo);
    okno.E_Sirka->setNumber(sir);
    okno.CB_Jakost->setText(u"1"_s);
    okno.E_Delka->setNumber(del);
    okno.E_Kusy->setNumber(kusy);
    QTest::keyClick(okno.E_Kusy, Qt::Key_F2);
}

// Code list 24: 25 mm x 100 mm in 400 and 500 cm, 32 mm x 150 mm in 400 cm.
void vlozTridy()
{
    // All rows belong to size table 1, which both products use. Lengths are in centimetres, so a
    // typed length of 4.0 m has to meet 400.
    for (const QVariantList &t :
         {QVariantList{1, 1, 1, 1, 25, 100, 400}, QVariantList{1, 1, 1, 2, 25, 100, 500},
          QVariantList{1, 2, 1, 1, 32, 150, 400}})
        radek("cis24", u"tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel"_s, t);
}

// Counts the whole table, which is meaningful only because init() empties rpohyby and rsklad
// before each test.
int pocet(const char *tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toInt();
}
} // namespace stp05

using namespace stp05;

class TestSTP05 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void kontrolaZahlavi_data();
    void kontrolaZahlavi();
    void vyberZeSeznamu();
    void opravaAZruseni();
    void bokoveRezivo();
    void otazkyBaliku_data();
    void otazkyBaliku();
    void bezRadkuNicNedela();
    void prijemAUlozeni();
    void vymernice();
    void bezCiselniku24();

private:
    TestDatabase m_database;
};

void TestSTP05::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from cis09 where kod = 10"_s);
    // The last value, druh, is the stock account the movement brings along. It is 0 here, so a
    // purchase names none, while movement 11 below names 124.
    radek("cis09", u"kod, obsah, prijem, druh"_s, {10, u"Příjem řeziva nákupem"_s, 1, 0});
    // Movement 11 is a production receipt that names its stock account.
    Sql::exec(db(), u"delete from cis09 where kod = 11"_s);
    radek("cis09", u"kod, obsah, prijem, druh"_s, {11, u"Příjem řeziva z výroby"_s, 2, 124});
    kod("cis21", 5, u"smrk"_s);
    kod("cis22", 9, u"řezivo"_s);
    kod("cis23", 1, u"I. jakost"_s);
    kod("cis01", Stredisko, u"Sklad pily"_s);
    kod("cis04", 124, u"Řezivo"_s);
    radek("cis20", u"kod, nazev, vyrobek, bos, omit, tabrozm"_s,
          {1, u"Hranoly"_s, 100001, u"S"_s, u"O"_s, 1});
    // Product 2 differs from product 1 in bos, B instead of S, and bokoveRezivo() relies on it for
    // the side timber layout.
    radek("cis20", u"kod, nazev, vyrobek, bos, omit, tabrozm"_s, {2, u"Boky"_s, 100002, u"B"_s, u"O"_s, 1});
    vlozTridy();
    // The production price is 0 here, yet opravaAZruseni() expects 200 for 0.1 m3 from production:
    // without a production price the purchase price of 2000 applies.
    for (const char *cvyr : {"1000010591111", "1000010591112", "1000020591211"})
        radek("cenik", u"cvyr, nvyr, kc_nakup, kc_vyrob"_s,
              {QString::fromLatin1(cvyr), u"Hranol 25"_s, 2000, 0});
}

void TestSTP05::init()
{
    // With both tables empty, 1 is the first free bundle number in every test. The code lists stay
    // as they are, so a test that changes them has to put them back.
    for (const char *tabulka : {"rpohyby", "rsklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
}

void TestSTP05::kontrolaZahlavi_data()
{
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<int>("balik");
    QTest::addColumn<QString>("drevina");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("poleChyby");
    // Each row has one wrong value and is otherwise valid, so the message and the focused field
    // can come only from that value.
    QTest::newRow("unknown movement")
        << u"99"_s << 1 << u"5"_s << u"1100"_s << u"Kód pohybu 99 neodpovídá číselníku"_s << u"CB_Pohyb"_s;
    QTest::newRow("no bundle") << u"10"_s << 0 << u"5"_s << u"1100"_s << u"Vyplňte číslo balíku"_s
                               << u"E_Balik"_s;
    QTest::newRow("unknown species") << u"10"_s << 1 << u"7"_s << u"1100"_s
                                     << u"Kód dřeviny 7 neodpovídá číselníku"_s << u"CB_Drevina"_s;
    QTest::newRow("unknown centre") << u"10"_s << 1 << u"5"_s << u"4321"_s
                                    << u"Kód střediska 4321 neodpovídá číselníku"_s << u"CB_Stredisko"_s;
}

void TestSTP05::kontrolaZahlavi()
{
    QFETCH(QString, pohyb);
    QFETCH(int, balik);
    QFETCH(QString, drevina);
    QFETCH(QString, stredisko);
    QFETCH(QString, chyba);
    QFETCH(QString, poleChyby);
    TQZ_F_STP05 okno(nullptr);
    // Set after construction, because the constructor reads the stored number of an earlier
    // window. With 0 the first free bundle, here 1, is accepted without a question.
    okno.balik_uziv = 0;
    okno.show();
    // QApplication::focusWidget() returns null unless a window of the application is active, and
    // the focus check below would then fail.
    QApplication::setActiveWindow(&okno);
    // Valid values go in first and the data row then replaces the ones under test; kind, product
    // and account stay valid.
    vyplnZahlavi(okno, balik);
    okno.CB_Pohyb->setText(pohyb);
    okno.CB_Drevina->setText(drevina);
    okno.CB_Stredisko->setText(stredisko);
    ScriptedMessages zpravy;
    okno.PotvrzeniZahlavi();
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // Maps the names of the data rows to the widgets of this window, which do not exist yet when
    // the rows are made.
    const QHash<QString, QWidget *> pole{{u"CB_Pohyb"_s, okno.CB_Pohyb},
                                         {u"E_Balik"_s, okno.E_Balik},
                                         {u"CB_Drevina"_s, okno.CB_Drevina},
                                         {u"CB_Stredisko"_s, okno.CB_Stredisko}};
    QCOMPARE(QApplication::focusWidget(), pole.value(poleChyby));
    QCOMPARE(okno.Oblast, TQZ_F_STP05::Zahlavi);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestSTP05::vyberZeSeznamu()
{
    TQZ_F_STP05 okno(nullptr);
    okno.show();
    QApplication::setActiveWindow(&okno);
    // F1 in the species field lists code list 21; Enter takes the code and the name.
    okno.CB_Drevina->setFocus();
    QTest::keyClick(okno.CB_Drevina, Qt::Key_F1);
    QVERIFY(okno.LB_Vyber->isVisible());
    QVERIFY(okno.LB_Vyber->count() > 0);
    QCOMPARE(okno.LB_Vyber->item(0)->text(), u"5  smrk"_s);
    QTest::keyClick(okno.LB_Vyber, Qt::Key_Return);
    QVERIFY(!okno.LB_Vyber->isVisible());
    QCOMPARE(okno.CB_Drevina->text(), u"5"_s);
    QCOMPARE(okno.N_Drevina->text(), u"smrk"_s);
    // Enter in the movement field checks it and takes the account its code list names.
    okno.CB_Pohyb->setText(u"11"_s);
    // Cleared to 0 so that the 124 checked below can come only from the movement's code list row.
    okno.CB_Uzas->setText(u"0"_s);
    QTest::keyClick(okno.CB_Pohyb, Qt::Key_Return);
    QCOMPARE(okno.CB_Uzas->text(), u"124"_s);
    QCOMPARE(okno.N_Pohyb->text(), u"Příjem řeziva z výroby"_s);
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
}

void TestSTP05::opravaAZruseni()
{
    TQZ_F_STP05 okno(nullptr);
    okno.balik_uziv = 0;
    okno.show();
    vyplnZahlavi(okno, 1);
    // Replaces the purchase set by vyplnZahlavi() before the header is confirmed, since the
    // confirmation settles whether values are typed.
    okno.CB_Pohyb->setText(u"11"_s);
    okno.PotvrzeniZahlavi();
    // A production receipt prices by the item and its value is not typed.
    QVERIFY(!okno.porizovatKc);
    QVERIFY(okno.E_Kc->Cteni());
    zadejRadek(okno, 25, 100, 4.0, 10);
    zadejRadek(okno, 25, 100, 5.0, 5);
    // Drops the third line, which was begun when the second was accepted, so two lines remain.
    okno.reject();
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    // 10 pieces of 0.025 x 0.1 x 4 m are 0.1 m3, at 2000 per m3.
    QCOMPARE(okno.doklad().radky[0].kc_nakup, Money::fromWhole(200));

    // "Oprava" of the first line: its pieces change, the window returns to the list.
    okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(0, 0));
    okno.AOprava->trigger();
    QCOMPARE(okno.Oblast, TQZ_F_STP05::Detail);
    QCOMPARE(okno.E_Delka->number(), 4.0);
    okno.E_Kusy->setNumber(20);
    QTest::keyClick(okno.E_Kusy, Qt::Key_F2);
    // Unlike a new line, a corrected one does not open another, so no reject() is needed here.
    QCOMPARE(okno.Oblast, TQZ_F_STP05::Seznam);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    QCOMPARE(okno.doklad().radky[0].kusy, 20.0);
    // 20 pieces of 4 m give 0.2 m3 and 5 pieces of 5 m give 0.0625, which counts as 0.062.
    QCOMPARE(okno.E_KubikyCelkem->number(), 0.262);

    // "Zrušení" asks first; No keeps the line, Yes removes it.
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    okno.AZruseni->trigger();
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    zpravy.answer(QMessageBox::Yes);
    okno.AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, u"Chcete opravdu vymazat vybranou položku ?"_s);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(1));
    // What remains is the 5 m line, so the first row was the one removed and the total was
    // computed again.
    QCOMPARE(okno.E_KubikyCelkem->number(), 0.062);
    // Unsaved lines would make the close ask, and no scripted answer is left for that.
    okno.doklad().radky.clear();
    okno.close();
}

void TestSTP05::bokoveRezivo()
{
    // Side timber: width typed in centimetres after quality and length, kept in millimetres.
    TQZ_F_STP05 okno(nullptr);
    // Product 2 in the header is what switches the captions, the column order and the unit of the
    // width.
    okno.balik_uziv = 0;
    okno.show();
    vyplnZahlavi(okno, 1, 2);
    okno.PotvrzeniZahlavi();
    QCOMPARE(okno.L_Det2->text(), u"Jakost"_s);
    QCOMPARE(okno.L_Det3->text(), u"Délka/m"_s);
    QCOMPARE(okno.L_Det4->text(), u"Šířka/cm"_s);
    QCOMPARE(okno.E_Sirka->decimals(), 1);
    const QAbstractItemModel *model = okno.DBGridSeznam->model();
    QStringList titulky;
    for (int c = 0; c < model->columnCount(); ++c)
        titulky << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titulky, (QStringList{u"Tloušťka mm"_s, u"Jakost"_s, u"Délka m"_s, u"Šířka cm"_s, u"Kusy"_s,
                                   u"Kubíky"_s, u"Kč"_s}));
    // zadejRadek() passes 12.5 as centimetres here. The resulting 125 mm is no width of code list
    // 24, which has 100 and 150, and the line is accepted all the same.
    zadejRadek(okno, 32, 12.5, 4.0, 2);
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
    QCOMPARE(okno.doklad().radky.size(), std::size_t(1));
    QCOMPARE(okno.doklad().radky[0].rozmsir, 125.0);
    // 2 pieces of 0.032 x 0.125 x 4 m. The volume uses the width in millimetres, while the list
    // below shows it in centimetres again.
    QCOMPARE(okno.doklad().radky[0].kubiky, 0.032);
    QCOMPARE(model->index(0, 3).data().toString(), u"12,5"_s);
    okno.doklad().radky.clear();
    okno.close();
}

void TestSTP05::otazkyBaliku_data()
{
    QTest::addColumn<int>("balikUziv");
    QTest::addColumn<int>("existujici"); // product of a stock row in bundle 3, 0 for none
    QTest::addColumn<int>("balik");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("odpovedi");
    QTest::addColumn<QStringList>("otazky");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<bool>("potvrzeno");
    using B = QList<QMessageBox::StandardButton>;
    const QString otazka5 = u"V uvedeném skladu je první volné č. balíku 1. Chcete ponechat č. 5 ?"_s;
    const QString doplnit = u"Balík 3 už ve skladu, nebo pohybech existuje. Chcete jej doplnit ?"_s;
    // Two numbers pass without a question: the first free one, and the user's last one plus 1. The
    // next two rows use 5 with nothing stored and a last number of 0, so neither rule fits and the
    // window asks.
    QTest::newRow("the first free number asks nothing")
        << 0 << 0 << 1 << B{} << QStringList{} << QString() << true;
    QTest::newRow("the user's last bundle + 1 asks nothing")
        << 7 << 0 << 8 << B{} << QStringList{} << QString() << true;
    QTest::newRow("another number asked, kept")
        << 0 << 0 << 5 << B{QMessageBox::Yes} << QStringList{otazka5} << QString() << true;
    QTest::newRow("another number asked, refused")
        << 0 << 0 << 5 << B{QMessageBox::No} << QStringList{otazka5} << u"Změňte číslo balíku"_s << false;
    // Bundle 3 follows the user's last number 2, so the question about the first free number stays
    // out and only the one about filling up appears.
    QTest::newRow("an existing bundle of the product filled up")
        << 2 << 1 << 3 << B{QMessageBox::Yes} << QStringList{doplnit} << QString() << true;
    QTest::newRow("an existing bundle not filled up")
        << 2 << 1 << 3 << B{QMessageBox::No} << QStringList{doplnit} << u"Opravte číslo balíku"_s << false;
    // Yes is not enough when the stock row belongs to another product: a second message refuses
    // the number. That message takes no scripted answer, hence one answer for two texts.
    QTest::newRow("an existing bundle of another product")
        << 2 << 2 << 3 << B{QMessageBox::Yes}
        << QStringList{doplnit, u"Toto číslo balíku nelze použít - liší se sortiment"_s}
        << u"Opravte číslo balíku"_s << false;
}

void TestSTP05::otazkyBaliku()
{
    QFETCH(int, balikUziv);
    QFETCH(int, existujici);
    QFETCH(int, balik);
    QFETCH(QList<QMessageBox::StandardButton>, odpovedi);
    QFETCH(QStringList, otazky);
    QFETCH(QString, chyba);
    QFETCH(bool, potvrzeno);
    // The row must be in stock before the header is confirmed. Species, kind and account match the
    // header in both cases; only bos and the item tell the product.
    if (existujici != 0)
        radek("rsklad", u"stredisko, balik, ucet_zasob, drevina, druhr, bos, cvyr, kusy"_s,
              {Stredisko, 3, 124, 5, 9, existujici == 1 ? u"S"_s : u"B"_s,
               existujici == 1 ? u"1000010591111"_s : u"1000020591111"_s, 1});
    TQZ_F_STP05 okno(nullptr);
    okno.balik_uziv = balikUziv;
    okno.show();
    vyplnZahlavi(okno, balik);
    ScriptedMessages zpravy;
    for (QMessageBox::StandardButton b : odpovedi)
        zpravy.answer(b);
    okno.PotvrzeniZahlavi();
    QStringList ukazane;
    for (const ZpravaOkna &z : zpravy.shown())
        ukazane << z.text;
    // Compares the texts in order, so a message too many, one too few or a swapped pair fails as
    // well.
    QCOMPARE(ukazane, otazky);
    QCOMPARE(okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString(), chyba);
    QCOMPARE(okno.Oblast != TQZ_F_STP05::Zahlavi, potvrzeno);
    // A confirmed header starts the first line at once.
    QCOMPARE(okno.Oblast == TQZ_F_STP05::Detail && okno.akce == AkceNew, potvrzeno);
    okno.doklad().radky.clear();
    okno.close();
}

void TestSTP05::bezRadkuNicNedela()
{
    TQZ_F_STP05 okno(nullptr);
    okno.balik_uziv = 0;
    okno.show();
    vyplnZahlavi(okno, 1);
    okno.PotvrzeniZahlavi();
    okno.reject(); // from the new line back to the list
    QCOMPARE(okno.Oblast, TQZ_F_STP05::Seznam);
    ScriptedMessages zpravy;
    // closingPreviews() must report no preview: with no lines both actions do nothing, show no
    // message and leave the state at StavNova.
    QVERIFY(!PreviewTexts::closingPreviews([&] {
        okno.AUloz->trigger();
        okno.ATisk->trigger();
    }));
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno.Stav, StavNova);
    QCOMPARE(pocet("rpohyby"), 0);
    okno.close();
}

void TestSTP05::prijemAUlozeni()
{
    TQZ_F_STP05 okno(nullptr);
    okno.balik_uziv = 0;
    okno.show();
    vyplnZahlavi(okno, 1);
    okno.PotvrzeniZahlavi();
    // Movement 10 is a purchase, so the value of a line may be typed. The first line leaves it
    // alone and is priced from the list.
    QVERIFY(okno.porizovatKc);
    zadejRadek(okno, 25, 100, 4.0, 10);
    QCOMPARE(okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString(), QString());
    // The purchase price of the item (2000 per m³), the next line begun.
    QCOMPARE(okno.doklad().radky.size(), std::size_t(1));
    QCOMPARE(okno.doklad().radky[0].kubiky, 0.1);
    QCOMPARE(okno.doklad().radky[0].kc_nakup, Money::fromWhole(200));
    QCOMPARE(okno.akce, AkceNew);
    // A typed value wins over the price list in a purchase.
    okno.E_Kc->setValue(Money::fromWhole(111));
    okno.E_Kc->setModified(true);
    zadejRadek(okno, 25, 100, 5.0, 3);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    QCOMPARE(okno.doklad().radky[1].kc_nakup, Money::fromWhole(111));
    // A line outside the code list stays in the detail with its message.
    zadejRadek(okno, 60, 100, 4.0, 1);
    // No class is 60 mm thick. The refused line is not added, and reject() then drops it.
    QCOMPARE(okno.StatusBar->TextChyba(), u"Uvedený rozměr není v číselníku 24 uveden"_s);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    okno.reject();

    // The sale price belongs to the whole bundle: after the save both stock rows carry 5000, while
    // both movements keep 0.
    okno.E_ProdejniCena->setValue(Money::fromWhole(5000));
    ScriptedMessages zpravy;
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_F2);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Balík 1 byl uložen."_s);
    QCOMPARE(okno.Stav, StavUlozena);
    QCOMPARE(pocet("rpohyby"), 2);
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby where kc_prodej = 0 and balik = 1"_s).toInt(),
             2);
    QCOMPARE(Sql::value(db(), u"select count(*) from rsklad where kc_prodej = 5000"_s).toInt(), 2);
    QVERIFY(!okno.AUloz->isEnabled());
    QVERIFY(okno.ATisk->isEnabled());

    // The next receipt proposes the saved bundle + 1.
    QVERIFY(okno.ANovyDoklad->isEnabled());
    okno.ANovyDoklad->trigger();
    // balik_uziv takes the number of the bundle just saved, and the new header proposes 2 from it.
    QCOMPARE(okno.balik_uziv, 1);
    QCOMPARE(okno.E_Balik->asInteger(), 2);
    okno.close();
    // The codes of the receipt are saved and read by the next window made.
    okno.ZapisNastaveni();
    // A second window is needed because the stored codes are read on construction. They outlast
    // this test, which is why tests that depend on the number set balik_uziv themselves.
    TQZ_F_STP05 dalsi(nullptr);
    QCOMPARE(dalsi.balik_uziv, 1);
    QCOMPARE(dalsi.stred_akt, Stredisko);
    QCOMPARE(dalsi.pohyb_akt, 10);
}

void TestSTP05::vymernice()
{
    TQZ_F_STP05 okno(nullptr);
    okno.balik_uziv = 0;
    okno.show();
    vyplnZahlavi(okno, 1);
    okno.PotvrzeniZahlavi();
    // The first two lines have the same size, so the report has to join them into one entry of 15
    // pieces, "4,00 / 15".
    zadejRadek(okno, 25, 100, 4.0, 10);
    zadejRadek(okno, 25, 100, 4.0, 5);
    zadejRadek(okno, 25, 100, 5.0, 3);
    okno.reject();
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&] { okno.ATisk->trigger(); }));
    const QStringList texty = PreviewTexts::reportTexts(SestavaVymernice);
    // The total is 0.1 + 0.05 + 0.038 = 0.188 m3, and at 2000 that makes 376. Here 0.0375 counts
    // as 0.038, whereas 0.0625 counts as 0.062 in opravaAZruseni(); both agree with rounding a
    // half to the even digit.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Opis výměrnice"_s, u"4,00 / 15"_s, u"5,00 / 3"_s, u"0,188"_s,
                                               u"376,00"_s, u"S1 Šířka"_s, u"S2 Tloušťka"_s}),
             QString());
    QVERIFY(texty.filter(u"VELOR     IČO "_s).size() >= 1);
    okno.doklad().radky.clear();
    okno.close();
}

void TestSTP05::bezCiselniku24()
{
    // Without dimension classes the window says so and closes itself once shown.
    Sql::exec(db(), u"delete from cis24"_s);
    TQZ_F_STP05 okno(nullptr);
    okno.show();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Chyba čtení číselníku rozměrů pil. výrobků"_s);
    // The message is there right after show(), but the window closes only once events run, so the
    // check has to wait for it.
    QTRY_VERIFY(!okno.isVisible());
    // init() does not refill code list 24, so the classes are put back for whatever runs after
    // this test.
    vlozTridy();
}

QTEST_MAIN(TestSTP05)
#include "tst_stp05.moc"
