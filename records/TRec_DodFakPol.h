#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QSqlRecord>
#include <QString>

// A line of a supplier invoice (table dodfakpol). The quantity column keeps
// its text form of up to ten characters.
struct TRec_DodFakPol {
    int id = 0;
    int IDFakt = 0; // ID of the invoice row
    QString cisfa;
    int poradi = 0;   // line number
    QString oznaceni; // supplier's item code
    QString nazev;
    double mnoz = 0;
    Money cena;
    Money dph;
    QString MJ;
    bool zapsano = false;
    bool pripraveno = false;
    QString oznaceni_n; // own item code
    QString nazev_n;
    int ucet_zasob = 0;
    Money cena_celk;
    Money cena_c;
    Money cena_cu;
    Money cena_c_nova;
    double rabat = 0; // read and written as a money amount, four decimals
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_DodFakPol &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuDodFakPol(const QSqlRecord &DatovyZdroj, TRec_DodFakPol &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuDodFakPol(QSqlRecord &DatovyZdroj, const TRec_DodFakPol &rec);
