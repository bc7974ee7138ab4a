/*
 * Builds and reads the file names of stored database backups and picks the archives old enough to
 * delete. NazevArchivuDatabaze writes the backup time into the name and CasArchivuDatabaze parses
 * it back with the same format, so an archive's age comes from its name, not from file times.
 * StareArchivyDatabaze compares that time with a limit such as HraniceStariArchivu returns.
 */
#include "admin/logic/DatabaseArchiveNames.h"

#include "core/VelorError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace
{
// The quoted T is literal: 31 January 2024, 23:59:59 becomes 20240131T235959.
const QString FormatCasu = QStringLiteral("yyyyMMdd'T'HHmmss");
const QString PriponaArchivu = QStringLiteral(".ZIP");
} // namespace

QString NazevDatabaze(const ConnectionSettings &nastaveni)
{
    if (nastaveni.engine == Engine::PostgreSQL)
        return nastaveni.database;
    return QFileInfo(nastaveni.file).completeBaseName();
}

QString PracovniKopieDatabaze(const QString &databaze)
{
    return databaze.toUpper() + QStringLiteral(".BAK");
}

QString NazevArchivuDatabaze(const QString &databaze, const QDateTime &cas)
{
    return databaze + QStringLiteral("_D") + cas.toString(FormatCasu) + PriponaArchivu;
}

QString VzorArchivuDatabaze(const QString &databaze)
{
    return databaze + QStringLiteral("_D????????T??????") + PriponaArchivu;
}

std::optional<QDateTime> CasArchivuDatabaze(const QString &databaze, const QString &nazevSouboru)
{
    // Matched only against what follows the database name, which therefore needs no escaping; for
    // velor, the name velor_test_D20240131T235959.ZIP leaves a rest starting with _test and is
    // refused.
    static const QRegularExpression cas(QStringLiteral("^_D(\\d{8}T\\d{6})\\.ZIP$"));
    if (!nazevSouboru.startsWith(databaze))
        return std::nullopt;
    const QRegularExpressionMatch shoda = cas.match(QStringView(nazevSouboru).mid(databaze.size()));
    if (!shoda.hasMatch())
        return std::nullopt;
    // Fitting digits are not enough: 20240231T000000 matches the pattern but is no date.
    const QDateTime vysledek = QDateTime::fromString(shoda.captured(1), FormatCasu);
    if (!vysledek.isValid())
        return std::nullopt;
    return vysledek;
}

QDateTime HraniceStariArchivu(const QDateTime &ted, int pocet, JednotkaStari jednotka)
{
    switch (jednotka) {
    case JednotkaStari::Dny:
        // The qint64 cast keeps the product from overflowing int: 30000 days are 2592000000
        // seconds.
        return ted.addSecs(qint64(pocet) * -24 * 3600);
    case JednotkaStari::Tydny:
        return ted.addSecs(qint64(pocet) * -7 * 24 * 3600);
    case JednotkaStari::Mesice:
        // A day the target month lacks becomes its last one: 31 March less one month is the end of
        // February.
        return ted.addMonths(-pocet);
    case JednotkaStari::Zadna:
        break;
    }
    throw VelorError(QStringLiteral("Stáří souborů k odstranění musí být vyplněné!"));
}

QStringList StareArchivyDatabaze(const QString &adresar, const QString &databaze, const QDateTime &hranice,
                                 const QString &krome)
{
    const QDir slozka(adresar);
    if (!slozka.exists())
        throw VelorError(QStringLiteral("Adresář %1 nelze přečíst.").arg(adresar));
    const QString vynechany = krome.isEmpty() ? QString() : QFileInfo(krome).absoluteFilePath();
    std::vector<std::pair<QDateTime, QString>> stare;
    // The name itself decides, not a wildcard that characters of the database's name could change.
    const QFileInfoList soubory = slozka.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &soubor : soubory) {
        const std::optional<QDateTime> cas = CasArchivuDatabaze(databaze, soubor.fileName());
        // An archive dated exactly at the limit stays.
        if (cas && *cas < hranice && soubor.absoluteFilePath() != vynechany)
            stare.emplace_back(*cas, soubor.absoluteFilePath());
    }
    std::sort(stare.begin(), stare.end());
    QStringList cesty;
    for (const auto &[cas, cesta] : stare)
        cesty << cesta;
    return cesty;
}
