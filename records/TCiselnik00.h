#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A row of the catalogue of code lists (table cis00); every value as text.
class TCiselnik00
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString typ;
    QString delka;
    QString min;
    QString max;
    QString tabulka;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the row of id;
    // stamps datum and uziv unless the row comes from an archive.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the catalogue list: ID and the list's number.
class TCiselnik00Klic
{
public:
    qint64 id = 0;
    QString kod = QStringLiteral("0");

    void Init();
    // The query's current row; an empty query resets the key.
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    void Najdi(const SqlPodminka &co, const QString &jak);
};
