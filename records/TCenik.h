#pragma once

#include "core/Money.h"
#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A price-list item (table cenik).
class TCenik
{
public:
    qint64 id = 0;
    QString cvyr, nvyr, vyrobce, dodavatel;
    QString skupina = QStringLiteral("V");
    QString druh = QStringLiteral("S");
    QString mj, uj;
    double dph = 0;
    double spdan = 0;
    QString kalk;
    double koeficient = 0;
    double hmotnost = 0;
    double odpad = 0;
    Money kc_nakup, kc_vyrob, kc_prodej;
    double rabat = 0;
    Money cena1, cena2, cena3, cena4, cena5;
    bool vybeh = false;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;
    double zvykon = 0;
    double vvykon = 0;
    double fproud = 0;

    void Init();
    void Nacti(qint64 idx);
    // VYBEH is read only where the row has it (false otherwise).
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew, AkcePrevzeti and AkceImportDat, otherwise changes
    // the item of id. DATUM is always today at midnight; VYBEH is written
    // only where the table has it.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the price list.
class TCenikKlic
{
public:
    qint64 id = 0;
    QString cvyr, nvyr, skupina;

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Whether stock movements exist for the item (its delete guard).
    bool ExistujiPohyby();
};
