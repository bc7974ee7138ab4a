#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QString>

// Plain rows that the stock writers take: a supplier invoice taken into
// stock (the header of a receipt document), a sawn-timber movement and a
// log movement. No operations.

// A row of table dodfak.
struct TRec_DodFak {
    qint64 id = 0;
    QString cisfa; // the supplier's document number
    int ico = 0;
    int ORGJ = 0;
    QDateTime datum; // date of the movement
    int pohyb = 0;
    int zakazka = 0;
    int obdobi = 0;
    int stredisko = 0;
    int doklad = 0;
    bool zapsano = false;
};

// A row of table rpohyby. Issues carry negated pieces, volume and amounts.
struct TRec_RPohyby {
    qint64 id = 0;
    int stredisko = 0;
    QString druh;
    int balik = 0;
    int ucet_zasob = 0;
    int pohyb = 0;
    int doklad = 0;
    int stred_prij = 0;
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
    QDateTime dat_poh;
    int obdobi = 0;
    int zakazka = 0;
    Money kc_nakup;
    Money kc_prodej;
    Money kc_rozdil;
    Money kc_dph;
    Money kc_sleva;
    int dodlist = 0;
    int prijlist = 0;
    int dobropis = 0;
    QDateTime datum;
    QString uziv;
};

// A row of table porezpol: a sheet line and a log movement.
struct TRec_PorezPol {
    qint64 id = 0;
    int porlist = 0;
    int manlist = 0;
    int dodlist = 0;
    int doklad = 0;
    int stredisko = 0;
    int obdobi = 0;
    int pohyb = 0;
    QString kalk;
    int tabu = 0;
    QString cvyr;
    int drevina = 0;
    int jakost = 0;
    int druhkul = 0;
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
