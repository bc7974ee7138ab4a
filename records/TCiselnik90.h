#pragma once

#include "records/RowIO.h"

#include <QSqlRecord>
#include <QString>

// A saved window or grid layout (table cis90), as the archive import carries
// it; uziv is the layout's owner, not a stamp.
class TCiselnik90
{
public:
    QString id = QStringLiteral("0");
    QString uziv, prog, kod, polozka, velikost, poradi, videt;
    QString pozn;

    // Tolerant read: pozn is cleared first, other fields whose column the row
    // lacks keep their value.
    void NactiPole(const QSqlRecord &radek);
    // Appends the row with the columns the table has; nothing is stamped.
    void ZapisPole();

    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};
