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
#include <vector>

// A stock movement (table pohyby). An issue's quantity is not negative: DRUH
// and the movement code give the direction.
class TPohyby
{
public:
    qint64 id = 0;
    int doklad = 0;
    int poradi = 0;
    QString druh;
    QString polozka;
    QString komponenta;
    int stredisko = Relace().AktualniStredisko;
    int stred_prij = 0;
    int dodlist = 0;
    int zakazka = 0;
    int obdobi = Relace().AktualniObdobi.toInt();
    int pohyb = 0;
    QDateTime dat_poh = todayAtMidnight();
    int d_ico = 0;
    int d_orgj = 0;
    QString d_doklad;
    QString cvyr;
    int ucet_zasob = 0;
    double mnoz = 0;
    Money kc_jedn;
    Money kc_nakup;
    Money kc_prodej;
    Money kc_dph;
    Money kc_sleva;
    Money kc_rozdil;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    // Tolerant: columns the row lacks (an older archive) leave their fields.
    void NactiPole(const QSqlRecord &radek);
    // Stamped unless AkceImportDat; inserted for AkceNew and AkceImportDat,
    // otherwise the movement of id changed.
    void Zapis(TTypAkce akce);
    // Inserts new movements (AkceNew), stamped, in their order with as few
    // statements as it can; their ids are not read back.
    static void VlozNove(std::vector<TPohyby> &pohyby);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the movement list.
class TPohybyKlic
{
public:
    qint64 id = 0;
    QString cvyr;
    int dodlist = 0;
    int obdobi = 0;
    int pohyb = 0;

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Positioning search with the list's filter kept in both steps.
    void Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
};
