/*
 * Creates Word documents from a template chosen by a code stored in the table cis15, and checks
 * both the documents made and the refusals. The start-up step fills the table and the folders
 * once, and the data rows then run against that shared state. A case that succeeds goes through
 * the whole life of a document, from creation to release, and a refused one must leave exactly one
 * message. After either, the temporary folder has to be empty and the table unchanged.
 */
#include "DocxFixture.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "frame/output/WordPrint.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace DocxFixture;

// A document made from the template that the documents code list names for
// its code, on both engines.
class TestWordTemplates : public QObject
{
    Q_OBJECT

private:
    TestDatabase m_database;
    QTemporaryDir m_root;

    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }

private slots:
    void initTestCase()
    {
        // The engine check comes first, before a database is created for the run.
        VELOR_REQUIRE_ENGINE();
        QVERIFY(m_root.isValid());
        m_database.createAndConnect();
        // The first file name ends with a space that the file on disk does not have, and the case
        // FA still expects its document.
        const QList<QStringList> rows = {
            {QStringLiteral("FA"), QStringLiteral("faktura.docx ")},
            {QStringLiteral("FA'; drop table cis15; --"), QStringLiteral("faktura.docx")},
            {QStringLiteral("ZLY"), QStringLiteral("../faktura.docx")},
            {QStringLiteral("PRAZDNY"), QString()}};
        // The values are bound to placeholders, so the code with quotes is stored character for
        // character.
        for (const QStringList &row : rows)
            Sql::exec(db(), QStringLiteral("insert into cis15 (kod, obsah, soubor) values (?, ?, ?)"),
                      {row[0], QStringLiteral("Dokument"), row[1]});

        QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("dokum")) && root.mkpath(QStringLiteral("temp")));
        // The settings are assigned through the returned reference, so they stay in force for the
        // cases that follow.
        wordProstredi() = {root.filePath(QStringLiteral("dokum")), root.filePath(QStringLiteral("temp")),
                           m_root.path()};
        write(root.filePath(QStringLiteral("dokum/faktura.docx")),
              paragraph({QStringLiteral("Faktura #FAKTURA#")}));
    }

    void makesDocumentOfCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expectedWords"); // empty: the document is made

        QTest::newRow("template of the code") << QStringLiteral("FA") << QString();
        QTest::newRow("code with quotes is only a value")
            << QStringLiteral("FA'; drop table cis15; --") << QString();
        QTest::newRow("template name with a folder refused")
            << QStringLiteral("ZLY") << QStringLiteral("musí být jen název souboru");
        QTest::newRow("no template file named")
            << QStringLiteral("PRAZDNY") << QStringLiteral("musí být jen název souboru");
        QTest::newRow("code not in the list")
            << QStringLiteral("NENI") << QStringLiteral("není v číselníku dokumentů");
    }
    void makesDocumentOfCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, expectedWords);

        ScriptedMessages messages;
        WordSpust();
        // The name goes in with a marker and comes back as a full path: FAKTURA_#FAKTURA# becomes
        // FAKTURA_2024001 in the temporary folder.
        QString soubor = QStringLiteral("FAKTURA_#FAKTURA#");
        const bool made =
            WordVytvorDokument(code, soubor, {{QStringLiteral("#FAKTURA#"), QStringLiteral("2024001")}});

        if (expectedWords.isEmpty()) {
            QVERIFY(made);
            QCOMPARE(soubor, QDir(wordProstredi().docasna).filePath(QStringLiteral("FAKTURA_2024001")));
            WordNahradText(QStringLiteral("#FAKTURA#"), QStringLiteral("2024001"), true);
            // The document has to be saved before its text can be read back from the package on
            // disk.
            WordUlozJako(soubor);
            QCOMPARE(texts(part(soubor, QStringLiteral("word/document.xml"))),
                     QStringList{QStringLiteral("Faktura 2024001")});
            WordZavri(soubor);
            WordUkonci();
            WordUvolni();
            QVERIFY(messages.shown().isEmpty());
        } else {
            QVERIFY(!made);
            // One message must carry both the general sentence and the particular reason.
            QCOMPARE(messages.shown().size(), 1);
            QVERIFY(
                messages.shown().first().text.contains(QStringLiteral("Nepodařilo se otevřít dokument!")));
            QVERIFY2(messages.shown().first().text.contains(expectedWords),
                     qPrintable(messages.shown().first().text));
        }
        QVERIFY(QDir(wordProstredi().docasna).isEmpty());
        // Four rows were inserted, so a count of 4 shows that the quoted code was not run as a
        // statement.
        QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from cis15")).toInt(), 4);
    }
};

QTEST_MAIN(TestWordTemplates)
#include "tst_wordtemplates.moc"
