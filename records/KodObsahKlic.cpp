/*
 * Fills the key of a code-list row from a query, a record or a search, all by way of the record
 * version of Nacti.
 */
#include "records/KodObsahKlic.h"

void KodObsahKlic::Init()
{
    *this = KodObsahKlic();
}

void KodObsahKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void KodObsahKlic::Nacti(const QSqlRecord &radek)
{
    // A record without fields resets the key, so nothing of the previous row stays behind.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(
        radek, QString(),
        {{QStringLiteral("id"), &id}, {QStringLiteral("kod"), &kod}, {QStringLiteral("obsah"), &obsah}},
        RowIO::Matching::Strict);
}

void KodObsahKlic::najdiV(const QString &tabulka, const SqlPodminka &podm, const SqlPodminka &co,
                          const QString &jak)
{
    RecordStore::najdi(tabulka, podm, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
