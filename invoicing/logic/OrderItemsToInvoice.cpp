/*
 * Copies marked order rows into an invoice in one pass, sending products to the invoice lines and
 * components to a separate list.
 */
#include "invoicing/logic/OrderItemsToInvoice.h"

#include "records/TPolozkyMD.h"

#include <QCollator>
#include <algorithm>

void PrevezmiPolozkyZakazky(const TPolozkyMDData &zakazka, TFakturaData &polozky, int &pocitadlo,
                            std::vector<KomponentaZakazky> &komponenty, bool podleNazvu)
{
    // Only the components start afresh; invoice lines already present are kept and added to.
    komponenty.clear();
    for (const TPolozkaMD &r : zakazka.radky) {
        if (r.X != QLatin1String("X"))
            continue;
        if (!r.TYP.isEmpty()) {
            // A row with a TYP never becomes an invoice line, whether it is collected here or not.
            if (r.PORADI_S == 0)
                komponenty.push_back({r.ID, r.PORADI_P, r.PORADI_K});
            continue;
        }
        TFakturaPolozka p;
        p.ID = r.ID;
        // Incremented before use: with pocitadlo at 5 the first new line gets 6, and the caller's
        // counter ends at the last number given.
        p.PORADI = ++pocitadlo;
        p.ZDROJ = QStringLiteral("Z");
        p.CVYR = r.CVYR;
        p.NVYR = r.NVYR;
        p.DRUH = r.DRUH;
        p.UCET_ZASOB = r.UCET_ZASOB;
        p.MJ = r.MJ;
        p.DPH = r.DPH;
        p.MNOZ = r.MNOZ;
        p.CENA = r.CENA;
        p.CENA_CELK = r.CENA_CELK;
        p.stredisko = r.STREDISKO;
        p.PDodak = r.PRIKAZ;
        p.PPozn = r.PROVEDL;
        polozky.radky.push_back(p);
    }
    if (podleNazvu) {
        const QCollator cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // Sorts the whole table, earlier lines included, while PORADI keeps its numbers.
        std::stable_sort(polozky.radky.begin(), polozky.radky.end(),
                         [&cesky](const TFakturaPolozka &a, const TFakturaPolozka &b) {
                             return cesky.compare(a.NVYR, b.NVYR) < 0;
                         });
    }
    polozky.aktualni = 0;
}
