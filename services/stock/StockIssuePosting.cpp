#include "services/stock/StockIssuePosting.h"

#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "records/TPohyby.h"
#include "services/stock/PohybyDokladu.h"
#include "services/stock/SkladZbozi.h"

#include <vector>

namespace
{
bool jeSkladova(const TSkladPrijemRadek &radek)
{
    return radek.DruhPol == QLatin1String("S");
}

// The cards the document changes: the issuing ones and, for a transfer,
// the receiving ones.
std::vector<KlicKarty> kartyVydeje(const TSkladPrijemData &radky, const HlavickaVydeje &hlavicka)
{
    std::vector<KlicKarty> karty;
    for (const TSkladPrijemRadek &radek : radky) {
        if (!jeSkladova(radek))
            continue;
        karty.push_back({hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB});
        if (hlavicka.pohybPrevodu != 0)
            karty.push_back({hlavicka.stredPrij, radek.CVYR, radek.UCET_ZASOB});
    }
    return karty;
}
} // namespace

CislovaneRadky postStockIssue(const TSkladPrijemData &radky, const HlavickaVydeje &hlavicka,
                              const std::function<void()> &poRadku)
{
    TPohyby vzor;
    vzor.Init();
    vzor.doklad = hlavicka.doklad;
    vzor.obdobi = hlavicka.obdobi;
    vzor.dat_poh = hlavicka.datum;
    vzor.zakazka = hlavicka.zakazka;
    // Everything the document changes is locked before any line is written.
    KartyDokladu karty(kartyVydeje(radky, hlavicka));
    std::vector<TPohyby> pohyby;
    pohyby.reserve(radky.size() * (hlavicka.pohybPrevodu != 0 ? 2 : 1));
    for (const TSkladPrijemRadek &radek : radky) {
        TPohyby vydej = vzor;
        vydej.poradi = static_cast<int>(pohyby.size()) + 1;
        vydej.druh = QStringLiteral("V");
        vydej.stredisko = hlavicka.stredisko;
        vydej.stred_prij = hlavicka.stredPrij;
        vydej.pohyb = hlavicka.pohyb;
        vydej.cvyr = radek.CVYR;
        vydej.ucet_zasob = radek.UCET_ZASOB;
        vydej.mnoz = radek.MNOZ;
        vydej.polozka = radek.DruhPol;
        vydej.kc_jedn = radek.CENA;
        vydej.kc_prodej = radek.CENA_CELK;
        Money hodnota = radek.SKLAD.timesRounded(radek.MNOZ, DesetinyCastky);
        if (jeSkladova(radek)) {
            // The card first: an emptying issue hands back the residue it takes.
            Money zmena = -hodnota;
            karty.zmen({hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB}, -radek.MNOZ, zmena,
                       hlavicka.datum);
            hodnota = -zmena;
        }
        vydej.kc_nakup = hodnota;
        vydej.kc_rozdil = (radek.CENA_CELK - hodnota).rounded(DesetinyCastky);
        pohyby.push_back(vydej);
        if (hlavicka.pohybPrevodu != 0) {
            TPohyby prijem = vydej;
            prijem.poradi = vydej.poradi + 1;
            prijem.druh = QStringLiteral("P");
            prijem.stredisko = hlavicka.stredPrij;
            prijem.stred_prij = hlavicka.stredisko;
            prijem.pohyb = hlavicka.pohybPrevodu;
            prijem.kc_nakup = radek.CENA_CELK;
            prijem.kc_prodej = Money();
            prijem.kc_rozdil = Money();
            if (jeSkladova(radek)) {
                // A receiving card without stock is revalued at the transfer's
                // price; the receipt records the difference.
                Money zmena = radek.CENA_CELK;
                karty.prijmi({hlavicka.stredPrij, radek.CVYR, radek.UCET_ZASOB}, radek.MNOZ, zmena,
                             hlavicka.datum);
                prijem.kc_rozdil = zmena - radek.CENA_CELK;
            }
            pohyby.push_back(prijem);
        }
        if (poRadku)
            poRadku();
    }
    // The cards go to the server with the number's lock, then the movements;
    // within the caller's joined writes, with its commit.
    Sql::JoinedWrites zapisy(TQZ_F_DATA::instance().Connection());
    karty.zapis();
    CislovaneRadky doklad = ZapisPohybyDokladu(pohyby, hlavicka.doklad);
    zapisy.send();
    return doklad;
}
