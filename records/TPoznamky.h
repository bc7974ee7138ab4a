#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// A note (table poznamky): "P" a partner's, "Z" an order's, "T" a general
// text; kod is the owner's key.
class TPoznamky
{
public:
    qint64 id = 0;
    QString typ;
    double kod = 0;
    QString obsah;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    void NactiPole(const QSqlRecord &radek);
    // Stamped unless AkceImportDat; inserted for AkceNew and AkceImportDat,
    // otherwise the note of id changed.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();

    // The key of a partner's notes: the IČO's digits followed by the ORGJ's.
    // Two partners whose digits run together alike (12345678/1 and
    // 1234567/81) would share notes: such a key is refused with VelorError.
    static double KodPartnera(int ico, int orgj);
};
