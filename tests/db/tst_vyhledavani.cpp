/*
 * Runs the lookup functions for items, calculations, partners, orders and code lists against rows
 * inserted once at the start. Many of them keep the row they last read: a final argument of true
 * reads by the given key, while false answers from the row already held, so the order of calls
 * inside a test matters. Since the fixture is shared, tests that change data either leave their
 * Transakce uncommitted, so that it rolls back, or delete the row they added.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// Code-list and record lookups on a small fixture, on both engines. Typed
// text is compared without case and always bound, apostrophes included.
class TestVyhledavani : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cenik_data();
    void cenik();
    void poleCenikuZDrzenehoRadku();
    void partner();
    void nazevPartneraPodleZkratky_data();
    void nazevPartneraPodleZkratky();
    void zakazkaADodlist();
    void kodCiselniku_data();
    void kodCiselniku();
    void hodnotaCiselniku();
    void ciselnikMimoPopisDatabazeOdmitnut();
    void nalezeniNedrziCteni_data();
    void nalezeniNedrziCteni();
    void seznamSkladu();
    void kodPohybuZPorezu();
    void standardniText_data();
    void standardniText();
    void standardniTextyKVyberu();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // The literals hold Czech letters, so they are decoded as UTF-8 before they become SQL.
    static void exec(const char *sql, const QVariantList &params = {})
    {
        Sql::exec(db(), QString::fromUtf8(sql), params);
    }
    TestDatabase m_database;
};

void TestVyhledavani::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Two items sit in group D, one in each letter case, and must stay invisible to lookups. The
    // doubled apostrophe is SQL quoting: the stored code is O'X.
    exec("insert into cenik (cvyr, nvyr, skupina, kc_prodej, koeficient) values "
         "('ABC', 'Zboží', '', 12.5, 3), ('SKRYTY', 'Skupina D', 'D', 1, 1), ('MALE', 'Skupina d', 'd', 1, "
         "1), "
         "('O''X', 'Apostrof', 'A', 2, 1)");
    // The group is left out here. If it is null, a plain "not equal to D" test would be neither
    // true nor false and would drop the row, yet the item has to be found.
    exec("insert into cenik (cvyr, nvyr) values ('BEZSKUP', 'Bez skupiny')");
    exec("insert into kalkulace (kalkulace) values ('00000042')");
    // NAZEV2 is filled, empty and null in turn, the three cases that joining a partner's names has
    // to handle.
    exec("insert into partneri (ico, orgj, zkratka, nazev1, nazev2, prijmeni, jmeno) values "
         "(12345678, 1, 'O''Neil', 'A', 'B', 'X', 'Y'), (1234567, 81, 'JEN1', 'A', '', 'Q', 'R'), "
         "(87654321, 0, 'NULL2', 'C', null, '', '')");
    Sql::exec(
        db(),
        QStringLiteral("insert into zakazky (zakazka, nazev, kc_prodej, dat_zal) values (12, ?, 99.99, ?)"),
        {QStringLiteral("Zakázka"),
         TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2026, 3, 1), QTime(8, 30)))});
    exec("insert into faktury (dodlist, cisfa, zaloha) values (7, 70, 100.55)");
    // Catalogue: 2 decimal codes in cis02, 9 whole numbers in cis09, 3 text codes
    // in cis03, 55 and 57 text codes and 56 decimal codes in the shared cis99.
    exec("insert into cis00 (kod, typ, tabulka) values (2, 'F', 'cis02'), (3, 'Z', 'cis03'), (9, 'N', "
         "'cis09'), "
         "(55, 'Z', 'cis99'), (56, 'F', 'cis99'), (57, 'Z', 'cis99'), (58, 'Z', 'cenik;drop cenik'), (59, "
         "'Z', 'versionsx')");
    exec("insert into cis02 (kod, obsah) values (21, 'Základní sazba')");
    exec("insert into cis03 (kod, obsah) values ('ks', 'kusy'), ('m''2', 'metry čtvereční')");
    exec("insert into cis09 (kod, obsah, typ) values (10, 'Příjem', 0), (60, 'Výdej', 0), (15, 'Z pořezu', "
         "9)");
    // The ciselnik column tells apart the lists that share this table, so the code jen57 belongs
    // to list 57 alone.
    exec("insert into cis99 (ciselnik, kodcis, obsah) values (55, 'Aa''b', 'v seznamu 55'), (57, 'jen57', 'v "
         "seznamu 57'), "
         "(56, '1.5', 'jeden a půl')");
    exec("insert into cis01 (kod, obsah) values (1000, 'Středisko'), (1001, 'Sklad 1'), (1002, 'Sklad 2'), "
         "(2000, 'Jiné')");
}

void TestVyhledavani::cenik_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<bool>("nalezena");
    QTest::newRow("exact") << "ABC" << true;
    QTest::newRow("other case") << "abc" << true;
    QTest::newRow("apostrophe") << "o'x" << true;
    QTest::newRow("group D is invisible") << "SKRYTY" << false;
    QTest::newRow("group d too") << "MALE" << false;
    QTest::newRow("no group") << "BEZSKUP" << true;
    // Bound as a value this is just an unknown code; pasted into the SQL text it would match every
    // row.
    QTest::newRow("missing") << "ABC' or '1'='1" << false;
}

void TestVyhledavani::cenik()
{
    QFETCH(QString, cvyr);
    QFETCH(bool, nalezena);
    // The existence check, the row read and the field read must agree on whether an item is
    // visible. A missing item gives empty text, and the visible ones all have a name.
    QCOMPARE(ExistujeCenik(cvyr), nalezena);
    QCOMPARE(NactiCenik(cvyr), nalezena);
    QCOMPARE(PoleCenikuText(cvyr, QStringLiteral("NVYR"), true).isEmpty(), !nalezena);
}

void TestVyhledavani::poleCenikuZDrzenehoRadku()
{
    // Money text carries four decimals, so 12.5 reads back as 12.5000. This call also loads the
    // row that the next checks rely on.
    QCOMPARE(PoleCenikuReal(QStringLiteral("ABC"), QStringLiteral("kc_prodej"), true).toDecimalText(),
             QStringLiteral("12.5000"));
    // Not re-read: the row read for ABC answers, whatever key is given.
    QCOMPARE(PoleCenikuInt(QStringLiteral("O'X"), QStringLiteral("koeficient"), false), 3);
    QCOMPARE(ADOQueryCEN().value(QStringLiteral("cvyr")).toString(), QStringLiteral("ABC"));
    // An unknown column raises, whereas an unknown item only gives a zero amount.
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             PoleCenikuText(QStringLiteral("ABC"), QStringLiteral("neni_takovy"), false));
    QCOMPARE(PoleCenikuReal(QStringLiteral("NENI"), QStringLiteral("kc_prodej"), true), Money());

    NactiKalkulaci(QStringLiteral("00000042"));
    // The empty key is ignored, because the row loaded just above answers.
    QCOMPARE(PoleKalkulaceText(QString(), QStringLiteral("kalkulace"), false), QStringLiteral("00000042"));
    QVERIFY(ExistujeKalkulace(QStringLiteral("00000042")));
    // The number is compared as text, so leading zeros count and 42 does not find 00000042.
    QVERIFY(!ExistujeKalkulace(QStringLiteral("42")));
}

void TestVyhledavani::partner()
{
    QVERIFY(ExistujePartner(12345678, 1));
    // A partner is identified by both numbers together; a matching first number alone is not
    // enough.
    QVERIFY(!ExistujePartner(12345678, 2));
    // PJ is not a plain column: it yields the surname and the first name joined by a blank, and
    // empty text when no partner is found.
    QCOMPARE(PolePartneraText(12345678, 1, QStringLiteral("PJ"), true), QStringLiteral("X Y"));
    // Zeros as the key do no harm here, since false answers from the partner read one line
    // earlier.
    QCOMPARE(PolePartneraText(0, 0, QStringLiteral("zkratka"), false), QStringLiteral("O'Neil"));
    QCOMPARE(PolePartneraText(1, 1, QStringLiteral("PJ"), true), QString());
    QVERIFY(ExistujeZkratkaPartnera(QStringLiteral("o'neil")));
    // The whole short name must match; the beginning of O'Neil is not enough.
    QVERIFY(!ExistujeZkratkaPartnera(QStringLiteral("O")));
}

void TestVyhledavani::nazevPartneraPodleZkratky_data()
{
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("both names") << "O'Neil"
                                << "A - B";
    QTest::newRow("empty NAZEV2") << "JEN1"
                                  << "A";
    // The stored short name is in capitals, so this row checks the null second name and the
    // case-blind match together. No dangling " - " may remain.
    QTest::newRow("no NAZEV2") << "null2"
                               << "C";
    QTest::newRow("unknown") << "NIKDO"
                             << "";
    QTest::newRow("empty short name") << ""
                                      << "";
}

void TestVyhledavani::nazevPartneraPodleZkratky()
{
    QFETCH(QString, zkratka);
    QFETCH(QString, nazev);
    QCOMPARE(NazevPartneraPodleZkratky(zkratka), nazev);
}

void TestVyhledavani::zakazkaADodlist()
{
    // The order number arrives as typed text, and blanks around it are ignored.
    QVERIFY(ExistujeZakazka(QStringLiteral(" 12 ")));
    QVERIFY(!ExistujeZakazka(QStringLiteral("13")));
    QCOMPARE(PoleZakazkyText(12, QStringLiteral("nazev"), true), QStringLiteral("Zakázka"));
    // This and the next amount come from the row read for the name, without another query.
    QCOMPARE(PoleZakazkyDatum(12, QStringLiteral("dat_zal"), false),
             QDateTime(QDate(2026, 3, 1), QTime(8, 30)));
    QCOMPARE(PoleZakazkyReal(12, QStringLiteral("kc_prodej"), false).toDecimalText(),
             QStringLiteral("99.9900"));
    // A failed read must also drop order 12 from the held row; otherwise the date asked for next
    // would be that of the wrong order.
    QVERIFY(!NactiZakazku(13));
    QVERIFY(!PoleZakazkyDatum(13, QStringLiteral("dat_zal"), false).isValid());

    QVERIFY(NactiDodlist(7));
    QCOMPARE(PoleDodlistuReal(7, QStringLiteral("zaloha"), false).toDecimalText(),
             QStringLiteral("100.5500"));
    QVERIFY(!PoleDodlistuDatum(8, QStringLiteral("datum"), true).isValid());
}

void TestVyhledavani::kodCiselniku_data()
{
    QTest::addColumn<int>("ciselnik");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("nalezen");
    QTest::newRow("N whole number") << 9 << "60" << true;
    QTest::newRow("N typed with blanks") << 9 << " 15 " << true;
    QTest::newRow("N missing") << 9 << "61" << false;
    QTest::newRow("Z other case") << 3 << "KS" << true;
    QTest::newRow("Z apostrophe") << 3 << "M'2" << true;
    // The decimal comma is accepted and the value is compared as a number: 21,0 equals the stored
    // 21, while 21,5 does not.
    QTest::newRow("F decimal comma in numeric column") << 2 << "21,0" << true;
    QTest::newRow("F other value") << 2 << "21,5" << false;
    // In the shared table the code is stored as the text 1.5, and the typed 1,5 must still find
    // it.
    QTest::newRow("F in shared table") << 56 << "1,5" << true;
    QTest::newRow("shared table: own list") << 55 << "aa'B" << true;
    // The code is present in cis99 but under list 57, so a search that ignored the list number
    // would wrongly succeed.
    QTest::newRow("shared table: not another list's code") << 55 << "jen57" << false;
    QTest::newRow("shared table: list 57") << 57 << "JEN57" << true;
}

void TestVyhledavani::kodCiselniku()
{
    QFETCH(int, ciselnik);
    QFETCH(QString, kod);
    QFETCH(bool, nalezen);
    QCOMPARE(ExistujeKodCiselniku(ciselnik, kod), nalezen);
}

void TestVyhledavani::hodnotaCiselniku()
{
    // An empty column name stands for the description, obsah.
    QCOMPARE(HodnotaCiselniku(3, QStringLiteral("m'2"), QString(), true), QStringLiteral("metry čtvereční"));
    QCOMPARE(HodnotaCiselniku(9, QStringLiteral("15"), QStringLiteral("typ"), true), QStringLiteral("9"));
    // Not re-read: the row of code 15 answers.
    QCOMPARE(HodnotaCiselniku(9, QStringLiteral("10"), QString(), false), QStringLiteral("Z pořezu"));
    QCOMPARE(HodnotaCiselniku(55, QStringLiteral("jen57"), QString(), true), QString());
    QCOMPARE(VlastnostCiselniku(56, QStringLiteral("TABULKA"), true), QStringLiteral("cis99"));
    // A list missing from the catalogue gives an empty property, although looking up a code in it
    // raises.
    QCOMPARE(VlastnostCiselniku(99, QStringLiteral("TABULKA"), true), QString());
}

void TestVyhledavani::ciselnikMimoPopisDatabazeOdmitnut()
{
    // The table name of a list comes from data: only tables of the schema description are used.
    QVERIFY_THROWS_EXCEPTION(VelorError, ExistujeKodCiselniku(58, QStringLiteral("x")));
    // This name carries no extra SQL, yet it is refused as well, because it is not a table of the
    // schema.
    QVERIFY_THROWS_EXCEPTION(VelorError, ExistujeKodCiselniku(59, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(VelorError, ExistujeKodCiselniku(99, QStringLiteral("x")));
    // All five items inserted at the start are still there, so the statement hidden in the name of
    // list 58 was not run.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from cenik")).toInt(), 5);
}

// A lookup that finds its row keeps no read open on the session's
// connection: on SQLite a read left open would hold the file as it was, and
// the session's next write after another connection's would be refused.
void TestVyhledavani::nalezeniNedrziCteni_data()
{
    // Each row carries the lookup itself as a function, so one test body serves them all.
    QTest::addColumn<std::function<bool()>>("nalezeni");
    QTest::newRow("code of a list") << std::function<bool()>([] { return ExistujeKodCiselniku(9, u"60"_s); });
    QTest::newRow("item") << std::function<bool()>([] { return ExistujeCenik(u"ABC"_s); });
    QTest::newRow("calculation") << std::function<bool()>([] { return ExistujeKalkulace(u"00000042"_s); });
}

void TestVyhledavani::nalezeniNedrziCteni()
{
    QFETCH(std::function<bool()>, nalezeni);
    QVERIFY(nalezeni());
    const QString jine = u"velor_test_jine"_s;
    // QFAIL leaves the function early, so a guard closes the second connection on every way out.
    const auto zavri = qScopeGuard([&jine] { closeDatabase(jine); });
    try {
        // The order is the point: the session has just read, then another connection writes, and
        // only then does the session write. A read still open from the lookup would make that last
        // write fail on SQLite.
        Sql::exec(openCopy(db().connectionName(), jine),
                  u"insert into cis90 (uziv, prog) values ('jine', 'x')"_s);
        // The delete is both the write under test and the cleanup, so the next data row starts
        // without this entry.
        exec("delete from cis90 where uziv = 'jine'");
    } catch (const VelorError &e) {
        QFAIL(qPrintable(e.zprava()));
    }
    QCOMPARE(Sql::value(db(), u"select count(*) from cis90 where uziv = 'jine'"_s).toInt(), 0);
}

void TestVyhledavani::seznamSkladu()
{
    // SKLADY in place of a column narrows the list to the stores: of the four codes, 1000 and 2000
    // drop out. Code and description are joined by two blanks.
    QCOMPARE(SeznamCiselniku(1, QStringLiteral("KOD"), QStringLiteral("SKLADY")),
             (QStringList{QStringLiteral("1001  Sklad 1"), QStringLiteral("1002  Sklad 2")}));
    QCOMPARE(SeznamCiselniku(1, QStringLiteral("KOD"), QStringLiteral("OBSAH")).size(), 4);
    QCOMPARE(SeznamCiselniku(55, QStringLiteral("kodcis"), QStringLiteral("obsah")),
             QStringList{QStringLiteral("Aa'b  v seznamu 55")});
    // Column names become part of the SQL text and cannot be bound, so anything but a known column
    // has to raise.
    QVERIFY_THROWS_EXCEPTION(
        VelorError, SeznamCiselniku(1, QStringLiteral("kod; drop table cis01"), QStringLiteral("obsah")));
}

void TestVyhledavani::kodPohybuZPorezu()
{
    QCOMPARE(KodPohybuZPorezu(), QStringLiteral("15"));
    // Left uncommitted on purpose, so that code 15 is back once the test ends. Without a row of
    // typ 9 the answer is the text "0", not an empty one.
    Transakce transakce;
    exec("delete from cis09 where typ = 9");
    QCOMPARE(KodPohybuZPorezu(), QStringLiteral("0"));
}

void TestVyhledavani::standardniText_data()
{
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("hledany");
    QTest::addColumn<bool>("prvniRadek");
    QTest::addColumn<QString>("text");
    // The title between the # signs goes away together with its line. Blanks in the remaining text
    // stay, and its line ends with a single \n.
    QTest::newRow("title dropped") << 1 << "" << false << "  Dodací podmínky  \n";
    QTest::newRow("first line trimmed") << 1 << "" << true << "Dodací podmínky";
    QTest::newRow("without title") << 2 << "" << false << "Sleva 50%\ndruhý řádek\n";
    // With number 0 the text is found by a fragment of its content instead of its code.
    QTest::newRow("fragment without case") << 0 << "DODACÍ" << true << "Dodací podmínky";
    QTest::newRow("fragment with percent found literally") << 0 << "50%" << true << "Sleva 50%";
    QTest::newRow("fragment with apostrophe") << 0 << "O'Neil" << true << "Pro O'Neil";
    // Code 4 exists, but under typ P, and only typ T holds standard texts.
    QTest::newRow("note of another type not found") << 4 << "" << false << "";
}

void TestVyhledavani::standardniText()
{
    QFETCH(int, cislo);
    QFETCH(QString, hledany);
    QFETCH(bool, prvniRadek);
    QFETCH(QString, text);
    // The rollback at the end of each run lets every data row insert the same codes again.
    Transakce transakce;
    Sql::exec(db(),
              QStringLiteral("insert into poznamky (typ, kod, obsah) values ('T', 1, ?), ('T', 2, ?), ('T', "
                             "3, ?), ('P', 4, ?)"),
              {QStringLiteral("#Podmínky#\r\n  Dodací podmínky  "),
               QStringLiteral("Sleva 50%\r\ndruhý řádek"), QStringLiteral("#O'Neil#\r\nPro O'Neil"),
               QStringLiteral("poznámka partnera")});
    QCOMPARE(NactiStandardniText(cislo, hledany, prvniRadek), text);
}

void TestVyhledavani::standardniTextyKVyberu()
{
    Transakce transakce;
    // Code 2 is inserted before code 1, so the checks below also prove that the result is sorted
    // by code.
    exec("insert into poznamky (typ, kod, obsah) values ('T', 2, 'Bez titulku\r\nřádek'), ('T', 1, "
         "'#Titulek#\r\ntext'), "
         "('P', 3, 'jiná')");
    const QList<StandardniText> texts = StandardniTextyKVyberu();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).kod, 1);
    // The label is the title without its # signs, or the first line when the text has no title.
    QCOMPARE(texts.at(0).oznaceni, QStringLiteral("Titulek"));
    QCOMPARE(texts.at(1).oznaceni, QStringLiteral("Bez titulku"));
}

QTEST_GUILESS_MAIN(TestVyhledavani)
#include "tst_vyhledavani.moc"
