#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

// The transfer of a period's booked invoices, issued within a date range,
// into the file of an external accounting system. The walk over the
// invoices, the protocol with its totals and the keeping of the last
// transfer in the basic parameter UEPREVOD ("UEKOR 007 31.5.2021") are
// common; what an invoice becomes in the file, and which invoices a format
// cannot take, is the format's (InvoiceTransferFormat).

// The firm's ledger in the accounting, chosen by the own IČO.
struct KlientPrevodu {
    QString mandant;
    QString klient;
    QString prefix; // of the MAGMA file name; empty for none
    QString rada;   // the MAGMA document series
    QString projekt;
};

KlientPrevodu klientPrevoduPodleIco(const QString &ico);

// The proposed file: the documents folder, prefix + "_uct_" + Mandant + "_" +
// period + the extension (without a prefix "uct_" + Mandant + ...).
QString vychoziSouborPrevodu(const QString &adresarDokumentu, const QString &prefix, const QString &mandant,
                             const QString &obdobi, const QString &pripona);

struct KriteriaPrevodu {
    QString obdobi; // "YYYYMM"
    QDate od;       // issue dates from
    QDate doDne;    // and to, both included
    bool jenChyby = false;
};

// One invoice of the protocol; nahrat "***" when it was not transferred.
struct RadekProtokolu {
    qint64 cisfa = 0;
    qint64 ico = 0;
    qint64 zakaznik = 0;
    QString nazev;
    QDate den;
    QString nakl;
    Money kc;
    QString nahrat;
};

struct VysledekPrevodu {
    QStringList radky; // the file's data lines
    QList<RadekProtokolu> protokol;
    Money sumCelk, sumPrev, sumNeprev;
    QDate datNejvyssi; // the latest issue date read; null when no invoice was read
};

// The progress of the walk over the invoices.
struct PrubehPrevodu {
    std::function<void(int pocet)> zacatek; // once the invoices are read
    std::function<void()> krok;             // per invoice
};

// An invoice as the transfer reads it.
struct PrevadenaFaktura {
    qint64 dodlist = 0, cisfa = 0, ico = 0, orgj = 0, obdobi = 0, pohyb = 0, dobropis = 0, zakazka = 0,
           stredisko = 0;
    QString prijemce;
    QString stredNakl; // the cost centre of the invoice's order, trimmed
    Money kc0, kc1, kc2, kcDph1, kcDph2, kcDph3, kcCelkem, kcZaokr;
    double dph1 = 0, dph2 = 0;
    QDate datVys, datSpla, datDph;
};

// The invoice's partner as the address of the file needs it.
struct PartnerPrevodu {
    QString kategorie, nazev1, nazev2, ulice, psc, mesto, drc, tel, email, vazba;
    bool platceDph = false;
};

// " from ... where ..." of the movements of a delivery note (alias poh, a
// bound value) with their price-list items (cen, own items only) and
// calculations (kal), which both formats read.
QString pohybyDodacihoListuFrom();

// What one accounting system makes of the invoices.
class InvoiceTransferFormat
{
public:
    virtual ~InvoiceTransferFormat() = default;
    // Reads what the format needs of the invoice; false when the format
    // cannot take it (the missing customer number is checked by the walk).
    virtual bool pripravFakturu(const PrevadenaFaktura &faktura) = 0;
    // Adds the lines of an invoice that is transferred.
    virtual void pridejFakturu(const PrevadenaFaktura &faktura, const PartnerPrevodu &partner, qint64 zakaznik) = 0;
    // The lines collected.
    virtual QStringList radky() = 0;
};

// Reads the invoices of the criteria in invoice-number order and computes
// the protocol and, through the format, the file's lines; writes nothing.
// An invoice whose partner has no customer number (or no partner) is
// flagged "***", and so is one the format cannot take. Throws VelorError.
VysledekPrevodu VypocetPrevoduFaktur(const QSqlDatabase &db, const KriteriaPrevodu &kriteria,
                                     InvoiceTransferFormat &format, const PrubehPrevodu &prubeh = {});

// Keeps the transfer for the next run: varianta ("UEKOR" or "DARER") + " " +
// the last three digits of cisloPrevodu + " " + the latest issue date
// (d.M.yyyy; 30.12.1899 for a run that read no invoice), unless a later date
// is kept already. Returns whether it was stored. One transaction; throws
// VelorError.
bool UlozPrevodFaktur(const QSqlDatabase &db, const QString &varianta, qint64 cisloPrevodu,
                      const QDate &datNejvyssi);
