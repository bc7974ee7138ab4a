#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// An entry of the report menu (table cis17); the two flags read as "True" or "False".
class TCiselnik17
{
public:
    QString id = QStringLiteral("0");
    QString skupina;
    QString por_skup = QStringLiteral("0");
    QString kod;
    QString nazev;
    QString por_det = QStringLiteral("0");
    QString expand = QStringLiteral("1");
    QString volani;
    QString zapnuto = QStringLiteral("1");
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

// The key of the report menu: ID, the group's and the entry's position, group and name.
class TCiselnik17Klic
{
public:
    qint64 id = 0;
    int por_skup = 0;
    int por_det = 0;
    QString skupina;
    QString nazev;

    void Init();
    // The query's current row; an empty query resets the key.
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    void Najdi(const SqlPodminka &co, const QString &jak);
};
