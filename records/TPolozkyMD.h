#pragma once

#include "core/Money.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDateTime>
#include <QString>
#include <vector>

class TPolozkyKlic;

// One item of an order's item tree as the order-items window holds it: a
// product (TYP empty), a component ("K") or a part ("S"), placed by its three
// positions, with the codes and names of the path to it.
struct TPolozkaMD {
    QString X;     // "X" when the item is selected
    qint64 ID = 0; // the polozky row, 0 for a new item
    int PORADI_P = 0;
    int PORADI_K = 0;
    int PORADI_S = 0;
    QString TYP;
    QString DRUH;
    QString CVYR; // the item's own code and name
    QString NVYR;
    QString CVYR_UPR; // code and name indented by the item's level
    QString NVYR_UPR;
    int STREDISKO = 0;
    QString PRIKAZ;
    QString PROVEDL;
    QDateTime DAT_POZ;
    QDateTime DAT_PLN;
    int OBDOBI = 0;
    int DODLIST = 0;
    QString PUVOD;
    QString ZPUSOB_UH;
    QString FREKVENCE;
    QString POLOZKA, KOMPONENTA, SOUCASTKA;       // codes on the path
    QString POLOZKA_N, KOMPONENTA_N, SOUCASTKA_N; // their names
    int UCET_ZASOB = 0;
    QString MJ;
    QString UJ; // not filled
    double DPH = 0;
    double MNOZ = 0;
    Money CENA;
    Money CENA_CELK;
    Money SKLAD; // the stock price
    double NA_SKLADE = 0;
    double ROZ_X = 0; // four decimals
    double ROZ_Y = 0;
    double ROZ_Z = 0;
    QDateTime DATUM;
    QString UZIV;
    int HLAVNIJISTIC = 0;
    double SOUDOBOST = 0;
    bool POCITAT_BILANCI = false;
    double ZVYKON = 0;
    double VVYKON = 0;
    double FPROUD = 0;
    double CEN_ZVYKON = 0; // the power values of the price-list item
    double CEN_VVYKON = 0;
    double CEN_FPROUD = 0;
    double VYS_ZVYKON = 0; // the effective power values (DopocitejPolozku)
    double VYS_VVYKON = 0;
    double VYS_FPROUD = 0;
    QString vyrobek_X; // sort key of marks: empty on a marked item, "X" otherwise
    int vyrobek_obd = 0; // OBDOBI, DAT_POZ and DAT_PLN of the item's product
    QDateTime vyrobek_poz;
    QDateTime vyrobek_pln;
    double mnoz_puv = 0; // the loaded quantity of a product
    QString skladOdpis; // the stock after write-off of a marked item
    double skladOdpisNum = 0;
    int PUVODNI_ZAKAZKA = 0;
};

// The calculated columns that every save of an item sets: the indented code
// and name, the mark's sort key and the effective power values (the item's
// own value when not 0, else the price-list value per unit times MNOZ).
void DopocitejPolozku(TPolozkaMD &r);

// The item table of the order-items window with its current item.
struct TPolozkyMDData {
    std::vector<TPolozkaMD> radky;
    qsizetype aktualni = 0; // index of the current item; meaningless while empty

    bool prazdna() const { return radky.empty(); }
    const TPolozkaMD &aktualniRadek() const;
    // The index of the item at these positions, or -1.
    qsizetype najdi(int poradi_p, int poradi_k, int poradi_s) const;
};

// One item of the item table as the item window edits it.
class TPolozkyMD
{
public:
    qint64 id = 0;
    int poradi_p = 0;
    int poradi_k = 0;
    int poradi_s = 0;
    QString typ;
    QString druh;
    int stredisko = 0;
    QString prikaz;
    QString provedl;
    QDateTime dat_poz;
    QDateTime dat_pln;
    int obdobi = 0;
    int dodlist = 0;
    QString puvod;
    QString zpusob_uh;
    QString frekvence;
    QString polozka, polozka_n;
    QString komponenta, komponenta_n;
    QString soucastka, soucastka_n;
    int ucet_zasob = 0;
    QString mj;
    double dph = 0;
    double mnoz = 0;
    Money cena;
    Money cena_celk;
    Money sklad;
    double na_sklade = 0;
    double roz_x = 0;
    double roz_y = 0;
    double roz_z = 0;
    QDateTime datum;
    QString uziv;
    int hlavnijistic = 0;
    double soudobost = 0;
    bool pocitat_bilanci = false;
    double zvykon = 0;
    double vvykon = 0;
    double fproud = 0;
    int puvodni_zakazka = 0;

    // The defaults of a new item: the user's centre and period, today, "P",
    // "U", "N" and the stock account of the basic parameter UCET_ZASOB (a
    // value that is no whole number raises). A new component goes under the
    // product the key stands on, a new part under its component.
    // puvodni_zakazka is kept.
    void Init(TTypAkce akce, const TPolozkyKlic &kl);
    // Loads the item at the key's positions and makes it current; a missing
    // item gives Init(AkceNew, kl).
    void Nacti(const TPolozkyKlic &kl, TPolozkyMDData &DatovyZdroj);
    // Stamps datum and uziv; AkceUpdate rewrites the item at the fields'
    // positions (a missing item raises), any other action appends it and
    // makes it current. CVYR and NVYR are the item's own code and name by its
    // kind; the price-list item's power values are read afresh.
    // PUVODNI_ZAKAZKA and X are not written.
    void Zapis(TPolozkyMDData &DatovyZdroj, TTypAkce akce);
};
