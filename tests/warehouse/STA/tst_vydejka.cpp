/*
 * Runs the stock issue window, its line window and the check functions behind them against a
 * seeded test database, and compares the resulting movements, cards, messages and window states.
 * The helpers at the top write items and cards, build a ready document in the window, and read the
 * tables back as plain text, so an expected result is a list of strings. The tables and the
 * session are reset before each test function and each data row, because the tests share one
 * database and one session. Cards have to be in place before a document is built, since each line
 * takes its valuing price from the card at that moment. Dialogs are driven by steps and message
 * answers queued before the call that opens them.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "services/Opravneni.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "warehouse/logic/IssueHeaderCheck.h"
#include "warehouse/logic/IssueLine.h"
#include "warehouse/STA/QZ_U_STA01P.h"
#include "warehouse/STA/QZ_U_STA10.h"
#include "warehouse/STA/QZ_U_STA10D.h"
#include "warehouse/STA/StockLineQuestion.h"
#include "warehouse/VstupyWarehouse.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// The stock issue and transfer: the header checks, the checks and prices of
// a line, the posting of a document (movements and cards, all or nothing),
// the change of the issuing warehouse and the stock picker of a line.
namespace
{

// The parse result is dereferenced without a test, so the text has to be a valid decimal with a
// point, such as "3.00". An empty price needs its own branch at the caller, as in kontrolaRadku.
Money m(const QString &text)
{
    return *Money::fromDecimalText(text);
}

// The sale price goes only into the price list row. The amounts expected in the movements come
// from the unit price written in the document line, so the default of 3.00 does not show up there.
void polozkaVydejky(const QString &cvyr, const QString &druh, const QString &prodej = u"3.00"_s)
{
    radek("cenik", u"cvyr, nvyr, skupina, druh, mj, kc_prodej"_s,
          {cvyr, u"Zboží "_s + cvyr, u"V"_s, druh, u"ks"_s, m(prodej).toSql()});
}

void karta(int sklad, const QString &cvyr, double mnoz, const QString &hodnota)
{
    const Money kc = m(hodnota);
    // The card carries its own unit price, rounded to two places: 3 units worth 7.00 give 2.33,
    // while the value stays 7.00. A card without quantity gets the price zero, which also avoids
    // the division by zero.
    const Money cena = mnoz == 0 ? Money() : Money::fromLongDouble(kc.toLongDouble() / mnoz).rounded(2);
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {sklad, cvyr, 131, mnoz, kc.toSql(), cena.toSql()});
}

// Every card as "warehouse item quantity / value".
QStringList karty()
{
    // The order by warehouse and item is part of the result, because the callers compare whole
    // lists.
    QSqlQuery q =
        Sql::exec(db(), u"select stredisko, cvyr, mnoz, kc_sklad from sklad order by stredisko, cvyr"_s);
    QStringList radky;
    while (q.next())
        radky << q.value(0).toString() + u' ' + q.value(1).toString().trimmed() + u' ' +
                     QString::number(q.value(2).toDouble()) + u" / "_s +
                     Money::fromSql(q.value(3)).toDecimalText();
    // The quantity is printed without trailing zeros and the value with four decimals, so 5 units
    // worth 99.38 read "1001 T1 5 / 99.3800". Expected texts have to follow this form exactly.
    return radky;
}

// Every movement as "PORADI DRUH STREDISKO STRED_PRIJ POHYB CVYR POLOZKA MNOZ
// KC_JEDN KC_NAKUP KC_PRODEJ KC_ROZDIL".
QStringList pohyby()
{
    // The loops below address the columns by position: 0 to 6 are texts and codes, 7 is the
    // quantity, 8 to 11 are amounts. A column added to the select has to keep these groups or move
    // the bounds.
    QSqlQuery q =
        Sql::exec(db(), u"select poradi, druh, stredisko, stred_prij, pohyb, cvyr, polozka, mnoz, kc_jedn, "
                        u"kc_nakup, kc_prodej, kc_rozdil from pohyby order by poradi"_s);
    QStringList radky;
    while (q.next()) {
        QStringList pole;
        for (int i = 0; i < 7; ++i)
            pole << q.value(i).toString().trimmed();
        pole << QString::number(q.value(7).toDouble());
        // Amounts are cut to two decimals here, unlike in karty(), so a movement compares as 99.38
        // and a card as 99.3800.
        for (int i = 8; i < 12; ++i)
            pole << QString::number(Money::fromSql(q.value(i)).toDouble(), 'f', 2);
        radky << pole.join(u' ');
    }
    return radky;
}

// A new issue document from the warehouse 1001 with its header and lines as
// the line window leaves them: "code quantity unit price", the total and
// the valuing price taken as the line window takes them.
TQZ_F_STA10 &doklad(int pohyb, int prijemce, const QStringList &radky)
{
    // The caller gets a reference to the window, not a copy, and goes on working with the same
    // document: it saves it, changes its header or closes it.
    TQZ_F_STA10 &okno = VytvorSTA10();
    okno.Akt_Stredisko = 1001;
    okno.VycistiDoklad();
    okno.E_Pohyb->setAsInteger(pohyb);
    // Zero means no receiver and leaves the field empty, which is the state the transfer check
    // must refuse.
    if (prijemce != 0)
        okno.E_Stredisko->setAsInteger(prijemce);
    // The date lies in December 2026 to agree with the period 202612 that init() puts into the
    // session.
    okno.E_Datum->setDate(QDate(2026, 12, 3));
    for (const QString &r : radky) {
        // A line needs exactly three parts divided by single spaces. "T1 5 20.00" gives the code
        // T1, the quantity 5 and the unit price 20.00.
        const QStringList casti = r.split(u' ');
        TSkladPrijemRadek line;
        line.CVYR = casti[0];
        line.NVYR = u"Zboží "_s + line.CVYR;
        line.UCET_ZASOB = 131;
        line.MNOZ = casti[1].toDouble();
        line.CENA = m(casti[2]);
        // The total is rounded to two places, for example 5 times 20.00 is 100.00. This is the
        // amount the movement later shows as KC_PRODEJ.
        line.CENA_CELK = line.CENA.timesRounded(line.MNOZ, 2);
        // The kind is read from the first letter of the code and has to match what init() writes
        // into the price list: V1 is a V item, T1 to T3 are S items. A new test item must keep to
        // this naming.
        line.DruhPol = line.CVYR.startsWith(u'V') ? u"V"_s : u"S"_s;
        // The card is read now and its price stays in the line. With 10 units worth 198.76 the
        // line gets 19.876, whatever happens to the card before the save. Three lines of the same
        // item therefore all start from the same price.
        line.SKLAD = CenaSkladuVydeje(line.DruhPol, NactiKartuRadku(1001, line.CVYR, 131), line.CENA);
        okno.doklad().zapis(AkceNew, line);
    }
    // The window is shown once so that its show handling has run before a test works with it, then
    // hidden again. A test that needs it visible calls show() itself.
    okno.show();
    okno.hide();
    return okno;
}

// A trigger that refuses to write the card of an item, so that a document
// fails in the middle of its lines.
void odmitniKartu(const QString &cvyr, bool zapnout)
{
    // The trigger syntax differs between the two databases, so both the creation and the removal
    // have two forms.
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    // PostgreSQL wants the table in the drop statement and the other dialect does not accept it.
    // With "if exists" the removal is harmless when no trigger is there.
    if (!zapnout) {
        Sql::exec(db(), pg ? u"drop trigger if exists odmitni_kartu on sklad"_s
                           : u"drop trigger if exists odmitni_kartu"_s);
        return;
    }
    if (pg) {
        // The function outlives the dropped trigger, hence "create or replace". The trigger itself
        // is created plainly, so it has to be switched off before it is switched on again.
        Sql::exec(db(), u"create or replace function odmitni_kartu() returns trigger as $$ begin "
                        u"if new.cvyr = '"_s +
                            cvyr +
                            u"' then raise exception 'odmítnuto'; end if; "
                            u"return new; end $$ language plpgsql"_s);
        Sql::exec(db(), u"create trigger odmitni_kartu before insert or update on sklad "
                        u"for each row execute function odmitni_kartu()"_s);
    } else {
        // This form reacts to updates only, while the PostgreSQL one also catches inserts. The
        // item therefore needs an existing card in the issuing warehouse, otherwise the document
        // would not be stopped by it.
        Sql::exec(db(), u"create trigger odmitni_kartu before update on sklad when new.cvyr = '"_s + cvyr +
                            u"' begin select raise(abort, 'odmítnuto'); end"_s);
    }
}
} // namespace

// Qt Test calls the private slots in the order of their declaration and pairs each "_data" slot
// with the test of the same name. initTestCase() runs once, init() before each test and each data
// row, so a test may not rely on rows left by another.
class TestVydejka : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void kontrolaZahlavi_data();
    void kontrolaZahlavi();
    void pohybyKVyberu();
    void zahlaviVOkne();
    void zapis_data();
    void zapis();
    void chybaUprostredDokladu();
    void kontrolaRadku_data();
    void kontrolaRadku();
    void cenaSkladu_data();
    void cenaSkladu();
    void oknoRadku();
    void zmenaSkladu();
    void vyberPolozkyZeSkladu();
    void otazkaZavreni();

private:
    // Held as a member so that the database lives as long as the test object and all tests use the
    // same connection.
    TestDatabase m_database;
    // What the stand-in of the slip was asked to print: number/movement.
    QString m_vytisteno;
};

void TestVydejka::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Registered once for the whole run. A test that replaces a registration has to call this
    // again, as vyberPolozkyZeSkladu() does at its end.
    RegistrujWarehouse();
}

void TestVydejka::init()
{
    // These are the tables the tests fill. Emptying pohyby also lets zapis() find the number of
    // its document as the maximum in the table.
    for (const char *tabulka : {"pohyby", "sklad", "cenik", "cis01", "cis04", "cis09"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Centre 1000 is a plain centre that gets no card in these tests; 1001 to 1003 serve as
    // warehouses. That difference decides what zmenaSkladu() expects in the pick list.
    radek("cis01", u"kod, obsah"_s, {1000, u"Středisko"_s});
    radek("cis01", u"kod, obsah"_s, {1001, u"Sklad hlavní"_s});
    radek("cis01", u"kod, obsah"_s, {1002, u"Sklad druhý"_s});
    radek("cis01", u"kod, obsah"_s, {1003, u"Sklad třetí"_s});
    radek("cis04", u"kod, obsah"_s, {131, u"Zboží"_s});
    radek("cis09", u"kod, obsah, prijem"_s, {20, u"Příjem převodem"_s, 1});
    // A receipt with the highest code that the header check still refuses; 50 is the first one
    // that passes.
    radek("cis09", u"kod, obsah, prijem"_s, {49, u"Příjem jiný"_s, 1});
    // The transfer column is an explicit 0 here, while movement 70 leaves it out. Both have to end
    // as "not a transfer".
    radek("cis09", u"kod, obsah, vydej, pohyb_prevod"_s, {50, u"Výdej do spotřeby"_s, 3, 0});
    // Issue kinds 1 and 2 are the two sales, which pohybyKVyberu() expects to be missing from the
    // offer.
    radek("cis09", u"kod, obsah, vydej"_s, {51, u"Prodej s DPH"_s, 1});
    radek("cis09", u"kod, obsah, vydej"_s, {52, u"Prodej bez DPH"_s, 2});
    // The last value makes this movement a transfer: the receiving side is booked under code 20,
    // so one line gives a movement 60 in the issuing warehouse and a movement 20 in the receiving
    // one.
    radek("cis09", u"kod, obsah, vydej, pohyb_prevod"_s, {60, u"Převod"_s, 3, 20});
    radek("cis09", u"kod, obsah"_s, {70, u"Výdej jiný"_s});
    for (const QString &cvyr : {u"T1"_s, u"T2"_s, u"T3"_s})
        polozkaVydejky(cvyr, u"S"_s);
    // The service item has its own price of 45.00, because the line window offers the price list
    // price for it and not a card price.
    polozkaVydejky(u"V1"_s, u"V"_s, u"45.00"_s);
    // The session is shared by all tests, so the user, the centre and the period are set again
    // each time. zmenaSkladu() leaves another user logged in.
    prihlas(u"spravce"_s, true);
    Relace().AktualniStredisko = 1001;
    Relace().AktualniObdobi = u"202612"_s;
}

void TestVydejka::kontrolaZahlavi_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("prijemce");
    QTest::addColumn<QString>("datum"); // the date check's message; empty for a good date
    QTest::addColumn<QString>("chyba"); // "-" none
    // The field that should get the error, as the number of the enum value; -1 stands for no
    // error.
    QTest::addColumn<int>("pole");
    // Compared only where the check passes or fails on the receiver of a transfer. In the other
    // rows the 0 is just a filler.
    QTest::addColumn<int>("prevod");

    using F = IssueHeaderField;
    QTest::newRow("an issue without receiver") << "202612"
                                               << "50"
                                               << ""
                                               << ""
                                               << "-" << -1 << 0;
    QTest::newRow("an issue to a centre") << "202612"
                                          << "50"
                                          << "1000"
                                          << ""
                                          << "-" << -1 << 0;
    QTest::newRow("a type without the transfer column") << "202612"
                                                        << "70"
                                                        << ""
                                                        << ""
                                                        << "-" << -1 << 0;
    QTest::newRow("a transfer") << "202612"
                                << "60"
                                << "1002"
                                << ""
                                << "-" << -1 << 20;
    // Six digits are not enough, the last two have to be a month: 202613 is refused.
    QTest::newRow("bad period") << "202613"
                                << "50"
                                << ""
                                << ""
                                << "Uveďte správné období!" << int(F::Obdobi) << 0;
    QTest::newRow("period too short") << "20261"
                                      << "50"
                                      << ""
                                      << ""
                                      << "Uveďte správné období!" << int(F::Obdobi) << 0;
    // Code 77 is above 49 but has no row in cis09, so the lookup fails and not the range. Movement
    // 49 below is the opposite case: it exists and the range refuses it.
    QTest::newRow("unknown movement") << "202612"
                                      << "77"
                                      << ""
                                      << ""
                                      << "Zadejte existující pohyb!" << int(F::Pohyb) << 0;
    QTest::newRow("no movement") << "202612"
                                 << ""
                                 << ""
                                 << ""
                                 << "Zadejte existující pohyb!" << int(F::Pohyb) << 0;
    QTest::newRow("movement 49") << "202612"
                                 << "49"
                                 << ""
                                 << ""
                                 << "Kód pohybu musí být vyšší než 49!" << int(F::Pohyb) << 0;
    QTest::newRow("unknown receiving centre") << "202612"
                                              << "50"
                                              << "4444"
                                              << ""
                                              << "Zadejte existující středisko!" << int(F::Prijimajici) << 0;
    // The check takes the date message from the callback and returns the same text, tied to the
    // date field.
    QTest::newRow("bad date") << "202612"
                              << "50"
                              << ""
                              << "Chybné datum!"
                              << "Chybné datum!" << int(F::Datum) << 0;
    // Code 20 is expected although the check fails, because the receiver is judged only after the
    // movement has turned out to be a transfer.
    QTest::newRow("transfer without receiver") << "202612"
                                               << "60"
                                               << ""
                                               << ""
                                               << "Chybí přijímající sklad!" << int(F::Prijimajici) << 20;
    QTest::newRow("transfer into the issuing warehouse")
        << "202612"
        << "60"
        << "1001"
        << ""
        << "Je stejný vydávající a přijímající sklad!" << int(F::Prijimajici) << 20;
}

void TestVydejka::kontrolaZahlavi()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, pohyb);
    QFETCH(QString, prijemce);
    QFETCH(QString, datum);
    // Starts at -1, a value no row expects, so a check that forgot to write the transfer code
    // would not pass for "no transfer", which is 0.
    int prevod = -1;
    // The 1001 is the issuing warehouse, against which the receiver of a transfer is compared. The
    // date is passed as a callback that returns its error text, empty for a good date.
    const auto vysledek = KontrolaZahlavi(
        {obdobi, pohyb, prijemce, 1001}, [&] { return datum; }, prevod);
    // No result becomes "-", because an empty text is a result of its own in the sibling test of a
    // line: stopped without a message.
    QTEST(vysledek ? vysledek->text : u"-"_s, "chyba");
    QTEST(vysledek ? int(vysledek->pole) : -1, "pole");
    // The transfer code is known once the movement passed.
    if (!vysledek || vysledek->text.startsWith(u"Chybí"_s) || vysledek->text.startsWith(u"Je stejný"_s))
        QTEST(prevod, "prevod");
}

void TestVydejka::pohybyKVyberu()
{
    TQZ_F_STA10 &okno = VytvorSTA10();
    okno.NactiPohyby();
    QStringList kody;
    // Rows of this list are numbered from 1 to pocetRadku() inclusive.
    for (int i = 1; i <= okno.MD_Pohyb.pocetRadku(); ++i)
        kody << okno.MD_Pohyb.hodnota(i, u"kod"_s) + u' ' + okno.MD_Pohyb.hodnota(i, u"obsah"_s);
    // Receipts and the two sale kinds are left out.
    QCOMPARE(kody, (QStringList{u"50 Výdej do spotřeby"_s, u"60 Převod"_s, u"70 Výdej jiný"_s}));
}

void TestVydejka::zahlaviVOkne()
{
    // A transfer built without a receiver, so its header is wrong from the start although the line
    // is fine.
    TQZ_F_STA10 &okno = doklad(60, 0, {u"T1 1 2.00"_s});
    karta(1001, u"T1"_s, 10, u"20.00"_s);
    ScriptedMessages zpravy;
    okno.show();
    // A header error stops the line actions and the save, and says why.
    okno.ProvedAkci(AkceNew);
    // The reason goes to the status bar and no message box opens, which the empty list of shown
    // messages below confirms.
    QCOMPARE(okno.StatusBar->JeChyba(), true);
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavNova);
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(pohyby().isEmpty());
    // The receiver is the only thing missing. Once it is filled, the same document passes the
    // check and saves without being built again.
    okno.E_Stredisko->setAsInteger(1002);
    QVERIFY(okno.KontrolaZahlavi());
    // The successful check leaves the receiving movement code in the window: movement 60 gives 20.
    QCOMPARE(okno.MZSpresun, 20);
    QVERIFY(okno.PanelZahlavi->isEnabled());
    QVERIFY(!okno.E_Pohyb->Cteni());
    // The header is still editable just before this call and locked after it, so the lock comes
    // from the save and not from the check.
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    // The header of a saved document is read only.
    QVERIFY(!okno.PanelZahlavi->isEnabled());
    QVERIFY(okno.E_Pohyb->Cteni());
    QVERIFY(!okno.AZmenaSkladu->isEnabled());
    zpravy.answer(QMessageBox::Yes);
    okno.reject();
}

void TestVydejka::zapis_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<int>("prijemce");
    QTest::addColumn<QStringList>("kartyPred"); // "warehouse code quantity value"
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QStringList>("pohybyPo");
    QTest::addColumn<QStringList>("kartyPo");

    // The card price is 198.76 / 10 = 19.876, so 5 units leave at 99.38 while the line is worth
    // 100.00, and the difference is 0.62. The receiving card gets the 100.00 of the line, not the
    // 99.38 taken from the issuing card.
    QTest::newRow("transfer of 5 at 20.00")
        << 60 << 1002 << QStringList{u"1001 T1 10 198.76"_s} << QStringList{u"T1 5 20.00"_s}
        << QStringList{u"1 V 1001 1002 60 T1 S 5 20.00 99.38 100.00 0.62"_s,
                       u"2 P 1002 1001 20 T1 S 5 20.00 100.00 0.00 0.00"_s}
        << QStringList{u"1001 T1 5 / 99.3800"_s, u"1002 T1 5 / 100.0000"_s};
    // The order number runs through the whole document and each line writes its issue directly
    // followed by its receipt. T2 already has a card in 1002, so its quantity and value add up: 1
    // / 2.00 plus 2 / 4.00 gives 3 / 6.00. T1 and T3 get new cards.
    QTest::newRow("three-line transfer into a warehouse with a card")
        << 60 << 1002
        << QStringList{u"1001 T1 10 10.00"_s, u"1001 T2 10 20.00"_s, u"1001 T3 10 30.00"_s,
                       u"1002 T2 1 2.00"_s}
        << QStringList{u"T1 1 1.00"_s, u"T2 2 2.00"_s, u"T3 3 3.00"_s}
        << QStringList{u"1 V 1001 1002 60 T1 S 1 1.00 1.00 1.00 0.00"_s,
                       u"2 P 1002 1001 20 T1 S 1 1.00 1.00 0.00 0.00"_s,
                       u"3 V 1001 1002 60 T2 S 2 2.00 4.00 4.00 0.00"_s,
                       u"4 P 1002 1001 20 T2 S 2 2.00 4.00 0.00 0.00"_s,
                       u"5 V 1001 1002 60 T3 S 3 3.00 9.00 9.00 0.00"_s,
                       u"6 P 1002 1001 20 T3 S 3 3.00 9.00 0.00 0.00"_s}
        << QStringList{u"1001 T1 9 / 9.0000"_s, u"1001 T2 8 / 16.0000"_s, u"1001 T3 7 / 21.0000"_s,
                       u"1002 T1 1 / 1.0000"_s, u"1002 T2 3 / 6.0000"_s,  u"1002 T3 3 / 9.0000"_s};
    // One unit costs 7.00 / 3 = 2.3333, booked as 2.33. After two of them 4.66 is gone, so the
    // last unit takes 7.00 - 4.66 = 2.34. Without this the card would end with quantity 0 and a
    // value of 0.01.
    QTest::newRow("the last unit takes the residue")
        << 50 << 0 << QStringList{u"1001 T1 3 7.00"_s}
        << QStringList{u"T1 1 3.00"_s, u"T1 1 3.00"_s, u"T1 1 3.00"_s}
        << QStringList{u"1 V 1001 0 50 T1 S 1 3.00 2.33 3.00 0.67"_s,
                       u"2 V 1001 0 50 T1 S 1 3.00 2.33 3.00 0.67"_s,
                       u"3 V 1001 0 50 T1 S 1 3.00 2.34 3.00 0.66"_s}
        << QStringList{u"1001 T1 0 / 0.0000"_s};
    // The service line is valued at its own price, so cost and total are both 90.00 with no
    // difference. The stock line costs 2 times 2.50 = 5.00 against a total of 8.00. Movement 50
    // has a receiver but is no transfer, so there are no receipt movements.
    QTest::newRow("an issue to a centre with a service line")
        << 50 << 1000 << QStringList{u"1001 T1 4 10.00"_s} << QStringList{u"V1 2 45.00"_s, u"T1 2 4.00"_s}
        << QStringList{u"1 V 1001 1000 50 V1 V 2 45.00 90.00 90.00 0.00"_s,
                       u"2 V 1001 1000 50 T1 S 2 4.00 5.00 8.00 3.00"_s}
        << QStringList{u"1001 T1 2 / 5.0000"_s};
    // Both sides of the transfer are still written as movements. No card is needed beforehand and
    // none is created.
    QTest::newRow("a service line in a transfer moves no card")
        << 60 << 1002 << QStringList{} << QStringList{u"V1 1 45.00"_s}
        << QStringList{u"1 V 1001 1002 60 V1 V 1 45.00 45.00 45.00 0.00"_s,
                       u"2 P 1002 1001 20 V1 V 1 45.00 45.00 0.00 0.00"_s}
        << QStringList{};
}

void TestVydejka::zapis()
{
    QFETCH(int, pohyb);
    QFETCH(int, prijemce);
    QFETCH(QStringList, kartyPred);
    QFETCH(QStringList, radky);
    // The cards go in before doklad() is called, because it reads them to value the lines. Each
    // text has four parts: warehouse, code, quantity, value.
    for (const QString &k : kartyPred) {
        const QStringList c = k.split(u' ');
        karta(c[0].toInt(), c[1], c[2].toDouble(), c[3]);
    }
    TQZ_F_STA10 &okno = doklad(pohyb, prijemce, radky);
    ScriptedMessages zpravy;
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    // The table was empty at the start, so the maximum is the number of this document. The
    // distinct count on the next line proves that all its movements share one number.
    const int cislo = Sql::value(db(), u"select max(doklad) from pohyby"_s).toInt();
    QCOMPARE(Sql::value(db(), u"select count(distinct doklad) from pohyby"_s).toInt(), 1);
    QCOMPARE(okno.LabelDoklad->text(), QString::number(cislo));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Doklad: "_s + QString::number(cislo) + u" byl uložen."_s);
    QTEST(pohyby(), "pohybyPo");
    QTEST(karty(), "kartyPo");
    // The header goes into every movement.
    QCOMPARE(Sql::value(db(), u"select count(*) from pohyby where obdobi = 202612 and zakazka = 0"_s).toInt(),
             int(pohyby().size()));
    // The saved document offers its slip.
    QVERIFY(okno.ATisk->isEnabled());
    // Cleared so that the text of the previous data row cannot satisfy the comparison below.
    m_vytisteno.clear();
    // Replaces the slip opened by the print action and only records the number and movement it was
    // called with.
    okno.okna.opis = [this](const QString &c, int p) { m_vytisteno = c + u'/' + QString::number(p); };
    okno.ATisk->trigger();
    QCOMPARE(m_vytisteno, QString::number(cislo) + u'/' + QString::number(pohyb));
    // Printing moves the document on from the saved state to StavOK.
    QCOMPARE(okno.doklad().stav(), StavOK);
}

void TestVydejka::chybaUprostredDokladu()
{
    // Both cards exist and T1 comes first in the document. Its movements and cards are thus
    // already written when T2 is refused, and only a rollback of the whole document can bring T1
    // back to 10 / 10.00.
    karta(1001, u"T1"_s, 10, u"10.00"_s);
    karta(1001, u"T2"_s, 10, u"20.00"_s);
    TQZ_F_STA10 &okno = doklad(60, 1002, {u"T1 1 1.00"_s, u"T2 1 2.00"_s});
    odmitniKartu(u"T2"_s, true);
    ScriptedMessages zpravy;
    okno.UlozDoklad();
    // The trigger goes away before the first comparison. A failed comparison leaves the function
    // at once, and the trigger would then stay in the database for the following tests.
    odmitniKartu(u"T2"_s, false);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, ChybovyTitulek);
    QVERIFY(zpravy.shown().first().text.contains(u"ERR4677"_s));
    QVERIFY(pohyby().isEmpty());
    QCOMPARE(karty(), (QStringList{u"1001 T1 10 / 10.0000"_s, u"1001 T2 10 / 20.0000"_s}));
    // A failed save leaves the document new, with both lines, no number and the save action
    // enabled, so the user can try again without typing it anew.
    QCOMPARE(okno.doklad().stav(), StavNova);
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    QVERIFY(okno.LabelDoklad->text().isEmpty());
    QVERIFY(okno.AUloz->isEnabled());
    // Saved once the database takes it.
    zpravy.clear();
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    // Two transfer lines give two movements each. A remnant of the failed attempt would raise the
    // count above 4.
    QCOMPARE(pohyby().size(), 4);
}

void TestVydejka::kontrolaRadku_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("ucet");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("celkem");
    QTest::addColumn<QStringList>("radky"); // codes already in the document
    // Taken in the order in which the questions appear, so "YY" answers the quantity question
    // first and the repeated item second.
    QTest::addColumn<QString>("odpovedi");  // answers to the questions: Y or N each
    QTest::addColumn<QString>("otazky");    // caption:default button of each question
    QTest::addColumn<QString>("chyba");     // "-" none
    QTest::addColumn<int>("pole");
    // The total as it stands in the input after the check, since the check fills it in when it was
    // left empty.
    QTest::addColumn<QString>("celkemPo");

    using F = IssueLineField;
    const QStringList zadne;
    QTest::newRow("a stock line") << "T1"
                                  << "131" << 2.0 << "12.50"
                                  << "25.00" << zadne << ""
                                  << ""
                                  << "-" << -1 << "25.0000";
    // An empty total is computed from the price: 3 times 1.10 is 3.30.
    QTest::newRow("the total from the price") << "T1"
                                              << "131" << 3.0 << "1.10"
                                              << "" << zadne << ""
                                              << ""
                                              << "-" << -1 << "3.3000";
    // The total stays zero although quantity and price are given, so an unknown item ends the
    // check before the total is computed.
    QTest::newRow("unknown item") << "X9"
                                  << "131" << 2.0 << "1.00"
                                  << "" << zadne << ""
                                  << ""
                                  << "Zadejte existující kód položky!" << int(F::Cvyr) << "0.0000";
    QTest::newRow("no quantity") << "T1"
                                 << "131" << 0.0 << "1.00"
                                 << "" << zadne << ""
                                 << ""
                                 << "Zadejte množství!" << int(F::Mnozstvi) << "0.0000";
    QTest::newRow("no price and no total") << "T1"
                                           << "131" << 1.0 << ""
                                           << "" << zadne << ""
                                           << ""
                                           << "Zadejte částku celkem!" << int(F::Celkem) << "0.0000";
    // Here the total is already 1.00, so the account is judged after the total. The missing card
    // in the next row behaves the same way.
    QTest::newRow("a stock line without account") << "T1"
                                                  << "" << 1.0 << "1.00"
                                                  << "" << zadne << ""
                                                  << ""
                                                  << "Chybí účet zásob!" << int(F::UcetZasob) << "1.0000";
    QTest::newRow("a stock line without its card")
        << "T2"
        << "131" << 1.0 << "1.00"
        << "" << zadne << ""
        << ""
        << "Položka není v uvedeném skladu a účtu zásob!" << int(F::Cvyr) << "1.0000";
    QTest::newRow("a service line needs no account nor card") << "V1"
                                                              << "" << 1.0 << "45.00"
                                                              << "" << zadne << ""
                                                              << ""
                                                              << "-" << -1 << "45.0000";
    // The card holds 10 units, so issuing 12 would leave -2. This is allowed, but only after a
    // confirmation whose default button is No.
    QTest::newRow("negative stock saved after Yes") << "T1"
                                                    << "131" << 12.0 << "1.00"
                                                    << "" << zadne << "Y"
                                                    << "Kontrola množství:N"
                                                    << "-" << -1 << "12.0000";
    // A refusal returns a result with an empty text and a field for the cursor. The line is
    // stopped, but no further message is due after the user's own answer.
    QTest::newRow("negative stock stopped by No") << "T1"
                                                  << "131" << 12.0 << "1.00"
                                                  << "" << zadne << "N"
                                                  << "Kontrola množství:N"
                                                  << "" << int(F::Cvyr) << "12.0000";
    // The boundary case: 10 of 10 units leave zero, which is not negative and raises no question.
    QTest::newRow("the whole stock asks nothing") << "T1"
                                                  << "131" << 10.0 << "1.00"
                                                  << "" << zadne << ""
                                                  << ""
                                                  << "-" << -1 << "10.0000";
    QTest::newRow("the same item again: Yes") << "T1"
                                              << "131" << 1.0 << "1.00"
                                              << "" << QStringList{u"T1"_s} << "Y"
                                              << "Kontrola :N"
                                              << "-" << -1 << "1.0000";
    // The document holds the code in lower case and still counts as the same item.
    QTest::newRow("the same item again: No") << "T1"
                                             << "131" << 1.0 << "1.00"
                                             << "" << QStringList{u"t1"_s} << "N"
                                             << "Kontrola :N"
                                             << "" << int(F::Cvyr) << "1.0000";
    QTest::newRow("both questions") << "T1"
                                    << "131" << 11.0 << "1.00"
                                    << "" << QStringList{u"T1"_s} << "YY"
                                    << "Kontrola množství:N|Kontrola :N"
                                    << "-" << -1 << "11.0000";
}

void TestVydejka::kontrolaRadku()
{
    // The only card in this test. T2 is a known item without a card, which the row about the
    // missing card depends on.
    karta(1001, u"T1"_s, 10, u"100.00"_s);
    QFETCH(QString, cvyr);
    QFETCH(QString, ucet);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    QFETCH(QString, celkem);
    QFETCH(QStringList, radky);
    QFETCH(QString, odpovedi);
    IssueLineInput vstup;
    vstup.novyRadek = true;
    vstup.stredisko = 1001;
    vstup.cvyr = cvyr;
    vstup.ucetZasob = ucet;
    vstup.mnoz = mnoz;
    // An empty text stands for a zero amount. It may not go through m(), which needs a number.
    vstup.cena = cena.isEmpty() ? Money() : m(cena);
    vstup.cenaCelk = celkem.isEmpty() ? Money() : m(celkem);
    TSkladPrijemData doklad;
    // Only the code and the account of the earlier lines are filled; the search for a repeated
    // item gets nothing more to work with.
    for (const QString &kod : radky) {
        TSkladPrijemRadek r;
        r.CVYR = kod;
        r.UCET_ZASOB = 131;
        doklad.push_back(r);
    }
    ScriptedMessages zpravy;
    for (QChar o : odpovedi)
        zpravy.answer(o == u'Y' ? QMessageBox::Yes : QMessageBox::No);
    // The last argument is the function that asks the questions through the message boxes scripted
    // above, so the real wording and default button are tested and not just the decision.
    const auto vysledek = KontrolaRadkuVydeje(vstup, doklad, &PokracovatPoOtazce);
    QStringList otazky;
    for (const ZpravaOkna &z : zpravy.shown())
        otazky << z.caption + u':' + (z.defaultButton == QMessageBox::Yes ? u"Y"_s : u"N"_s);
    QTEST(otazky.join(u'|'), "otazky");
    QTEST(vysledek ? vysledek->text : u"-"_s, "chyba");
    QTEST(vysledek ? int(vysledek->pole) : -1, "pole");
    QTEST(vstup.cenaCelk.toDecimalText(), "celkemPo");
    // The quantity question comes before the one about a repeated item, so it is the first message
    // whenever it is asked. The repeated item is looked for as the last one.
    if (!zpravy.shown().isEmpty() && zpravy.shown().first().caption == u"Kontrola množství"_s)
        QCOMPARE(zpravy.shown().first().text,
                 u"Po výdeji vznikne ve skladu záporné množství.\nChcete přesto pokračovat ?"_s);
    if (!radky.isEmpty())
        QCOMPARE(zpravy.shown().last().text,
                 u"Opakuje se výdej stejné položky.\nChcete přesto pokračovat ?"_s);
}

void TestVydejka::cenaSkladu_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("mnozKarty"); // -1: no card
    QTest::addColumn<QString>("hodnotaKarty");
    // The two results differ in purpose: "sklad" is the price at which the goods leave the card,
    // "vychozi" is the price offered to the user in the line.
    QTest::addColumn<QString>("sklad");
    QTest::addColumn<QString>("vychozi");

    // The line's unit price is 7.00; the item's sale price 45.00.
    QTest::newRow("card of 8 units worth 100.00") << "S" << 8.0 << "100.00"
                                                  << "12.5000"
                                                  << "12.5000";
    // The valuing price is computed from value and quantity, 7.00 / 3 = 2.3333, while the offered
    // price is the one stored on the card, rounded to 2.33. Valuing with the rounded one would
    // lose money on larger quantities.
    QTest::newRow("card of 3 units worth 7.00, not rounded") << "S" << 3.0 << "7.00"
                                                             << "2.3333"
                                                             << "2.3300";
    // No unit price can be derived from zero units, so the valuing falls back to the price of the
    // line, 7.00. The offered price is still the card's own, which karta() writes as zero.
    QTest::newRow("card without quantity") << "S" << 0.0 << "5.00"
                                           << "7.0000"
                                           << "0.0000";
    // A card worth nothing falls back to the line price too, although the division would be
    // possible and give zero.
    QTest::newRow("card without value") << "S" << 4.0 << "0"
                                        << "7.0000"
                                        << "0.0000";
    QTest::newRow("service item") << "V" << -1.0 << "0"
                                  << "7.0000"
                                  << "45.0000";
    // The kind of the item decides before the card does: the 12.50 of the card is ignored in both
    // results.
    QTest::newRow("service item beside a card") << "V" << 8.0 << "100.00"
                                                << "7.0000"
                                                << "45.0000";
}

void TestVydejka::cenaSkladu()
{
    QFETCH(QString, druh);
    QFETCH(double, mnozKarty);
    QFETCH(QString, hodnotaKarty);
    // A quantity of zero still writes a card; only the negative mark leaves it out. The two cases
    // have to stay apart, because stav.existuje is compared below.
    if (mnozKarty >= 0)
        karta(1001, u"T1"_s, mnozKarty, hodnotaKarty);
    const StavKartyRadku stav = NactiKartuRadku(1001, u"T1"_s, 131);
    QCOMPARE(stav.existuje, mnozKarty >= 0);
    QTEST(CenaSkladuVydeje(druh, stav, m(u"7.00"_s)).toDecimalText(), "sklad");
    QTEST(VychoziCenaVydeje(druh, stav, m(u"45.00"_s)).toDecimalText(), "vychozi");
}

void TestVydejka::oknoRadku()
{
    karta(1001, u"T1"_s, 8, u"100.00"_s);
    TQZ_F_STA10 &okno = doklad(50, 0, {});
    okno.show();
    QVERIFY(okno.AZmenaSkladu->isEnabled());
    QStringList stav;
    // The steps are prepared first, because ProvedAkci() does not return until the dialog is
    // closed. They run inside the dialog and collect texts in stav, which is compared after it has
    // ended.
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA10D *d = jako<TQZ_F_STA10D>(w);
        // With another window the step ends early and stav stays short, so the comparison after
        // the dialog fails.
        if (!d)
            return;
        stav << d->windowTitle();
        d->EditCVYR->setText(u"T1"_s);
        d->EditUCET_ZASOB->setText(u"131"_s);
        // Fills in the name, the kind and the price for the typed code and account. Called
        // directly, in place of the user leaving the field.
        d->DoplnPolozku();
        d->NactiStavSkladu();
        // The fields show the Czech form with a decimal comma: the card of 8 units worth 100.00
        // reads "8,000 12,50 100,00" and the offered price is 12,50.
        stav << d->EditNVYR->text() + u" | "_s + d->DruhPol + u" | "_s + d->EditCENA->text() + u" | "_s +
                    d->E_Mnoz_S->text() + u' ' + d->E_Cena_S->text() + u' ' + d->E_Celkem_S->text();
        d->EditMNOZ->setText(u"2"_s);
        // Saving a new line keeps the dialog open and empties it, so several lines can be entered
        // in one go. A correction, tested further down, closes it instead.
        d->AUloz->trigger();
        // Emptied for the next line.
        stav << (d->isVisible() ? u"open "_s : u"closed "_s) + d->EditCVYR->text() +
                    (d->EditCVYR->Cteni() ? u"read-only"_s : u"editable"_s) + d->E_Mnoz_S->text();
        // No account is typed for the service item. The saved line must then have account 0 and
        // not the 131 of the line before it.
        d->EditCVYR->setText(u"V1"_s);
        d->DoplnPolozku();
        stav << d->DruhPol + u" | "_s + d->EditCENA->text();
        d->EditMNOZ->setText(u"3"_s);
        d->AUloz->trigger();
        // Ends the modal dialog and with it the ProvedAkci() call that opened it.
        d->reject();
    }});
    ScriptedMessages zpravy;
    okno.ProvedAkci(AkceNew);
    // Makes sure the dialog really opened and its steps ran to the end.
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(stav, (QStringList{u"Výdej ze skladu 1001 - nová položka"_s,
                                u"Zboží T1 | S | 12,50 | 8,000 12,50 100,00"_s, u"open editable"_s,
                                u"V | 45,00"_s}));
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    const TSkladPrijemRadek &s = okno.doklad().radky()[0];
    QCOMPARE(s.PORADI, 1);
    QCOMPARE(s.CENA_CELK.toDecimalText(), u"25.0000"_s);
    // The valuing price comes from the card, 100.00 / 8 = 12.50, and here equals the offered price
    // because that one was left unchanged.
    QCOMPARE(s.SKLAD.toDecimalText(), u"12.5000"_s);
    QCOMPARE(s.DruhPol, u"S"_s);
    const TSkladPrijemRadek &v = okno.doklad().radky()[1];
    QCOMPARE(v.PORADI, 2);
    QCOMPARE(v.UCET_ZASOB, 0);
    // Computed from the entered quantity and the offered price: 3 times 45.00 is 135.00.
    QCOMPARE(v.CENA_CELK.toDecimalText(), u"135.0000"_s);
    QCOMPARE(v.SKLAD.toDecimalText(), u"45.0000"_s);
    QCOMPARE(v.DruhPol, u"V"_s);
    // The sum of both lines, 25.00 and 135.00.
    QCOMPARE(okno.LabelCena->text(), u"160,00"_s);
    const QAbstractItemModel *model = okno.DBGridSeznam->model();
    QCOMPARE(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(), u"DruhPol"_s);
    QCOMPARE(model->data(model->index(1, model->columnCount() - 1)).toString(), u"V"_s);
    // The issuing warehouse stays once the document has lines.
    QVERIFY(!okno.AZmenaSkladu->isEnabled());

    // A correction recomputes an emptied total and closes.
    okno.DBGridSeznam->setCurrentIndex(model->index(0, 0));
    ModalniKroky oprava({[&](QWidget *w) {
        TQZ_F_STA10D *d = jako<TQZ_F_STA10D>(w);
        if (!d)
            return;
        // In a correction the item code is locked; only the amounts of the line can change.
        stav = {d->windowTitle(), d->EditCVYR->Cteni() ? u"read-only"_s : u"editable"_s};
        d->EditMNOZ->setText(u"4"_s);
        // With the old total of 25.00 left in place the new quantity would not have to change it.
        // Emptied, it is computed again as 4 times 12.50 = 50.00.
        d->EditCENA_CELK->clear();
        d->AUloz->trigger();
        stav << (d->isVisible() ? u"open"_s : u"closed"_s);
    }});
    okno.ProvedAkci(AkceUpdate);
    QVERIFY(oprava.hotovo());
    QCOMPARE(stav, (QStringList{u"Výdej ze skladu 1001 - oprava položky"_s, u"read-only"_s, u"closed"_s}));
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    QCOMPARE(okno.doklad().radky()[0].CENA_CELK.toDecimalText(), u"50.0000"_s);
    // The document is not posted, so closing the window asks a question, and its answer has to be
    // queued beforehand.
    zpravy.answer(QMessageBox::Yes);
    okno.reject();
}

void TestVydejka::zmenaSkladu()
{
    // One card in each warehouse is what puts the warehouse on the list. Centre 1000 has none and
    // is not offered.
    karta(1001, u"T1"_s, 1, u"1.00"_s);
    karta(1002, u"T1"_s, 1, u"1.00"_s);
    karta(1003, u"T1"_s, 1, u"1.00"_s);
    prihlas(u"skladnik"_s, false);
    // The right "A" on 1001 is enough to switch there, the "P" on 1002 is not, and 1003 has no
    // right at all. All three are offered nevertheless; the right is judged after the choice.
    OpravneniRelace().ZapisPravoDat(u"SKL"_s, u"1001"_s, u"A"_s, u"Sklad"_s);
    OpravneniRelace().ZapisPravoDat(u"SKL"_s, u"1002"_s, u"P"_s, u"Sklad"_s);
    TQZ_F_STA10 &okno = VytvorSTA10();
    okno.Akt_Stredisko = 1003;
    okno.VycistiDoklad();
    okno.NastavAkce();
    QVERIFY(okno.AZmenaSkladu->isEnabled());

    // The user picks 1002 first, then 1001.
    QStringList nabidnuto;
    QStringList volby{u"1002"_s, u"1001"_s};
    // Takes the place of the list window: it notes the title and the offered codes and returns the
    // number of the chosen row. Rows count from 1, so 0 means cancelled, which happens once volby
    // is empty.
    const UkazSeznam ukaz = [&](const QString &, SeznamKVyberu &seznam, int, const QString &titulek, bool,
                                bool) {
        QStringList kody;
        for (int i = 1; i <= seznam.pocetRadku(); ++i)
            kody << seznam.hodnota(i, u"kod"_s);
        nabidnuto << titulek + u": "_s + kody.join(u',');
        return volby.isEmpty() ? 0 : RadekSKodem(seznam, volby.takeFirst());
    };
    ScriptedMessages zpravy;
    // The refused 1002 brings the message and the list is offered a second time, so two lists and
    // one message are expected before 1001 is accepted.
    okno.ZmenaSkladu(ukaz);
    QCOMPARE(nabidnuto,
             (QStringList{u"Vyberte sklad: 1001,1002,1003"_s, u"Vyberte sklad: 1001,1002,1003"_s}));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"K tomuto skladu nemáte přístup"_s);
    QCOMPARE(okno.Akt_Stredisko, 1001);
    QCOMPARE(okno.E_VydSklad->text(), u"1001"_s);
    QCOMPARE(okno.windowTitle(), u"Výdej ze skladu 1001  Sklad hlavní"_s);

    // Cancelling keeps the warehouse.
    nabidnuto.clear();
    zpravy.clear();
    // Both choices are used up, so the list is cancelled at its first showing.
    okno.ZmenaSkladu(ukaz);
    QCOMPARE(nabidnuto.size(), 1);
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno.Akt_Stredisko, 1001);

    // A single warehouse without the right: nothing is asked, nothing changes.
    Sql::exec(db(), u"delete from sklad where stredisko <> 1003"_s);
    // Only warehouse 1003 still has a card. With a single candidate no list is shown, and without
    // the right to it the window quietly stays at 1001.
    nabidnuto.clear();
    okno.ZmenaSkladu(ukaz);
    QVERIFY(nabidnuto.isEmpty());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno.Akt_Stredisko, 1001);
}

void TestVydejka::vyberPolozkyZeSkladu()
{
    // A card of the same item in another warehouse, at another price. It must not appear in the
    // picker, nor may its price of 1.00 get into the line.
    karta(1001, u"T1"_s, 1, u"1.00"_s);
    karta(1002, u"T1"_s, 4, u"10.00"_s);
    karta(1002, u"T2"_s, 2, u"2.00"_s);
    TQZ_F_STA10D &radek = VytvorSTA10().radek();
    // Differs on purpose from the 1001 in the session. The picker works with the centre of the
    // session, so the line window has to lend it 1002 for the time of the picking.
    radek.Akt_stred = 1002;
    radek.EditCVYR->clear();
    radek.EditCENA->clear();
    // A correction leaves the code field read-only, so the field is unlocked here and does not
    // depend on what was done in the window before.
    radek.EditCVYR->setCteni(false);
    QStringList videno;
    int centrumBehem = 0;
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA01P *vyber = jako<TQZ_F_STA01P>(w);
        if (!vyber)
            return;
        // Read while the picker is open, the only moment when the changed centre can be seen.
        centrumBehem = Relace().AktualniStredisko;
        for (int r = 0; r < vyber->model().rowCount(); ++r)
            videno << vyber->model().hodnota(r, u"cvyr"_s).toString() + u'@' +
                          vyber->model().hodnota(r, u"stredisko"_s).toString();
        // Rows of this model count from 0, unlike the pick lists of the main window. Return then
        // takes the current row, which is T1.
        vyber->prejdiNaRadek(0);
        QTest::keyClick(vyber->DBGridSeznam, Qt::Key_Return);
    }});
    radek.VyberPolozky(u"CVYR"_s, u"T"_s);
    QVERIFY(kroky.hotovo());
    QCOMPARE(centrumBehem, 1002);
    QCOMPARE(videno, (QStringList{u"T1@1002"_s, u"T2@1002"_s}));
    // The user's centre is the old one afterwards, the item and its price taken.
    QCOMPARE(Relace().AktualniStredisko, 1001);
    QCOMPARE(radek.EditCVYR->text(), u"T1"_s);
    QCOMPARE(radek.EditUCET_ZASOB->text(), u"131"_s);
    QCOMPARE(radek.DruhPol, u"S"_s);
    // The card of 1002 holds 4 units worth 10.00, which gives 2.50.
    QCOMPARE(radek.EditCENA->value().toDecimalText(), u"2.5000"_s);

    // Also when the picker fails.
    VstupyFrame::Vybery::Sklad.registruj(
        [&](const VstupyFrame::Vybery::PredvolbaSkladu &) -> VstupyFrame::Vybery::VysledekSkladu {
            centrumBehem = Relace().AktualniStredisko;
            // Leaves the picker in the middle of the lent centre. The centre has to be put back on
            // this path as well, otherwise the user would go on working in warehouse 1002.
            throw VelorError(u"chyba výběru"_s);
        });
    QVERIFY_THROWS_EXCEPTION(VelorError, radek.VyberPolozky(u"NVYR"_s, u"%Zboží"_s));
    QCOMPARE(centrumBehem, 1002);
    QCOMPARE(Relace().AktualniStredisko, 1001);
    // Puts the real picker back. The one registered above refers to a local variable of this test
    // and may not be called after it ends.
    RegistrujWarehouse();
}

void TestVydejka::otazkaZavreni()
{
    // A service line needs no card, so the document has something to lose without any stock being
    // prepared.
    TQZ_F_STA10 &okno = doklad(50, 0, {u"V1 1 45.00"_s});
    okno.show();
    ScriptedMessages zpravy;
    // No answer is queued, and the window has to stay open: leaving an unposted document takes an
    // explicit Yes.
    okno.reject();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, TitulekUpozorneni);
    QCOMPARE(zpravy.shown().first().text, u"Doklad nebude zaúčtován, chcete odejít ?"_s);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QVERIFY(okno.isVisible());
    zpravy.answer(QMessageBox::Yes);
    okno.reject();
    QVERIFY(!okno.isVisible());
}

// Supplies the main function with an application object, which the windows need. The class with
// Q_OBJECT sits in a source file, so its generated code has to be included below.
QTEST_MAIN(TestVydejka)
#include "tst_vydejka.moc"
