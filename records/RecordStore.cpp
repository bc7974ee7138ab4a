/*
 * Runs the shared loads, searches, saves and deletes of records, with each statement going through
 * the one TQZ_F_DATA instance or its connection. Loads and searches build on firstRow, which
 * copies a row out before its statement goes back. For a save, vklada gives the insert-or-update
 * answer that zapis takes as vlozit, orazitkuj fills the change stamps beforehand, and RowIO does
 * the writing.
 */
#include "records/RecordStore.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "records/TextovaPole.h"

namespace RecordStore
{

namespace
{
QString joined(const QString &a, const QString &b)
{
    return a + u' ' + b;
}

// The first row of a statement, which is then given back finished so that
// no statement stays open on the connection.
std::optional<QSqlRecord> firstRow(CachedStatement statement)
{
    std::optional<QSqlRecord> row;
    if (statement->next())
        row = statement->record();
    return row;
}
} // namespace

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}

std::optional<QSqlRecord> prvni(const QString &tabulka, const SqlPodminka &podm)
{
    return firstRow(TQZ_F_DATA::instance().select(tabulka, podm.text, podm.hodnoty));
}

std::optional<QSqlRecord> radekPodleId(const QString &tabulka, qint64 idx)
{
    return prvni(tabulka, {QStringLiteral(" where ID = ?"), {idx}});
}

bool vklada(TTypAkce akce, std::initializer_list<TTypAkce> dalsiVkladaci)
{
    if (akce == AkceNew || akce == AkceImportDat)
        return true;
    for (TTypAkce dalsi : dalsiVkladaci)
        if (akce == dalsi)
            return true;
    return false;
}

void orazitkuj(TTypAkce akce, QString &datum, QString &uziv)
{
    // Both arguments stay untouched here, so an imported row keeps the date and user it came with.
    if (akce == AkceImportDat)
        return;
    datum = DatumCasText();
    uziv = Relace().AktualniUzivatel;
}

void orazitkuj(TTypAkce akce, QDateTime &datum, QString &uziv)
{
    if (akce == AkceImportDat)
        return;
    datum = QDateTime::currentDateTime();
    uziv = Relace().AktualniUzivatel;
}

qint64 zapis(bool vlozit, const QString &tabulka, qint64 id, const RowIO::Fields &pole,
             RowIO::Matching matching)
{
    const Schema::Table &popis = RowIO::table(tabulka);
    if (vlozit)
        return RowIO::insert(spojeni(), popis, pole, matching);
    // RowIO::update throws when no row has this id, so returning id means that the row was there.
    RowIO::update(spojeni(), popis, id, pole, matching);
    return id;
}

qint64 idZTextu(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // " 12 " gives 12, while "12a" throws instead of turning into 0, which would read as no row.
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok)
        throw VelorError(QStringLiteral("„%1“ není identita záznamu.").arg(id));
    return value;
}

bool najdi(const QString &tabulka, const SqlPodminka &podm, const SqlPodminka &co, const QString &jak,
           const std::function<void(const QSqlRecord &)> &nacti)
{
    auto &data = TQZ_F_DATA::instance();
    // The values are appended in the order of the texts, podm before co, because the placeholders
    // are positional.
    std::optional<QSqlRecord> row =
        firstRow(data.select(tabulka, joined(joined(podm.text, co.text), jak), podm.hodnoty + co.hodnoty));
    if (!row) {
        row = firstRow(data.select(tabulka, joined(podm.text, jak), podm.hodnoty));
        if (!row)
            return false;
    }
    // Both statements are already given back here, so nacti may run queries of its own.
    nacti(*row);
    return true;
}

bool existuje(const QString &tabulka, const SqlPodminka &podm)
{
    return prvni(tabulka, podm).has_value();
}

void vymaz(const QString &tabulka, const SqlPodminka &podm)
{
    TQZ_F_DATA::instance().ProvedSQLd(QStringLiteral("D"), podm.text, tabulka, podm.hodnoty);
}

} // namespace RecordStore
