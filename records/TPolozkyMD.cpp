/*
 * Carries one item between the in-memory item table and the fields that the item window edits.
 * Init or Nacti fills the fields, and Zapis puts them into a row and then derives that row's
 * calculated columns. Rows are identified by their three positions through najdi, and loading or
 * saving an item also moves the table's current index to it. Nothing here writes to the database.
 */
#include "records/TPolozkyMD.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "records/TPolozkyKlic.h"

#include <algorithm>
#include <iterator>

namespace
{
// Applied both on loading and on saving, so the edited dimensions and the table's agree to the
// same precision.
double fourDecimals(double value)
{
    return static_cast<double>(RoundTo(value, 4));
}
} // namespace

void DopocitejPolozku(TPolozkaMD &r)
{
    // Starting again from the plain code and name keeps the indents from piling up when the same
    // row is calculated repeatedly.
    r.CVYR_UPR = r.CVYR;
    r.NVYR_UPR = r.NVYR;
    if (r.TYP == QLatin1String("K")) {
        r.CVYR_UPR.prepend(QStringLiteral("      - "));
        r.NVYR_UPR.prepend(QStringLiteral("    - "));
    } else if (r.TYP == QLatin1String("S")) {
        r.CVYR_UPR.prepend(QStringLiteral("            - "));
        r.NVYR_UPR.prepend(QStringLiteral("         - "));
    }
    // The empty text sorts before "X", so an ascending sort puts marked items first.
    r.vyrobek_X = r.X.isEmpty() ? QStringLiteral("X") : QString();
    // The item's own value is taken as it stands, while the price-list value is multiplied. With
    // MNOZ 4, an own value of 0 and 2.5 per unit the result is 10; an own value of 3 gives 3. MNOZ
    // and the CEN_ columns must therefore be set before this runs.
    const auto effective = [&r](double own, double perUnit) { return own != 0 ? own : perUnit * r.MNOZ; };
    r.VYS_ZVYKON = effective(r.ZVYKON, r.CEN_ZVYKON);
    r.VYS_VVYKON = effective(r.VVYKON, r.CEN_VVYKON);
    r.VYS_FPROUD = effective(r.FPROUD, r.CEN_FPROUD);
}

const TPolozkaMD &TPolozkyMDData::aktualniRadek() const
{
    if (radky.empty())
        throw VelorError(QStringLiteral("Tabulka položek zakázky je prázdná."));
    // An index left beyond the end yields the last row: with 5 rows, index 9 gives row 4. The
    // empty case has to be excluded first, as the upper bound would be -1.
    return radky[static_cast<size_t>(std::clamp<qsizetype>(aktualni, 0, std::ssize(radky) - 1))];
}

// With equal positions the first row wins. The index holds only until rows are added, removed or
// reordered.
qsizetype TPolozkyMDData::najdi(int poradi_p, int poradi_k, int poradi_s) const
{
    for (qsizetype i = 0; i < std::ssize(radky); ++i) {
        const TPolozkaMD &r = radky[static_cast<size_t>(i)];
        if (r.PORADI_P == poradi_p && r.PORADI_K == poradi_k && r.PORADI_S == poradi_s)
            return i;
    }
    return -1;
}

void TPolozkyMD::Init(TTypAkce akce, const TPolozkyKlic &kl)
{
    id = 0;
    poradi_p = poradi_k = poradi_s = 0;
    typ.clear();
    druh.clear();
    stredisko = Relace().AktualniStredisko;
    prikaz.clear();
    provedl.clear();
    dat_poz = dat_pln = todayAtMidnight();
    obdobi = Relace().AktualniObdobi.toInt();
    dodlist = 0;
    puvod = QStringLiteral("P");
    zpusob_uh = QStringLiteral("U");
    frekvence = QStringLiteral("N");
    polozka.clear();
    polozka_n.clear();
    komponenta.clear();
    komponenta_n.clear();
    soucastka.clear();
    soucastka_n.clear();
    ucet_zasob = TextNaCele(HodnotaParametru(QStringLiteral("UCET_ZASOB")));
    mj.clear();
    dph = mnoz = 0;
    cena = cena_celk = sklad = Money();
    na_sklade = roz_x = roz_y = roz_z = 0;
    datum = QDateTime::currentDateTime();
    uziv = Relace().AktualniUzivatel;
    // The period set above is replaced by the parent's. The key stands on a product here, so its
    // own code and name become the path's first level. poradi_k stays 0, which is the product's
    // own place; a distinct number has to be set before Zapis for najdi to tell the two apart.
    if (akce == AkceNewKomponenta) {
        poradi_p = kl.poradi_p;
        typ = QStringLiteral("K");
        obdobi = kl.obdobi;
        polozka = kl.cvyr;
        polozka_n = kl.nvyr;
    } else if (akce == AkceNewSoucastka) {
        poradi_p = kl.poradi_p;
        poradi_k = kl.poradi_k;
        typ = QStringLiteral("S");
        obdobi = kl.obdobi;
        polozka = kl.polozka;
        polozka_n = kl.polozka_n;
        komponenta = kl.cvyr;
        komponenta_n = kl.nvyr;
    }
    hlavnijistic = 0;
    soudobost = 0;
    pocitat_bilanci = false;
    zvykon = vvykon = fproud = 0;
}

void TPolozkyMD::Nacti(const TPolozkyKlic &kl, TPolozkyMDData &DatovyZdroj)
{
    const qsizetype found = DatovyZdroj.najdi(kl.poradi_p, kl.poradi_k, kl.poradi_s);
    if (found < 0) {
        // The fields then have positions 0/0/0, not those of the key, and the table's current item
        // stays where it was.
        Init(AkceNew, kl);
        return;
    }
    DatovyZdroj.aktualni = found;
    const TPolozkaMD &r = DatovyZdroj.radky[static_cast<size_t>(found)];
    id = r.ID;
    poradi_p = r.PORADI_P;
    poradi_k = r.PORADI_K;
    poradi_s = r.PORADI_S;
    typ = r.TYP;
    druh = r.DRUH;
    stredisko = r.STREDISKO;
    prikaz = r.PRIKAZ;
    provedl = r.PROVEDL;
    dat_poz = r.DAT_POZ;
    dat_pln = r.DAT_PLN;
    obdobi = r.OBDOBI;
    dodlist = r.DODLIST;
    puvod = r.PUVOD;
    zpusob_uh = r.ZPUSOB_UH;
    frekvence = r.FREKVENCE;
    polozka = r.POLOZKA;
    polozka_n = r.POLOZKA_N;
    komponenta = r.KOMPONENTA;
    komponenta_n = r.KOMPONENTA_N;
    soucastka = r.SOUCASTKA;
    soucastka_n = r.SOUCASTKA_N;
    ucet_zasob = r.UCET_ZASOB;
    mj = r.MJ;
    dph = r.DPH;
    mnoz = r.MNOZ;
    cena = r.CENA;
    cena_celk = r.CENA_CELK;
    sklad = r.SKLAD;
    na_sklade = r.NA_SKLADE;
    roz_x = fourDecimals(r.ROZ_X);
    roz_y = fourDecimals(r.ROZ_Y);
    roz_z = fourDecimals(r.ROZ_Z);
    datum = r.DATUM;
    uziv = r.UZIV;
    hlavnijistic = r.HLAVNIJISTIC;
    soudobost = r.SOUDOBOST;
    pocitat_bilanci = r.POCITAT_BILANCI;
    zvykon = r.ZVYKON;
    vvykon = r.VVYKON;
    fproud = r.FPROUD;
    puvodni_zakazka = r.PUVODNI_ZAKAZKA;
}

void TPolozkyMD::Zapis(TPolozkyMDData &DatovyZdroj, TTypAkce akce)
{
    datum = QDateTime::currentDateTime();
    uziv = Relace().AktualniUzivatel;
    // Any typ other than empty or "K" counts as a part. For typ "K" with polozka "A1" and
    // komponenta "B2", the row's CVYR and the price-list lookups use "B2".
    const QString &kod = typ.isEmpty() ? polozka : typ == QLatin1String("K") ? komponenta : soucastka;
    const QString &nazev = typ.isEmpty() ? polozka_n : typ == QLatin1String("K") ? komponenta_n : soucastka_n;
    TPolozkaMD *r = nullptr;
    if (akce == AkceUpdate) {
        const qsizetype found = DatovyZdroj.najdi(poradi_p, poradi_k, poradi_s);
        if (found < 0)
            throw VelorError(QStringLiteral("Položka %1/%2/%3 už v tabulce není, změna se neuložila.")
                                 .arg(poradi_p)
                                 .arg(poradi_k)
                                 .arg(poradi_s));
        // r points into the vector's storage, so no row may be added or removed until the method
        // ends.
        r = &DatovyZdroj.radky[static_cast<size_t>(found)];
        DatovyZdroj.aktualni = found;
    } else {
        // The new row goes to the end of the table, not beside its parent; its place in the tree
        // comes from the positions alone. It starts unmarked, because X keeps its default.
        r = &DatovyZdroj.radky.emplace_back();
        DatovyZdroj.aktualni = std::ssize(DatovyZdroj.radky) - 1;
    }
    r->ID = id;
    r->PORADI_P = poradi_p;
    r->PORADI_K = poradi_k;
    r->PORADI_S = poradi_s;
    r->CVYR = kod;
    r->NVYR = nazev;
    r->TYP = typ;
    r->DRUH = druh;
    r->STREDISKO = stredisko;
    r->PRIKAZ = prikaz;
    r->PROVEDL = provedl;
    r->DAT_POZ = dat_poz;
    r->DAT_PLN = dat_pln;
    r->OBDOBI = obdobi;
    r->DODLIST = dodlist;
    r->PUVOD = puvod;
    r->ZPUSOB_UH = zpusob_uh;
    r->FREKVENCE = frekvence;
    r->POLOZKA = polozka;
    r->POLOZKA_N = polozka_n;
    r->KOMPONENTA = komponenta;
    r->KOMPONENTA_N = komponenta_n;
    r->SOUCASTKA = soucastka;
    r->SOUCASTKA_N = soucastka_n;
    r->UCET_ZASOB = ucet_zasob;
    r->MJ = mj;
    r->DPH = dph;
    r->MNOZ = mnoz;
    r->CENA = cena;
    r->CENA_CELK = cena_celk;
    r->SKLAD = sklad;
    r->NA_SKLADE = na_sklade;
    r->ROZ_X = fourDecimals(roz_x);
    r->ROZ_Y = fourDecimals(roz_y);
    r->ROZ_Z = fourDecimals(roz_z);
    r->DATUM = datum;
    r->UZIV = uziv;
    r->HLAVNIJISTIC = hlavnijistic;
    r->SOUDOBOST = soudobost;
    r->POCITAT_BILANCI = pocitat_bilanci;
    r->ZVYKON = zvykon;
    r->VVYKON = vvykon;
    r->FPROUD = fproud;
    // Read by the item's own code and before DopocitejPolozku, which needs these values for the
    // effective ones.
    r->CEN_ZVYKON = static_cast<double>(PoleCenikuInt(kod, QStringLiteral("ZVYKON"), true));
    r->CEN_VVYKON = static_cast<double>(PoleCenikuInt(kod, QStringLiteral("VVYKON"), false));
    r->CEN_FPROUD = static_cast<double>(PoleCenikuInt(kod, QStringLiteral("FPROUD"), true));
    // A product's own dates; its components and parts take the product's.
    const qsizetype product = typ.isEmpty() ? DatovyZdroj.aktualni : DatovyZdroj.najdi(poradi_p, 0, 0);
    // When the product is not in the table, the row's own dates stand in. For a product p is the
    // row itself, so its period and dates must already be written above. Only this row's copies
    // are set; the rows of a product's components are not touched.
    const TPolozkaMD &p = product >= 0 ? DatovyZdroj.radky[static_cast<size_t>(product)] : *r;
    r->vyrobek_obd = p.OBDOBI;
    r->vyrobek_poz = p.DAT_POZ;
    r->vyrobek_pln = p.DAT_PLN;
    // Must stay last, as it builds on the code, type, quantity and price-list values set above.
    DopocitejPolozku(*r);
}
