#pragma once

#include "core/Money.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TFakturaHlavicka.h"
#include "services/VatRecap.h"

#include <QString>
#include <vector>

// One stock or service row of a sawn-timber sale or transfer (MD_Polozky).
struct SawnSaleItem {
    int id = 0;         // the stock row (rsklad) it was taken from
    QString druh;       // "S" stock row, "V" service row
    int stredisko = 0;
    int balik = 0;
    int ucet_zasob = 0;
    int drevina = 0;
    int jakost = 0;
    QString BOS; // "B" side timber
    QString OMIT;
    double rozmtlo = 0; // mm
    double rozmsir = 0; // mm
    double rozmdel = 0; // m
    double kusy = 0;
    double kubiky = 0; // m3; the quantity of a service row
    QString cvyr;
    QString cvyrPuv; // the product code as selected
    int zakazka = 0;
    Money kc_nakup; // the stock value, after the first build the sale amount
    Money KC_Puv;   // the stock value as selected
    Money Kc_Prodej; // the bundle's sale price per m3
    QString nvyr;
    Money cena; // unit price; 0 until the first build prices the row
    double DPH = 0;
    QString RozmAB;
    QString RozmC;
    int BalikT = 0; // the bundle used for grouping, 0 when bundles are summed
    Money sleva;
    Money poSleve;
    Money dan;
    int Spoj = 0; // the invoice line the row belongs to
};

// One display row of the invoice lines (MD_Radky); a line takes one or more.
struct SawnSaleLine {
    int Spoj = 0;
    QString bos, Druh, rozmAB, cvyr, nvyr, balik, RozmC;
    QString kusy1, kusy2, kusy3;
    QString drevina, jakost;
    double DPH = 0;
    double kusyRad = 0;
    double kubiky = 0;
    Money cena;
    Money kc;
    int SpojSum = 0;   // the line number on the line's last display row, else 0
    Money SumRozdil;   // line amount less the sum of its rows' amounts
};

// The captions of the document's percent, skonto and money discounts.
struct TNazvySlev {
    QString proc, skontro, czk;
};

// The VAT of one rate (veta_DPH).
struct SawnVatRate {
    double DPH = 0;
    Money zaklad;
    Money dan;
    Money rozdil; // the rate's VAT less the sum of its rows' VAT
};

// The totals of the last computation (vypocty).
struct SawnSaleTotals {
    double kubiky = 0;
    Money vyrobky, vykony, celkem;
    double ZadSlev_proc = 0, ZadSlev_skontro = 0;
    Money ZadSlev_czk;
    Money VypSlev_proc, VypSlev_skontro, VypSlev_czk;
    long double koef = 1;
    Money rozdil, celkembd, kc_zaokrouhlene, zaokrouhleni;
};

// The sawn-timber sale or transfer being entered: the header, the rows
// handed over by the stock overview, the display lines built of them and
// the last computation. Nothing of it is stored until it is booked.
struct SawnSaleDocument {
    TFakturaHlavicka VetaHlavicka;
    TStavFaktury vol_Stav = FakturaPrazdna;
    QString MZSpresun; // empty for a sale, any text for a transfer
    bool scitatBaliky = false;
    QString sklad_akt;
    QString druh_vydeje = QStringLiteral("0");
    int stred_prijem = 0;
    int uzas_prijem = 0;
    TNazvySlev Nslev;
    std::vector<SawnSaleItem> MD_Polozky;
    std::vector<SawnSaleLine> MD_Radky;
    std::vector<RecapRow> MD_Rekap;
    std::vector<SawnVatRate> suma;
    SawnSaleTotals vypoc;
    int doklad_zapis_akt = 0; // the stock document of the last booking

    bool prevod() const { return !MZSpresun.isEmpty(); }
};

// The basic VAT rate: the highest code of code list 2, 0 for an empty list.
double ZakladniSazbaDph();
