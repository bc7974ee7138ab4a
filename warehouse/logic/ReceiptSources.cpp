/*
 * Looks up the values the receipt windows show for an item, a partner and an order. Each function
 * first makes sure the record exists, or that its key is given, and otherwise returns the empty or
 * zero result.
 */
#include "warehouse/logic/ReceiptSources.h"

#include "db/Vyhledavani.h"
#include "services/stock/SkladZbozi.h"

ReceiptItemSource NactiZdrojPolozky(const QString &cvyr, int stredisko, int ucetZasob)
{
    ReceiptItemSource zdroj;
    // The two lookups are independent: an empty item code skips the price list only, so a line can
    // have card values without prices, or prices without a card.
    if (!cvyr.isEmpty() && NactiCenik(cvyr)) {
        zdroj.kcVyrob = PoleCenikuReal(cvyr, QStringLiteral("KC_VYROB"), false);
        zdroj.kcProdej = PoleCenikuReal(cvyr, QStringLiteral("KC_PRODEJ"), false);
        zdroj.rabat = PoleCenikuReal(cvyr, QStringLiteral("RABAT"), false).toDouble();
    }
    if (NactiSkladovouKartu(stredisko, cvyr, ucetZasob)) {
        zdroj.mnozS = PoleSkladuReal(stredisko, cvyr, ucetZasob, QStringLiteral("MNOZ"), false);
        zdroj.cenaS = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("CENA"), false);
        zdroj.kcSkladS = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("KC_SKLAD"), false);
    }
    return zdroj;
}

QString NazevDodavatele(int ico, int orgj)
{
    if (!NactiPartnera(ico, orgj))
        return {};
    // The blank is added even when NAZEV2 is empty.
    return PolePartneraText(ico, orgj, QStringLiteral("NAZEV1"), false) + u' ' +
           PolePartneraText(ico, orgj, QStringLiteral("NAZEV2"), false);
}

QString NazevZakazky(int zakazka)
{
    return zakazka == 0 ? QString() : PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true);
}
