#pragma once

#include "core/Money.h"

#include <QString>

// The prices of one receipt line as the line window proposes them: the
// line's quantity, unit price and total, the production price the posting
// may write into the price list, the margin and the new sale price. Every
// routine here works on these values alone, so the window only copies its
// fields in and out.
struct ReceiptLinePrices {
    // "Přijato:" (the quantity may be negative).
    double mnoz = 0;
    Money cena;
    Money cenaCelk;
    // "Marže %:" and "Prodejní cena:".
    double rabat = 0;
    Money cenaCNova;
    // "Výrobní cena:" and "Upravená výrobní cena:" (Cu, kept even when hidden).
    Money vyrobniCena;
    Money cu;
    // "Na skladě:": the card of the line's warehouse, item and stock account.
    double mnozS = 0;
    Money cenaS;
    Money kcSkladS;
    // The item's production and sale prices in the price list.
    Money kcVyrob;
    Money kcProdej;
    // PRIJEM of the movement type: "2" and "4" are valued at the production price.
    QString druhPrijmu;
    // The basic parameter NASKLAD_VC as the posting reads it (0 counts as 3).
    int naskladVc = 3;
};

// The item's prices and the card that NactiPolozkuZCeniku takes into a line.
struct ReceiptItemSource {
    Money kcVyrob;
    Money kcProdej;
    double rabat = 0;
    double mnozS = 0;
    Money cenaS;
    Money kcSkladS;
};

enum class PrepocetCenyPodle {
    Celkem, // the total from quantity × unit price
    Kus,    // the unit price from total / quantity
};
enum class PrepocetMarzePodle {
    Cena,  // the sale price from the adjusted production price and the margin
    Rabat, // the margin from the sale price and the adjusted production price
};
// The field of the line window the focus leaves.
enum class ReceiptPriceField { Mnozstvi, Cena, Celkem, UpravenaVyrobniCena, Marze, ProdejniCena };

// The card's average price after this receipt, to 3 decimals: the line
// counts only when its quantity and total are both non-zero; onto a card
// holding no quantity or less it is the line's own unit price; an empty
// result is the item's production price.
Money NovaPrumernaCena(const ReceiptLinePrices &radek);
// "CELKEM": total := unit price × quantity; "KUS": unit price := total /
// quantity, 0 for a zero quantity or a result beyond what money holds. Both
// to 2 decimals.
void PrepocetCeny(ReceiptLinePrices &radek, PrepocetCenyPodle podle);
// "CENA": under NASKLAD_VC 3 the production price and Cu become the new
// average; the sale price := Cu raised by the margin, or the item's own sale
// price when the margin is 0; the receipt of kind "4" with NASKLAD_VC other
// than 2 keeps the sale price it has. "RABAT": the margin that leads from Cu
// to the sale price; 0 for a zero Cu; kept when there is no sale price.
void PrepocetMarze(ReceiptLinePrices &radek, PrepocetMarzePodle podle);
// The line completed from the item and its card (the prices of
// NactiPolozkuZCeniku): production receipts priced at the item's production
// price, the item's margin, the card's state and the production price.
void DoplnZCeniku(ReceiptLinePrices &radek, const ReceiptItemSource &zdroj);
// The recomputation when the focus leaves a price field.
void PoOpusteniPole(ReceiptLinePrices &radek, ReceiptPriceField pole);

// The same two for a supplier invoice line, whose unit price usually comes
// from the file: the item's production price prices a production receipt
// (kind "2" or "4") only while the line has no unit price, and the item's
// sale price is not taken; under NASKLAD_VC 2 a typed unit price becomes the
// production price, the adjusted one staying as it is.
void DoplnZCenikuDodFak(ReceiptLinePrices &radek, const ReceiptItemSource &zdroj);
void PoOpusteniPoleDodFak(ReceiptLinePrices &radek, ReceiptPriceField pole);
