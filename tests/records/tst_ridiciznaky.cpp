#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "records/TCiselnikXX.h"
#include "records/TPoznamky.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// A text with U+0000 or another control character, typed into a search or
// a code or read from an imported file, is refused in the same Czech words
// on both engines before it reaches the database (PostgreSQL refused a NUL
// with a bare statement error, SQLite's search stopped at it). Tab and line
// ends pass, for texts of several lines.
class TestRidiciZnaky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void controlCharacters_data();
    void controlCharacters();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static int count(const QString &table)
    {
        return Sql::value(db(), QStringLiteral("select count(*) from ") + table).toInt();
    }
    TestDatabase m_database;
};

void TestRidiciZnaky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("spravce");
}

void TestRidiciZnaky::init()
{
    Sql::exec(db(), QStringLiteral("delete from cis03"));
    Sql::exec(db(), QStringLiteral("delete from poznamky"));
    TPoznamky text;
    text.typ = QStringLiteral("T");
    text.kod = 1;
    text.obsah = QStringLiteral("#Dřeviny#\nDubové fošny");
    text.Zapis(AkceNew);
}

void TestRidiciZnaky::controlCharacters_data()
{
    QTest::addColumn<QString>("cesta"); // search, code, import, note
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("znak"); // the code told, empty when the text is taken
    const QString nul(QChar(0));
    QTest::newRow("NUL in a search") << "search" << (QStringLiteral("Dub") + nul + u'x') << "U+0000";
    QTest::newRow("NUL in a saved code") << "code" << (QStringLiteral("M") + nul) << "U+0000";
    QTest::newRow("escape in a saved code") << "code" << QStringLiteral("M\x1b[") << "U+001B";
    QTest::newRow("NUL in an imported line")
        << "import" << QStringLiteral("M2;Metr") + nul + u';' << "U+0000";
    QTest::newRow("bell in an imported line") << "import" << QStringLiteral("M2;Me\atr;") << "U+0007";
    QTest::newRow("line ends and a tab in a note")
        << "note" << QStringLiteral("první\r\ndruhý\n\tkonec") << "";
}

void TestRidiciZnaky::controlCharacters()
{
    QFETCH(QString, cesta);
    QFETCH(QString, text);
    QFETCH(QString, znak);
    const int zaznamu = count(QStringLiteral("cis03")) + count(QStringLiteral("poznamky"));
    QString nalezeno;
    try {
        if (cesta == QLatin1String("search")) {
            nalezeno = NactiStandardniText(0, text, true);
        } else if (cesta == QLatin1String("code") || cesta == QLatin1String("import")) {
            // An imported line comes from a file in Windows-1250, fields separated by ";".
            const QStringList pole = cesta == QLatin1String("import")
                                         ? zWindows1250(doWindows1250(text)).split(u';')
                                         : QStringList{text, QStringLiteral("Měrná jednotka")};
            TCiselnikXX radek;
            radek.kod = pole.value(0);
            radek.obsah = pole.value(1);
            radek.Zapis(cesta == QLatin1String("import") ? AkceImportDat : AkceNew, QStringLiteral("cis03"));
        } else {
            TPoznamky poznamka;
            poznamka.typ = QStringLiteral("P");
            poznamka.kod = 2;
            poznamka.obsah = text;
            poznamka.Zapis(AkceNew);
            nalezeno =
                Sql::value(db(), QStringLiteral("select obsah from poznamky where typ = 'P'")).toString();
        }
        QVERIFY2(znak.isEmpty(), qPrintable(QStringLiteral("taken, found: ") + nalezeno));
        QCOMPARE(nalezeno, text);
    } catch (const VelorError &chyba) {
        QVERIFY2(!znak.isEmpty(), qPrintable(chyba.zprava()));
        QVERIFY2(chyba.zprava().contains(QStringLiteral("obsahuje nepovolený řídicí znak (%1)").arg(znak)),
                 qPrintable(chyba.zprava()));
        QCOMPARE(count(QStringLiteral("cis03")) + count(QStringLiteral("poznamky")), zaznamu);
    }
}

QTEST_GUILESS_MAIN(TestRidiciZnaky)
#include "tst_ridiciznaky.moc"
