#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A supplier invoice taken into stock (table dodfak).
struct TRec_DodFak {
    int id = 0;
    QString cisfa; // supplier's invoice number
    int ico = 0;
    int ORGJ = 0;
    QDateTime datum;
    int pohyb = 0;
    int zakazka = 0;
    int obdobi = 0;
    int stredisko = 0;
    int doklad = 0;
    bool zapsano = false; // taken into stock
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_DodFak &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuDodFak(const QSqlRecord &DatovyZdroj, TRec_DodFak &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuDodFak(QSqlRecord &DatovyZdroj, const TRec_DodFak &rec);
