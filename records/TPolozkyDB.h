#pragma once

#include <vector>

#include "core/Datumy.h"
#include "core/Money.h"
#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// One row of an order's items (table polozky): a product, a component or a
// part, numbered within the order.
class TPolozkyDB
{
public:
    qint64 id = 0;
    int zakazka = 0;
    int puvodni_zakazka = 0;
    int polozka = 0;
    int komponenta = 0;
    int soucastka = 0;
    int stredisko = Relace().AktualniStredisko;
    QString prikaz, provedl;
    QDateTime dat_poz = todayAtMidnight();
    QDateTime dat_pln = todayAtMidnight();
    int obdobi = Relace().AktualniObdobi.toInt();
    int dodlist = 0;
    QString puvod = QStringLiteral("S");
    QString zpusob_uh = QStringLiteral("U");
    QString frekvence = QStringLiteral("N");
    QString cvyr, nvyr;
    int ucet_zasob = 0;
    QString druh, mj;
    double dph = 0;
    double mnoz = 0;
    Money cena, cena_celk;
    double roz_x = 0; // stored with four decimals
    double roz_y = 0;
    double roz_z = 0;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;
    int hlavnijistic = 0;
    double soudobost = 0;
    bool pocitat_bilanci = false;
    double zvykon = 0;
    double vvykon = 0;
    double fproud = 0;

    void Init();
    void Nacti(qint64 idx);
    void NactiPole(const QSqlRecord &radek);
    // Always inserts a new row, whatever the action (the order-items window
    // replaces an order's rows as a whole); stamped unless AkceImportDat.
    void Zapis(TTypAkce akce);
    // Inserts the rows as Zapis does, with as few statements as the engine
    // allows (an order's rows in one); the identities given are not read.
    static void VlozNove(std::vector<TPolozkyDB> &radky, TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();

    // The next free item number of an order: its highest plus 1, or 1.
    static int DalsiVolnePoradi(int zak);
};
