/*
 * Turns the header kept for a receipt into the posting's header record and hands it with the lines
 * to postStockDocument.
 */
#include "warehouse/logic/ReceiptPosting.h"


TRec_DodFak HlavickaPrijmu(const TSkladPrijem &veta)
{
    TRec_DodFak hlavicka;
    hlavicka.stredisko = veta.stredisko;
    hlavicka.pohyb = veta.pohyb;
    hlavicka.obdobi = veta.obdobi;
    hlavicka.zakazka = veta.zakazka;
    hlavicka.ico = veta.d_ico;
    hlavicka.ORGJ = veta.d_orgj;
    hlavicka.datum = veta.dat_poh;
    hlavicka.cisfa = veta.d_doklad;
    return hlavicka;
}

CislovaneRadky ZapisPrijmu(const TSkladPrijemData &radky, const TSkladPrijem &veta,
                           const ParametryNaskladneni &parametry)
{
    TRec_DodFak hlavicka = HlavickaPrijmu(veta);
    // The header goes in without a number; the one given to the document comes back in the result.
    hlavicka.doklad = 0;
    return postStockDocument(radky, hlavicka, QStringLiteral("doklad"), parametry);
}
