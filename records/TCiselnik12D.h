#pragma once

#include "records/RowIO.h"

#include <QSqlRecord>
#include <QString>

// A link of a user to a permission group (table cis12d).
class TCiselnik12D
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString skupina;
    QString datum;
    QString uziv;

    void NactiPole(const QSqlRecord &radek);
    // Always appends the link with datum and uziv as held.
    void ZapisPole();

    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};
