/*
 * Checks how the catalogue of print templates is loaded and how the text of one template is
 * fetched from it. A test passes catalogue XML to NactiTiskoveSablony(), which replaces the
 * entries loaded before, and then asks for a template by print name with NactiVychoziSablonu() or
 * by id with NactiTiskovouSablonu(). The catalogue and the debugging mode outlive a single test,
 * so a test loads the entries it needs and init() switches the mode off. ScriptedMessages collects
 * the message boxes, which tells a failure shown to the user from a quiet false.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The print-template catalogue: loading, the default of a print name, and
// templates from the program, from files and from the database.
class TestReportCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void programCatalogue();
    void incompleteEntriesAreSkipped();
    void defaultTemplate_data();
    void defaultTemplate();
    void debuggingModeReadsFiles();
    void unreadableTemplateShowsTheBox();
    void templateFromDatabase();

private:
    // Connected in initTestCase(); templateFromDatabase() reaches the same database through the
    // program's own connection.
    TestDatabase m_database;
};

namespace {

const QUuid IdA = QUuid::fromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
// Written in small letters on purpose: TextGuidu() gives capitals, which the last test compares.
const QUuid IdB = QUuid::fromString(QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}"));
const QUuid IdDb = QUuid::fromString(QStringLiteral("{0f0f0f0f-1234-5678-9abc-def012345678}"));

// A null vychozi leaves the attribute out, which is a different case from the value "False". The
// other values go in unescaped, so they must not contain quotes or ampersands. The date is fixed
// as 1.2.2026, read as 1 February.
QByteArray entry(const QUuid &id, const char *formular, const char *jmeno, const char *soubor, const char *vychozi)
{
    QByteArray xml = "<Sablona id=\"" + TextGuidu(id).toLatin1() + "\" formular=\"" + formular + "\" jmeno=\"" + jmeno
                     + "\" soubor=\"" + soubor + "\" autor=\"Test\" datum=\"1.2.2026\"";
    if (vychozi != nullptr)
        xml += QByteArray(" vychozi=\"") + vychozi + "\"";
    return xml + "/>";
}

// The declared encoding has to match the bytes of the entries, which carry Czech names in UTF-8.
QByteArray catalogue(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TiskoveSablony>" + entries + "</TiskoveSablony>";
}

} // namespace

void TestReportCatalogue::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

// Runs before every test function and every data row. A test that ends with the mode on, or stops
// early at a failed check, therefore does not make the next one read files.
void TestReportCatalogue::init() { NastavRezimLadeni(false); }

void TestReportCatalogue::programCatalogue()
{
    // Without an argument the program's own catalogue is loaded, so the counts, names and order
    // below follow its content and change with it.
    NactiTiskoveSablony();
    const QList<TiskovaSablona> &sablony = MD_TiskoveSablony();
    QCOMPARE(sablony.size(), 3);
    QCOMPARE(sablony.at(0).formular, QStringLiteral("FAK06_Faktura"));
    QCOMPARE(sablony.at(1).formular, QStringLiteral("FAP06_FakturaPilarskaVyroba"));
    QCOMPARE(sablony.at(1).jmeno, QStringLiteral("Faktura (pilařská výroba)"));
    QCOMPARE(TextGuidu(sablony.at(1).id), QStringLiteral("{06CD7BFC-E592-4D4F-8720-375123F09B30}"));
    QCOMPARE(sablony.at(2).formular, QStringLiteral("SES32_DodaciListPilarskaVyroba"));
    QCOMPARE(sablony.at(2).datum, QDate(2019, 4, 8));
    for (const TiskovaSablona &sablona : sablony) {
        QVERIFY(sablona.vychoziSablona);
        QVERIFY(sablona.pouziti);
        QCOMPARE(sablona.poradi, 0);
        QCOMPARE(sablona.levyOkraj, 0);
        QCOMPARE(sablona.horniOkraj, 0);
    }
}

void TestReportCatalogue::incompleteEntriesAreSkipped()
{
    // The first entry has no autor and the second has another element name, although its
    // attributes are complete. Only the third may remain, so a size of 1 and its name show that
    // both were dropped without stopping the load.
    NactiTiskoveSablony(catalogue(
        "<Sablona id=\"{11111111-2222-3333-4444-555555555555}\" formular=\"X\" jmeno=\"bez autora\" soubor=\"a.json\" "
        "datum=\"1.1.2026\"/>"
        "<Jina id=\"{11111111-2222-3333-4444-555555555555}\" formular=\"X\" jmeno=\"j\" soubor=\"a.json\" autor=\"a\" "
        "datum=\"1.1.2026\"/>"
        + entry(IdB, "X", "Úplná", "TestSablona.json", nullptr)));
    QCOMPARE(MD_TiskoveSablony().size(), 1);
    QCOMPARE(MD_TiskoveSablony().at(0).jmeno, QStringLiteral("Úplná"));
    QCOMPARE(MD_TiskoveSablony().at(0).datum, QDate(2026, 2, 1));
    QVERIFY(!MD_TiskoveSablony().at(0).vychoziSablona);
}

void TestReportCatalogue::defaultTemplate_data()
{
    // layoutName holds the name with its quotes, so the search in the template matches the whole
    // name and not just its beginning. It is empty where no template is expected.
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("formular");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("layoutName");
    QTest::newRow("entry without vychozi is never the default")
        << entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.json", nullptr) << QStringLiteral("FAK06_Faktura")
        << false << QString();
    QTest::newRow("vychozi False") << entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.json", "False")
                                   << QStringLiteral("FAK06_Faktura") << false << QString();
    QTest::newRow("print name compared exactly")
        << entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.json", "True") << QStringLiteral("fak06_faktura")
        << false << QString();
    QTest::newRow("the default") << entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.json", "True")
                                      + entry(IdB, "FAK06_Faktura", "Jiná", "R_Test.json", nullptr)
                                 << QStringLiteral("FAK06_Faktura") << true << QStringLiteral("\"TestSablona\"");
    // Both entries are defaults of the same print name. "Faktura" sorts before "zkouška" although
    // it stands second in the XML, so R_Test is expected; taking the first entry of the file would
    // give TestSablona.
    QTest::newRow("two defaults: the first by name")
        << entry(IdA, "FAK06_Faktura", "zkouška", "TestSablona.json", "True")
               + entry(IdB, "FAK06_Faktura", "Faktura", "R_Test.json", "True")
        << QStringLiteral("FAK06_Faktura") << true << QStringLiteral("\"R_Test\"");
    QTest::newRow("resource name without the extension in any case")
        << entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.JSON", "True") << QStringLiteral("FAK06_Faktura")
        << true << QStringLiteral("\"TestSablona\"");
}

void TestReportCatalogue::defaultTemplate()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, formular);
    QFETCH(bool, found);
    QFETCH(QString, layoutName);
    ScriptedMessages messages;
    NactiTiskoveSablony(catalogue(entries));
    QByteArray sablona;
    // The margins start at -1 so that the later comparison with 0 proves that the call has set
    // them.
    int levy = -1;
    int horni = -1;
    QCOMPARE(NactiVychoziSablonu(formular, sablona, levy, horni), found);
    // Having no default is an ordinary answer, not an error: the call returns false and shows no
    // box.
    QVERIFY(messages.shown().isEmpty());
    if (found) {
        QVERIFY2(QString::fromUtf8(sablona).contains(QStringLiteral("\"name\": ") + layoutName), sablona.constData());
        QCOMPARE(levy, 0);
        QCOMPARE(horni, 0);
    }
}

void TestReportCatalogue::debuggingModeReadsFiles()
{
    ScriptedMessages messages;
    NactiTiskoveSablony(catalogue(entry(IdA, "FAK06_Faktura", "Faktura", "TestSablona.json", "True")));
    QTemporaryDir folder;
    // The current folder belongs to the whole process, so it is kept here and set back at the end
    // of the test.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QByteArray sablona;
    int levy = 0;
    int horni = 0;

    NastavRezimLadeni(true);
    // No file in the current folder: the box, no template.
    QVERIFY(!NactiTiskovouSablonu(IdA, sablona, levy, horni));
    // Exactly one box so far; the same number is checked again at the end, so the two successful
    // loads must not add another.
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).caption, QStringLiteral("Načtení tiskové šablony"));

    QFile file(folder.filePath(QStringLiteral("TestSablona.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"name\": \"ZeSouboru\"}");
    file.close();
    QVERIFY(NactiTiskovouSablonu(IdA, sablona, levy, horni));
    // The bytes of the file come back unchanged. The name differs from the one in the program's
    // template, which shows where the text came from.
    QCOMPARE(sablona, QByteArray("{\"name\": \"ZeSouboru\"}"));

    // Without the mode the same entry reads the program's template.
    NastavRezimLadeni(false);
    QVERIFY(NactiTiskovouSablonu(IdA, sablona, levy, horni));
    QVERIFY(sablona.contains("\"name\": \"TestSablona\""));
    QDir::setCurrent(before);
    QCOMPARE(messages.shown().size(), 1);
}

void TestReportCatalogue::unreadableTemplateShowsTheBox()
{
    ScriptedMessages messages;
    // The first entry names a template that does not exist; the second leads out of the folder
    // through "..".
    NactiTiskoveSablony(catalogue(entry(IdA, "FAK06_Faktura", "Faktura", "Neni.json", "True")
                                  + entry(IdB, "X", "Cesta", "../TestSablona.json", "True")));
    QByteArray sablona;
    int levy = 0;
    int horni = 0;
    QVERIFY(!NactiVychoziSablonu(QStringLiteral("FAK06_Faktura"), sablona, levy, horni));
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).icon, QMessageBox::Critical);
    // Only the fixed beginning and end of the message are compared, since the cause of the error
    // stands between them.
    const QString text = messages.shown().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Při pokusu o načtení tiskové šablony došlo k chybě!\n")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\n\nTisková šablona nebyla načtena!")), qPrintable(text));
    // In the debugging mode a template name is a plain file name, nothing else.
    NastavRezimLadeni(true);
    QVERIFY(!NactiTiskovouSablonu(IdB, sablona, levy, horni));
    // The second box shows that the refused name is reported like a template that cannot be read.
    QCOMPARE(messages.shown().size(), 2);
}

void TestReportCatalogue::templateFromDatabase()
{
    VELOR_REQUIRE_ENGINE();
    ScriptedMessages messages;
    // The letter at the end lies outside ASCII, so the comparison below also covers the way of the
    // text through the database and back to UTF-8.
    const QString text = QStringLiteral("{\"name\": \"ZDatabaze\", \"title\": {\"height\": 5, \"items\": []}} ř");
    Sql::exec(TQZ_F_DATA::instance().Connection(),
              QStringLiteral("insert into tiskovesablony (id, tiskovasablona) values (?, ?)"), {TextGuidu(IdDb), text});
    // An empty soubor sends the lookup to the table, by the id of the entry. Only the first of the
    // two ids has a row there.
    NactiTiskoveSablony(catalogue(entry(IdDb, "FAK06_Faktura", "Z databáze", "", "True")
                                  + entry(IdA, "X", "Chybí v tabulce", "", "True")));
    QByteArray sablona;
    int levy = 0;
    int horni = 0;
    QVERIFY(NactiVychoziSablonu(QStringLiteral("FAK06_Faktura"), sablona, levy, horni));
    QCOMPARE(QString::fromUtf8(sablona), text);
    // Not in the table, or not in the catalogue: false without a message.
    QVERIFY(!NactiTiskovouSablonu(IdA, sablona, levy, horni));
    QVERIFY(!NactiTiskovouSablonu(IdB, sablona, levy, horni));
    QVERIFY(messages.shown().isEmpty());
    // TextGuidu() gives braces and capital letters. The insert above stores the id in this same
    // form.
    QCOMPARE(TextGuidu(IdB), QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}"));
}

QTEST_MAIN(TestReportCatalogue)
#include "tst_reportcatalogue.moc"
