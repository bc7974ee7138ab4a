#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A row of the sawn-timber stock (table rsklad), one per bundle and item.
struct TRec_Rsklad {
    int id = 0;
    int stredisko = 0;
    int balik = 0;
    int ucet_zasob = 0;
    int drevina = 0;
    int jakost = 0;
    int druhr = 0;
    QString BOS;
    QString omit;
    double rozmtlo = 0;
    double rozmsir = 0;
    double rozmdel = 0;
    double kusy = 0;
    double kubiky = 0;
    QString cvyr;
    int zakazka = 0;
    Money kc_nakup;
    Money kc_prodej;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_Rsklad &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuRsklad(const QSqlRecord &DatovyZdroj, TRec_Rsklad &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuRsklad(QSqlRecord &DatovyZdroj, const TRec_Rsklad &rec);
