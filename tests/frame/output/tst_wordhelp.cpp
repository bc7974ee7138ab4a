/*
 * Checks which file the help call hands to the desktop and which message it shows when it cannot.
 * ZobrazNapovedu() looks in the folder named by wordProstredi().aplikace, and a handler registered
 * for file addresses catches the result in m_opened, so no viewer starts. Most tests point that
 * folder at a temporary directory they fill themselves. The one for the built help switches to the
 * real program folder for a single call, then reads the PDF with outside tools.
 */
#include "frame/output/Napoveda.h"
#include "output/Word.h"
#include "tests/support/ScriptedMessages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The help opens the help document beside the program in the desktop's
// program: the PDF first, then the document; a message when there is none.
class TestWordHelp : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop: records what would be opened.
    void openFile(const QUrl &url) { m_opened.append(url); }

private:
    QTemporaryDir m_program;
    // Grows over the whole run, so a test that looks at it has to clear it before its call.
    QList<QUrl> m_opened;

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        wordProstredi().aplikace = m_program.path();
        // The handler is called by its slot name, so renaming openFile() means changing this
        // string too. It has to stay out of the private slots, which Qt Test runs as tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFile");
    }
    // The handler is registered for the whole process and points to this object, so it is taken
    // back before the object goes.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // The help the build makes beside the program opens, and it is a Czech
    // PDF with the chapters of the program as it is.
    void builtHelpOpens()
    {
        // VELOR_PROGRAM_DIR has to be defined by the build as a string literal, since
        // QStringLiteral takes nothing else.
        const QDir program(QStringLiteral(VELOR_PROGRAM_DIR));
        const QString help = program.filePath(QStringLiteral("velor.pdf"));
        QFile file(help);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(help));
        // A PDF starts with these five bytes; an empty or half-made file fails here, before the
        // help is opened.
        QVERIFY(file.read(5) == "%PDF-");
        wordProstredi().aplikace = program.path();
        m_opened.clear();
        ScriptedMessages messages;
        ZobrazNapovedu();
        // Put back before the next check, because a failing QCOMPARE returns at once and the other
        // tests would then look in the program folder.
        wordProstredi().aplikace = m_program.path();
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(help)});
        QVERIFY(messages.shown().isEmpty());

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // QSKIP leaves the whole function, so without pdftotext the pictures are not counted
        // either. The checks above have already run by then.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess text;
        // The final "-" sends the text to standard output, and the encoding is fixed so that the
        // Czech letters compare equal.
        text.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), help, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        // Each title is searched as it stands, so a title reworded in the help has to be changed
        // here too.
        for (const QString &chapter :
             {QStringLiteral("Spuštění programu"), QStringLiteral("Přihlášení"),
              QStringLiteral("Nastavení připojení k databázi"),
              QStringLiteral("Hlavní okno a hlavní nabídka"), QStringLiteral("Číselníky"),
              QStringLiteral("Partneři"), QStringLiteral("Ceník"), QStringLiteral("Zakázka a její položky"),
              QStringLiteral("Faktura ze zakázky a bez ní"), QStringLiteral("Zaúčtování a tisk faktury"),
              QStringLiteral("Nalezení zaúčtované faktury"), QStringLiteral("Příjem zboží na sklad"),
              QStringLiteral("Výdej zboží ze skladu"), QStringLiteral("Převod mezi sklady"),
              QStringLiteral("Přehled zásob"), QStringLiteral("Dodavatelské faktury"),
              QStringLiteral("Uživatelé a oprávnění"), QStringLiteral("Parametry"), QStringLiteral("Archivy")})
            QVERIFY2(content.contains(chapter), qPrintable(chapter));

        // Every daily task shows its window: one picture per such chapter.
        const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        if (pdfimages.isEmpty())
            QSKIP("pdfimages is not installed");
        QProcess images;
        images.start(pdfimages, {QStringLiteral("-list"), help});
        QVERIFY(images.waitForFinished(30000));
        const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // With 13 pictures the tool prints 15 lines. Adding a picture to the help, or removing
        // one, means changing this number.
        QCOMPARE(rows.size() - 2, 13); // two heading lines, then one line per picture
    }

    void opensHelpDocument_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expectedOpened");

        QTest::newRow("PDF and document: the PDF")
            << QStringList{QStringLiteral("velor.pdf"), QStringLiteral("velor.doc")}
            << QStringLiteral("velor.pdf");
        QTest::newRow("document only")
            << QStringList{QStringLiteral("velor.doc")} << QStringLiteral("velor.doc");
        // The empty name stands for "nothing is opened, a message is shown".
        QTest::newRow("neither: ERR4674") << QStringList{} << QString();
    }
    void opensHelpDocument()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expectedOpened);

        // The folder is shared by the rows and by noViewerSaysWhereTheFileIs(), so a PDF left
        // there would win over the document of the next row.
        for (const QString &name : QDir(m_program.path()).entryList(QDir::Files))
            QVERIFY(QFile::remove(QDir(m_program.path()).filePath(name)));
        for (const QString &name : present) {
            QFile file(QDir(m_program.path()).filePath(name));
            // Opening for writing creates an empty file, which is enough: the files are looked up
            // and handed on, not read.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_opened.clear();
        ScriptedMessages messages;

        ZobrazNapovedu(QStringLiteral("FAKTURA"));

        if (expectedOpened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
            QCOMPARE(messages.shown().size(), 1);
            QVERIFY(messages.shown().first().text.contains(
                QStringLiteral("Nelze pracovat se souborem nápovědy!")));
        } else {
            // Comparing the whole list also shows that one file was opened and not both.
            QCOMPARE(m_opened,
                     QList<QUrl>{QUrl::fromLocalFile(QDir(m_program.path()).filePath(expectedOpened))});
            QVERIFY(messages.shown().isEmpty());
        }
    }

    // Without a desktop program for the file the message names the file.
    void noViewerSaysWhereTheFileIs()
    {
        const QString help = QDir(m_program.path()).filePath(QStringLiteral("velor.pdf"));
        // The file has to exist, or the message would come from the missing file and not from the
        // viewer that failed.
        QFile file(help);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ScriptedMessages messages;

        // The second argument replaces the call to the desktop; returning false plays a desktop
        // without a program for the file.
        ZobrazNapovedu({}, [](const QUrl &) { return false; });

        QCOMPARE(messages.shown().size(), 1);
        const QString text = messages.shown().first().text;
        QVERIFY2(text.contains(QStringLiteral("Nelze pracovat se souborem nápovědy!")), qPrintable(text));
        // The path is expected in the form of the platform, with backslashes on Windows.
        QVERIFY2(text.contains(QDir::toNativeSeparators(help)), qPrintable(text));
    }
};

QTEST_MAIN(TestWordHelp)
#include "tst_wordhelp.moc"
