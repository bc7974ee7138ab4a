#pragma once

#include "db/Session.h"
#include "records/KodObsahKlic.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>

// A document of the documents code list (table cis15); every value as text.
class TCiselnik15
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString soubor;
    QString p1;
    QString p2;
    QString p3;
    QString p4;
    QString p5;
    QString p6;
    QString p7;
    QString p8;
    QString p8_typProtokolu;
    QString p9;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    // The row of that ID; the defaults when there is none.
    void Nacti(qint64 idx);
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the row of id;
    // stamps datum and uziv unless the row comes from an archive.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

class TCiselnik15Klic : public KodObsahKlic
{
public:
    void Najdi(const SqlPodminka &co, const QString &jak);
};
