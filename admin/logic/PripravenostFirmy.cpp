/*
 * Finds out what the firm still lacks for its first invoice and words it as a message. The reading
 * function fills the list of empty parameters and the two bank flags, and the message is then
 * built from that state without reading parameter values again.
 */
#include "admin/logic/PripravenostFirmy.h"

#include "admin/logic/KatalogParametru.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

namespace {
// The firm's parameters that an invoice prints as the supplier.
const QStringList &ParametryFirmy()
{
    static const QStringList kody{QStringLiteral("ICO"),    QStringLiteral("DRC"), QStringLiteral("NAZEV1"),
                                  QStringLiteral("ULICE"), QStringLiteral("PSC"), QStringLiteral("MESTO")};
    return kody;
}
} // namespace

QString PripravenostFirmy::zprava() const
{
    QStringList chybi;
    // Each key is shown by its catalogue description, or by the key itself when the catalogue does
    // not know it. Nothing here tests hotovo(): with nothing missing the text would be the heading
    // over an empty list.
    for (const QString &kod : parametryFirmy) {
        const ParametrKatalogu *parametr = ParametrZKatalogu(kod);
        chybi << QStringLiteral("   - ") + (parametr ? parametr->popis.trimmed() : kod);
    }
    if (bezBanky)
        chybi << QStringLiteral("   - bankovní spojení firmy (Číselník 07 - Bankovní spojení)");
    if (bezKoduBanky)
        chybi << QStringLiteral("   - kód banky pro faktury (parametr \"Kód banky\")");
    return QStringLiteral("Pro vystavení první faktury ještě chybí:\n") + chybi.join(u'\n') +
           QStringLiteral("\n\nÚdaje firmy a kód banky se zadávají v okně \"Uživatelské parametry\", "
                          "banky v číselníku 07. Obojí lze později upravit z nabídky Aplikace.");
}

PripravenostFirmy NactiPripravenostFirmy()
{
    PripravenostFirmy stav;
    for (const QString &kod : ParametryFirmy()) {
        // The older one-row parameters of a new database hold IČO 0, which is none.
        const QString hodnota = HodnotaParametru(kod).trimmed();
        if (hodnota.isEmpty() || hodnota == QLatin1String("0"))
            stav.parametryFirmy << kod;
    }
    stav.bezBanky = !Sql::exists(TQZ_F_DATA::instance().Connection(),
                                 QStringLiteral("select id from ") + Tab_cis07);
    const QString banka = HodnotaParametru(QStringLiteral("BANKA")).trimmed();
    // An empty BANKA settles the flag without a lookup; otherwise the code must be present in code
    // list 7.
    stav.bezKoduBanky = banka.isEmpty() || !ExistujeKodCiselniku(7, banka);
    return stav;
}
