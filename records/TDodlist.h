#pragma once

#include "core/Datumy.h"
#include "core/Money.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <vector>

// The centre a document is stored under: a centre of more than three digits
// becomes its thousands (12345 gives 12000) unless the basic parameter
// STREDSKLAD is "ano" (any case).
int StrediskoKUlozeni(int stredisko);

// The columns that carry a booked delivery note's numbers, for its
// CislovaneRadky (db/Cislovani.h): the delivery-note number (the series at
// index 0) in its register row, its printed form's header and lines and its
// movements in tabulkaPohybu, whose document number is the series at index 1.
std::vector<Sql::NumberedColumn> CislovaneSloupceDodacihoListu(const QString &tabulkaPohybu);

// A row of the register of delivery notes and invoices (table faktury).
class TDodlist
{
public:
    qint64 id = 0;
    int stredisko = Relace().AktualniStredisko;
    int stredisko_prijem = 0;
    QString druh;
    int dodlist = 0;
    int zakazka = 0;
    int cisfa = 0;
    int ico = 0;
    int orgj = 0;
    QString znak, konst, prikaz, pozn, prijemce;
    int obdobi = Relace().AktualniObdobi.toInt();
    int pohyb = 0;
    int dobropis = 0;
    int zaloha = 0; // whole units; stored as money
    Money kc_cvyr, kc_vykon;
    Money kc0, kc1, kc2, kc3;
    Money kc_dph0, kc_dph1, kc_dph2, kc_dph3;
    double dph0 = 0, dph1 = 0, dph2 = 0, dph3 = 0;
    Money kc_sleva, kc_skontro, kc_celkem, kc_zaokr;
    QDateTime dat_vys = todayAtMidnight();
    QDateTime dat_spla = dat_vys;
    QDateTime dat_dph = dat_vys;
    Money kc_uhrada, kc_preplat;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;
    QString mena;

    void Init();
    // The row of that ID; none gives Init.
    void Nacti(qint64 idx);
    // STREDISKO_PRIJEM and MENA are read only where the row has them.
    void NactiPole(const QSqlRecord &radek);
    // Stamped unless AkceImportDat; both centres by StrediskoKUlozeni;
    // inserted for AkceNew and AkceImportDat, otherwise the row of id changed.
    void Zapis(TTypAkce akce);
    // Inserted as Zapis(AkceNew) does, without reading back the identity
    // given (a booking's row, so it can wait to join the booking's writes).
    void VlozNovy();
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();

private:
    void pripravKUlozeni(TTypAkce akce);
};

// The key of the register list.
class TDodlistKlic
{
public:
    qint64 id = 0;
    QString znak;
    int dodlist = 0;
    int zakazka = 0;
    int ico = 0;
    int orgj = 0;
    int cisfa = 0;
    int obdobi = Relace().AktualniObdobi.toInt();
    QString prijemce;
    QString druh;

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Positioning search with the list's filter kept in both steps.
    void Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
    // Cancels delivery note dodlist inside the caller's transaction: its
    // stock-goods movements go back onto their cards, then its movements,
    // order items, print image and archived documents are deleted; the
    // register row stays. It posts through the stock cards and is built with
    // them (services/stock/TDodlistVymaz.cpp): callers link velor_services.
    void Vymaz();
};
