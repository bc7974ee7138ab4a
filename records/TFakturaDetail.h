#pragma once

#include "core/Money.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QString>
#include <vector>

// One item of an invoice or delivery note being entered. DRUH: "S" goods,
// "V" a service, "T" a text line, "K" a discount or surcharge as an amount
// and "%" one as a percentage (in MNOZ), each for one VAT rate.
struct TFakturaPolozka {
    qint64 ID = 0;  // the order item it comes from, 0 otherwise
    int PORADI = 0; // unique within the document, never reused; not its place
    QString ZDROJ;  // not empty for an item from an order
    QString CVYR;
    QString NVYR;
    QString DRUH;
    int UCET_ZASOB = 0;
    QString MJ;
    QString UJ;
    double DPH = 0;
    double MNOZ = 0;
    Money CENA;
    Money CENA_CELK;
    // Discount shares and amounts after discount, computed by the invoice window.
    Money SLEVA_P, POSLEVE_P, SLEVA_C, POSLEVE_C, SLEVA_S, POSLEVE_S, SLEVA, POSLEVE;
    int ZCISFA = 0; // the advance invoice the item settles
    int stredisko = 0;
    int trideni = 0;
    QString PDodak;
    QString PPozn;
};

// The item table of the invoice window, in the items' order on the form,
// with its current item.
struct TFakturaData {
    std::vector<TFakturaPolozka> radky;
    qsizetype aktualni = 0; // index of the current item; meaningless while empty

    bool prazdna() const { return radky.empty(); }
    // The index of item poradi, or -1.
    qsizetype najdi(int poradi) const;
};

// One item as the item window edits it.
class TFakturaDetail
{
public:
    int poradi = 0;
    QString druh, cvyr, nvyr, mj, uj;
    double dph = 0;
    double mnoz = 0;
    Money cena;
    Money cena_celk;
    int ucet_zasob = 0;
    int zcisfa = 0;
    int stredisko = 0;
    QString pDodak, pPozn;

    // Empties the item; the centre is the user's.
    void Init();
    // Loads item por; a missing item gives Init.
    void Nacti(int por, const TFakturaData &DatovyZdroj);
    // AkceUpdate rewrites item poradi (a missing item raises). Any other
    // action numbers the item poc + 1 (raising poc) and places it after the
    // current item, a text line before it; the new item becomes current.
    void Zapis(TFakturaData &DatovyZdroj, TTypAkce akce, int &poc);
    // The amount of a discount row of rate xdan that is procento per cent of
    // the total of the goods and services of that rate, rounded to cents,
    // half to even; 0 when the table is empty, procento or the total is 0.
    static Money DopocitejPolozku(const TFakturaData &DatovyZdroj, double xdan, double procento);
    // The percentage that the amount castka of a discount row of rate xdan is
    // of that total, rounded to two decimals; 0 as above.
    static double DopocitejProcento(const TFakturaData &DatovyZdroj, double xdan, Money castka);
};
