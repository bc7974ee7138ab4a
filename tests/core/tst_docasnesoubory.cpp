/*
 * Checks the private temporary folder of a run, the deleting and creating of folders on disk, and
 * the parsing and comparing of version texts. DocasnyAdresar gives one folder for the life of the
 * process, and DocasnySoubor places named or unique files in it. Its removal at exit can only be
 * seen from outside, so one test starts this program again and looks for the folder of that second
 * process. The deleting tests work in a QTemporaryDir, which clears away whatever they leave
 * behind.
 */
#include "core/Adresare.h"
#include "core/DocasneSoubory.h"
#include "core/VelorError.h"
#include "core/Verze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Folders, temporary files and version texts.
class TestDocasneSoubory : public QObject
{
    Q_OBJECT
private slots:
    // The name is also passed as text by folderRemovedAtExit, so a rename has to be made in both
    // places.
    void privateFolderOfTheRun();
    void folderRemovedAtExit();
    void namedTemporaryFile();
    void unsafeNamesRefused_data();
    void unsafeNamesRefused();
    void uniqueTemporaryFiles();
    void smazAdresarDeletesTree();
    void smazAdresarKeepsDotEntries();
    void smazAdresarDoesNotFollowLinks();
    void vytvorAdresarIgnoresFailure();
    void verzeZTextu_data();
    void verzeZTextu();
    void verzeZTextuRaises();
};

namespace {
// A failed QVERIFY leaves only this helper: the test is marked as failed, but the calling function
// goes on.
void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

void TestDocasneSoubory::privateFolderOfTheRun()
{
    const QString folder = DocasnyAdresar();
    QVERIFY(folder.endsWith(u'/'));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folder != QDir::tempPath() + u'/');
    // QDir::absolutePath drops the closing slash. With the slash, QFileInfo would name the folder
    // itself and not its parent. The folder must lie directly under the temporary path.
    QCOMPARE(QFileInfo(QDir(folder).absolutePath()).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    // Users other than the owner and group must have no rights at all on the folder.
    QCOMPARE(QFile(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), QFile::Permissions());
    // A second call returns the same folder and does not make another one.
    QCOMPARE(DocasnyAdresar(), folder);
    // Read by folderRemovedAtExit when this function runs in a second process.
    qInfo("folder=%s", qPrintable(folder));
}

void TestDocasneSoubory::folderRemovedAtExit()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                VelorTests::argumentsOfThisTest({u"privateFolderOfTheRun"_s}));
    // The limit is in milliseconds, so a hung child fails the test after 30 seconds.
    QVERIFY(child.waitForFinished(30000));
    // A Qt Test program ends with a nonzero code when a check failed, so zero means the child's
    // own checks passed too.
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const qsizetype at = output.indexOf(u"folder="_s);
    QVERIFY2(at >= 0, qPrintable(output));
    // 7 is the length of "folder=". The path runs to the end of the line, and trimmed drops a
    // carriage return if there is one.
    const QString childFolder = output.mid(at + 7).section(u'\n', 0, 0).trimmed();
    QVERIFY(!childFolder.isEmpty());
    // If both processes shared a folder, the child's exit would remove the one still in use here.
    QVERIFY(childFolder != DocasnyAdresar());
    QVERIFY2(!QFileInfo::exists(childFolder), qPrintable(childFolder));
}

void TestDocasneSoubory::namedTemporaryFile()
{
    QCOMPARE(DocasnySoubor(u"tisk.pdf"_s), DocasnyAdresar() + u"tisk.pdf"_s);
}

void TestDocasneSoubory::unsafeNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../x.txt";
    QTest::newRow("dots only") << "..";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("backslash") << "a\\b.txt";
    // Holds no slash, yet on Windows it names a file on another drive's current folder.
    QTest::newRow("drive") << "C:x.txt";
}

void TestDocasneSoubory::unsafeNamesRefused()
{
    QFETCH(QString, name);
    QVERIFY_THROWS_EXCEPTION(VelorError, DocasnySoubor(name));
}

// Without a name, DocasnySoubor creates an empty file at once. The file on disk keeps the name
// taken, so the second call has to find another.
void TestDocasneSoubory::uniqueTemporaryFiles()
{
    const QString first = DocasnySoubor();
    const QString second = DocasnySoubor();
    QVERIFY(first != second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        QVERIFY2(info.exists(), qPrintable(path));
        QCOMPARE(info.size(), 0);
        QVERIFY(info.fileName().startsWith(u'~'));
        QCOMPARE(info.absolutePath() + u'/', DocasnyAdresar());
    }
}

void TestDocasneSoubory::smazAdresarDeletesTree()
{
    QTemporaryDir base;
    // The tree lies below the base, so that SmazAdresar can remove its top folder while
    // QTemporaryDir keeps its own.
    const QString folder = base.filePath(u"strom"_s);
    QVERIFY(QDir().mkpath(folder + u"/a/b"_s));
    writeFile(folder + u"/x.txt"_s);
    writeFile(folder + u"/a/b/y.txt"_s);
    SmazAdresar(folder);
    QVERIFY(!QFileInfo::exists(folder));
    SmazAdresar(folder); // a missing folder is no failure
}

// An entry whose name starts with a dot is left alone, and so its folder stays as well, while the
// ordinary subfolder is deleted with its contents.
void TestDocasneSoubory::smazAdresarKeepsDotEntries()
{
    QTemporaryDir base;
    const QString folder = base.filePath(u"strom"_s);
    QVERIFY(QDir().mkpath(folder + u"/pod"_s));
    writeFile(folder + u"/.skryty"_s);
    writeFile(folder + u"/pod/z.txt"_s);
    SmazAdresar(folder);
    QVERIFY(QFileInfo::exists(folder + u"/.skryty"_s));
    QVERIFY(!QFileInfo::exists(folder + u"/pod"_s));
}

void TestDocasneSoubory::smazAdresarDoesNotFollowLinks()
{
    QTemporaryDir base;
    const QString outside = base.filePath(u"venku"_s);
    const QString folder = base.filePath(u"strom"_s);
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(folder));
    writeFile(outside + u"/cenny.txt"_s);
    QVERIFY(QFile::link(outside, folder + u"/odkaz"_s));
    SmazAdresar(folder);
    // The folder can only be gone if the link in it was removed too. The next check shows that the
    // removal took the link and not what it points to.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(outside + u"/cenny.txt"_s));
}

void TestDocasneSoubory::vytvorAdresarIgnoresFailure()
{
    QTemporaryDir base;
    const QString folder = base.filePath(u"nova"_s);
    VytvorAdresar(folder);
    QVERIFY(QFileInfo(folder).isDir());
    VytvorAdresar(folder);
    // Only the last level is created. With the parent missing nothing is made and nothing is
    // raised, so a caller who needs the folder has to check for it.
    VytvorAdresar(base.filePath(u"chybi/nova"_s));
    QVERIFY(!QFileInfo::exists(base.filePath(u"chybi"_s)));
}

void TestDocasneSoubory::verzeZTextu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("build");
    QTest::newRow("four pieces") << "1.2.10.8" << 1 << 2 << 10 << 8;
    QTest::newRow("missing pieces") << "3.1" << 3 << 1 << 0 << 0;
    // Empty pieces are dropped and not read as zero, which would give 1.0.2.0.
    QTest::newRow("empty pieces dropped") << "1..2." << 1 << 2 << 0 << 0;
    // The fifth piece is not even read as a number, or its letter would raise as "2b" does below.
    QTest::newRow("fifth piece ignored") << "1.2.3.4.x" << 1 << 2 << 3 << 4;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
}

void TestDocasneSoubory::verzeZTextu()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, release);
    QFETCH(int, build);
    // The outer parentheses keep the commas of the braces from splitting the macro's arguments.
    QCOMPARE(VerzeZTextu(text), (Verze{major, minor, release, build}));
}

void TestDocasneSoubory::verzeZTextuRaises()
{
    QVERIFY_THROWS_EXCEPTION(VelorError, VerzeZTextu(u"1.2b.3"_s));
    // Pieces are compared as numbers from the left: 10 is above 9, so the later nines do not
    // count. As plain text, "1.10" would sort before "1.9".
    QVERIFY(VerzeZTextu(u"1.10"_s) > VerzeZTextu(u"1.9.9.9"_s));
}

QTEST_GUILESS_MAIN(TestDocasneSoubory)
#include "tst_docasnesoubory.moc"
