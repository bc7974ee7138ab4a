/*
 * Tests the stock receipt from the check of a single line to the posting of a whole document.
 * init() rebuilds the code lists and the price list, and doklad() fills the receipt window without
 * opening the line window. UlozDoklad() then posts, and karta(), cenyPolozky() and pocetPohybu()
 * read the outcome back from the database. Tests of the line window hand their steps to
 * ModalniKroky before ProvedAkci() opens it, since that call returns only when the window closes.
 * Two message scripts look at the database while a box is shown, to prove that the failed posting
 * has already let go of it.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "warehouse/STA/QZ_U_STA05.h"
#include "warehouse/STA/QZ_U_STA05D.h"
#include "warehouse/logic/ReceiptLineCheck.h"
#include "warehouse/STA/StockLineModel.h"
#include "warehouse/STA/StockLineQuestion.h"
#include "warehouse/VstupyWarehouse.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// The stock receipt: the checks of a line, the posting of a document (its
// movements, cards and prices, all or nothing), its states and questions,
// and the line window that stays open for the next line.
namespace
{

void polozkaPrijmu(const QString &cvyr, const QString &druh = u"S"_s)
{
    // The three prices and the margin are all different, 1, 2, 3 and 4, so a test can tell which
    // of them a posting changed and which it left.
    radek("cenik", u"cvyr, nvyr, skupina, druh, mj, kc_nakup, kc_vyrob, kc_prodej, rabat"_s,
          {cvyr, u"Zboží "_s + cvyr, u"V"_s, druh, u"ks"_s, castka("1.00").toSql(), castka("2.00").toSql(),
           castka("3.00").toSql(), 4});
}

// Prices are kept as text with four decimals, for example 25.0000, so a failed comparison prints
// readable amounts.
struct Ceny {
    QString nakup;
    QString vyroba;
    QString prodej;
    double rabat = 0;
};

// The code must be in the price list, because the values are read from the first row found.
Ceny cenyPolozky(const QString &cvyr)
{
    QSqlQuery q = Sql::exec(db(), u"select kc_nakup, kc_vyrob, kc_prodej, rabat from cenik where cvyr = ?"_s, {cvyr});
    q.next();
    return {Money::fromSql(q.value(0)).toDecimalText(), Money::fromSql(q.value(1)).toDecimalText(),
            Money::fromSql(q.value(2)).toDecimalText(), q.value(3).toDouble()};
}

// Looks only at warehouse 1001 and account 131, where doklad() puts its lines. The text is
// quantity, value and unit price, such as "20 / 400.0000 @ 20.0000".
QString karta(const QString &cvyr)
{
    QSqlQuery q = Sql::exec(db(), u"select mnoz, kc_sklad, cena from sklad where stredisko = 1001 and cvyr = ? "
                                  u"and ucet_zasob = 131"_s,
                            {cvyr});
    // No card is a result of its own, different from a card with zero quantity.
    if (!q.next())
        return u"none"_s;
    return QString::number(q.value(0).toDouble()) + u" / "_s + Money::fromSql(q.value(1)).toDecimalText() +
           u" @ "_s + Money::fromSql(q.value(2)).toDecimalText();
}

// Counts the movements of all documents; since init() empties the table, these are the ones the
// test itself has made.
int pocetPohybu()
{
    return Sql::value(db(), u"select count(*) from pohyby"_s).toInt();
}

// Notes the stock card of S1 as each box is shown: a box shown while the
// posting's transaction is open sees the card the first line has raised.
class ZpravySeStavemKarty : public ScriptedMessages
{
public:
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        // The card is read before the box is answered. After a rollback the note is the old card,
        // "10 / 150.0000 @ 15.0000" in drzenaPolozka(), and not the raised one.
        kartyPriZprave << karta(u"S1"_s);
        return ScriptedMessages::show(zprava);
    }
    QStringList kartyPriZprave;
};

// Draws a document number from a second session as each box is shown: a box
// shown while the posting still holds the series would make it wait and fail.
class ZpravySDruhouRelaci : public ScriptedMessages
{
public:
    explicit ZpravySDruhouRelaci(const ConnectionSettings &nastaveni) : m_nastaveni(nastaveni) {}
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        // A refused draw must not escape from the message box into the posting code, so the error
        // is kept as text and the test compares it later.
        try {
            // The handle lives inside the try block and is gone before closeDatabase(): Qt wants
            // no copy of a connection left when it is removed. The inner block ends the
            // transaction before that.
            const QSqlDatabase jina = openDatabase(m_nastaveni, u"druhaRelace"_s);
            {
                Transakce transakce(jina);
                // The box is shown from the same thread that would have to release the series, so
                // a plain wait would never end. The timeout turns it into an error after three
                // seconds, and "local" limits it to this transaction.
                if (Dialect::of(jina).isPostgres())
                    Sql::exec(jina, u"set local lock_timeout = '3s'"_s);
                cislaPriZprave << CisloKUlozeni(jina, CiselnaRada::Doklad, 0);
            }
        } catch (const VelorError &chyba) {
            chybyPriZprave << chyba.zprava();
        }
        // Stands after the handler, so the named connection is also closed when the draw failed
        // and can be opened again for a next box.
        closeDatabase(u"druhaRelace"_s);
        return ScriptedMessages::show(zprava);
    }
    QList<int> cislaPriZprave;
    QStringList chybyPriZprave;

private:
    ConnectionSettings m_nastaveni;
};

// One line of a document as a test writes it. cena is the price of one piece and celkem that of
// the whole line; neither is worked out from the other, so a row gives both, as in 2, 3.00 and
// 6.00. What is left out stays at its default.
struct Radek {
    QString cvyr;
    double mnoz = 1;
    Money cena;
    Money celkem;
    Money cu;
    Money prodejni;
    double rabat = 0;
};

// A new document in the receipt window with its header and lines, as the
// line window leaves them.
TQZ_F_STA05 &doklad(const std::vector<Radek> &radky)
{
    TQZ_F_STA05 &okno = VytvorSTA05();
    // The window is only referenced here and may still show the document of an earlier test, so it
    // is cleared before it is filled.
    okno.VycistiDoklad();
    // A reference to the window's own record: the header written here stays in the window and is
    // posted with every line.
    TSkladPrijem &veta = okno.radek().Veta;
    veta.Init(okno.doklad().radky());
    veta.stredisko = 1001;
    veta.pohyb = 10;
    veta.d_ico = 12345678;
    veta.d_orgj = 1;
    veta.d_doklad = u"FA-77"_s;
    veta.zakazka = 500;
    veta.dat_poh = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    // One record is filled again for each line, so each field that differs between lines must be
    // set on every pass; a field left out would keep the value of the line before.
    for (const Radek &r : radky) {
        veta.cvyr = r.cvyr;
        veta.nvyr = u"Zboží "_s + r.cvyr;
        veta.ucet_zasob = 131;
        veta.mnoz = r.mnoz;
        veta.cena = r.cena;
        veta.cena_celk = r.celkem;
        veta.cena_cu = r.cu;
        veta.cena_c_nova = r.prodejni;
        veta.rabat = r.rabat;
        // Lines get their numbers in the order they are added, starting with 1, which
        // poradiPohybu() builds on.
        okno.doklad().zapis(AkceNew, veta);
    }
    // Showing the window reads the rights and the price-list parameters.
    okno.show();
    okno.hide();
    return okno;
}
} // namespace

class TestPrijemka : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void kontrolaVety_data();
    void kontrolaVety();
    void poradiPohybu();
    void cenyCeniku_data();
    void cenyCeniku();
    void drzenaPolozka_data();
    void drzenaPolozka();
    void radaVolnaPriZprave();
    void otazkaZavreni_data();
    void otazkaZavreni();
    void oknoRadkuZustaneOtevrene();
    void prijemNesnizujeProdejniCenu_data();
    void prijemNesnizujeProdejniCenu();
    void opravaRadku();
    void prazdnyDokladZacinaZnovu();

private:
    // One database for the whole run; drzenaPolozka() and radaVolnaPriZprave() take its settings
    // to open a second session.
    TestDatabase m_database;
    // What the stand-in of the slip was asked to print: number/movement.
    QString m_vytisteno;
};

void TestPrijemka::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    RegistrujWarehouse();
}

void TestPrijemka::init()
{
    // The price list is emptied too, because a posting rewrites its prices and margin; each data
    // row must start again from 1.00, 2.00, 3.00 and 4.
    for (const char *tabulka : {"pohyby", "sklad", "cenik", "cis01", "cis04", "cis09", "partneri", "zakazky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // cenyCeniku() sets these parameters. Without the deletion its last values would also decide
    // the prices in the tests that come later.
    Sql::exec(db(), u"delete from zaklparam where kod like 'NASKLAD%'"_s);
    radek("cis01", u"kod, obsah"_s, {1001, u"Sklad hlavní"_s});
    radek("cis01", u"kod, obsah"_s, {1002, u"Sklad druhý"_s});
    radek("cis04", u"kod, obsah"_s, {131, u"Zboží"_s});
    radek("cis04", u"kod, obsah"_s, {112, u"Materiál"_s});
    // Movements 10 and 49 are plain receipts, 11 is a receipt marked as a revaluation and 50 is an
    // issue. Between them they cover the limit of 50 and the exception for a zero quantity.
    radek("cis09", u"kod, obsah, prijem, druh"_s, {10, u"Příjem zboží"_s, 1, 131});
    radek("cis09", u"kod, obsah, prijem, druh, preceneni"_s, {11, u"Přecenění"_s, 1, 131, u"X"_s});
    radek("cis09", u"kod, obsah, prijem, druh"_s, {49, u"Příjem jiný"_s, 1, 131});
    radek("cis09", u"kod, obsah, vydej, druh"_s, {50, u"Výdej"_s, 2, 131});
    radek("partneri", u"ico, orgj, nazev1, nazev2"_s, {12345678, 1, u"Dodavatel"_s, u"s.r.o."_s});
    radek("zakazky", u"zakazka, nazev"_s, {500, u"Stavba"_s});
    for (const QString &cvyr : {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})
        polozkaPrijmu(cvyr);
    // The only item of another kind than S; kontrolaVety() expects it to be refused.
    polozkaPrijmu(u"V1"_s, u"V"_s);
    // Repeated before every data row, since kontrolaVety() also logs in as a user without the
    // rights.
    prihlas(u"spravce"_s, true);
    Relace().AktualniStredisko = 1001;
    // The same month as the date doklad() puts in the header, 3 December 2026.
    Relace().AktualniObdobi = u"202612"_s;
}

void TestPrijemka::kontrolaVety_data()
{
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<bool>("hlavicka");
    // True for the first line of a document. Only then are warehouse, partner, movement and order
    // checked; one row puts wrong values in all four on a later line and expects no complaint.
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<int>("ico");
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("zakazka");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("ucet");
    // QTest needs the exact type of the column, hence 2.0 and 0.0 in the rows instead of whole
    // numbers.
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QStringList>("radky");    // lines already in the document: code/account
    QTest::addColumn<QString>("odpoved");      // the answer to a question: Y, N or none
    QTest::addColumn<QString>("otazka");       // caption and default button of the question asked
    QTest::addColumn<QString>("chyba");        // the status-line text; "-" none
    // An empty error text is not the same as "-". Answering No to the question about a repeated
    // item gives a result with no text that still points at the code, so the cursor moves there
    // without a message.
    QTest::addColumn<int>("pole");             // the field it points at; -1 none

    using F = ReceiptCheckField;
    // For the rows whose document has no line yet. The others give code/account pairs: "s1/131"
    // counts as a repeat of S1 on 131, so letter case does not matter, while "S1/112" is another
    // account and raises no question.
    const QStringList zadne;
    // newRow() returns a reference, which a plain auto return type would turn into a copy, and
    // QTestData cannot be copied. The lambda therefore returns the address and each row
    // dereferences it.
    auto row = [&](const char *nazev) { return &QTest::newRow(nazev); };
    *row("a good first line") << true << true << "1001" << 12345678 << "10" << "500" << "S1" << "131" << 2.0
                              << zadne << "" << "" << "-" << -1;
    *row("movement 49 passes") << true << true << "1001" << 0 << "49" << "" << "S1" << "131" << 2.0 << zadne
                               << "" << "" << "-" << -1;
    *row("movement 50 is refused") << true << true << "1001" << 0 << "50" << "" << "S1" << "131" << 2.0
                                   << zadne << "" << "" << "Kód pohybu musí být nižší než 50!"
                                   << int(F::Pohyb);
    *row("unknown movement") << true << true << "1001" << 0 << "33" << "" << "S1" << "131" << 2.0 << zadne
                             << "" << "" << "Zadejte existující kód pohybu!" << int(F::Pohyb);
    *row("unknown warehouse") << true << true << "1009" << 0 << "10" << "" << "S1" << "131" << 2.0 << zadne
                              << "" << "" << "Zadejte existující středisko!" << int(F::Stredisko);
    *row("warehouse without the data right") << false << true << "1001" << 0 << "10" << "" << "S1" << "131"
                                             << 2.0 << zadne << "" << ""
                                             << "S tímto skladem nemáte právo pracovat!" << int(F::Stredisko);
    *row("unknown partner kept after Yes") << true << true << "1001" << 99999999 << "10" << "" << "S1"
                                           << "131" << 2.0 << zadne << "Y" << "Neznámé IČO:N" << "-" << -1;
    *row("unknown partner refused after No") << true << true << "1001" << 99999999 << "10" << "" << "S1"
                                             << "131" << 2.0 << zadne << "N" << "Neznámé IČO:N"
                                             << "Zadejte existujícího partnera!" << int(F::Ico);
    *row("unknown order") << true << true << "1001" << 0 << "10" << "777" << "S1" << "131" << 2.0 << zadne
                          << "" << "" << "Zadený existující zakázku!" << int(F::Zakazka);
    *row("the header of a later line is not checked") << true << false << "1009" << 99999999 << "50" << "777"
                                                      << "S1" << "131" << 2.0 << zadne << "" << "" << "-"
                                                      << -1;
    *row("unknown item") << true << false << "1001" << 0 << "10" << "" << "X9" << "131" << 2.0 << zadne << ""
                         << "" << "Zadejte existující kód položky!" << int(F::Cvyr);
    *row("service item") << true << false << "1001" << 0 << "10" << "" << "V1" << "131" << 2.0 << zadne << ""
                         << "" << "Zadávat lze pouze skladové položky!" << int(F::Cvyr);
    *row("unknown stock account") << true << false << "1001" << 0 << "10" << "" << "S1" << "77" << 2.0
                                  << zadne << "" << "" << "Zadejte platný kód účtu zásob!" << int(F::UcetZasob);
    *row("quantity 0 on a plain receipt") << true << false << "1001" << 0 << "10" << "" << "S1" << "131"
                                          << 0.0 << zadne << "" << "" << "Zadejte množství!"
                                          << int(F::Mnozstvi);
    *row("quantity 0 on a revaluation") << true << false << "1001" << 0 << "11" << "" << "S1" << "131" << 0.0
                                        << zadne << "" << "" << "-" << -1;
    *row("same item and account: Yes goes on") << true << false << "1001" << 0 << "10" << "" << "S1" << "131"
                                               << 2.0 << QStringList{u"s1/131"_s} << "Y" << "Kontrola :Y"
                                               << "-" << -1;
    *row("same item and account: No stops on the code")
        << true << false << "1001" << 0 << "10" << "" << "S1" << "131" << 2.0 << QStringList{u"S1/131"_s} << "N"
        << "Kontrola :Y" << "" << int(F::Cvyr);
    *row("same item on another account: no question") << true << false << "1001" << 0 << "10" << "" << "S1"
                                                      << "131" << 2.0 << QStringList{u"S1/112"_s} << "" << ""
                                                      << "-" << -1;
}

void TestPrijemka::kontrolaVety()
{
    QFETCH(bool, spravce);
    QFETCH(QStringList, radky);
    QFETCH(QString, odpoved);
    QFETCH(QString, otazka);
    QFETCH(QString, chyba);
    QFETCH(int, pole);
    // The flag goes along with the name: the other user is no administrator and has no right to
    // warehouse 1001.
    prihlas(spravce ? u"spravce"_s : u"skladnik"_s, spravce);
    ReceiptLineInput vstup;
    QFETCH(bool, hlavicka);
    vstup.hlavicka = hlavicka;
    vstup.novyRadek = true;
    QFETCH(QString, stredisko);
    vstup.stredisko = stredisko;
    QFETCH(int, ico);
    vstup.ico = ico;
    // init() adds partner 12345678 with unit 1, so both parts must match for the partner to be
    // found.
    vstup.orgj = ico == 12345678 ? 1 : 0;
    QFETCH(QString, pohyb);
    vstup.pohyb = pohyb;
    QFETCH(QString, zakazka);
    vstup.zakazka = zakazka;
    QFETCH(QString, cvyr);
    vstup.cvyr = cvyr;
    QFETCH(QString, ucet);
    vstup.ucetZasob = ucet;
    QFETCH(double, mnoz);
    vstup.mnoz = mnoz;
    // The same in every row, so the total never decides the outcome.
    vstup.cenaCelk = castka("50.00");
    TSkladPrijemData doklad;
    for (const QString &r : radky) {
        // Only code and account are filled in, the two values that make a line count as a repeat.
        TSkladPrijemRadek line;
        line.CVYR = r.section(u'/', 0, 0);
        line.UCET_ZASOB = r.section(u'/', 1).toInt();
        doklad.push_back(line);
    }
    ScriptedMessages zpravy;
    // An answer is prepared only for rows that expect a question. One asked without need still
    // shows up, in the comparison of captions below.
    if (!odpoved.isEmpty())
        zpravy.answer(odpoved == u"Y"_s ? QMessageBox::Yes : QMessageBox::No);
    // The check gets the line, the document and two functions, and no window. That is why all of
    // its rules can be tested here on plain values.
    const auto vysledek = KontrolaRadkuPrijmu(vstup, doklad, [] { return QString(); }, &PokracovatPoOtazce);

    QStringList otazky;
    // Caption and default button are joined into one text, "Neznámé IČO:N" for example. The space
    // in "Kontrola :Y" belongs to the caption.
    for (const ZpravaOkna &z : zpravy.shown())
        otazky << z.caption + u':' + (z.defaultButton == QMessageBox::Yes ? u"Y"_s : u"N"_s);
    QCOMPARE(otazky.join(u'|'), otazka);
    // "-" keeps no result apart from a result whose text is empty.
    QCOMPARE(vysledek ? vysledek->text : u"-"_s, chyba);
    QCOMPARE(vysledek ? int(vysledek->pole) : -1, pole);
}

void TestPrijemka::poradiPohybu()
{
    // Four lines with 10 pieces for 40.00 in all. The quantities and prices differ, so a wrong
    // line or column in the result can be recognised.
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 1, castka("2.00"), castka("2.00")},
                                {u"S2"_s, 2, castka("3.00"), castka("6.00")},
                                {u"S3"_s, 3, castka("4.00"), castka("12.00")},
                                {u"S4"_s, 4, castka("5.00"), castka("20.00")}});
    okno.ObnovSeznam();
    // Row 1 of the grid is the second line, S2; removing one from the middle shows whether the
    // others are renumbered.
    okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(1, 0));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno.ProvedAkci(AkceDelete);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání položky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\nS2\n\nZboží S2 ?"_s);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QStringList poradi;
    for (const TSkladPrijemRadek &r : okno.doklad().radky())
        poradi << QString::number(r.PORADI);
    // The deletion leaves a gap and the counter stays at 4, so a line added next could not take a
    // number that is already used.
    QCOMPARE(poradi.join(u','), u"1,3,4"_s);
    QCOMPARE(okno.doklad().pocitadlo(), 4);
    // What remains is 1 + 3 + 4 = 8 pieces and 2 + 12 + 20 = 34.
    QCOMPARE(okno.LabelMnozstvi->text(), u"8,000"_s);
    QCOMPARE(okno.LabelCena->text(), u"34,00"_s);

    // Forgets the question about the deletion, so that the boxes counted below come from the
    // saving alone.
    zpravy.clear();
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    // The table was empty before, so the highest number is that of this document.
    const int cislo = Sql::value(db(), u"select max(doklad) from pohyby"_s).toInt();
    QCOMPARE(okno.LabelDoklad->text(), QString::number(cislo));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Doklad: "_s + QString::number(cislo) + u" byl uložen."_s);
    QSqlQuery q = Sql::exec(db(), u"select poradi, cvyr, druh, polozka, stredisko, pohyb, obdobi, zakazka, d_ico, "
                                  u"d_orgj, d_doklad, mnoz, kc_jedn, kc_nakup from pohyby order by poradi"_s);
    QStringList pohyby;
    while (q.next()) {
        QStringList pole;
        // The first eleven columns are compared as text, trimmed so that padding from the database
        // does not matter. Quantity and amounts follow in a fixed form of their own.
        for (int i = 0; i < 11; ++i)
            pole << q.value(i).toString().trimmed();
        pole << QString::number(q.value(11).toDouble()) << Money::fromSql(q.value(12)).toDecimalText()
             << Money::fromSql(q.value(13)).toDecimalText();
        pohyby << pole.join(u' ');
    }
    QCOMPARE(pohyby, (QStringList{u"1 S1 P S 1001 10 202612 500 12345678 1 FA-77 1 2.0000 2.0000"_s,
                                  u"2 S3 P S 1001 10 202612 500 12345678 1 FA-77 3 4.0000 12.0000"_s,
                                  u"3 S4 P S 1001 10 202612 500 12345678 1 FA-77 4 5.0000 20.0000"_s}));
    // A line deleted before the saving leaves no trace, not even an empty card.
    QCOMPARE(karta(u"S2"_s), u"none"_s);
    QCOMPARE(karta(u"S3"_s), u"3 / 12.0000 @ 4.0000"_s);
    // A saved document only shows its lines.
    QVERIFY(!okno.ANovy->isEnabled());
    QVERIFY(!okno.AUloz->isEnabled());
    QVERIFY(okno.ANovyDoklad->isEnabled());
    // Starting a new document is the way out of the saved state: lines, counter and number are
    // reset and the state is new again.
    okno.ANovyDoklad->trigger();
    QVERIFY(okno.doklad().prazdny());
    QCOMPARE(okno.doklad().pocitadlo(), 0);
    QCOMPARE(okno.doklad().stav(), StavNova);
    QVERIFY(okno.LabelDoklad->text().isEmpty());
}

void TestPrijemka::cenyCeniku_data()
{
    // nc, vc and pc are the values of the three NASKLAD parameters for the purchase, production
    // and sale price. cu, prodejni and rabat come from the line, and the last four columns are the
    // item afterwards.
    QTest::addColumn<QString>("nc");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("pc");
    QTest::addColumn<QString>("cu");
    QTest::addColumn<QString>("prodejni");
    QTest::addColumn<double>("rabat");
    QTest::addColumn<QString>("nakupPo");
    QTest::addColumn<QString>("vyrobaPo");
    QTest::addColumn<QString>("prodejPo");
    QTest::addColumn<double>("rabatPo");

    // The item starts at 1.00 / 2.00 / 3.00 with margin 4; the card's new average is 20.00.
    QTest::newRow("NC 2: the line's unit price") << "2" << "1" << "1" << "22.00" << "31.00" << 0.0 << "25.0000"
                                                 << "2.0000" << "3.0000" << 4.0;
    // The card holds 10 pieces for 150.00 and receives 10 for 250.00, so its average is 400.00 /
    // 20 = 20.00.
    QTest::newRow("NC 3: the card's new average") << "3" << "1" << "1" << "22.00" << "31.00" << 0.0
                                                  << "20.0000" << "2.0000" << "3.0000" << 4.0;
    // Purchase and production price both take the average of 20.00 and the sale price takes the
    // 31.00 of the line. The margin of 12.5 is not zero and is therefore written.
    QTest::newRow("empty parameters act as 3, 3, 2") << "" << "" << "" << "22.00" << "31.00" << 12.5
                                                     << "20.0000" << "20.0000" << "31.0000" << 12.5;
    QTest::newRow("zero parameters act as 3, 3, 2") << "0" << "0" << "0" << "22.00" << "31.00" << 0.0
                                                    << "20.0000" << "20.0000" << "31.0000" << 4.0;
    QTest::newRow("VC 2: the line's adjusted production price") << "1" << "2" << "1" << "22.00" << "31.00"
                                                                << 0.0 << "1.0000" << "22.0000" << "3.0000"
                                                                << 4.0;
    // The parameters ask for the line's prices, but those are zero, and a zero does not overwrite
    // a price in the list.
    QTest::newRow("zero prices leave the price list's") << "1" << "2" << "2" << "0" << "0" << 0.0 << "1.0000"
                                                        << "2.0000" << "3.0000" << 4.0;
}

void TestPrijemka::cenyCeniku()
{
    QFETCH(QString, nc);
    QFETCH(QString, vc);
    QFETCH(QString, pc);
    QFETCH(QString, cu);
    QFETCH(QString, prodejni);
    QFETCH(double, rabat);
    // An empty value stores no parameter at all, so a missing parameter and a stored "0" are two
    // separate cases.
    for (const auto &[kod, hodnota] : {std::pair{u"NASKLAD_NC"_s, nc}, {u"NASKLAD_VC"_s, vc}, {u"NASKLAD_PC"_s, pc}})
        if (!hodnota.isEmpty())
            parametr(kod, hodnota);
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {1001, u"S1"_s, 131, 10, castka("150.00").toSql(), castka("15.00").toSql()});
    // The texts are turned into money without a check, so the data rows must hold valid decimal
    // numbers.
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 10, castka("25.00"), castka("250.00"), *Money::fromDecimalText(cu),
                                 *Money::fromDecimalText(prodejni), rabat}});
    ScriptedMessages zpravy;
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    // The card comes out the same in every row; the parameters steer the price list only.
    QCOMPARE(karta(u"S1"_s), u"20 / 400.0000 @ 20.0000"_s);
    const Ceny po = cenyPolozky(u"S1"_s);
    // QTEST compares with the column of that name in the current row, which is why the expected
    // values are not fetched above.
    QTEST(po.nakup, "nakupPo");
    QTEST(po.vyroba, "vyrobaPo");
    QTEST(po.prodej, "prodejPo");
    QTEST(po.rabat, "rabatPo");
}

void TestPrijemka::drzenaPolozka_data()
{
    QTest::addColumn<bool>("jinaRelace");
    QTest::newRow("held by a window of this process") << false;
    QTest::newRow("held by a window of another session") << true;
}

void TestPrijemka::drzenaPolozka()
{
    QFETCH(bool, jinaRelace);
    // Skipped after init() has run but before anything is locked, so nothing has to be released.
    if (jinaRelace && !TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("On SQLite the window locks of one process are the only ones.");
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {1001, u"S1"_s, 131, 10, castka("150.00").toSql(), castka("15.00").toSql()});
    // The item of the second line is the locked one. The posting has then already raised the card
    // of S1 when it fails, and there is something to roll back.
    const qint64 id = Sql::value(db(), u"select id from cenik where cvyr = 'S2'"_s).toLongLong();
    // The two numbers RowLock uses for a row on PostgreSQL. The lock taken by hand in the other
    // session stops the posting only if it has the same table key and the same 32-bit id.
    const QVariantList klic{RowLock::tableKey(u"cenik"_s), static_cast<qint32>(id)};
    std::unique_ptr<RowLock> detail;
    QSqlDatabase jina;
    if (jinaRelace) {
        jina = openDatabase(m_database.settings(), u"detailJinde"_s);
        // An advisory lock belongs to its session and not to a transaction, so it stays after this
        // statement until it is released or the connection ends.
        QVERIFY(Sql::value(jina, u"select pg_try_advisory_lock(?, ?)"_s, klic).toBool());
    } else {
        detail = RowLock::tryLock(db(), u"cenik"_s, id);
        QVERIFY(detail);
    }
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 10, castka("25.00"), castka("250.00"), castka("9.00"), castka("9.00")},
                                {u"S2"_s, 1, castka("5.00"), castka("5.00"), castka("9.00"), castka("9.00")}});
    ZpravySeStavemKarty zpravy;
    okno.UlozDoklad();
    // One box, and only after the rollback.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZamcenaVeta);
    // With the transaction still open, the note would show the raised card, "20 / 400.0000 @
    // 20.0000".
    QCOMPARE(zpravy.kartyPriZprave, QStringList{u"10 / 150.0000 @ 15.0000"_s});
    // Nothing of the document stays, and the document can be saved again.
    QCOMPARE(pocetPohybu(), 0);
    QCOMPARE(karta(u"S1"_s), u"10 / 150.0000 @ 15.0000"_s);
    QCOMPARE(karta(u"S2"_s), u"none"_s);
    // The line asked for a sale price of 9.00, but the list keeps 3.00: the price changes are
    // undone together with the card.
    QCOMPARE(cenyPolozky(u"S1"_s).prodej, u"3.0000"_s);
    QCOMPARE(okno.doklad().stav(), StavNova);
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    QVERIFY(okno.LabelDoklad->text().isEmpty());
    QVERIFY(okno.AUloz->isEnabled());

    // The lock has to go before the second attempt, each kind in its own way. The other session
    // unlocks by the same pair of keys that locked it.
    if (jinaRelace) {
        QVERIFY(Sql::value(jina, u"select pg_advisory_unlock(?, ?)"_s, klic).toBool());
        // Drops the handle of the connection first, since Qt wants none left when a connection is
        // removed.
        jina = QSqlDatabase();
        closeDatabase(u"detailJinde"_s);
    } else {
        detail.reset();
    }
    zpravy.clear();
    // The same document is saved again without being typed anew, so the failed attempt must have
    // left the window's lines and state usable.
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    QCOMPARE(pocetPohybu(), 2);
    // Raised once and not twice: 10 + 10 pieces and 150.00 + 250.00, at 20.00 a piece.
    QCOMPARE(karta(u"S1"_s), u"20 / 400.0000 @ 20.0000"_s);
    QCOMPARE(cenyPolozky(u"S2"_s).prodej, u"9.0000"_s);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.endsWith(u" byl uložen."_s));
}

void TestPrijemka::radaVolnaPriZprave()
{
    // A movement of document 41 makes 42 the next number of the series.
    radek("pohyby", u"doklad, poradi, druh, polozka, stredisko, pohyb, cvyr, ucet_zasob, mnoz"_s,
          {41, 1, u"P"_s, u"S"_s, 1001, 10, u"S3"_s, 131, 1});
    const qint64 id = Sql::value(db(), u"select id from cenik where cvyr = 'S2'"_s).toLongLong();
    // Locking the item of the second line makes the posting fail after it has drawn its number.
    const std::unique_ptr<RowLock> detail = RowLock::tryLock(db(), u"cenik"_s, id);
    QVERIFY(detail);
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 10, castka("25.00"), castka("250.00"), castka("9.00"), castka("9.00")},
                                {u"S2"_s, 1, castka("5.00"), castka("5.00"), castka("9.00"), castka("9.00")}});
    ZpravySDruhouRelaci zpravy(m_database.settings());
    okno.UlozDoklad();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZamcenaVeta);
    // The series was free while the box showed: the other session drew the
    // number the failed receipt had drawn and given back.
    QCOMPARE(zpravy.chybyPriZprave, QStringList());
    // 42 and not 43: the failed posting used up no number, so the series gets no gap.
    QCOMPARE(zpravy.cislaPriZprave, QList<int>{42});
    QCOMPARE(okno.doklad().stav(), StavNova);
}

void TestPrijemka::otazkaZavreni_data()
{
    // Each row leaves the document in another state, new, saved or printed, and the closing
    // question has its own wording for each.
    QTest::addColumn<bool>("ulozit");
    QTest::addColumn<bool>("tisknout");
    QTest::addColumn<QString>("otazka");
    QTest::newRow("not saved") << false << false << "Doklad nebude zaúčtován, chcete ukončit práci ?";
    QTest::newRow("saved") << true << false << "Doklad byl zaúčtován, nebyl  vytištěn, chcete ukončit práci ?";
    QTest::newRow("saved and printed") << true << true << "Doklad byl zaúčtován a vytištěn, chcete ukončit práci ?";
}

void TestPrijemka::otazkaZavreni()
{
    QFETCH(bool, ulozit);
    QFETCH(bool, tisknout);
    QFETCH(QString, otazka);
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 1, castka("2.00"), castka("2.00")}});
    m_vytisteno.clear();
    // The slip is recorded instead of printed. The callback writes to a member and not to a local,
    // because the window is not destroyed with this function and keeps the callback.
    okno.okna.opis = [this](const QString &cislo, int pohyb) { m_vytisteno = cislo + u'/' + QString::number(pohyb); };
    ScriptedMessages zpravy;
    if (ulozit) {
        okno.UlozDoklad();
        QVERIFY(okno.ATisk->isEnabled());
    }
    if (tisknout) {
        okno.ATisk->trigger();
        // Movement 10 comes from the header set by doklad().
        QCOMPARE(m_vytisteno, okno.LabelDoklad->text() + u"/10"_s);
        // Printing moves the document on from StavUlozena to StavOK, the state behind the third
        // wording.
        QCOMPARE(okno.doklad().stav(), StavOK);
        // Printing again and a new document stay offered.
        okno.NastavAkce();
        QVERIFY(okno.ATisk->isEnabled());
        QVERIFY(okno.ANovyDoklad->isEnabled());
    }
    okno.show();
    // Removes the box of the saving, so that only the closing question is counted.
    zpravy.clear();
    // No answer has been prepared for this first attempt, and the window stays open.
    okno.reject();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, TitulekUpozorneni);
    QCOMPARE(zpravy.shown().first().text, otazka);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QVERIFY2(okno.isVisible(), "No keeps the window open");
    // The same call with Yes prepared closes the window, so the answer alone makes the difference.
    zpravy.answer(QMessageBox::Yes);
    okno.reject();
    QVERIFY(!okno.isVisible());
}

void TestPrijemka::oknoRadkuZustaneOtevrene()
{
    // The document has no line, so the next one is its first and the header of the line window can
    // still be typed.
    TQZ_F_STA05 &okno = doklad({});
    QStringList stav;
    // Setting a text does not trigger what happens when a user leaves the field, so the two calls
    // do it: the code loads the item, and the price works out the total. The item has to be loaded
    // first.
    auto zadejRadek = [&](TQZ_F_STA05D &d, const QString &cvyr, const char *mnoz, const char *cena) {
        d.EditCVYR->setText(cvyr);
        d.NactiPolozkuZCeniku();
        d.EditMNOZ->setText(QString::fromLatin1(mnoz));
        d.EditCENA->setText(QString::fromLatin1(cena));
        d.poOpusteniCeny(ReceiptPriceField::Cena);
    };
    // Handed over before ProvedAkci(), because the modal window blocks that call and the steps run
    // from inside it. A widget of another type is passed over.
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA05D *d = jako<TQZ_F_STA05D>(w);
        if (!d)
            return;
        stav << d->windowTitle();
        d->EditD_ICO->setText(u"12345678"_s);
        d->EditD_ORGJ->setText(u"1"_s);
        d->EditPOHYB->setText(u"10"_s);
        d->EditD_DOKLAD->setText(u"DL-5"_s);
        d->EditUCET_ZASOB->setText(u"131"_s);
        zadejRadek(*d, u"S1"_s, "10", "25");
        // Under NASKLAD_VC 3 an empty card gives the production price of the line.
        stav << d->EditCENA_CELK->text() + u" | "_s + d->EditCENA_C->text();
        // Saving a new line adds it to the document but keeps the window open, which the notes "1
        // open" and "2 open" record.
        d->AUloz->trigger();
        stav << QString::number(okno.doklad().radky().size()) + (d->isVisible() ? u" open"_s : u" closed"_s);
        // After the first line the header belongs to the document and can no longer be edited.
        stav << d->EDITSTREDISKO->text() + u' ' + d->EditD_DOKLAD->text() +
                    (d->EditD_DOKLAD->Cteni() ? u" read-only"_s : u" editable"_s);
        // The account is kept for the next line and the code is emptied. The two spaces in "131
        // editable" are the gap around that empty code.
        stav << d->EditUCET_ZASOB->text() + u" "_s + d->EditCVYR->text() +
                    (d->EditCVYR->Cteni() ? u" read-only"_s : u" editable"_s);
        zadejRadek(*d, u"S2"_s, "2", "3");
        d->AUloz->trigger();
        stav << QString::number(okno.doklad().radky().size()) + (d->isVisible() ? u" open"_s : u" closed"_s);
        // Leaving by reject() drops only the line being typed; the two saved ones stay. It also
        // lets ProvedAkci() return.
        d->reject();
    }});
    ScriptedMessages zpravy;
    okno.ProvedAkci(AkceNew);
    // Shows that the steps ran at all; without a window the notes would simply be empty.
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(stav, (QStringList{u"Příjem na sklad - nová položka"_s, u"250,00 | 25,00"_s, u"1 open"_s,
                                u"1001 DL-5 read-only"_s, u"131  editable"_s, u"2 open"_s}));
    QCOMPARE(okno.windowTitle(), u"Příjem na sklad 1001 Sklad hlavní"_s);
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    QCOMPARE(okno.doklad().radky()[1].PORADI, 2);
    QCOMPARE(okno.doklad().radky()[1].NVYR, u"Zboží S2"_s);
    QCOMPARE(okno.doklad().radky()[1].CENA_CELK.toDecimalText(), u"6.0000"_s);
    // 10 at 25.00 and 2 at 3.00 make 250.00 + 6.00.
    QCOMPARE(okno.LabelCena->text(), u"256,00"_s);
    // The header typed with the first line is the document's.
    const TSkladPrijem &veta = okno.radek().Veta;
    QCOMPARE(veta.stredisko, 1001);
    QCOMPARE(veta.d_ico, 12345678);
    QCOMPARE(veta.d_doklad, u"DL-5"_s);
    QCOMPARE(veta.pohyb, 10);
}

void TestPrijemka::prijemNesnizujeProdejniCenu_data()
{
    // The item's prices and margin, the card before (quantity, value; none
    // when the quantity is empty), the line's quantity and unit price.
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("prodej");
    QTest::addColumn<double>("rabat");
    QTest::addColumn<QString>("kartaPred");
    QTest::addColumn<QString>("mnoz");
    QTest::addColumn<QString>("cena");
    // After the posting: the card, the item's purchase, production and sale
    // prices, its margin, and the receipt movement's value and difference.
    QTest::addColumn<QString>("kartaPo");
    QTest::addColumn<QString>("cenyPo");
    QTest::addColumn<double>("rabatPo");
    // The difference is the new card value less the old value and the receipt. In the sale without
    // stock, 7.5 pieces at 5200 are 39000, the old -19750 with the receipt of 52000 makes 32250,
    // and 6750 remains.
    QTest::addColumn<QString>("pohybPo");

    // The price of 150.00 is kept and the margin is worked out from it: 150 over a cost of 100 is
    // 50 percent.
    QTest::newRow("no margin: the sale price stays")
        << "100.00" << "150.00" << 0.0 << "" << "10" << "100" << "10 / 1000.0000 @ 100.0000"
        << "100.0000 100.0000 150.0000" << 50.0 << "1000.0000 0.0000";
    // The card holds 1000.00 + 1100.00 for 20 pieces, 105.00 each, and the margin of 20 percent
    // raises that to a sale price of 126.00.
    QTest::newRow("a margin: cost plus margin")
        << "100.00" << "120.00" << 20.0 << "10 / 1000.00" << "10" << "110" << "20 / 2100.0000 @ 105.0000"
        << "105.0000 105.0000 126.0000" << 20.0 << "1100.0000 0.0000";
    // The invoice issued 2.5 pieces at the sale price while none was in stock.
    QTest::newRow("after a sale without stock: the receipt's price")
        << "0" << "7900.00" << 0.0 << "-2.5 / -19750.00" << "10" << "5200" << "7.5 / 39000.0000 @ 5200.0000"
        << "5200.0000 5200.0000 7900.0000" << 51.92 << "52000.0000 6750.0000";
    // The 5.00 left on the empty card is not spread over the new pieces: the card is worth 10
    // times 120.00 and the difference is -5.00. The margin becomes 150 over 120, that is 25
    // percent.
    QTest::newRow("onto an empty card with value left: the receipt's price")
        << "100.00" << "150.00" << 0.0 << "0 / 5.00" << "10" << "120" << "10 / 1200.0000 @ 120.0000"
        << "120.0000 120.0000 150.0000" << 25.0 << "1200.0000 -5.0000";
}

void TestPrijemka::prijemNesnizujeProdejniCenu()
{
    QFETCH(QString, nakup);
    QFETCH(QString, prodej);
    QFETCH(double, rabat);
    QFETCH(QString, kartaPred);
    QFETCH(QString, mnoz);
    QFETCH(QString, cena);
    // The production price starts equal to the purchase price, so one column of data serves both.
    Sql::exec(db(), u"update cenik set kc_nakup = ?, kc_vyrob = ?, kc_prodej = ?, rabat = ? where cvyr = 'S1'"_s,
              {Money::fromDecimalText(nakup)->toSql(), Money::fromDecimalText(nakup)->toSql(),
               Money::fromDecimalText(prodej)->toSql(), rabat});
    // An empty text means that there is no card, which is a different start from a card with zero
    // pieces.
    if (!kartaPred.isEmpty()) {
        const QStringList stav = kartaPred.split(u" / "_s);
        const double mnozPred = stav.at(0).toDouble();
        const Money hodnota = *Money::fromDecimalText(stav.at(1));
        // The unit price is derived from value and quantity, -19750.00 / -2.5 = 7900.00. With zero
        // pieces it is set to zero instead of dividing.
        radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
              {1001, u"S1"_s, 131, mnozPred, hodnota.toSql(),
               (mnozPred == 0 ? Money() : hodnota / mnozPred).toSql()});
    }
    TQZ_F_STA05 &okno = doklad({});
    // The line as the clerk types it: the item, the quantity and the unit
    // price, leaving each field; the prices are those the window proposes.
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA05D *d = jako<TQZ_F_STA05D>(w);
        if (!d)
            return;
        d->EditD_ICO->setText(u"12345678"_s);
        d->EditD_ORGJ->setText(u"1"_s);
        d->EditPOHYB->setText(u"10"_s);
        d->EditUCET_ZASOB->setText(u"131"_s);
        d->EditCVYR->setText(u"S1"_s);
        d->NactiPolozkuZCeniku();
        d->EditMNOZ->setText(mnoz);
        // The quantity is left before the price is typed, as at the keyboard, so the window
        // proposes its prices from both values.
        d->poOpusteniCeny(ReceiptPriceField::Mnozstvi);
        d->EditCENA->setText(cena);
        d->poOpusteniCeny(ReceiptPriceField::Cena);
        d->AUloz->trigger();
        d->reject();
    }});
    ScriptedMessages zpravy;
    okno.ProvedAkci(AkceNew);
    QVERIFY(kroky.hotovo());
    QCOMPARE(okno.doklad().radky().size(), size_t(1));
    // The line holds what the window proposed and not figures from the test, so proposal and
    // posting are checked together.
    okno.UlozDoklad();
    QCOMPARE(okno.doklad().stav(), StavUlozena);
    QTEST(karta(u"S1"_s), "kartaPo");
    const Ceny po = cenyPolozky(u"S1"_s);
    QTEST(po.nakup + u' ' + po.vyroba + u' ' + po.prodej, "cenyPo");
    QTEST(po.rabat, "rabatPo");
    // The posting made the only movement of S1, so the first row found is the right one.
    QSqlQuery pohyb = Sql::exec(db(), u"select kc_nakup, kc_rozdil from pohyby where cvyr = 'S1'"_s);
    QVERIFY(pohyb.next());
    QTEST(Money::fromSql(pohyb.value(0)).toDecimalText() + u' ' + Money::fromSql(pohyb.value(1)).toDecimalText(),
          "pohybPo");
}

void TestPrijemka::opravaRadku()
{
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 1, castka("2.00"), castka("2.00")}, {u"S2"_s, 2, castka("3.00"), castka("6.00")}});
    okno.ObnovSeznam();
    // Puts the cursor on the second line, S2, which is then the one being corrected.
    okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(1, 0));
    QStringList stav;
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA05D *d = jako<TQZ_F_STA05D>(w);
        if (!d)
            return;
        stav << d->windowTitle() << d->EditCVYR->text() + (d->EditCVYR->Cteni() ? u" read-only"_s : u""_s)
             << (d->EDITSTREDISKO->Cteni() ? u"header read-only"_s : u"header editable"_s);
        // Here the total is typed, and leaving it works out the unit price the other way round:
        // 9.00 for 2 pieces is 4.50.
        d->EditCENA_CELK->setText(u"9"_s);
        d->poOpusteniCeny(ReceiptPriceField::Celkem);
        d->AUloz->trigger();
        // A correction closes the window when it is saved, while a new line keeps it open for the
        // next.
        stav << (d->isVisible() ? u"open"_s : u"closed"_s);
    }});
    ScriptedMessages zpravy;
    okno.ProvedAkci(AkceUpdate);
    QVERIFY(kroky.hotovo());
    QCOMPARE(stav, (QStringList{u"Příjem na sklad - oprava položky"_s, u"S2 read-only"_s,
                                u"header read-only"_s, u"closed"_s}));
    QCOMPARE(okno.doklad().radky().size(), size_t(2));
    // The line is replaced in its place: still two lines, with the same number, and the key stays
    // on it.
    QCOMPARE(okno.doklad().radky()[1].PORADI, 2);
    QCOMPARE(okno.doklad().radky()[1].CENA_CELK.toDecimalText(), u"9.0000"_s);
    QCOMPARE(okno.doklad().radky()[1].CENA.toDecimalText(), u"4.5000"_s);
    QCOMPARE(okno.doklad().klic().poradi, 2);
    // The first line's 2.00 and the corrected 9.00.
    QCOMPARE(okno.LabelCena->text(), u"11,00"_s);
}

void TestPrijemka::prazdnyDokladZacinaZnovu()
{
    // One line only, so its deletion leaves the document empty although its header had been filled
    // in.
    TQZ_F_STA05 &okno = doklad({{u"S1"_s, 1, castka("2.00"), castka("2.00")}});
    okno.ObnovSeznam();
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno.ProvedAkci(AkceDelete);
    QVERIFY(okno.doklad().prazdny());
    QStringList stav;
    ModalniKroky kroky({[&](QWidget *w) {
        TQZ_F_STA05D *d = jako<TQZ_F_STA05D>(w);
        if (!d)
            return;
        // With no line left the header is typed again from its defaults.
        stav << d->EDITSTREDISKO->text() << d->EditD_DOKLAD->text() << d->EditD_ICO->text()
             << (d->EditD_ICO->Cteni() ? u"read-only"_s : u"editable"_s);
        d->reject();
    }});
    // Adding a line to the emptied document opens the header for typing again, as for a first
    // line.
    okno.ProvedAkci(AkceNew);
    QVERIFY(kroky.hotovo());
    // FA-77 and the partner that doklad() had set are gone; only the warehouse is filled in.
    QCOMPARE(stav, (QStringList{u"1001"_s, QString(), QString(), u"editable"_s}));
}

// The standard main is enough here: the second session is another connection within this process,
// so no helper mode is needed.
QTEST_MAIN(TestPrijemka)
#include "tst_prijemka.moc"
