#pragma once

#include "core/Datumy.h"
#include "core/Money.h"
#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A customer order (table zakazky), keyed by its number.
class TZakazky
{
public:
    qint64 id = 0;
    int zakazka = 0;
    int puvodni_zakazka = 0;
    QString nazev;
    int ico = 0;
    int orgj = 0;
    QDateTime dat_zal = todayAtMidnight();
    QDateTime dat_uko = todayAtMidnight();
    QString objednavka, typs;
    double sleva = 0;
    QString frekvence = QStringLiteral("P");
    QString ceny = QStringLiteral("V");
    Money kc_sklad, kc_prodej;
    QString p_nazev1, p_nazev2, p_ulice, p_psc, p_mesto;
    QString stred_nakl;
    QString pozn; // "X" when notes exist
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    // The defaults with the next free order number as a proposal.
    void Init();
    void Nacti(qint64 idx);
    // Tolerant: columns the row lacks (an older archive) leave their fields.
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew, AkceCopy (a copy is a new order) and AkceImportDat,
    // otherwise changes the order of id. A new order saved inside a
    // transaction takes the next free number when its own was taken.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the order list.
class TZakazkyKlic
{
public:
    qint64 id = 0;
    int zakazka = 0;
    QString nazev;
    QDateTime dat_zal = todayAtMidnight();
    QDateTime dat_uko = todayAtMidnight();

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Positioning search with the list's filter kept in both steps.
    void Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
    bool ExistujiPohyby();
    bool ExistujiPolozky();
    // Deletes all items of the order.
    void VymazPolozek();
};
