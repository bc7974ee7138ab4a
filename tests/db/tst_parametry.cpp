/*
 * Looks up parameters by key and splits the text of the last transfer, against a real database.
 * Each data row starts from the two tables emptied by init(), fills them itself and then calls the
 * function under test over the connection that TQZ_F_DATA shares. A basic row in zaklparam wins
 * over the uparametry column of the same name, whatever its value.
 */
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// Basic and user parameters read by key, on both engines.
class TestParametry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void hodnotaParametru_data();
    void hodnotaParametru();
    void nactiPosledniPrevod_data();
    void nactiPosledniPrevod();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static void zaklparam(const QString &kod, const QString &hodnota);
    TestDatabase m_database;
};

void TestParametry::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

// Runs before each data row. Without it the second row of hodnotaParametru() would insert the key
// CISFA again and add another uparametry row to choose from.
void TestParametry::init()
{
    Sql::exec(db(), QStringLiteral("delete from zaklparam"));
    Sql::exec(db(), QStringLiteral("delete from uparametry"));
}

void TestParametry::zaklparam(const QString &kod, const QString &hodnota)
{
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, hodnota) values (?, ?)"), {kod, hodnota});
}

void TestParametry::hodnotaParametru_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("hodnota");
    QTest::newRow("basic parameter") << "CISFA"
                                     << "120";
    QTest::newRow("basic parameter in other case") << "email"
                                                   << "info@firma.cz";
    QTest::newRow("mixed case") << "Email"
                                << "info@firma.cz";
    QTest::newRow("empty basic value hides the column") << "NAZEV1"
                                                        << "";
    // zaklparam has no ICO row, so the number stored in uparametry.ico must come back as text.
    QTest::newRow("user parameter column") << "ICO"
                                           << "12345678";
    QTest::newRow("user parameter column lower case") << "mesto"
                                                      << "Brno";
    QTest::newRow("neither") << "NEEXISTUJE"
                             << "";
    // The key must travel as plain data. Spliced into the statement, its quotes would turn the
    // condition true for other rows and return their value.
    QTest::newRow("apostrophe in key") << "X' or '1'='1"
                                       << "";
}

void TestParametry::hodnotaParametru()
{
    QFETCH(QString, kod);
    QFETCH(QString, hodnota);
    zaklparam(QStringLiteral("CISFA"), QStringLiteral("120"));
    zaklparam(QStringLiteral("EMAIL"), QStringLiteral("info@firma.cz"));
    zaklparam(QStringLiteral("NAZEV1"), QString());
    Sql::exec(db(), QStringLiteral("insert into uparametry (ico, nazev1, mesto) values (?, ?, ?)"),
              {12345678, QStringLiteral("Firma s.r.o."), QStringLiteral("Brno")});
    QCOMPARE(HodnotaParametru(kod), hodnota);
    if (!Dialect::of(db()).isPostgres())
        return;
    // The same value read inside a statement: a basic row's empty value
    // still hides the user parameters' column ("Firma s.r.o.").
    const auto zacina = [&](const QString &zacatek) {
        // The prefixes form a list in which one match is enough: "#" fits no value stored here, so
        // the answer depends on zacatek.
        const SqlPodminka podminka = ParametrZacina(kod, {QStringLiteral("#"), zacatek});
        return Sql::value(db(),
                          QStringLiteral("select case when ") + podminka.text +
                              QStringLiteral(" then 1 else 0 end"),
                          podminka.hodnoty)
                   .toInt() == 1;
    };
    if (!hodnota.isEmpty())
        QVERIFY(zacina(hodnota.left(3)));
    // With "120" the prefix becomes "120~", which must not match; with no value it is "~" alone.
    QVERIFY(!zacina(hodnota.left(3) + u'~'));
    QCOMPARE(zacina(QStringLiteral("Fir")), hodnota.startsWith(QStringLiteral("Fir")));
}

void TestParametry::nactiPosledniPrevod_data()
{
    QTest::addColumn<QString>("ueprevod");
    QTest::addColumn<bool>("nalezen");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("datum");
    // The number loses its leading zeros, "012" to "12", while the date keeps its text.
    QTest::newRow("UEKOR") << "UEKOR 012 31.1.2022" << true << "12"
                           << "31.1.2022";
    QTest::newRow("DARER") << "DARER 007 1.12.2021" << true << "7"
                           << "1.12.2021";
    QTest::newRow("too short") << "UEKOR 012" << false << ""
                               << "";
    QTest::newRow("other variant") << "UEDUBR" << false << ""
                                   << "";
    QTest::newRow("number does not read") << "UEKOR 1,5 31.1.2022" << false << ""
                                          << "";
}

void TestParametry::nactiPosledniPrevod()
{
    QFETCH(QString, ueprevod);
    QFETCH(bool, nalezen);
    QFETCH(QString, cislo);
    QFETCH(QString, datum);
    zaklparam(QStringLiteral("UEPREVOD"), ueprevod);
    // Both outputs start as "x", so a text that does not read must overwrite them with empty
    // strings, not leave them alone.
    QString cisloDavky = QStringLiteral("x");
    QString datumDavky = QStringLiteral("x");
    QCOMPARE(NactiPosledniPrevod(cisloDavky, datumDavky), nalezen);
    QCOMPARE(cisloDavky, cislo);
    QCOMPARE(datumDavky, datum);
}

QTEST_GUILESS_MAIN(TestParametry)
#include "tst_parametry.moc"
