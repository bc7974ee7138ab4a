/*
 * Gives an SQLite connection Czech text ordering and Unicode case conversion, and computes a
 * number that tells how this computer orders Czech text. The overload for QSqlDatabase takes the
 * raw handle out of Qt's driver and passes it to the overload that does the registering, then
 * turns a false result into a VelorError. The collation and the fingerprint build their collators
 * from the same locale with the same default options, so the number describes the order that the
 * collation applies.
 */
#include "db/SqliteFunctions.h"

#include "core/VelorError.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QtEndian>
#include <sqlite3.h>

namespace {

QLocale czechLocale()
{
    return QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

// The lengths are in bytes and SQLite does not promise a terminating zero, so both texts are
// decoded by their length.
int compareCzech(void *context, int leftLength, const void *left, int rightLength, const void *right)
{
    const auto *collator = static_cast<const QCollator *>(context);
    const QString a = QString::fromUtf8(static_cast<const char *>(left), leftLength);
    const QString b = QString::fromUtf8(static_cast<const char *>(right), rightLength);
    return collator->compare(a, b);
}

void destroyCollator(void *context) { delete static_cast<QCollator *>(context); }

template <bool Upper> void changeCase(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its byte count: fetching may convert the value to UTF-8, and the
    // count must be that of the converted text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const QString value = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]));
    const QByteArray result = (Upper ? value.toUpper() : value.toLower()).toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the bytes, because result dies when this function returns.
    sqlite3_result_text(context, result.constData(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

} // namespace

bool registerSqliteFunctions(sqlite3 *connection)
{
    auto *collator = new QCollator(czechLocale());
    // Once registered, the collator belongs to SQLite, which deletes it through destroyCollator
    // when the collation is replaced or the connection closes.
    int rc = sqlite3_create_collation_v2(connection, "czech", SQLITE_UTF8, collator, compareCzech, destroyCollator);
    // SQLite accepts a function in the expression of an index only when it is marked
    // deterministic.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(connection, "upper", 1, flags, nullptr, changeCase<true>, nullptr, nullptr);
    // The same under a name of its own for the indexes of folded names: a
    // tool without it cannot write their rows, where with SQLite's own
    // upper() it would write index entries out of order.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(connection, "upper_unicode", 1, flags, nullptr, changeCase<true>,
                                     nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(connection, "lower", 1, flags, nullptr, changeCase<false>, nullptr, nullptr);
    return rc == SQLITE_OK;
}

void registerSqliteFunctions(const QSqlDatabase &db)
{
    QVariant handle = db.driver()->handle();
    // The variant holds the sqlite3 pointer itself, so its data is the address of that pointer and
    // is read through once more.
    auto *connection = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!connection)
        throw VelorError(QStringLiteral("Databázové spojení SQLite není otevřeno."));
    if (!registerSqliteFunctions(connection))
        throw VelorError(QString::fromUtf8(sqlite3_errmsg(connection)));
}

qint32 czechOrderFingerprint()
{
    // Texts whose order tells collators apart: Czech letters and digraphs,
    // case, accents of other languages, digits, signs and other scripts
    // (the first is the empty text).
    static const QStringList probes =
        QStringLiteral("| |-|_|.|0|1|10|2|9|a|A|á|Á|ä|a b|a-b|a.b|ab|æ|ae|b|c|C|č|Č|ch|Ch|CH|cz|d|ď|dz|"
                       "e|é|e\u0301|ě|h|hz|i|í|n|ň|o|ó|ö|ø|œ|r|ř|Ř|rz|s|ß|ss|š|t|ť|u|ú|ů|ü|y|ý|z|ž|Ž|Ω|я|中")
            .split(u'|');
    const QCollator collator(czechLocale());
    QByteArray signs;
    // Each pair is compared once, in a fixed order: probes a, b and c would give three signs, for
    // a-b, a-c and b-c. Changing, adding or moving a probe changes the fingerprint on every
    // computer.
    for (qsizetype i = 0; i < probes.size(); ++i)
        for (qsizetype j = i + 1; j < probes.size(); ++j) {
            const int sign = collator.compare(probes.at(i), probes.at(j));
            signs += sign < 0 ? '<' : (sign > 0 ? '>' : '=');
        }
    const QByteArray digest = QCryptographicHash::hash(signs, QCryptographicHash::Sha256);
    const auto fingerprint = qFromBigEndian<qint32>(digest.constData());
    // Zero is the user version of a new SQLite file that nobody has marked, so a computed 0
    // becomes 1.
    return fingerprint == 0 ? 1 : fingerprint;
}

QByteArray czechOrderMarking()
{
    return "pragma user_version = " + QByteArray::number(czechOrderFingerprint());
}
