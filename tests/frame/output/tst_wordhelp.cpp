#include "frame/output/Napoveda.h"
#include "frame/output/Word.h"
#include "tests/support/ScriptedMessages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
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
    QList<QUrl> m_opened;

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        wordProstredi().aplikace = m_program.path();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFile");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void opensHelpDocument_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expectedOpened");

        QTest::newRow("PDF and document: the PDF")
            << QStringList{QStringLiteral("velor.pdf"), QStringLiteral("velor.doc")}
            << QStringLiteral("velor.pdf");
        QTest::newRow("document only")
            << QStringList{QStringLiteral("velor.doc")} << QStringLiteral("velor.doc");
        QTest::newRow("neither: ERR4674") << QStringList{} << QString();
    }
    void opensHelpDocument()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expectedOpened);

        for (const QString &name : QDir(m_program.path()).entryList(QDir::Files))
            QVERIFY(QFile::remove(QDir(m_program.path()).filePath(name)));
        for (const QString &name : present) {
            QFile file(QDir(m_program.path()).filePath(name));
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
            QCOMPARE(m_opened,
                     QList<QUrl>{QUrl::fromLocalFile(QDir(m_program.path()).filePath(expectedOpened))});
            QVERIFY(messages.shown().isEmpty());
        }
    }
};

QTEST_MAIN(TestWordHelp)
#include "tst_wordhelp.moc"
