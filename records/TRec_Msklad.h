#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of the log stock (table msklad).
struct TRec_Msklad {
    int id = 0;
    int stredisko = 0;
    int ucet_zasob = 0;
    int drevina = 0;
    int jakost = 0;
    int druhkul = 0;
    double prumer = 0;
    double delka = 0;
    QString cvyr;
    int kusy = 0;
    double kubiky = 0;
    Money cena; // per cubic metre
    Money kc_celk;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Msklad &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuMsklad(const QSqlRecord &DatovyZdroj, TRec_Msklad &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuMsklad(QSqlRecord &DatovyZdroj, const TRec_Msklad &rec);
