#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of code list 20, sawn-timber products (table cis20). The four
// columns of the product change rule are carried, so that a row read and
// written again keeps them.
struct TRec_Cis20 {
    int id = 0;
    int kod = 0;
    QString nazev;
    int vyrobek = 0;
    int zmvyrobek = 0;
    QString BOS;     // side or centre piece
    QString omit;    // edged or unedged
    int tabRozm = 0; // dimension table, code list 24
    QDateTime datum;
    QString uziv;
    int zmvyr_poh = 0;
    int zmvyr_v1 = 0;
    int zmvyr_v2 = 0;
    int zmvyr_v3 = 0;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Cis20 &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuCis20(const QSqlRecord &DatovyZdroj, TRec_Cis20 &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuCis20(QSqlRecord &DatovyZdroj, const TRec_Cis20 &rec);
