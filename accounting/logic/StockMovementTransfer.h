#pragma once

#include "core/Money.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The transfer of a period's stock movements (goods, then sawn timber) into
// the accounting: the movements summed through the account map by debit and
// credit account, centre, performance and movement code, written as a
// TAB-separated text file.

// One sum: an empty account text stands for no account on that side.
struct SoucetNaUctech {
    QString md;
    QString dal;
    qint64 stredisko = 0;
    qint64 vykon = 0; // performance × 1000
    qint64 pohyb = 0;
    Money kcMd;
    Money kcDal;
};

// An account as the file names it: the synthetic and the analytic account,
// each with at least three digits ("504001").
QString stockAccountText(qint64 synteticky, qint64 analyticky);

// The sums of the period's movements, sorted on centre, performance and
// code (rows of equal keys in the order they were made). Nothing when code
// list 9 or the account map is empty. Throws VelorError.
QList<SoucetNaUctech> SoucetPohybuNaUcty(const QSqlDatabase &db, const QString &obdobi);

// The file's lines: per sum a debit and a credit line of 18 fields, each
// followed by a TAB. posledniDen is the last day of the period.
QStringList stockTransferLines(const QList<SoucetNaUctech> &soucty, const QDate &posledniDen);

// Writes the file anew; it appears only when complete. Throws VelorError:
// "Chyba při otevření souboru" when it cannot be created, "Chyba při
// zavření souboru" when it cannot be completed.
void ZapisPrevodPohybu(const QString &path, const QStringList &radky);

inline const QString ChybaZavreniSouboru = QStringLiteral("Chyba při zavření souboru");
