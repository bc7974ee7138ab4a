#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A sawn-timber movement (table rpohyby).
struct TRec_RPohyby {
    int id = 0;
    int stredisko = 0;
    QString druh; // kind of movement
    int balik = 0;
    int ucet_zasob = 0;
    int pohyb = 0; // movement type, code list 9
    int doklad = 0;
    int stred_prij = 0; // receiving centre of a transfer
    int drevina = 0;
    int jakost = 0;
    int druhr = 0;
    QString BOS;
    QString omit;
    double rozmtlo = 0; // millimetres
    double rozmsir = 0; // millimetres
    double rozmdel = 0; // metres
    double kusy = 0;
    double kubiky = 0;
    QString cvyr;
    QDateTime dat_poh;
    int obdobi = 0; // YYYYMM
    int zakazka = 0;
    Money kc_nakup;
    Money kc_prodej;
    Money kc_rozdil;
    Money kc_dph;
    Money kc_sleva;
    int dodlist = 0;
    int prijlist = 0; // the cutting sheet that produced the row
    int dobropis = 0;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_RPohyby &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuRPohyby(const QSqlRecord &DatovyZdroj, TRec_RPohyby &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuRPohyby(QSqlRecord &DatovyZdroj, const TRec_RPohyby &rec);
