#pragma once

#include "db/Session.h"
#include "records/KodObsahKlic.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>

// A row of a code list that has only a code and a text in a table of its own;
// the table is named per call and must be one of the described tables.
class TCiselnikXX
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    // The row of that ID in the named table; the defaults when there is none.
    void Nacti(qint64 idx, const QString &tabulka);
    void NactiPole(const QSqlRecord &radek, const QString &tabulka);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the row of id.
    void Zapis(TTypAkce akce, const QString &tabulka);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

class TCiselnikXXKlic : public KodObsahKlic
{
public:
    void Najdi(const SqlPodminka &co, const QString &jak, const QString &tabulka);
};
