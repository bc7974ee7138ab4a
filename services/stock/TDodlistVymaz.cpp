#include "records/TDodlist.h"

#include "core/Rounding.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "records/TPohyby.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/VsechnyRadky.h"
#include "services/stock/ZamekSkladu.h"

#include <vector>

void TDodlistKlic::Vymaz()
{
    // Goods that invoicing from an order receives and issues again at once:
    // the pair leaves the card as it was, so it is not returned.
    const QString ucetVyroby = HodnotaParametru(QStringLiteral("VYRNASKLAD")).trimmed();
    std::vector<TPohyby> pohyby;
    for (const QSqlRecord &radek :
         VsechnyRadky(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select * from ") + Tab_pohyby +
                          QStringLiteral(" where dodlist = ? and polozka = ? order by id"),
                      {dodlist, QStringLiteral("S")})) {
        pohyby.emplace_back();
        pohyby.back().NactiPole(radek);
    }
    const auto vraciSe = [&ucetVyroby](const TPohyby &pohyb) {
        return !(QString::number(pohyb.ucet_zasob) == ucetVyroby && pohyb.zakazka != 0);
    };
    // Every card the cancellation returns to is locked first, in the one order.
    std::vector<KlicKarty> karty;
    for (const TPohyby &pohyb : pohyby)
        if (vraciSe(pohyb))
            karty.push_back({pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob});
    KartyDokladu zamcene(std::move(karty));
    for (const TPohyby &pohyb : pohyby) {
        if (!vraciSe(pohyb))
            continue;
        // The movement's value at the purchase price, to two decimals.
        Money hodnota = (pohyb.kc_prodej - pohyb.kc_rozdil).rounded(DesetinyCastky);
        zamcene.zmen({pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob}, pohyb.mnoz, hodnota, QDateTime());
    }
    zamcene.zapis();
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    for (const QString &tabulka : {Tab_pohyby, Tab_polozky, Tab_faktzahlavi, Tab_faktpolozky, Tab_dokumenty})
        data.ProvedSQLd(QStringLiteral("D"), QStringLiteral(" where dodlist = ?"), tabulka, {dodlist});
}
