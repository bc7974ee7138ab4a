/*
 * Runs the two imports of semicolon-separated lines against a test database and compares both the
 * table rows and the protocol lines they leave. One import puts customer numbers on partners, the
 * other puts cost units on the orders of the partner whose name matches. Both append to a protocol
 * the caller passes in, so the expected lists spell out its layout to the space. The tests share
 * one database, whose two tables are emptied before each test.
 */
#include "admin/logic/CustomerCodesImport.h"
#include "core/VelorError.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace CustomerCodesTest
{
// Inserts a partner with vazba and kategorie empty, so a value found there later was written by
// the import. The orgj argument lets two rows share one ico.
void partner(qint64 ico, const QString &nazev1, int orgj = 0)
{
    radek("partneri", u"ico, orgj, nazev1, vazba, kategorie"_s, {ico, orgj, nazev1, QString(), QString()});
}

// The cost centre starts empty, so an order the import passed over reads back as "701:" in
// costCentres().
void order(qint64 ico, int zakazka)
{
    radek("zakazky", u"ico, zakazka, stred_nakl"_s, {ico, zakazka, QString()});
}

// "order:cost centre" of every order, by order number.
QStringList costCentres()
{
    QStringList zakazky;
    QSqlQuery q = Sql::exec(db(), u"select zakazka, stred_nakl from zakazky order by zakazka"_s);
    while (q.next())
        zakazky << q.value(0).toString() + u':' + q.value(1).toString();
    return zakazky;
}

// The protocol heading is three lines: these 36 asterisks, the title, and the asterisks again.
const QString Stars(36, u'*');
} // namespace CustomerCodesTest

using namespace CustomerCodesTest;

class TestCustomerCodesImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recordFields_data();
    void recordFields();
    void customersGetTheirNumbers();
    void costUnitsGoToTheOrdersOfOnePartner();
    void heldOrderStopsTheRun();

private:
    TestDatabase m_database;
};

void TestCustomerCodesImport::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"spravce"_s;
}

// Qt Test calls this before each test function and each data row, so no test sees the partners or
// orders of another.
void TestCustomerCodesImport::init()
{
    Sql::exec(db(), u"delete from partneri"_s);
    Sql::exec(db(), u"delete from zakazky"_s);
}

// The column "before" says how many fields are taken one by one before the rest of the line is
// read in one piece. With " a ; b;c ; d;e " and 2, the reads give "a" and "b", and the rest is "c
// ; d;e": trimmed at its ends, with its inner spaces and semicolons kept.
void TestCustomerCodesImport::recordFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("trimmed fields and rest") << u" a ; b;c ; d;e "_s << 2 << QStringList{u"a"_s, u"b"_s, u"c ; d;e"_s};
    QTest::newRow("missing fields empty") << u"7;Novák"_s << 3 << QStringList{u"7"_s, u"Novák"_s, QString(), QString()};
    QTest::newRow("quotes do not protect") << u"\"a;b\";c"_s << 1 << QStringList{u"\"a"_s, u"b\";c"_s};
    QTest::newRow("empty fields") << u";;x"_s << 2 << QStringList{QString(), QString(), u"x"_s};
}

// The rest is read once after the single fields, so the result has before + 1 entries even when
// the line runs out early: "7;Novák" with 3 gives two values and two empty strings.
void TestCustomerCodesImport::recordFields()
{
    QFETCH(QString, line);
    QFETCH(int, before);
    QFETCH(QStringList, fields);
    PoleZaznamu pole(line);
    QStringList read;
    for (int i = 0; i < before; ++i)
        read << pole.dalsi();
    read << pole.zbytek();
    QCOMPARE(read, fields);
}

// Checks which lines reach the protocol, which partner row gets the number, and that a repeated
// run leaves the same value.
void TestCustomerCodesImport::customersGetTheirNumbers()
{
    partner(12345678, u"Novák s.r.o."_s);
    partner(12345678, u"Novák - druhá pobočka"_s, 1);
    partner(555, u"Beze změny"_s);
    // The number is the first field, the name the third and the ico the eighth. The lines cover a
    // match, an unknown ico, a blank line, a missing ico, an ico with a letter in it and a decimal
    // one.
    const QStringList lines{u"0012A;x;Novák;;;;;12345678"_s, u"77;;Nikdo;;;;;87654321"_s, u""_s,
                            u"5;x;Bez IČO"_s, u"9;x;Špatné IČO;;;;;12A45"_s, u"8;x;Desetinné;;;;;1,5"_s};
    // The protocol starts with a line of its own to show that the import appends and doesn't
    // clear.
    QStringList protokol{u"předchozí běh"_s};
    importujOdberatele(lines, protokol);
    const auto line = [](const QString &cislo, const QString &nazev, const QString &ico) {
        return cislo + u"  "_s + nazev.leftJustified(30) + u"  "_s + ico;
    };
    // Three of the six lines are logged; the blank one, the one without an ico and "12A45" leave
    // no trace. The ico is shown cut to six characters, 12345678 as 123456, though the partner was
    // found by the full number. The partner's name follows only where one was found.
    QCOMPARE(protokol, (QStringList{u"předchozí běh"_s, Stars, u"Čísla odběratelů"_s, Stars,
                                    line(u"0012A"_s, u"Novák"_s, u"123456"_s) + u"  Novák s.r.o."_s,
                                    line(u"77"_s, u"Nikdo"_s, u"876543"_s), line(u"8"_s, u"Desetinné"_s, u"1,5"_s),
                                    u"  Konec "_s}));
    QSqlQuery q = Sql::exec(db(), u"select nazev1, vazba, kategorie from partneri order by id"_s);
    QStringList partneri;
    while (q.next())
        partneri << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    // The number 0012A is stored as 0012, with category O. Of the two partners with ico 12345678
    // only the one with orgj 0 is changed.
    QCOMPARE(partneri, (QStringList{u"Novák s.r.o.|0012|O"_s, u"Novák - druhá pobočka||"_s, u"Beze změny||"_s}));
    // A second run writes the same values again.
    importujOdberatele(lines, protokol);
    QCOMPARE(Sql::value(db(), u"select vazba from partneri where nazev1 = 'Novák s.r.o.'"_s).toString(), u"0012"_s);
}

// Partners are found by name here. The cases are a partner with two orders, a match despite
// different case, a name that fits two partners, a percent sign, a partner without orders, a name
// nobody has, and lines with an unusable code.
void TestCustomerCodesImport::costUnitsGoToTheOrdersOfOnePartner()
{
    partner(11, u"Firma s.r.o."_s);
    order(11, 501);
    order(11, 502);
    partner(12, u"NOVÁK Jan"_s);
    order(12, 601);
    partner(13, u"Alfa"_s);
    order(13, 701);
    partner(14, u"Alfa plus"_s);
    order(14, 702);
    // These two names differ only where a LIKE pattern would treat the percent sign as a wildcard.
    // Order 802 must stay empty, so the sign has to be matched literally.
    partner(15, u"50% sleva"_s);
    order(15, 801);
    partner(16, u"50x sleva"_s);
    order(16, 802);
    partner(17, u"Bez zakázek"_s);
    const QStringList lines{u"100;Firma s.r.o."_s, u"200;Novák."_s, u"300;Alfa"_s, u"400;50% sleva"_s,
                            u"X1;Firma"_s,         u";Firma"_s,     u"500;Nikdo"_s, u"600;Bez zakázek"_s};
    QStringList protokol;
    importujNakladoveJednotky(lines, protokol);
    // "Novák." reaches NOVÁK Jan, so neither the case nor the final full stop prevents a match.
    // "Alfa" fits both Alfa and Alfa plus, so neither 701 nor 702 gets the unit.
    QCOMPARE(costCentres(), (QStringList{u"501:100"_s, u"502:100"_s, u"601:200"_s, u"701:"_s, u"702:"_s,
                                         u"801:400"_s, u"802:"_s}));
    // Left part of a protocol line: the code padded to 10 and the name to 28. A unit whose name
    // matches no partner, such as 500, has this part alone.
    const auto jednotka = [](const char *kod, const QString &nazev) {
        return QString::fromLatin1(kod).leftJustified(10) + nazev.leftJustified(28) + u"  "_s;
    };
    const auto partnerLine = [](const QString &nazev, int ico) {
        return nazev.leftJustified(28) + u"  "_s + QString::number(ico).leftJustified(10);
    };
    const QString firma = jednotka("100", u"Firma s.r.o."_s) + partnerLine(u"Firma s.r.o."_s, 11);
    const QString alfa = jednotka("300", u"Alfa"_s);
    // Each order has its own line, so unit 100 appears twice. Duplicates are listed with a mark
    // although nothing was written for them, and partner 17 without orders ends after the ico. X1
    // and the empty code aren't logged.
    QCOMPARE(protokol,
             (QStringList{Stars, u"Nákladové jednotky"_s, Stars, firma + u"501     "_s, firma + u"502     "_s,
                          jednotka("200", u"Novák."_s) + partnerLine(u"NOVÁK Jan"_s, 12) + u"601     "_s,
                          alfa + partnerLine(u"Alfa"_s, 13) + u"701     * duplicita *"_s,
                          alfa + partnerLine(u"Alfa plus"_s, 14) + u"702     * duplicita *"_s,
                          jednotka("400", u"50% sleva"_s) + partnerLine(u"50% sleva"_s, 15) + u"801     "_s,
                          jednotka("500", u"Nikdo"_s),
                          jednotka("600", u"Bez zakázek"_s) + partnerLine(u"Bez zakázek"_s, 17), u"  Konec "_s}));
}

// A locked order ends the import with an error, but the lines handled before it keep their effect.
void TestCustomerCodesImport::heldOrderStopsTheRun()
{
    partner(11, u"Firma"_s);
    order(11, 501);
    partner(12, u"Jiná"_s);
    order(12, 601);
    const qint64 held = Sql::value(db(), u"select id from zakazky where zakazka = 601"_s).toLongLong();
    // The lock has to live until the import has run, so it is kept in a variable to the end of the
    // test.
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db(), u"zakazky"_s, held);
    QVERIFY(zamek);
    QStringList protokol;
    try {
        importujNakladoveJednotky({u"100;Firma"_s, u"200;Jiná"_s, u"300;Firma"_s}, protokol);
        QFAIL("a held order must stop the run");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    // Order 501 still has 100 although the third line would give it 300, which shows that nothing
    // after the held order was processed.
    QCOMPARE(costCentres(), (QStringList{u"501:100"_s, u"601:"_s}));
    // The four lines are the heading's three and the one for order 501; neither the held order nor
    // the closing line was logged.
    QCOMPARE(protokol.size(), 4);
}

QTEST_MAIN(TestCustomerCodesImport)
#include "tst_customercodesimport.moc"
