#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// The transfer of a period's booked invoices into the MAGMA file: each
// invoice that can be booked becomes an address, a document, its tax and
// account lines; the others are flagged "***" for the protocol. The number
// and last issue date of a transfer are kept in the basic parameter UEPREVOD
// ("UEKOR 007 31.5.2021"), so that the next transfer continues from there.

// The firm's ledger in MAGMA, chosen by the own IČO.
struct KlientMagma {
    QString mandant;
    QString klient;
    QString prefix; // of the file name; empty for none
    QString rada;   // the document series DD
    QString projekt;
};

KlientMagma klientMagmaPodleIco(const QString &ico);

// The proposed file: the documents folder, the prefix + "_uct_" + Mandant +
// "_" + period + ".txt" (without a prefix "uct_" + Mandant + ...).
QString vychoziSouborMagma(const QString &adresarDokumentu, const KlientMagma &klient, const QString &obdobi);

struct KriteriaPrevoduMagma {
    QString obdobi; // "YYYYMM"
    QDate od;       // issue dates from
    QDate doDne;    // and to, both included
    bool jenChyby = false;
};

// One invoice of the protocol; nahrat "***" when it was not transferred.
struct RadekProtokoluMagma {
    qint64 cisfa = 0;
    qint64 ico = 0;
    qint64 zakaznik = 0;
    QString nazev;
    QDate den;
    QString nakl;
    Money kc;
    QString nahrat;
};

struct VysledekPrevoduMagma {
    QStringList radky; // the file's data lines
    QList<RadekProtokoluMagma> protokol;
    Money sumCelk, sumPrev, sumNeprev;
    QDate datNejvyssi; // the latest issue date read; null when no invoice was read
};

// The progress of the walk over the invoices.
struct PrubehPrevodu {
    std::function<void(int pocet)> zacatek; // once the invoices are read
    std::function<void()> krok;             // per invoice
};

// Reads the invoices of the criteria and computes the file's lines and the
// protocol; writes nothing. Throws VelorError.
VysledekPrevoduMagma VypocetPrevoduMagma(const QSqlDatabase &db, const KriteriaPrevoduMagma &kriteria,
                                         const KlientMagma &klient, const PrubehPrevodu &prubeh = {});

// Keeps the transfer for the next run: "UEKOR " + the last three digits of
// cisloPrevodu + " " + the latest issue date (d.M.yyyy; 30.12.1899 for a run
// that read no invoice), unless a later date is kept already. Returns
// whether it was stored. One transaction; throws VelorError.
bool UlozPrevodMagma(const QSqlDatabase &db, qint64 cisloPrevodu, const QDate &datNejvyssi);
