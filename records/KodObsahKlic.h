#pragma once

#include "records/RecordStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// The key of a code list's current row: its ID, code and text.
class KodObsahKlic
{
public:
    qint64 id = 0;
    QString kod = QStringLiteral("0");
    QString obsah;

    void Init();
    // The query's current row; an empty query resets the key.
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);

protected:
    // Positioning search on a code-list table (RecordStore::najdi).
    void najdiV(const QString &tabulka, const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
};
