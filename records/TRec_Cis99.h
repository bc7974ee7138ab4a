#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of the shared code-list table cis99.
struct TRec_Cis99 {
    int id = 0;
    int ciselnik = 0; // number of the code list
    QString kodcis;
    QString obsah;
    QString popis;
    QDateTime datum;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Cis99 &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuCis99(const QSqlRecord &DatovyZdroj, TRec_Cis99 &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuCis99(QSqlRecord &DatovyZdroj, const TRec_Cis99 &rec);
