#pragma once

#include "db/Dialect.h"
#include "db/Schema.h"

#include <QString>
#include <QVariant>

// Values of a data archive as the ADO XML persistence format writes them:
// the decimal point, dates "yyyy-mm-ddThh:mm:ss", booleans "True"/"False",
// binary data as hex digits.
namespace HodnotyArchivu
{

// The ADO type of a described column: dt:type, rs:dbtype, dt:maxLength,
// rs:precision, rs:scale and whether it is long (memo, binary).
struct TypAdo {
    QString typ;
    QString dbTyp;
    qint64 delka = 0;
    int presnost = 0;
    int mista = -1;
    bool dlouhy = false;
};
TypAdo typ(const Schema::Column &sloupec);

// A value read from the database as the archive writes it.
QString text(const QVariant &hodnota, const Schema::Column &sloupec);

// An archived value as the column on that engine binds it; pevnaDelka drops
// the trailing blanks of a fixed-length text. A value that is not of the
// column's type throws VelorError.
QVariant hodnota(const QString &text, const Schema::Column &sloupec, const Dialect &dialect, bool pevnaDelka);

// The date-time of an archive: "yyyy-mm-ddThh:mm:ss" with an optional
// fraction and "Z"; invalid when it is none.
QDateTime datumCas(const QString &text);

} // namespace HodnotyArchivu
