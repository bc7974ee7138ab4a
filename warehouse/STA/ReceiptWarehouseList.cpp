/*
 * Fills the warehouse pick list according to the user's rights and returns the code picked from
 * it. NactiSkladyPrijmu sets the columns and rows, and VyberSkladuPrijmu expects a list filled
 * that way.
 */
#include "warehouse/STA/ReceiptWarehouseList.h"

#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "services/Opravneni.h"

void NactiSkladyPrijmu(SeznamKVyberu &seznam)
{
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód"), 80, 8},
                       {QStringLiteral("obsah"), QStringLiteral("Jméno střediska"), 300, 40}});
    const StrediskaSPravem prava = SeznamStredisekSPravem(QStringLiteral("SKL"), QStringLiteral("A"));
    // An administrator gets the full offer even without the data right; other users get just the
    // keys their right names.
    if (prava.vsechna || Relace().JeSpravce) {
        for (const NabidkaVyberu::Radek &radek : NabidkaSkladu(true, Relace().AktualniStredisko).radky)
            seznam.pridejRadek({QString::number(radek.kod), radek.obsah});
        return;
    }
    for (const QString &klic : prava.klice)
        seznam.pridejRadek({klic, HodnotaCiselniku(1, klic, QString(), true)});
}

QString VyberSkladuPrijmu(const QString &volajici, SeznamKVyberu &seznam, const QString &kod)
{
    const int start = RadekSKodem(seznam, kod);
    // Zero or less means no choice, so the list's current row is not read.
    if (VyberZeSeznamu(volajici, seznam, start, QStringLiteral("Seznam středisek"), true, false) <= 0)
        return {};
    return seznam.aktualni(QStringLiteral("kod"));
}
