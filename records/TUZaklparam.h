#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>

// One basic parameter (table zaklparam, one row per key, no identity).
class TUZaklparam
{
public:
    QString kod;
    int poradi = 0;
    QString hodnota;
    QString popis;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    // Loads the parameter of that key; the defaults when it has no row.
    void Napln(const QString &kodParametru);
    void NactiPole(const QSqlRecord &radek);
    // Always appends a row, key upper-cased; nothing is stamped (the caller
    // sets datum and uziv) and the action is not consulted.
    void Zapis(TTypAkce akce);

    // The fields with their columns, in the table's order.
    RowIO::Fields pole();

private:
    void Init();
};
