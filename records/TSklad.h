#pragma once

#include "core/Datumy.h"
#include "core/Money.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A stock card (table sklad): one per centre, item and stock account. Its
// users fill it themselves or copy a row into it.
class TSklad
{
public:
    qint64 id = 0;
    int stredisko = 0;
    QString cvyr;
    int ucet_zasob = 0;
    double mnoz = 0;
    Money cena;
    Money kc_sklad;
    QDateTime dat_poh;
    QDateTime datum;
    QString uziv;

    // Every column is required.
    void NactiPole(const QSqlRecord &radek);
    // Stamped unless AkceImportDat; inserted for AkceNew and AkceImportDat,
    // otherwise the card of id changed.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the stock list.
class TSkladKlic
{
public:
    qint64 id = 0;
    QString cvyr;
    int ucet_zasob = 0;
    QDateTime dat_poh = todayAtMidnight();

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
};
