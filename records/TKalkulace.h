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

// A calculation of the calculation price list (table kalkulace).
class TKalkulace
{
public:
    qint64 id = 0;
    int stredisko = 0;
    QString kalkulace, nazev, ucetni_kalkulace;
    Money kc_vyrobni, kc_naklady, kc_vysledek, kc_plan;
    double mnoz = 0;
    double koeficient = 0;
    double specifikace = 0;
    int vykon = 0;
    int ucet_md_su = 0;
    int ucet_md_au = 0;
    int ucet_dal_su = 0;
    int ucet_dal_au = 0;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    void Nacti(qint64 idx);
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the row of id.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the calculation list.
class TKalkulaceKlic
{
public:
    qint64 id = 0;
    QString kalkulace, nazev;

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Positioning search with the list's filter kept in both steps.
    void Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
};
