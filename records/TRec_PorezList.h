#pragma once

#include "core/Money.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// The header of a cutting sheet (porlist) or a handling sheet (manlist),
// table porezlist.
struct TRec_PorezList {
    int id = 0;
    int porlist = 0;
    int manlist = 0;
    int stredisko = 0;
    int obdobi = 0;
    int doklad = 0;
    QDateTime dat_pohybu;
    int druhpor = 0; // kind of cutting, code list 53
    int jakost = 0;
    QString kura;
    int pohyb = 0;
    int ucet_zasob = 0;
    int zakazka = 0;
    int pracoviste = 0;
    int smena = 0;
    QString zpracoval; // who processed it
    int kul_drevina = 0;
    QString kul_cep;
    QString kul_delka;
    Money kul_kc; // value of the logs
    QString rozmkons_s;
    QString rozmkons_b;
    QString rozmrez_s;
    QString rozmrez_b;
    QString zavespriz_s;
    QString zavespriz_b;
    QString zaveszpatk_s;
    QString zaveszpatk_b;
    double planvytez_s = 0;
    double planvytez_b = 0;
    double skutvytez_s = 0;
    double skutvytez_b = 0;
    double vyrobeno_s = 0;
    double vyrobeno_b = 0;
    QDateTime datum;
};

// The fields with their lower-cased names, in the record's order.
RowIO::Fields PoleVety(TRec_PorezList &rec);
// Clears rec and reads the columns of the dataset's current row that
// match its fields; false when a value cannot be taken (the fields read
// so far keep their values).
bool NactiVetuPorezList(const QSqlRecord &DatovyZdroj, TRec_PorezList &rec);
// Sets the columns of the edit buffer that match rec's fields, never the
// identity; the caller appends or edits and posts. False on failure.
bool ZapisVetuPorezList(QSqlRecord &DatovyZdroj, const TRec_PorezList &rec);
