/*
 * Runs proposedExportFile() over a table of titles, with the home folder moved to a temporary one.
 * initTestCase() sets the environment before the first row; each row then creates or removes the
 * Documents folder and compares the whole path.
 */
#include "frame/output/ExportFileName.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The file an export proposes: the report's title as its name, in the
// documents folder when there is one, else in the home folder.
class TestExportFileName : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void proposal_data();
    void proposal();

private:
    QTemporaryDir m_home;
};

void TestExportFileName::initTestCase()
{
    QVERIFY(m_home.isValid());
    // A desktop without a folder list of its own: documents are ~/Documents.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Points to a folder that is never created, so the folder list of the user running the test
    // cannot change the result.
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(u"config"_s).toLocal8Bit());
}

void TestExportFileName::proposal_data()
{
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("pripona");
    QTest::addColumn<bool>("dokumentyExistuji");
    QTest::addColumn<QString>("ocekavany"); // relative to the home folder

    QTest::newRow("title as the name") << u"Soupis faktur"_s << u"pdf"_s << true << u"Documents/Soupis faktur.pdf"_s;
    QTest::newRow("spreadsheet") << u"Bilance skladu"_s << u"xlsx"_s << true << u"Documents/Bilance skladu.xlsx"_s;
    QTest::newRow("no documents folder: home") << u"Soupis faktur"_s << u"pdf"_s << false << u"Soupis faktur.pdf"_s;
    // Each reserved character becomes one underscore and blanks inside stay: "1*2?" turns into
    // "1_2_".
    QTest::newRow("separators and reserved characters") << u"Příjemky / výdejky: 1*2?"_s << u"pdf"_s << true
                                                        << u"Documents/Příjemky _ výdejky_ 1_2_.pdf"_s;
    QTest::newRow("blanks around the title") << u"  Faktura  "_s << u"pdf"_s << true << u"Documents/Faktura.pdf"_s;
    QTest::newRow("empty title") << QString() << u"xlsx"_s << true << u"Documents/sestava.xlsx"_s;
    QTest::newRow("dots alone") << u".."_s << u"pdf"_s << true << u"Documents/sestava.pdf"_s;
}

void TestExportFileName::proposal()
{
    QFETCH(QString, titulek);
    QFETCH(QString, pripona);
    QFETCH(bool, dokumentyExistuji);
    QFETCH(QString, ocekavany);

    // The rows share one home folder, so each sets Documents both ways and does not depend on the
    // row before it. Removing a folder that is not there counts as success.
    QDir domov(m_home.path());
    if (dokumentyExistuji)
        QVERIFY(domov.mkpath(u"Documents"_s));
    else
        QVERIFY(QDir(domov.filePath(u"Documents"_s)).removeRecursively());

    QCOMPARE(proposedExportFile(titulek, pripona), domov.filePath(ocekavany));
}

// Only paths are handled, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestExportFileName)
#include "tst_exportfilename.moc"
