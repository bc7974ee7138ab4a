#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// The allocation of booked invoices to accounts by the account map: per
// invoice the map rows of its movement code, per row the amount of its kind
// (POMKOD), posted on the row's debit and credit accounts. Three layouts use
// it: the allocation transfer (the "HOLMmm05.TXT" file, lines of the account
// rows sorted and merged), its second layout (the "; " file) and the
// allocation report (one line per posted amount, as posted).
enum class TvarRozuctovani { Prevod, DruhyTvar, Sestava };

// The selection: the transfer and the report take a period and issue
// dates; the second layout an invoice number, or issue dates (when od is
// set) and an IČO (0 for any).
struct KriteriaRozuctovani {
    QString obdobi;
    QDate od;
    QDate doDne;
    qint64 faktura = 0;
    qint64 ico = 0;
};

// One amount on an account (a row of the report).
struct UcetRozuctovani {
    qint64 stredisko = 0;
    QString prijemce;
    qint64 cisfa = 0;
    qint64 su = 0;
    qint64 au = 0;
    Money md;  // 0 on a credit row
    Money dal; // 0 on a debit row
    QDate datVys, datSpla, datDph;
    QString ico;
    qint64 uctovani = 0; // booking side of the map row: 2 credit, 3 debit
    QString kalkulace;
    QString dic;
};

struct VysledekRozuctovani {
    QList<UcetRozuctovani> ucty; // sorted on invoice, synthetic and analytic account
    QStringList radky;           // the file's lines in their order
};

// Reads the invoices of the selection and allocates them in the layout's
// way; krok is called after each invoice. Throws VelorError.
VysledekRozuctovani Rozuctovani(const QSqlDatabase &db, TvarRozuctovani tvar, const KriteriaRozuctovani &kriteria,
                                const std::function<void()> &krok = {});

// An amount in hundredths as the files write it: "-" when negative, the
// whole part of the absolute amount rounded to the hundredth, then its two
// hundredth digits (2.5 "250", -0.07 "-007", 2.999 "300").
QString allocationAmount(Money castka);

// The default issue dates of an allocation for a period: its first day and
// its last day + 15 days.
QDate prvniDenRozuctovani(const QString &obdobi);
QDate posledniDenRozuctovani(const QString &obdobi);

// The proposed file in the documents folder: "HOLMmm05.TXT" (mm the
// period's month) or, for the second layout, "ZkouskaPrevodu".
QString vychoziSouborRozuctovani(const QString &adresarDokumentu, TvarRozuctovani tvar, const QString &obdobi);
