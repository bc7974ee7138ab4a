#pragma once

#include "records/RowIO.h"

#include <QSqlRecord>
#include <QString>

// A row of code list 25, the cubing tables (table cis25).
struct TRec_Cis25 {
    int id = 0;
    int drevina = 0;
    int druh = 0;
    int tabu = 0;
    QString kura; // bark
    double prumer = 0;
    double delka = 0;
    double kubiky = 0;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Cis25 &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuCis25(const QSqlRecord &DatovyZdroj, TRec_Cis25 &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuCis25(QSqlRecord &DatovyZdroj, const TRec_Cis25 &rec);
