#pragma once

#include "records/TFakturaDetail.h"

#include <vector>

struct TPolozkyMDData;

// A component marked in an order's item tree: its stock movement goes with
// the invoiced products when the invoice is booked.
struct KomponentaZakazky {
    qint64 id = 0;
    int poradi_p = 0;
    int poradi_k = 0;
};

// Takes the marked rows of an order's item table into the invoice: each
// marked product becomes a line with ZDROJ "Z", numbered on from pocitadlo;
// each marked component (a row with a TYP and poradi_s 0) goes to
// komponenty; parts and unmarked rows are left. With podleNazvu the lines
// are sorted by NVYR in Czech order. The first line becomes current.
void PrevezmiPolozkyZakazky(const TPolozkyMDData &zakazka, TFakturaData &polozky, int &pocitadlo,
                            std::vector<KomponentaZakazky> &komponenty, bool podleNazvu);
