#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of code list 24, the dimension tables (table cis24).
struct TRec_Cis24 {
    int id = 0;
    int tabRozm = 0;
    int kodTlo = 0;
    int kodSir = 0;
    int kodDel = 0;
    int rozmTlo = 0;
    int rozmSir = 0;
    int rozmDel = 0;
    int profil = 0; // in cm
    QString popis;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Cis24 &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuCis24(const QSqlRecord &DatovyZdroj, TRec_Cis24 &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuCis24(QSqlRecord &DatovyZdroj, const TRec_Cis24 &rec);
