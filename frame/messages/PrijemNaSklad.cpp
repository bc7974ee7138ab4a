/*
 * Wraps two stock operations so that failures become a message box and a false result. The posting
 * turns every VelorError or std::exception into false, while the price update absorbs just the
 * held-row error and lets others reach the caller, who must be ready to catch them.
 */
#include "frame/messages/PrijemNaSklad.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"

bool ZapisPrijmuNaSklad(const TSkladPrijemData &radky, const TRec_DodFak &hlavicka,
                        const QString &rezimCislovani, const ParametryNaskladneni &parametry)
{
    try {
        postStockDocument(radky, hlavicka, rezimCislovani, parametry);
        return true;
    } catch (const VelorError &chyba) {
        ukazChybuOperace(QStringLiteral("Chyba dat"), chyba);
    } catch (const std::exception &chyba) {
        ChybovaZpravaVyjimky(QStringLiteral("Chyba dat"), chyba);
    }
    return false;
}

bool AktualizaceCeniku(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat)
{
    try {
        updatePriceListItem(cvyr, nakup, vyroba, prodej, rabat);
        return true;
    } catch (const VelorError &chyba) {
        if (chyba.kod() != ChybaZamceneVety)
            throw;
        StandardniZprava(ChybaZamceneVety);
        return false;
    }
}
