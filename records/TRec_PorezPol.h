#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A sheet line, which is a log movement (table porezpol).
struct TRec_PorezPol {
    int id = 0;
    int porlist = 0;
    int manlist = 0;
    int dodlist = 0;
    int doklad = 0;
    int stredisko = 0;
    int obdobi = 0;
    int pohyb = 0;
    QString kalk; // calculation code
    int tabu = 0; // cubing table
    QString cvyr;
    int drevina = 0;
    int jakost = 0;
    int druhkul = 0; // kind of log
    double prumer = 0;
    double delka = 0;
    int kusy = 0;
    double kubiky = 0;
    Money kc_dph;
    Money kc_celk;
    Money kc_prodej;
    QDateTime dat_poh;
    int ucet_zasob = 0;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_PorezPol &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuPorezPol(const QSqlRecord &DatovyZdroj, TRec_PorezPol &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuPorezPol(QSqlRecord &DatovyZdroj, const TRec_PorezPol &rec);
