/*
 * Checks the window in which one line of a supplier invoice is matched to a price-list item and
 * completed before it goes into stock. Some tests fill the window through zobraz() and read its
 * fields directly; others go through polozka(), which runs the whole call and shows what comes
 * back in the line. VytvorSTA06F() hands out one shared window, so a test can meet what the one
 * before left in it. init() rebuilds the tables and the NASKLAD_VC parameter before each test row,
 * and a test that needs another value sets it before the window is shown.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "warehouse/STA/QZ_U_STA06F.h"
#include "warehouse/VstupyWarehouse.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

// The supplier invoice line window: the line matched to a price-list item,
// its prices recomputed as the fields are left, its checks, and the line it
// hands back with the supplier's code and name kept.
namespace
{

// The helpers read the parameters when they show the window, so a call made after zobraz() or
// polozka() would not reach that window.
void naskladVc(int vc)
{
    parametr(u"NASKLAD_VC"_s, QString::number(vc));
}

// The movement is the one thing that varies, since account, kind of receipt and the need for a
// quantity depend on it. Centre 1001 is the one that has the stock card made in init().
TRec_DodFak hlavicka(int pohyb)
{
    TRec_DodFak h;
    h.id = 3;
    h.cisfa = u"FA-3"_s;
    h.pohyb = pohyb;
    h.stredisko = 1001;
    h.obdobi = 202612;
    h.datum = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    return h;
}

// An imported line: the supplier's code, name and unit, as the file gave them.
TRec_DodFakPol dodana(const QString &kod, double mnoz, const char *cena, const char *celkem)
{
    // The supplier's code and name go into the fields ending in _n. The plain oznaceni and nazev
    // stay empty, so puvodniKodANazev() can see them being filled on saving. The stock account is
    // not set either, which leaves the choice to the window.
    TRec_DodFakPol p;
    p.id = 41;
    p.IDFakt = 3;
    p.cisfa = u"FA-3"_s;
    p.poradi = 2;
    p.oznaceni_n = kod;
    p.nazev_n = u"Šroub M6"_s;
    p.MJ = u"bal"_s;
    p.mnoz = mnoz;
    p.cena = castka(cena);
    p.cena_celk = castka(celkem);
    p.dph = castka("21");
    return p;
}

// The window shown without its modal loop on a line of the header.
TQZ_F_STA06F &zobraz(const TRec_DodFak &h, const TRec_DodFakPol &p)
{
    // Header, line and parameters have to be in place before Zobrazeni(), which fills the fields
    // from them. The returned reference is the shared window, so a later call changes what an
    // earlier caller is holding.
    TQZ_F_STA06F &okno = VytvorSTA06F();
    okno.Rec_dodfak = h;
    okno.Rec_dodfakPol_ex = p;
    okno.parametry = NactiParametryNaskladneni();
    okno.Akce = AkceNew;
    okno.Zobrazeni();
    return okno;
}

// Translates the field names used in the data tables into the controls of the window. A name
// missing here makes at() throw, so a new name in a table needs an entry in this map.
TWqCurrencyEdit *cenovePole(TQZ_F_STA06F &d, const QString &nazev)
{
    const std::map<QString, TWqCurrencyEdit *> pole{
        {u"Mnozstvi"_s, d.EditMNOZ},  {u"Cena"_s, d.EditCENA},   {u"Celkem"_s, d.EditCENA_CELK},
        {u"Cu"_s, d.EditCena_Cu},     {u"Marze"_s, d.EditRABAT}, {u"Prodejni"_s, d.EditCENA_C_NOVA},
        {u"Ucet"_s, d.EditUCET_ZASOB}};
    return pole.at(nazev);
}

// What showing the window as the list shows it left.
struct Vysledek {
    // What was seen in the window: whether it was shown, its error text, whether it stayed open
    // and where the focus was.
    Ulozeni ulozeni;
    // What Polozka() returned. It stays false if the call did not come to an end.
    bool ulozeno = false;
};

// The line is passed by reference because the window writes into it on saving; after a refusal it
// must be as it was. The function vypln gets the shown window and plays the user, and an empty one
// means saving without touching anything.
Vysledek polozka(const TRec_DodFak &h, TRec_DodFakPol &p, const std::function<void(TQZ_F_STA06F &)> &vypln)
{
    Vysledek vysledek;
    vysledek.ulozeni = ulozDetailVolanim<TQZ_F_STA06F>(
        [&] { vysledek.ulozeno = VytvorSTA06F().Polozka(h, p, NactiParametryNaskladneni()); }, vypln);
    return vysledek;
}
} // namespace

// init() runs before every test function and also before every row of a data table, so no row sees
// rows or parameters changed by the previous one.
class TestPolozkaDodFak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zobrazeni_data();
    void zobrazeni();
    void druhPrijmuZHlavicky();
    void prepocty_data();
    void prepocty();
    void kontroly_data();
    void kontroly();
    void puvodniKodANazev();
    void ulozeniBezZmenyCenDrziMarzi_data();
    void ulozeniBezZmenyCenDrziMarzi();
    void novaPolozkaCeniku_data();
    void novaPolozkaCeniku();

private:
    TestDatabase m_database;
};

void TestPolozkaDodFak::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    RegistrujWarehouse();
}

// The data is chosen so that sources can be told apart: the item's prices are 1, 2 and 3, its
// margin is 4, and the stock card has a price of 10. A wrong source therefore shows up as a wrong
// number.
void TestPolozkaDodFak::init()
{
    for (const char *tabulka : {"dodfakpol", "sklad", "cenik", "cis01", "cis04", "cis09"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    radek("cis01", u"kod, obsah"_s, {1001, u"Sklad hlavní"_s});
    radek("cis04", u"kod, obsah"_s, {131, u"Zboží"_s});
    radek("cis04", u"kod, obsah"_s, {112, u"Materiál"_s});
    // Movement 10 brings its own stock account, 131, and receipt kind 1.
    radek("cis09", u"kod, obsah, prijem, druh"_s, {10, u"Příjem zboží"_s, 1, 131});
    // The X in preceneni makes this a revaluation, the one movement here on which a line without
    // quantity can be saved.
    radek("cis09", u"kod, obsah, prijem, druh, preceneni"_s, {11, u"Přecenění"_s, 1, 131, u"X"_s});
    // Receipt kind 2 is the production receipt. Its account is 0, so the firm's account from
    // UCET_ZASOB, 112, has to step in.
    radek("cis09", u"kod, obsah, prijem, druh"_s, {12, u"Příjem výrobků"_s, 2, 0});
    parametr(u"UCET_ZASOB"_s, u"112"_s);
    // S1 and S2 are stocked items; V1 is in the price list too, but its kind V is refused by the
    // window.
    for (const auto &[cvyr, druh] : {std::pair{u"S1"_s, u"S"_s}, {u"S2"_s, u"S"_s}, {u"V1"_s, u"V"_s}})
        radek("cenik", u"cvyr, nvyr, skupina, druh, mj, kc_nakup, kc_vyrob, kc_prodej, rabat"_s,
              {cvyr, u"Zboží "_s + cvyr, u"V"_s, druh, u"ks"_s, castka("1.00").toSql(), castka("2.00").toSql(),
               castka("3.00").toSql(), 4});
    // The only card: S1 in centre 1001 on account 131, 10 pieces worth 100,00. S2, or S1 on
    // account 112, has no card, and the window then shows no quantity or value in stock.
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {1001, u"S1"_s, 131, 10, castka("100.00").toSql(), castka("10.00").toSql()});
    prihlas(u"spravce"_s, true);
    // The usual setting for the tests. With it the production price comes from the card or the
    // average; tests that need 2 set it themselves.
    naskladVc(3);
}

void TestPolozkaDodFak::zobrazeni_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<int>("ucet");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("cena");
    // What the window shows: account and its name, item name and unit, unit
    // price, margin, the card's quantity and value, the production price.
    QTest::addColumn<QStringList>("zobrazeno");

    // Account 131 leads to the card, so the production price is the card's 10,00 and not the
    // item's 2,00. A unit price of zero is shown as an empty field.
    QTest::newRow("the movement's account, the item and its card")
        << 10 << 0 << "S1"
        << "0" << QStringList{u"131"_s,  u"Zboží"_s,  u"Zboží S1"_s, u"ks"_s,   QString(),
                              u"4,00"_s, u"10,000"_s, u"100,00"_s,   u"10,00"_s};
    // The account falls back to 112, where S1 has no card. Quantity and value stay empty and the
    // production price is the item's 2,00.
    QTest::newRow("a movement without account: the firm's")
        << 12 << 0 << "S1"
        << "2.50" << QStringList{u"112"_s,  u"Materiál"_s, u"Zboží S1"_s, u"ks"_s,  u"2,50"_s,
                                 u"4,00"_s, QString(),     QString(),     u"2,00"_s};
    // Account 112 on the line wins over the movement's 131, so again no card is found.
    QTest::newRow("the line's own account")
        << 10 << 112 << "S1"
        << "2.50" << QStringList{u"112"_s,  u"Materiál"_s, u"Zboží S1"_s, u"ks"_s,  u"2,50"_s,
                                 u"4,00"_s, QString(),     QString(),     u"2,00"_s};
    // XYZ-9 is not in the price list, so name and unit are those from the file, and margin, card
    // and production price stay empty.
    QTest::newRow("a supplier's code keeps its name and unit")
        << 10 << 0 << "XYZ-9"
        << "2.50" << QStringList{u"131"_s,  u"Zboží"_s, u"Šroub M6"_s, u"bal"_s, u"2,50"_s,
                                 QString(), QString(),  QString(),     QString()};
    // The unit price is filled with the item's production price of 2,00, although the production
    // price field itself shows the card's 10,00.
    QTest::newRow("a production receipt without price: the production price")
        << 12 << 131 << "S1"
        << "0" << QStringList{u"131"_s,  u"Zboží"_s,  u"Zboží S1"_s, u"ks"_s,   u"2,00"_s,
                              u"4,00"_s, u"10,000"_s, u"100,00"_s,   u"10,00"_s};
    // Same line as above but with 2.50 from the file, which must not be replaced by 2,00.
    QTest::newRow("a production receipt keeps the file's price")
        << 12 << 131 << "S1"
        << "2.50" << QStringList{u"131"_s,  u"Zboží"_s,  u"Zboží S1"_s, u"ks"_s,   u"2,50"_s,
                                 u"4,00"_s, u"10,000"_s, u"100,00"_s,   u"10,00"_s};
}

void TestPolozkaDodFak::zobrazeni()
{
    QFETCH(int, pohyb);
    QFETCH(int, ucet);
    QFETCH(QString, kod);
    QFETCH(QString, cena);
    TRec_DodFakPol p = dodana(kod, 0, "0", "0");
    // The column has to hold a decimal text with a dot, such as 2.50, because the result is
    // dereferenced directly.
    p.cena = *Money::fromDecimalText(cena);
    p.ucet_zasob = ucet;
    TQZ_F_STA06F &okno = zobraz(hlavicka(pohyb), p);
    // The order must match the lists in zobrazeni_data(), which are compared as a whole.
    const QStringList zobrazeno{
        okno.EditUCET_ZASOB->text(), okno.EditUCET_ZASOB_N->text(), okno.EditNVYR->text(),
        okno.EditMJ->text(),         okno.EditCENA->text(),         okno.EditRABAT->text(),
        okno.EditMNOZ_S->text(),     okno.EditCENA_CELK_S->text(),  okno.EditCENA_C->text()};
    QTEST(zobrazeno, "zobrazeno");
    QCOMPARE(okno.windowTitle(), u"Příjem na sklad "_s);
    // Filling the fields on showing must not count as a change made by the user.
    QCOMPARE(okno.zmena, 0);
}

void TestPolozkaDodFak::druhPrijmuZHlavicky()
{
    // A line with its price from the file takes the kind of its own header,
    // not that of the invoice shown before.
    TQZ_F_STA06F &okno = zobraz(hlavicka(12), dodana(u"S1"_s, 1, "0", "0"));
    QCOMPARE(okno.druhPrijmu, u"2"_s);
    // The same window is filled again, so okno still refers to it and now shows the second line.
    zobraz(hlavicka(10), dodana(u"S1"_s, 1, "5.00", "5.00"));
    QCOMPARE(okno.druhPrijmu, u"1"_s);
    QCOMPARE(okno.EditCENA->text(), u"5,00"_s);
}

void TestPolozkaDodFak::prepocty_data()
{
    QTest::addColumn<int>("vc");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("kroky"); // field=typed value, left in this order
    // After: unit price, total, production price, adjusted, margin, sale price.
    QTest::addColumn<QStringList>("po");

    // 2 x 12,50 gives the total 25,00. The sale price does not follow the new production price: it
    // is the adjusted 2,00 plus 4 %, which is 2,08.
    QTest::newRow("VC 2: the unit price 12,50 goes into the production price")
        << 2 << 2.0 << "0"
        << "Cena=12,50" << QStringList{u"12,50"_s, u"25,00"_s, u"12,50"_s, u"2,00"_s, u"4,00"_s, u"2,08"_s};
    // The unit price is 120 / 10 = 12,00. The average is (100 + 120) / (10 + 10) = 11,00, and with
    // the margin of 4 % the sale price is 11,44.
    QTest::newRow("VC 3: 10 at 100,00 in stock and 10 for 120,00 give the average 11,000")
        << 3 << 10.0 << "0"
        << "Celkem=120"
        << QStringList{u"12,00"_s, u"120,00"_s, u"11,00"_s, u"11,00"_s, u"4,00"_s, u"11,44"_s};
    // The same result from the other side: 10 x 12 gives the total 120,00. The 12,00 does not
    // become the production price, as it would under VC 2.
    QTest::newRow("VC 3: the unit price leaves the production price to the average")
        << 3 << 10.0 << "0"
        << "Cena=12" << QStringList{u"12,00"_s, u"120,00"_s, u"11,00"_s, u"11,00"_s, u"4,00"_s, u"11,44"_s};
    // 4 x 3,00 = 12,00. A new quantity leaves the production price and the sale price alone.
    QTest::newRow("the quantity gives the total")
        << 2 << 0.0 << "3"
        << "Mnozstvi=4" << QStringList{u"3,00"_s, u"12,00"_s, u"2,00"_s, u"2,00"_s, u"4,00"_s, u"2,08"_s};
    // 100 x 1,25 = 125,00. The total stays empty, since neither quantity nor unit price was left
    // in this row.
    QTest::newRow("adjusted 100 and margin 25 give the sale price 125,00")
        << 2 << 1.0 << "100"
        << "Cu=100;Marze=25"
        << QStringList{u"100,00"_s, QString(), u"2,00"_s, u"100,00"_s, u"25,00"_s, u"125,00"_s};
    // The reverse way: (150 - 100) / 100 is a margin of 50 %, and the typed sale price stays.
    QTest::newRow("the sale price 150 on 100 gives the margin 50,00")
        << 2 << 1.0 << "100"
        << "Cu=100;Prodejni=150"
        << QStringList{u"100,00"_s, QString(), u"2,00"_s, u"100,00"_s, u"50,00"_s, u"150,00"_s};
}

void TestPolozkaDodFak::prepocty()
{
    QFETCH(int, vc);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    QFETCH(QString, kroky);
    // Has to come before zobraz(), which reads the parameter.
    naskladVc(vc);
    TRec_DodFakPol p = dodana(u"S1"_s, mnoz, "0", "0");
    p.cena = *Money::fromDecimalText(cena);
    TQZ_F_STA06F &okno = zobraz(hlavicka(10), p);
    // isVisible() is true just for fields of a shown window, so the check of the adjusted price
    // field needs this.
    okno.show();
    QCOMPARE(okno.EditCena_Cu->isVisible(), vc == 2);
    // Each value typed into its field, and the field left with Tab.
    for (const QString &krok : kroky.split(u';')) {
        TWqCurrencyEdit *pole = cenovePole(okno, krok.section(u'=', 0, 0));
        pole->setText(krok.section(u'=', 1));
        // Setting the text from code does not move the focus. The event sent here stands for the
        // user leaving the field, which is what starts the recomputation.
        QFocusEvent opusteni(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(pole, &opusteni);
    }
    const QStringList po{okno.EditCENA->text(),    okno.EditCENA_CELK->text(), okno.EditCENA_C->text(),
                         okno.EditCena_Cu->text(), okno.EditRABAT->text(),     okno.EditCENA_C_NOVA->text()};
    // The texts are already collected, so the shared window can be reset and hidden before the
    // comparison, which leaves the function when it fails.
    okno.zmena = 0;
    okno.hide();
    QTEST(po, "po");
}

// Each refused row differs from the good line in one value, so the message and the focus can be
// traced to that value.
void TestPolozkaDodFak::kontroly_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("ucet");
    QTest::addColumn<QString>("mnoz");
    QTest::addColumn<QString>("celkem");
    QTest::addColumn<QString>("chyba"); // "-" saved
    QTest::addColumn<QString>("pole");

    QTest::newRow("a good line") << 10 << "S1"
                                 << "131"
                                 << "3"
                                 << "10"
                                 << "-"
                                 << "";
    QTest::newRow("an item not in the price list") << 10 << "XYZ-9"
                                                   << "131"
                                                   << "3"
                                                   << "10"
                                                   << "Zadejte existující kód položky!"
                                                   << "Kod";
    // V1 is found in the price list, so this is a different refusal from the one for an unknown
    // code.
    QTest::newRow("an item that is not stocked") << 10 << "V1"
                                                 << "131"
                                                 << "3"
                                                 << "10"
                                                 << "Zadávat lze pouze skladové položky!"
                                                 << "Kod";
    QTest::newRow("an unknown stock account") << 10 << "S1"
                                              << "77"
                                              << "3"
                                              << "10"
                                              << "Zadejte platný kód účtu zásob!"
                                              << "Ucet";
    QTest::newRow("no quantity") << 10 << "S1"
                                 << "131"
                                 << ""
                                 << "10"
                                 << "Zadejte množství!"
                                 << "Mnozstvi";
    // Movement 11 carries the revaluation mark, so the same empty quantity that was refused above
    // is accepted.
    QTest::newRow("no quantity on a revaluation") << 11 << "S1"
                                                  << "131"
                                                  << ""
                                                  << "10"
                                                  << "-"
                                                  << "";
    // A typed zero counts as no total.
    QTest::newRow("no total") << 10 << "S1"
                              << "131"
                              << "3"
                              << "0"
                              << "Zadejte částku celkem!"
                              << "Celkem";
}

void TestPolozkaDodFak::kontroly()
{
    QFETCH(int, pohyb);
    QFETCH(QString, kod);
    QFETCH(QString, ucet);
    QFETCH(QString, mnoz);
    QFETCH(QString, celkem);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    // Starts from a code that is not in the price list, so a refused save can be recognised by the
    // line still holding XYZ-9.
    TRec_DodFakPol p = dodana(u"XYZ-9"_s, 1, "1.00", "1.00");
    const Vysledek vysledek = polozka(hlavicka(pohyb), p, [&](TQZ_F_STA06F &d) {
        d.EditCVYR->setText(kod);
        // The item is loaded right after its code and before the other fields are typed, so that
        // nothing it fills in can replace them.
        d.NactiPolozkuZCeniku();
        d.EditUCET_ZASOB->setText(ucet);
        d.EditMNOZ->setText(mnoz);
        d.EditCENA_CELK->setText(celkem);
    });
    QVERIFY(vysledek.ulozeni.zobrazeno);
    QCOMPARE(vysledek.ulozeni.chyba, chyba == u"-"_s ? QString() : chyba);
    QCOMPARE(vysledek.ulozeno, chyba == u"-"_s);
    // The window stays open exactly when the line was refused, which lets the user correct it.
    QCOMPARE(vysledek.ulozeni.otevreno, chyba != u"-"_s);
    if (chyba == u"-"_s) {
        QCOMPARE(p.oznaceni_n, kod);
        QCOMPARE(p.cena_celk.toDecimalText(), u"10.0000"_s);
        return;
    }
    QCOMPARE(p.oznaceni_n, u"XYZ-9"_s);
    // The code field is not among those in cenovePole(), so it is taken directly. The cast gives
    // both branches a common pointer type.
    QWidget *ocekavane =
        pole == u"Kod"_s ? static_cast<QWidget *>(VytvorSTA06F().EditCVYR) : cenovePole(VytvorSTA06F(), pole);
    QVERIFY(jeFokusV(vysledek.ulozeni.fokus, ocekavane));
}

// Follows one line through three saves: first with a new code, then unchanged, then with another
// code. The same p goes into each call, so every save starts from the result of the previous one.
void TestPolozkaDodFak::puvodniKodANazev()
{
    naskladVc(2);
    TRec_DodFakPol p = dodana(u"XYZ-9"_s, 3, "3.00", "9.00");
    ScriptedMessages zpravy;
    const Vysledek prvni = polozka(hlavicka(10), p, [](TQZ_F_STA06F &d) {
        d.EditCVYR->setText(u"S1"_s);
        d.NactiPolozkuZCeniku();
        d.EditCENA_CELK->setText(u"10"_s);
        d.EditCENA_C_NOVA->setText(u"5"_s);
    });
    QVERIFY(prvni.ulozeno);
    // The supplier's code and name stay beside the item's; the unit price
    // follows the total, the margin the sale price and the adjusted production
    // price (the item's 2,00 under VC 2).
    QCOMPARE(p.oznaceni, u"XYZ-9"_s);
    QCOMPARE(p.nazev, u"Šroub M6"_s);
    QCOMPARE(p.oznaceni_n, u"S1"_s);
    QCOMPARE(p.nazev_n, u"Zboží S1"_s);
    QCOMPARE(p.MJ, u"ks"_s);
    QCOMPARE(p.ucet_zasob, 131);
    QCOMPARE(p.mnoz, 3.0);
    // 10,00 / 3 is rounded to 3,33, that is to two decimals, although the amount is written with
    // four.
    QCOMPARE(p.cena.toDecimalText(), u"3.3300"_s);
    QCOMPARE(p.cena_celk.toDecimalText(), u"10.0000"_s);
    QCOMPARE(p.cena_c_nova.toDecimalText(), u"5.0000"_s);
    QCOMPARE(p.cena_cu.toDecimalText(), u"2.0000"_s);
    // (5,00 - 2,00) / 2,00 = 150 %, measured from the adjusted production price and not from the
    // unit price 3,33.
    QCOMPARE(p.rabat, 150.0);
    // What the window does not show is handed back as it came.
    QCOMPARE(p.id, 41);
    QCOMPARE(p.IDFakt, 3);
    QCOMPARE(p.poradi, 2);
    QCOMPARE(p.cisfa, u"FA-3"_s);
    QCOMPARE(p.dph.toDecimalText(), u"21.0000"_s);
    QVERIFY(!p.pripraveno);

    // Saved again with the same code, the supplier's stay; another code
    // keeps the one before it.
    QVERIFY(polozka(hlavicka(10), p, [](TQZ_F_STA06F &) {}).ulozeno);
    QCOMPARE(p.oznaceni, u"XYZ-9"_s);
    QCOMPARE(p.nazev, u"Šroub M6"_s);
    // Now the replaced code is S1, a price-list code. It moves into oznaceni, and the supplier's
    // XYZ-9 is no longer in the line.
    QVERIFY(polozka(hlavicka(10), p, [](TQZ_F_STA06F &d) {
                d.EditCVYR->setText(u"S2"_s);
                d.NactiPolozkuZCeniku();
            }).ulozeno);
    QCOMPARE(p.oznaceni, u"S1"_s);
    QCOMPARE(p.nazev, u"Zboží S1"_s);
    QCOMPARE(p.oznaceni_n, u"S2"_s);
    // The window writes nothing itself.
    QCOMPARE(Sql::value(db(), u"select count(*) from dodfakpol"_s).toInt(), 0);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaDodFak::ulozeniBezZmenyCenDrziMarzi_data()
{
    QTest::addColumn<int>("vc");
    QTest::newRow("VC 3: the average as production price") << 3;
    QTest::newRow("VC 2: the item's production price") << 2;
}

void TestPolozkaDodFak::ulozeniBezZmenyCenDrziMarzi()
{
    QFETCH(int, vc);
    naskladVc(vc);
    // A file line of an item of the price list, without a sale price: F2
    // with no price touched keeps the item's margin 4 (it once became -100).
    TRec_DodFakPol p = dodana(u"S1"_s, 10, "12.00", "120.00");
    ScriptedMessages zpravy;
    QVERIFY(polozka(hlavicka(10), p, [](TQZ_F_STA06F &) {}).ulozeno);
    // Deriving the margin from the missing sale price would give (0 - price) / price = -100 %, so
    // the item's own margin must be kept while no price is touched.
    QCOMPARE(p.rabat, 4.0);
    QCOMPARE(p.cena_c_nova.toDecimalText(), u"0.0000"_s);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaDodFak::novaPolozkaCeniku_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("chyba");
    // Opening a new price-list item needs a code to open it under.
    QTest::newRow("no code") << ""
                             << "Musí být uveden kód položky!";
    // Typed in lower case, while the price list holds S1: the search for an existing code must
    // ignore case.
    QTest::newRow("a code of the price list") << "s1"
                                              << "Položka už je v ceníku zavedena!";
}

void TestPolozkaDodFak::novaPolozkaCeniku()
{
    QFETCH(QString, kod);
    TQZ_F_STA06F &okno = zobraz(hlavicka(10), dodana(kod, 1, "1.00", "1.00"));
    ScriptedMessages zpravy;
    // Triggers the window's action directly. Both refusals are expected on the status line,
    // without a message box.
    okno.ANovyVyr->trigger();
    QTEST(okno.StatusBar->TextChyba(), "chyba");
    QVERIFY(zpravy.shown().isEmpty());
    // Still the three items inserted by init(), so the refused action added nothing.
    QCOMPARE(Sql::value(db(), u"select count(*) from cenik"_s).toInt(), 3);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPolozkaDodFak)
#include "tst_polozkadodfak.moc"
