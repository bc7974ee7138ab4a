#pragma once

#include "core/Money.h"
#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QList>
#include <QString>
#include <optional>

class TCenik;
class TCenikKlic;

// The rules of the price list that need no window: the checks of the item
// detail, its margin and group prices, the guards of deleting and taking
// over, and the prices the price choice offers.

// The fields of the detail that a failed check focuses.
enum class PoleCeniku { Oznaceni, Nazev, MJ, UJ, DPH, Kalkulace, Prodej };

// The texts of the detail's fields that the checks read.
struct VstupCeniku {
    QString cvyr, nvyr, mj, uj, dph, kalk, kc_prodej;
};

// A calculation code as it is stored: padded with leading zeros to 8
// characters ("15" gives "00000015"); an empty text stays empty.
QString KalkulaceNaOsmMist(const QString &kalk);

// The seven checks of saving, in order; the first failure is returned.
// KALK is rewritten to its stored form first. AkceUpdate skips the code.
ChybaKontroly<PoleCeniku> KontrolaCeniku(TTypAkce akce, VstupCeniku &vstup);

// The text of a group's price for the sale price and the percentage as
// typed; "0" when either cannot be read.
QString TextCenySkupiny(const QString &prodej, const QString &procento);

// What leaving the margin field makes of the prices as typed: a purchase
// price of 0 takes the production price, a production price of 0 then the
// purchase price, and the sale price is the production price raised by the
// margin, to the cent.
struct CenyMarze {
    QString kc_nakup;
    QString kc_vyrob;
    Money kc_prodej;
};
CenyMarze PoZmeneMarze(const QString &kcNakup, const QString &kcVyrob, const QString &rabat);

// The other direction, when a price field is left: the margin that leads
// from the production price (the purchase price when that is 0) to the sale
// price, to 2 decimals. Nothing when either price is 0 or the margin shown
// already leads to the sale price. A margin beyond the field's ±100 % comes
// back as 0, which a receipt reads as "keep the sale price".
std::optional<double> MarzeZCen(const QString &kcNakup, const QString &kcVyrob, const QString &kcProdej,
                                const QString &rabat);

// Why the item may not be deleted ("K položce existují pohyby!" for an own
// or discount item with stock movements); empty when it may.
QString DuvodOdmitnutiZruseni(TCenikKlic &klic);
// Why the item may not be taken over into the own price list; empty for a
// supplier item.
QString DuvodOdmitnutiPrevzeti(const QString &skupina);

// The prices of one item for the price choice; an item that is not in the
// own price list gives zeros.
struct CenyPolozky {
    Money kc_nakup, kc_vyrob, kc_prodej;
    Money procenta[5];
    Money skupiny[5];
};
CenyPolozky NactiCenyPolozky(const QString &cvyr);

// The stock rows of an item, by centre and stock account.
struct SkladovaCena {
    int stredisko = 0;
    int ucet_zasob = 0;
    Money cena;
};
QList<SkladovaCena> SkladoveCeny(const QString &cvyr);
