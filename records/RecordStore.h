#pragma once

#include "core/SqlPodminka.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>

// What every record class shares: the session connection, loading by ID,
// the stamps and the insert-or-update decision of a save.
namespace RecordStore
{

QSqlDatabase spojeni();

// The first row of "select * from tabulka podm", or nothing.
std::optional<QSqlRecord> prvni(const QString &tabulka, const SqlPodminka &podm);

// The row of that ID in the table, or nothing when there is none.
std::optional<QSqlRecord> radekPodleId(const QString &tabulka, qint64 idx);

// Whether a save with this action inserts: AkceNew and AkceImportDat, and
// the further actions that a class names.
bool vklada(TTypAkce akce, std::initializer_list<TTypAkce> dalsiVkladaci = {});

// Stamps the last-change columns, unless the row comes from an archive.
void orazitkuj(TTypAkce akce, QString &datum, QString &uziv);
void orazitkuj(TTypAkce akce, QDateTime &datum, QString &uziv);

// Inserts (returning the new identity) or updates the row of id.
qint64 zapis(bool vlozit, const QString &tabulka, qint64 id, const RowIO::Fields &pole,
             RowIO::Matching matching = RowIO::Matching::Strict);

// The text form of an ID of the text classes: "0" and blank stand for no row.
qint64 idZTextu(const QString &id);

// Positioning search of the key classes: the first row of
// "select * from tabulka podm co jak"; when none, the first of
// "select * from tabulka podm jak"; when the table gives none either,
// the key is left as it was. Returns whether a row was found.
bool najdi(const QString &tabulka, const SqlPodminka &podm, const SqlPodminka &co, const QString &jak,
           const std::function<void(const QSqlRecord &)> &nacti);

// Whether "select * from tabulka podm" returns a row.
bool existuje(const QString &tabulka, const SqlPodminka &podm);
// "delete from tabulka podm".
void vymaz(const QString &tabulka, const SqlPodminka &podm);

} // namespace RecordStore
