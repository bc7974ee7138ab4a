/*
 * Marks and unmarks the item rows held in memory and derives from the marks the stock left per
 * item code. OznacPolozku judges the current row and either toggles it alone or passes its product
 * to OznacPolozky or ZrusOznaceniPolozek. Those two change the rows, have the stock recomputed,
 * remember the cursor key and refresh the view through dokonci. They touch just what zobrazene()
 * returns, so the tree filter is lifted beforehand when hidden rows should take part.
 */
#include "orders/logic/ItemMarking.h"

#include "core/NumberMask.h"
#include "orders/logic/OrderItems.h"

namespace
{
const QString Znacka = QStringLiteral("X");
const QString MaskaOdpisu = QStringLiteral("### ### ##0.000");
constexpr int UcetOdpisu = 10;

bool oznacen(const TPolozkaMD &r)
{
    return r.X == Znacka;
}

bool zboziNaUctu(const TPolozkaMD &r)
{
    return r.DRUH == QLatin1String("S") && r.UCET_ZASOB == UcetOdpisu;
}

TPolozkaMD &radek(PolozkyZakazky &polozky, qsizetype i)
{
    return polozky.MD_Polozky.radky[static_cast<size_t>(i)];
}

// The tree filter off so that every row of a product is shown.
void bezStromovehoFiltru(PolozkyZakazky &polozky)
{
    polozky.omezFiltr = true;
    polozky.ProvedSQLs();
}

// The tree filter back on, the rows re-sorted ("Označené" follows the marks)
// and the cursor on the key.
void dokonci(PolozkyZakazky &polozky)
{
    polozky.omezFiltr = false;
    polozky.ProvedSQLs();
}
} // namespace

MemDat SkladPoOdpisu(PolozkyZakazky &polozky)
{
    MemDat memDat;
    // Two passes are needed, as the remainder of a code is known only after its last marked row:
    // stock 10 with marked rows of 3 and 4 leaves 3, and both rows show 3.
    for (qsizetype i : polozky.zobrazene()) {
        TPolozkaMD &r = radek(polozky, i);
        r.skladOdpis.clear();
        r.skladOdpisNum = 0;
        if (!oznacen(r) || !zboziNaUctu(r))
            continue;
        auto [it, novy] = memDat.try_emplace(r.CVYR);
        // The stock is taken from the first row of a code only; the further rows add just their
        // quantity.
        if (novy)
            it->second.na_sklade = r.NA_SKLADE;
        it->second.mnoz += r.MNOZ;
        it->second.rozdil = it->second.na_sklade - it->second.mnoz;
    }
    for (qsizetype i : polozky.zobrazene()) {
        TPolozkaMD &r = radek(polozky, i);
        // Rows of TYP "S" count in the sum above but show no remainder themselves.
        if (!oznacen(r) || r.TYP == QLatin1String("S") || !zboziNaUctu(r))
            continue;
        const auto it = memDat.find(r.CVYR);
        if (it == memDat.end())
            continue;
        r.skladOdpisNum = it->second.rozdil;
        r.skladOdpis = NumberMask::format(static_cast<long double>(it->second.rozdil), MaskaOdpisu);
    }
    return memDat;
}

void OznacPolozky(PolozkyZakazky &polozky, int vyrobek, bool jenVyrobky)
{
    for (qsizetype i : polozky.zobrazene()) {
        TPolozkaMD &r = radek(polozky, i);
        if ((vyrobek != 0 && r.PORADI_P != vyrobek) || r.DODLIST != 0 || (jenVyrobky && !r.TYP.isEmpty()))
            continue;
        r.X = Znacka;
        r.vyrobek_X.clear();
    }
    SkladPoOdpisu(polozky);
    // The key is taken before dokonci re-sorts the rows, when the current row may move.
    polozky.Klic.Nacti(polozky.MD_Polozky);
    dokonci(polozky);
}

void ZrusOznaceniPolozek(PolozkyZakazky &polozky, int vyrobek)
{
    for (qsizetype i : polozky.zobrazene()) {
        TPolozkaMD &r = radek(polozky, i);
        if (vyrobek != 0 && r.PORADI_P != vyrobek)
            continue;
        r.X.clear();
        r.vyrobek_X = Znacka;
        r.skladOdpis.clear();
        r.skladOdpisNum = 0;
    }
    // Marks left on other products gain the freed stock: with stock 10 and rows of 3 and 4,
    // unmarking the 3 raises the other remainder from 3 to 6. With 0 the loop has already cleared
    // every shown row.
    if (vyrobek != 0)
        SkladPoOdpisu(polozky);
    polozky.Klic.Nacti(polozky.MD_Polozky);
    dokonci(polozky);
}

void OznacVse(PolozkyZakazky &polozky)
{
    bezStromovehoFiltru(polozky);
    OznacPolozky(polozky, 0, false);
}

void ZrusOznaceniVse(PolozkyZakazky &polozky)
{
    bezStromovehoFiltru(polozky);
    ZrusOznaceniPolozek(polozky, 0);
}

void OznacPolozku(PolozkyZakazky &polozky, bool sVyrobkem)
{
    if (polozky.zobrazenyRadek() < 0)
        return;
    TPolozkaMD &r = radek(polozky, polozky.MD_Polozky.aktualni);
    const int vyrobek = r.PORADI_P;
    const bool vyrobekOznacen = polozky.Klic.JeNadrizenaPolozkaOznacena(polozky.MD_Polozky, vyrobek);
    const bool bezDodacihoListu = r.DODLIST == 0;
    // A product row may be handled by itself, a component or part only under a marked product.
    // Space also allows a "K" row under an unmarked product, because marking it brings the product
    // row along.
    bool smi = bezDodacihoListu && (r.TYP.isEmpty() || vyrobekOznacen);
    if (!sVyrobkem)
        smi = smi || (bezDodacihoListu && r.TYP == QLatin1String("K") && !vyrobekOznacen);
    if (!smi)
        return;
    if (!sVyrobkem && r.PORADI_K != 0) {
        // A component or part alone; once marked, its product row follows.
        r.X = oznacen(r) ? QString() : Znacka;
        const bool nyniOznacen = oznacen(r);
        polozky.Klic.Nacti(polozky.MD_Polozky);
        SkladPoOdpisu(polozky);
        // Only the product row is added, so the other components keep their state; unmarking
        // leaves the product row as it is.
        if (nyniOznacen)
            OznacPolozky(polozky, vyrobek, true);
        return;
    }
    // Read before the filter is lifted, since r refers into the row store and is not used after
    // ProvedSQLs has run.
    const bool bylOznacen = oznacen(r);
    bezStromovehoFiltru(polozky);
    if (bylOznacen)
        ZrusOznaceniPolozek(polozky, vyrobek);
    else
        OznacPolozky(polozky, vyrobek, !sVyrobkem);
}
