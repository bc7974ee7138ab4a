#include "warehouse/logic/ReceiptReplay.h"

#include "core/Rounding.h"
#include "core/VelorError.h"

#include <algorithm>

namespace
{
// The card changed by a movement's values as they are, without the
// remainder rule of an issue emptying the card.
StavKarty zmenPresne(const StavKarty &karta, double mnoz, Money kc)
{
    StavKarty nova = ZmenaKarty(karta, mnoz, kc).karta;
    nova.kcSklad = (karta.kcSklad + kc).rounded(DesetinyCastky);
    return nova;
}

double mnozstvi(const PrecenovanyPohyb &pohyb)
{
    const double mnoz = static_cast<double>(RoundTo(pohyb.mnoz, DesetinyMnozstvi));
    return JeVydej(pohyb.pohyb) ? -mnoz : mnoz;
}

// The movement's value on the card: an issue's cost, a receipt's value with
// the revaluation of a card without stock that it made.
Money hodnota(const PrecenovanyPohyb &pohyb)
{
    if (JeVydej(pohyb.pohyb))
        return -pohyb.kcNakup.rounded(DesetinyCastky);
    return (pohyb.kcNakup + pohyb.kcRozdil).rounded(DesetinyCastky);
}
} // namespace

VysledekPrehrani PrehrajPohybyKarty(const StavKarty &karta, const std::vector<PrecenovanyPohyb> &pohyby,
                                    qint64 idPrijmu, Money novaHodnota)
{
    const bool prijemMezi = std::any_of(pohyby.begin(), pohyby.end(), [idPrijmu](const PrecenovanyPohyb &pohyb) {
        return pohyb.id == idPrijmu && !JeVydej(pohyb.pohyb);
    });
    if (!prijemMezi)
        throw VelorError(QStringLiteral("Přeceňovaný příjem mezi pohyby karty není."));

    VysledekPrehrani vysledek{karta, {}};
    for (auto pohyb = pohyby.rbegin(); pohyb != pohyby.rend(); ++pohyb)
        vysledek.karta = zmenPresne(vysledek.karta, -mnozstvi(*pohyb), -hodnota(*pohyb));

    for (PrecenovanyPohyb pohyb : pohyby) {
        if (pohyb.id == idPrijmu) {
            pohyb.kcNakup = novaHodnota.rounded(DesetinyCastky);
            // A line without quantity gets the unit price 0.
            const Money jednotkova = JednotkovaHodnota(pohyb.kcNakup, pohyb.mnoz);
            // Posted again as a receipt: onto a card without stock it
            // revalues the card anew, and the difference follows.
            Money zmena = pohyb.kcNakup;
            if (vysledek.karta.mnoz > 0 || mnozstvi(pohyb) <= 0 || zmena <= Money()) {
                vysledek.karta = zmenPresne(vysledek.karta, mnozstvi(pohyb), zmena);
            } else {
                const VysledekPohybu prijem = PrijemNaKartu(vysledek.karta, mnozstvi(pohyb), zmena);
                vysledek.karta = prijem.karta;
                zmena = prijem.zmenaHodnoty;
            }
            // The difference is written only where there is or was one.
            const Money rozdil = zmena - pohyb.kcNakup;
            vysledek.prepsanePohyby.push_back(
                {pohyb.id, pohyb.kcNakup, jednotkova,
                 rozdil.isZero() && pohyb.kcRozdil.isZero() ? std::nullopt : std::optional<Money>(rozdil)});
        } else if (JeVydej(pohyb.pohyb)) {
            const double mnoz = mnozstvi(pohyb);
            // Costed as the issue line costs it; from a card without
            // quantity the issue keeps the value of its own price.
            const Money sklad = CenaVydejeZKarty(vysledek.karta.mnoz, vysledek.karta.kcSklad);
            const Money naklad = sklad.isZero() ? pohyb.kcNakup : sklad.timesRounded(-mnoz, DesetinyCastky);
            const VysledekPohybu zmena = ZmenaKarty(vysledek.karta, mnoz, -naklad);
            const Money skutecnyNaklad = -zmena.zmenaHodnoty;
            const Money rozdil = (pohyb.kcProdej - skutecnyNaklad).rounded(DesetinyCastky);
            if (skutecnyNaklad != pohyb.kcNakup || rozdil != pohyb.kcRozdil)
                vysledek.prepsanePohyby.push_back({pohyb.id, skutecnyNaklad, std::nullopt, rozdil});
            vysledek.karta = zmena.karta;
        } else {
            vysledek.karta = zmenPresne(vysledek.karta, mnozstvi(pohyb), hodnota(pohyb));
        }
    }
    return vysledek;
}
