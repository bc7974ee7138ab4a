/*
 * Edits a single invoice item as a detail apart from the invoice's item list. Nacti copies an item
 * out by its number, and Zapis copies it back or inserts a new one, keeping the list's current
 * position in step. Two further methods reckon a rate's discount from the items already in the
 * list, one from percentage to amount and the other back.
 */
#include "records/TFakturaDetail.h"

#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Session.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
bool stejnaSazba(double a, double b)
{
    // Rates are floating-point numbers, so a tiny difference must not split one rate into two.
    return std::abs(a - b) < 1e-9;
}

// Goods, services and items of no kind form the base of a rate's discount.
bool zakladSlevy(const TFakturaPolozka &r)
{
    return r.DRUH.isEmpty() || r.DRUH == QLatin1String("S") || r.DRUH == QLatin1String("V");
}

// The total of the goods and services of rate dan that a discount row of
// that rate is reckoned from.
Money zakladSlevySazby(const TFakturaData &DatovyZdroj, double dan)
{
    Money zaklad;
    // Discount rows are of another kind and stay out, so a discount is not reckoned from itself.
    for (const TFakturaPolozka &r : DatovyZdroj.radky)
        if (stejnaSazba(r.DPH, dan) && zakladSlevy(r))
            zaklad += r.CENA_CELK;
    return zaklad;
}
} // namespace

qsizetype TFakturaData::najdi(int poradi) const
{
    const auto found = std::find_if(radky.cbegin(), radky.cend(),
                                    [poradi](const TFakturaPolozka &r) { return r.PORADI == poradi; });
    return found == radky.cend() ? -1 : std::distance(radky.cbegin(), found);
}

void TFakturaDetail::Init()
{
    *this = TFakturaDetail();
    // Set after the reset, which would overwrite it.
    stredisko = Relace().AktualniStredisko;
}

void TFakturaDetail::Nacti(int por, const TFakturaData &DatovyZdroj)
{
    const qsizetype found = DatovyZdroj.najdi(por);
    if (found < 0) {
        Init();
        return;
    }
    const TFakturaPolozka &r = DatovyZdroj.radky[static_cast<size_t>(found)];
    poradi = r.PORADI;
    druh = r.DRUH;
    cvyr = r.CVYR;
    nvyr = r.NVYR;
    mj = r.MJ;
    uj = r.UJ;
    dph = r.DPH;
    mnoz = r.MNOZ;
    cena = r.CENA;
    cena_celk = r.CENA_CELK;
    ucet_zasob = r.UCET_ZASOB;
    zcisfa = r.ZCISFA;
    stredisko = r.stredisko;
    pDodak = r.PDodak;
    pPozn = r.PPozn;
}

void TFakturaDetail::Zapis(TFakturaData &DatovyZdroj, TTypAkce akce, int &poc)
{
    auto &radky = DatovyZdroj.radky;
    qsizetype place = 0;
    if (akce == AkceUpdate) {
        // The item is sought by number, not by position, as insertions shift positions. If it is
        // gone, the exception leaves the list untouched.
        place = DatovyZdroj.najdi(poradi);
        if (place < 0)
            throw VelorError(QStringLiteral("Položka %1 už v dokladu není, změna se neuložila.").arg(poradi));
    } else {
        // A text item goes before the current one, any other after it: with the current position
        // 2, text lands at 2 and goods at 3.
        const bool textovy = druh == QLatin1String("T");
        if (!radky.empty()) {
            // The stored position may lie outside the list, so it is brought into range. An empty
            // list is skipped above, since its upper bound would be -1.
            const qsizetype current = std::clamp<qsizetype>(DatovyZdroj.aktualni, 0, std::ssize(radky) - 1);
            place = textovy ? current : current + 1;
        }
        radky.insert(radky.begin() + place, TFakturaPolozka());
        // The caller's counter moves on, and the detail keeps the number so that a later update
        // finds the item.
        poradi = ++poc;
    }
    DatovyZdroj.aktualni = place;
    // Taken only after the insertion, which can move the items in memory and would invalidate an
    // earlier reference.
    TFakturaPolozka &r = radky[static_cast<size_t>(place)];
    r.PORADI = poradi;
    r.DRUH = druh;
    r.CVYR = cvyr;
    r.NVYR = nvyr;
    r.MJ = mj;
    r.UJ = uj;
    r.DPH = dph;
    r.MNOZ = mnoz;
    r.CENA = cena;
    r.CENA_CELK = cena_celk;
    r.UCET_ZASOB = ucet_zasob;
    r.ZCISFA = zcisfa;
    r.stredisko = stredisko;
    r.PDodak = pDodak;
    r.PPozn = pPozn;
}

Money TFakturaDetail::DopocitejPolozku(const TFakturaData &DatovyZdroj, double xdan, double procento)
{
    if (procento == 0)
        return Money();
    // The total times the percentage rounded to whole units is the amount
    // rounded to cents, in hundredths.
    const Money stokrat = zakladSlevySazby(DatovyZdroj, xdan).timesRounded(procento, 0);
    // For a base of 1234.60 and 3 percent, the product 3703.80 rounds to 3704, and a hundredth of
    // it is 37.04.
    return Money::fromRaw(stokrat.raw() / 100);
}

double TFakturaDetail::DopocitejProcento(const TFakturaData &DatovyZdroj, double xdan, Money castka)
{
    const Money zaklad = zakladSlevySazby(DatovyZdroj, xdan);
    // A zero base would mean dividing by zero. Otherwise 50 out of 1000 gives 5 percent.
    if (castka.isZero() || zaklad.isZero())
        return 0;
    return static_cast<double>(RoundTo(castka.toLongDouble() / zaklad.toLongDouble() * 100, DesetinyCastky));
}
