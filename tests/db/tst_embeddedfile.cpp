/*
 * Opens an embedded SQLite file under bad conditions and checks what the session says and what it
 * leaves on disk. For each data row init() builds a fresh database and closes it; the test then
 * changes rights, adds links, overwrites bytes or writes a foreign index before connecting again.
 * Sessions that must obey file rights, or must hold the file from outside, run as helper processes
 * that report by lines of text. The remaining cases connect in the test process itself, and
 * cleanup() disconnects before it deletes the folder.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/SqliteFunctions.h"
#include "tests/support/HelperProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

// The embedded database file as a session finds it: a file or folder that
// cannot be written, a second path to a file in use and a damaged file are
// told in Czech, naming them, before anything is read or written; indexes
// of names written by another collator are put in this one's order.
class TestEmbeddedFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void unusableFileIsTold_data();
    void unusableFileIsTold();
    void secondPathToTheSameFile_data();
    void secondPathToTheSameFile();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void namesOfAnotherCollatorAreReordered_data();
    void namesOfAnotherCollatorAreReordered();

private:
    // The session of another process of the program, as an ordinary user:
    // file permissions do not stop root.
    std::unique_ptr<HelperProcess> session(const QStringList &arguments) const;
    // A failed QVERIFY returns only from this function, not from the test that called it; the
    // failure is recorded but the caller goes on.
    static void setMode(const QString &path, QFile::Permissions mode)
    {
        QVERIFY(QFile::setPermissions(path, mode));
    }
    // Messages are compared with paths in the platform's own form, so expected paths go through
    // the same conversion.
    static QString shown(const QString &path) { return QDir::toNativeSeparators(path); }
    static QByteArray checksum(const QString &path);
    QString path(const QString &name) const { return QDir(m_root).filePath(name); }

    // A folder with a random name that lasts for the whole run. The database folder inside it is
    // made anew for each row, and the links to the file are put here, beside that folder.
    QString m_root;
    QString m_folder;
    QString m_file;
};

namespace
{
// The rights include other users because, when the test runs as root, the helper sessions run
// under a different user from the one that made the files.
constexpr QFile::Permissions Everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions ReadWrite = ReadOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
// Part of the message about a file in use. One test requires it, and another requires its absence,
// so that missing rights are not reported as a file in use.
const QString InUse = QStringLiteral("právě používá jiný program");
} // namespace

std::unique_ptr<HelperProcess> TestEmbeddedFile::session(const QStringList &arguments) const
{
    const QString helper = QStringLiteral(VELOR_SOUBOR_HELPER);
    // An ordinary user starts the helper directly. For root, setpriv switches user and group and
    // drops the supplementary groups, through which rights might otherwise remain.
    if (geteuid() != 0)
        return std::make_unique<HelperProcess>(helper, arguments);
    return std::make_unique<HelperProcess>(QStringLiteral("setpriv"),
                                           QStringList{QStringLiteral("--reuid=65534"),
                                                       QStringLiteral("--regid=65534"),
                                                       QStringLiteral("--clear-groups"), helper} +
                                               arguments);
}

// Gives an empty array when the file cannot be opened.
QByteArray TestEmbeddedFile::checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestEmbeddedFile::initTestCase()
{
    // Skipping here skips every test, and m_root is still empty at that point, which
    // cleanupTestCase() has to allow for.
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("as root the sessions need setpriv to run as an ordinary user");
    m_root =
        QDir::temp().filePath(QStringLiteral("velor_soubor_") + QUuid::createUuid().toString(QUuid::Id128));
    QVERIFY(QDir().mkpath(m_root));
    // Set explicitly because the umask may have narrowed the rights mkpath gave, and the helper's
    // user must be able to enter the folder.
    setMode(m_root, Everyone);
    m_folder = path(QStringLiteral("data"));
    m_file = QDir(m_folder).filePath(QStringLiteral("velor.db"));
}

void TestEmbeddedFile::cleanupTestCase()
{
    // This check must stay: QDir takes an empty path as the current directory, and its contents
    // would be deleted.
    if (!m_root.isEmpty())
        QDir(m_root).removeRecursively();
}

void TestEmbeddedFile::init()
{
    QVERIFY(QDir().mkpath(m_folder));
    setMode(m_folder, Everyone);
    ConnectionSettings settings;
    settings.file = m_file;
    TQZ_F_DATA::instance().Pripoj(settings);
    Schema::createAll(TQZ_F_DATA::instance().Connection());
    // Disconnected so that the file is not in use when a helper or the test itself opens it next.
    TQZ_F_DATA::instance().Odpoj();
    setMode(m_file, ReadWrite);
}

void TestEmbeddedFile::cleanup()
{
    // A test may end while connected, by design or after a failed check, so the connection is
    // closed before the files go.
    TQZ_F_DATA::instance().Odpoj();
    // A folder left without rights could not be listed or emptied, so they are given back first.
    setMode(m_folder, Everyone);
    QDir(m_folder).removeRecursively();
    // Removing a symbolic link leaves its target alone. Most tests make no links, so a failed
    // removal is ignored.
    for (const QString &link :
         {path(QStringLiteral("odkaz.db")), path(QStringLiteral("slozka")), path(QStringLiteral("tvrdy.db"))})
        QFile::remove(link);
}

void TestEmbeddedFile::unusableFileIsTold_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("jmenuje"); // the file or folder named: "file", "folder", "-shm"
    QTest::newRow("read-only file") << "file"
                                    << "Do souboru databáze"
                                    << "file";
    QTest::newRow("read-only folder") << "folder"
                                      << "Do složky databáze"
                                      << "folder";
    QTest::newRow("folder without rights") << "closed folder"
                                           << "Do složky databáze"
                                           << "folder";
    QTest::newRow("read-only shared memory left behind") << "-shm"
                                                         << "Do pomocného souboru databáze"
                                                         << "-shm";
}

// The session is refused at once, naming what cannot be written, leaves no
// journal behind, and once the rights are given the same file is written.
void TestEmbeddedFile::unusableFileIsTold()
{
    QFETCH(QString, pripad);
    QFETCH(QString, zprava);
    QFETCH(QString, jmenuje);
    const QString shm = m_file + QStringLiteral("-shm");
    const QString nepouzitelne = pripad == QLatin1String("file")   ? m_file
                                 : pripad == QLatin1String("-shm") ? shm
                                                                   : m_folder;
    // Leaves an empty shared memory file, as if from an earlier session, so that it can be made
    // read-only while the database and its folder stay writable.
    if (pripad == QLatin1String("-shm")) {
        QFile leftover(shm);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
    }
    // The read-only folder keeps its execute bits, so the file inside can be reached but no
    // journal can be created beside it. The closed folder has no rights at all.
    const QFile::Permissions mode = pripad == QLatin1String("closed folder") ? QFile::Permissions()
                                    : pripad == QLatin1String("folder")
                                        ? ReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                        : ReadOnly;
    setMode(nepouzitelne, mode);
    // The helper object lives only for this statement, and one line is all that is read from it.
    const QString line = session({m_file})->nextLine();
    // The rights are returned before the checks, because a failed check leaves the function at
    // once. The ending "folder" matches both folder cases, which need the execute bits back.
    setMode(nepouzitelne, pripad.endsWith(QLatin1String("folder")) ? Everyone : ReadWrite);

    QVERIFY2(line.startsWith(QStringLiteral("CHYBA ") + zprava), qPrintable(line));
    const QString named = jmenuje == QLatin1String("file")     ? m_file
                          : jmenuje == QLatin1String("folder") ? m_folder
                                                               : shm;
    // The space after the name makes the match exact: without it the file's path would also be
    // found inside the path ending in -shm, and the folder's path inside that of the file.
    QVERIFY2(line.contains(shown(named) + u' '), qPrintable(line));
    QVERIFY2(!line.contains(InUse), qPrintable(line));
    QVERIFY(!QFile::exists(m_file + QStringLiteral("-wal")));
    // The shared memory case is left out because there the test made that file itself.
    if (pripad != QLatin1String("-shm"))
        QVERIFY(!QFile::exists(shm));

    // Kept in a variable, since two lines are read from the same session: first that it connected,
    // then that it wrote.
    const auto writer = session({m_file, QStringLiteral("zapis")});
    QCOMPARE(writer->nextLine(), QStringLiteral("PRIPOJENO"));
    QCOMPARE(writer->nextLine(), QStringLiteral("ZAPSANO"));
}

void TestEmbeddedFile::secondPathToTheSameFile_data()
{
    QTest::addColumn<QString>("druhaCesta");
    QTest::newRow("symbolic link to the file") << "odkaz.db";
    QTest::newRow("symbolic link to the folder") << "slozka/velor.db";
    QTest::newRow("path through another folder") << "data/../data/./velor.db";
    // A hard link has no target to follow, so resolving paths would not show that both names mean
    // one file; the files themselves have to be compared.
    QTest::newRow("hard link in another folder") << "tvrdy.db";
}

void TestEmbeddedFile::secondPathToTheSameFile()
{
    QFETCH(QString, druhaCesta);
    // All three links are made for every row, though each row opens just one of them. QFile::link
    // makes symbolic links, the system call below a hard one.
    QVERIFY(QFile::link(m_file, path(QStringLiteral("odkaz.db"))));
    QVERIFY(QFile::link(m_folder, path(QStringLiteral("slozka"))));
    QCOMPARE(::link(QFile::encodeName(m_file).constData(),
                    QFile::encodeName(path(QStringLiteral("tvrdy.db"))).constData()),
             0);
    ConnectionSettings druha;
    druha.file = path(druhaCesta);

    const auto holder = session({m_file, QStringLiteral("drz")});
    // Waiting for this line ensures that the other process already has the file open; otherwise
    // the second path could get there first.
    QCOMPARE(holder->nextLine(), QStringLiteral("PRIPOJENO"));
    try {
        TQZ_F_DATA::instance().Pripoj(druha);
        QFAIL("the file in use was opened through a second path");
    } catch (const VelorError &chyba) {
        QVERIFY2(chyba.zprava().contains(InUse), qPrintable(chyba.zprava()));
    }
    holder->send("konec");
    holder->kill();
    // The path refused a moment ago must open once the holder is gone, which shows that the
    // refusal came from the use of the file and not from the path.
    TQZ_F_DATA::instance().Pripoj(druha);
    QVERIFY(TQZ_F_DATA::instance().JePripojeno());
}

void TestEmbeddedFile::damagedFileIsRefused_data()
{
    QTest::addColumn<qint64>("odkud");
    QTest::addColumn<int>("bajtu");
    // The first 100 bytes are the SQLite file header, without which the file is not recognised as
    // a database.
    QTest::newRow("header overwritten") << qint64(0) << 100;
    // Overwrites bytes 16384 to 20479 and leaves the header intact, so the damage shows only when
    // the content is examined.
    QTest::newRow("a table page overwritten") << qint64(4 * 4096) << 4096;
}

void TestEmbeddedFile::damagedFileIsRefused()
{
    QFETCH(qint64, odkud);
    QFETCH(int, bajtu);
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Without this check a write past the end would lengthen the file instead of damaging an
        // existing page.
        QVERIFY(file.size() >= odkud + bajtu);
        QVERIFY(file.seek(odkud));
        QCOMPARE(file.write(QByteArray(bajtu, '\xff')), qint64(bajtu));
    }
    // Taken after the block above has closed the file, so the damaged bytes are already written
    // out.
    const QByteArray before = checksum(m_file);
    ConnectionSettings settings;
    settings.file = m_file;
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
        QFAIL("a damaged file was opened");
    } catch (const VelorError &chyba) {
        QVERIFY2(
            chyba.zprava().startsWith(QStringLiteral("Soubor databáze %1 je poškozený").arg(shown(m_file))),
            qPrintable(chyba.zprava()));
        QVERIFY(chyba.zprava().contains(QStringLiteral("zálohy")));
    }
    QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
    // A refused file has to stay as it was, byte for byte, so that nothing is lost for a later
    // repair; no write-ahead log may appear either.
    QCOMPARE(checksum(m_file), before);
    QVERIFY(!QFile::exists(m_file + QStringLiteral("-wal")));
}

namespace
{
// A collator that orders texts backwards, as another computer's might.
int backwards(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    // Compares the bytes both texts share and turns the sign round; when these are equal the
    // longer text comes first. For "ab" and "abc" the shared two bytes match and 3 - 2 = 1 puts
    // "ab" after "abc".
    const int common = std::memcmp(left, right, static_cast<size_t>(std::min(leftLength, rightLength)));
    return common != 0 ? -common : rightLength - leftLength;
}
} // namespace

void TestEmbeddedFile::namesOfAnotherCollatorAreReordered_data()
{
    QTest::addColumn<bool>("oznacenTimto");
    QTest::addColumn<qint32>("znacka");
    const qint32 tato = czechOrderFingerprint();
    // Picks 7, or 8 if this collator's own mark happens to be 7, so the mark in the file is
    // certain to differ.
    QTest::newRow("marked by another collator") << false << (tato == 7 ? 8 : 7);
    // Zero is what SQLite reports for user_version in a file where it was never set.
    QTest::newRow("not marked yet") << false << 0;
    // A file marked by this collator is trusted: a start does not rebuild it.
    QTest::newRow("marked by this collator") << true << tato;
}

void TestEmbeddedFile::namesOfAnotherCollatorAreReordered()
{
    QFETCH(bool, oznacenTimto);
    QFETCH(qint32, znacka);
    const QStringList jmena{QStringLiteral("Chmel"), QStringLiteral("Hrad"),  QStringLiteral("Čáp"),
                            QStringLiteral("cihla"), QStringLiteral("Beton"), QStringLiteral("Žula"),
                            QStringLiteral("zub"),   QStringLiteral("Ďas")};
    {
        // Uses the SQLite library directly, because a connection through the program would bring
        // its own Czech order and could not write a foreign one.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        // The index records only the collation's name, not its rules. Registering another order
        // under the same name gives an index that the program will read with different rules from
        // those it was written with.
        QCOMPARE(sqlite3_create_collation_v2(db, "czech", SQLITE_UTF8, nullptr, backwards, nullptr),
                 SQLITE_OK);
        QByteArray sql = "create table jmena (id integer primary key, nazev text);"
                         "create index jmena_nazev on jmena (nazev collate czech, id);";
        for (const QString &jmeno : jmena)
            sql += "insert into jmena (nazev) values ('" + jmeno.toUtf8() + "');";
        // The mark of the collator is kept in user_version, which the session compares on
        // connecting.
        sql += "pragma user_version = " + QByteArray::number(znacka) + ';';
        const int vysledek = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        // Closed before the result is checked, since a failed comparison would return and leave
        // the file open.
        sqlite3_close(db);
        QCOMPARE(vysledek, SQLITE_OK);
    }
    ConnectionSettings settings;
    settings.file = m_file;
    TQZ_F_DATA::instance().Pripoj(settings);
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();

    QStringList ocekavane = jmena;
    if (oznacenTimto) {
        // The untouched index still has the backward byte order: Žula, Ďas, Čáp, zub, cihla, Hrad,
        // Chmel, Beton. Reading it in this order shows that connecting did not rebuild it.
        std::sort(ocekavane.begin(), ocekavane.end(),
                  [](const QString &a, const QString &b) { return a.toUtf8() > b.toUtf8(); });
    } else {
        // Czech order treats "ch" as a letter after "h", so Hrad precedes Chmel, puts Č after C
        // and Ž after Z, and does not separate capitals from small letters.
        ocekavane = {QStringLiteral("Beton"), QStringLiteral("cihla"), QStringLiteral("Čáp"),
                     QStringLiteral("Ďas"),   QStringLiteral("Hrad"),  QStringLiteral("Chmel"),
                     QStringLiteral("zub"),   QStringLiteral("Žula")};
    }
    QStringList poradi;
    // "indexed by" makes SQLite use this index or fail, and the order asked for is the index's
    // own. The rows therefore come as the index holds them, with no sorting that would hide a
    // wrong order.
    QSqlQuery podleRejstriku = Sql::exec(
        db,
        QStringLiteral("select nazev from jmena indexed by jmena_nazev order by nazev collate czech, id"));
    while (podleRejstriku.next())
        poradi << podleRejstriku.value(0).toString();
    QCOMPARE(poradi, ocekavane);
    // Left out for the trusted file, whose index really is in another order here, so a search by
    // the Czech rules could miss an existing name.
    if (!oznacenTimto) {
        // A search in the index goes down by comparisons, so it finds the one Hrad reliably only
        // when the entries are in the order of the collation now in use.
        QSqlQuery hledani = Sql::exec(
            db,
            QStringLiteral("select count(*) from jmena indexed by jmena_nazev where nazev collate czech = ?"),
            {QStringLiteral("Hrad")});
        QVERIFY(hledani.next());
        QCOMPARE(hledani.value(0).toInt(), 1);
    }
    QSqlQuery znackaSouboru = Sql::exec(db, QStringLiteral("pragma user_version"));
    QVERIFY(znackaSouboru.next());
    // After connecting, the file carries this collator's mark in all three rows, so the next start
    // can take the index as it is.
    QCOMPARE(znackaSouboru.value(0).toInt(), czechOrderFingerprint());
}

QTEST_GUILESS_MAIN(TestEmbeddedFile)
#include "tst_embeddedfile.moc"
