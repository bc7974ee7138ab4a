#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of a numbered code list whose codes are whole numbers (cis21 to
// cis23: species, kinds of sawn timber, qualities).
struct TRec_Cisnn {
    int id = 0;
    int kod = 0;
    QString obsah;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Cisnn &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuCisnn(const QSqlRecord &DatovyZdroj, TRec_Cisnn &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuCisnn(QSqlRecord &DatovyZdroj, const TRec_Cisnn &rec);
