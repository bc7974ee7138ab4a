#pragma once

#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// One issued document of the document protocol (table protoktiskdok);
// (typProtokolu, porcis) is unique.
struct TRec_ProtokTiskDok {
    int id = 0;
    QString typProtokolu; // code list 26
    int porcis = 0;       // sequence number within the type
    QString jmenodok;
    QString popisdok;
    int zakazka = 0;
    int ico = 0;
    int orgj = 0;
    QDateTime datumdok;
    QString text;
    QString pole_1;
    QString pole_2;
    QString pole_3;
    QString pole_4;
    QString pole_5;
    QString pole_6;
    QString pole_7;
    QString pole_8;
    QString pole_9;
    QString pole_10;
    QString pole_11;
    QString pole_12;
    QString pole_13;
    QString pole_14;
    QString pole_15;
    QString pole_16;
    QString pole_17;
    QString pole_18;
    QString pole_19;
    QString pole_20;
    QString pole_21;
    QString pole_22;
    QString pole_23;
    QString pole_24;
    QString pole_25;
    QString pole_26;
    QString pole_27;
    QString pole_28;
    QString pole_29;
    QString pole_30;
    QString pole_31;
    QString pole_32;
    QString pole_33;
    QString pole_34;
    QString pole_35;
    QString pole_36;
    QString pole_37;
    QString pole_38;
    QString pole_39;
    QString pole_40;
    QString cisloa_1;
    QString znam_1;
    QString cislob_1;
    QString cisloc_1;
    QString cisloa_2;
    QString znam_2;
    QString cislob_2;
    QString cisloc_2;
    QString cisloa_3;
    QString znam_3;
    QString cislob_3;
    QString cisloc_3;
    QDateTime datum;
    QString uziv;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_ProtokTiskDok &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuProtokTiskDok(const QSqlRecord &DatovyZdroj, TRec_ProtokTiskDok &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuProtokTiskDok(QSqlRecord &DatovyZdroj, const TRec_ProtokTiskDok &rec);
