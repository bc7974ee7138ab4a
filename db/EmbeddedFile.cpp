/*
 * Examines a SQLite database file ahead of its use by a session and turns whatever stands in the
 * way into a VelorError that names the file or folder. requireUsable only asks the file system
 * about rights, lockOwner takes the owner's lock, and requireIntact opens a short-lived SQLite
 * handle of its own. On that handle it runs a quick check, and only a file that passes goes on to
 * keepCzechIndexesInOrder, which may write to it. The three share no state; result codes of SQLite
 * are sorted by isDamageCode into damage, which points to the backups, and other failures, which
 * carry SQLite's own words.
 */
#include "db/EmbeddedFile.h"

#include "core/VelorError.h"
#include "db/SqliteFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace
{
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void folderNotWritable(const QString &folder)
{
    throw VelorError(QStringLiteral("Do složky databáze %1 nelze zapisovat.\n"
                                    "Databáze v ní potřebuje zakládat své pomocné soubory; "
                                    "požádejte správce o právo zápisu do této složky.")
                         .arg(shown(folder)));
}

[[noreturn]] void damaged(const QString &file)
{
    throw VelorError(QStringLiteral("Soubor databáze %1 je poškozený a nelze s ním pracovat.\n"
                                    "Obnovte databázi z poslední zálohy.")
                         .arg(shown(file)));
}

// sqlite3_errmsg tells of the latest call on the handle, so call this before another SQLite call
// on db can replace the message.
[[noreturn]] void notCheckable(const QString &file, sqlite3 *db)
{
    // Both values go into one arg() call: chained calls would take a "%2" inside the file's path
    // for a placeholder.
    throw VelorError(QStringLiteral("Soubor databáze %1 nelze zkontrolovat: %2")
                         .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(db))));
}

// An open SQLite handle of the integrity check, closed at the end of scope.
class CheckConnection
{
public:
    explicit CheckConnection(const QString &file)
    {
        // Without SQLITE_OPEN_CREATE a missing file fails to open instead of becoming a new
        // database; write access is asked for because the indexes may have to be rebuilt on this
        // handle.
        m_result =
            sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // A failed open can leave a handle too, and closing null does nothing. Statements must be
    // finalized before this runs, or sqlite3_close refuses and the handle stays open.
    ~CheckConnection() { sqlite3_close(m_db); }
    CheckConnection(const CheckConnection &) = delete;
    CheckConnection &operator=(const CheckConnection &) = delete;

    int result() const { return m_result; }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    int m_result = SQLITE_OK;
};

// Runs one statement without rows; its SQLite result code.
int execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The file's indexes of names are in the order of the collator of the
// computer that wrote them; where this computer's collator orders Czech
// otherwise (another system or library version) lookups and pages along
// them would miss rows, so they are rebuilt. The file's user version holds
// the mark of the collator its indexes are in (0 in a file not marked yet).
void keepCzechIndexesInOrder(const QString &file, sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    int code = sqlite3_prepare_v2(db, "pragma user_version", -1, &statement, nullptr);
    qint32 mark = 0;
    // A failed prepare leaves its error in code and skips the step, so the single test for
    // SQLITE_ROW after finalizing covers both calls.
    if (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW)
        mark = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW)
        notCheckable(file, db);
    if (mark == czechOrderFingerprint())
        return;
    const QByteArray marking = czechOrderMarking();
    // The write lock is taken at the start, so a busy file is refused before any rebuilding. The
    // rebuild and the new mark are committed together: a mark stored without its rebuild would
    // make later runs skip indexes still in the old order.
    code = execute(db, "begin immediate");
    if (code == SQLITE_OK && (code = execute(db, "reindex czech")) == SQLITE_OK &&
        (code = execute(db, marking.constData())) == SQLITE_OK)
        code = execute(db, "commit");
    if (code == SQLITE_OK)
        return;
    // The message is copied first, as the rollback would replace it. SQLite ends the transaction
    // itself after some errors, and a failed begin opens none; autocommit is then on and there is
    // nothing to roll back.
    const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db))
        execute(db, "rollback");
    throw VelorError(
        QStringLiteral("Rejstříky názvů v souboru databáze %1 nelze přestavět: %2").arg(shown(file), reason));
}

bool isDamageCode(int code)
{
    // An extended result code keeps the primary one in its low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}
} // namespace

namespace EmbeddedFile
{

void requireUsable(const QString &file)
{
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        throw VelorError(
            QStringLiteral("Složka databáze %1 neexistuje.").arg(shown(folder.absoluteFilePath())));
    if (!folder.isDir())
        throw VelorError(QStringLiteral("%1 je soubor, ne složka.").arg(shown(folder.absoluteFilePath())));
    // Creating a file in a folder takes the right to search it as well as to write to it, which
    // isExecutable() reports for a folder.
    if (!folder.isWritable() || !folder.isExecutable())
        folderNotWritable(folder.absoluteFilePath());
    // A database still to be created needs only the folder checks above.
    if (!info.exists())
        return;
    if (!info.isReadable() || !info.isWritable())
        throw VelorError(QStringLiteral("Do souboru databáze %1 nelze zapisovat.\n"
                                        "Soubor je jen pro čtení nebo k němu chybí práva; "
                                        "požádejte správce o právo zápisu.")
                             .arg(shown(info.absoluteFilePath())));
    for (const char *suffix : {"-wal", "-shm"}) {
        const QFileInfo helper(info.absoluteFilePath() + QLatin1String(suffix));
        if (helper.exists() && (!helper.isReadable() || !helper.isWritable()))
            throw VelorError(QStringLiteral("Do pomocného souboru databáze %1 nelze zapisovat.\n"
                                            "Požádejte správce o právo zápisu k tomuto souboru.")
                                 .arg(shown(helper.absoluteFilePath())));
    }
}

// The caller must keep the returned object for as long as it uses the database, since destroying
// it releases the lock. Locking creates a missing file, so requireIntact called afterwards meets
// an empty file rather than none.
std::unique_ptr<FileOwnerLock> lockOwner(const QString &file)
{
    auto owner = std::make_unique<FileOwnerLock>(file);
    switch (owner->result()) {
    case FileOwnerLock::Result::Locked:
        return owner;
    case FileOwnerLock::Result::HeldElsewhere:
        throw VelorError(QStringLiteral("Databázi %1 právě používá jiný program.").arg(shown(file)));
    case FileOwnerLock::Result::CannotOpen:
        break;
    }
    throw VelorError(QStringLiteral("Soubor databáze %1 nelze otevřít: %2").arg(shown(file), owner->reason()));
}

void requireIntact(const QString &file)
{
    if (!QFileInfo::exists(file))
        return;
    CheckConnection check(file);
    if (isDamageCode(check.result()))
        damaged(file);
    if (check.result() != SQLITE_OK)
        throw VelorError(QStringLiteral("Soubor databáze %1 nelze otevřít: %2")
                             .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(check.db()))));
    // The check reads the indexes of names, kept in the Czech collation.
    if (!registerSqliteFunctions(check.db()))
        notCheckable(file, check.db());
    sqlite3_stmt *statement = nullptr;
    int code = sqlite3_prepare_v2(check.db(), "pragma quick_check(1)", -1, &statement, nullptr);
    QString answer;
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    }
    // Finalized before any throw below, so that CheckConnection can close the handle; the answer
    // was copied out before, as its text dies with the statement.
    sqlite3_finalize(statement);
    if (isDamageCode(code) || (code == SQLITE_ROW && answer != QLatin1String("ok")))
        damaged(file);
    if (code != SQLITE_ROW)
        notCheckable(file, check.db());
    keepCzechIndexesInOrder(file, check.db());
}

} // namespace EmbeddedFile
