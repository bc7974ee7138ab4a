#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// One installed database-structure version (table versions).
struct TRec_Verze {
    int id = 0;
    QString VersNr; // "a.b.c.d"
    qint16 VersNrMajor = 0;
    qint16 VersNrMinor = 0;
    qint16 VersNrRelease = 0;
    qint16 VersNrBuild = 0;
    QDateTime VersDate;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Verze &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuVerze(const QSqlRecord &DatovyZdroj, TRec_Verze &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuVerze(QSqlRecord &DatovyZdroj, const TRec_Verze &rec);
