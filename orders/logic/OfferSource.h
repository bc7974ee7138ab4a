#pragma once

#include "orders/logic/OfferRecap.h"
#include "records/TCiselnik07.h"
#include "records/TPolozkyMD.h"

#include <QString>
#include <vector>

// The customer of an offer: the order's partner, or the order's own name
// and address when it names none (the tax number then empty).
struct OfferCustomer {
    int ico = 0;
    QString drc, nazev1, nazev2, ulice, psc, mesto;
};

// What both outputs of an offer are made from.
struct OfferSource {
    int zakazka = 0;
    QString nazev;
    OfferCustomer odberatel;
    TCiselnik07 banka;               // the bank of the basic parameter BANKA
    std::vector<TPolozkaMD> polozky; // in the order of the offer
    OfferRecap rekap;
    bool vcetneKomponent = false; // components and parts printed too
    QString mena;                 // the current currency's sign
};

// The partner of that IČO and unit: its number, tax number, names and
// address. Throws VelorError.
OfferCustomer partnerAddress(int ico, int orgj);

// The customer of the order. Throws VelorError.
OfferCustomer offerCustomer(int zakazka);

// The printed lines: the requested rows, only products unless
// vcetneKomponent.
std::vector<const TPolozkaMD *> offerLines(const OfferSource &zdroj);

// The recap rows printed (TISK "X", a base not 0).
std::vector<const RecapRow *> offerRecapRows(const OfferSource &zdroj);

// The order's number and name, customer and the bank of BANKA, with the
// items and recap given. Throws VelorError.
OfferSource offerSource(int zakazka, const QString &nazev, std::vector<TPolozkaMD> polozky, OfferRecap rekap);
