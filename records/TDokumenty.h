#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A document archived when a delivery note was booked (table dokumenty),
// kept as the file's bytes so that a reprint prints exactly that file.
class TDokumenty
{
public:
    qint64 id = 0;
    int dodlist = 0;
    QString dokument;
    QByteArray obsah;
    QByteArray celytext;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    // Loads the document of that ID; false, the fields unchanged, when none.
    bool Nacti(qint64 idx);
    // Tolerant read by lower-cased column name.
    void NactiPole(const QSqlRecord &radek);
    // Always inserts a new row (a document is never changed in place);
    // stamped unless AkceImportDat.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};
