/*
 * Checks the typed texts of a cutting sheet, one field or one area at a time, and returns the
 * first error with the key of the field to focus. KontrolaListu picks the check by the key; for an
 * area, prvniChyba calls it again with the key of each field, and the order of those keys decides
 * which error the user sees first. An empty result means passed, which is also the answer to an
 * unknown key. Some checks rewrite the fields they are given, so the caller's texts can change.
 */
#include "sawmill/logic/CuttingSheetCheck.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"

#include <QStringList>

namespace
{
using Chyba = std::optional<ChybaListu>;

Chyba kodVCiselniku(int ciselnik, const QString &kod, const QString &pole, const QString &uvod,
                    const QString &zaver = QStringLiteral(" neodpovídá číselníku"))
{
    // The lookup takes the cleaned code, but the message repeats the code as it was passed in.
    if (ExistujeKodCiselniku(ciselnik, OcistiCislo(kod)))
        return {};
    return ChybaListu{pole, uvod + kod + zaver};
}

// A typed quantity that is missing, 0 or no number.
bool nulove(const QString &text)
{
    // A text that readDecimal cannot read gives no value and counts as 0 here, so one message
    // serves both cases.
    const std::optional<double> hodnota = CzechNumberText::readDecimal(OcistiCislo(text), 9);
    return !hodnota || *hodnota == 0;
}

Chyba vyplneno(const QString &text, const QString &pole, const QString &zprava)
{
    if (nulove(text))
        return ChybaListu{pole, zprava};
    return {};
}

Chyba prvniChyba(const QStringList &klice, PolePorezovehoListu &pole, bool novyList)
{
    // The loop stops at the first error, so fields after it are neither checked nor rewritten: an
    // error in "porlist" leaves "stredisko" uncleaned.
    for (const QString &klic : klice)
        if (Chyba chyba = KontrolaListu(klic, pole, novyList))
            return chyba;
    return {};
}
} // namespace

bool ExistujePorezovyList(int porlist)
{
    return Sql::exists(TQZ_F_DATA::instance().Connection(),
                       QStringLiteral("select 1 from porezlist where porlist = ?"), {porlist});
}

std::optional<ChybaListu> KontrolaListu(const QString &klic, PolePorezovehoListu &pole, bool novyList)
{
    if (klic == QLatin1String("pohyb"))
        return kodVCiselniku(9, pole.pohyb, klic, QStringLiteral("Kód pohybu "));
    if (klic == QLatin1String("porlist")) {
        // toInt gives 0 for a text it cannot convert, so such a text gets the same message as a
        // typed 0.
        const int cislo = OcistiCislo(pole.porlist).toInt();
        if (cislo == 0)
            return ChybaListu{klic, QStringLiteral("Vyplňte číslo poř. listu")};
        // Asked for a new sheet only, because a corrected sheet finds its own number in the table
        // and would be refused.
        if (novyList && ExistujePorezovyList(cislo))
            return ChybaListu{klic, QStringLiteral("Toto číslo pořez. listu již existuje")};
        return {};
    }
    if (klic == QLatin1String("stredisko")) {
        pole.stredisko = OcistiCislo(pole.stredisko);
        return kodVCiselniku(1, pole.stredisko, klic, QStringLiteral("Kód střediska "));
    }
    if (klic == QLatin1String("uzas"))
        return kodVCiselniku(4, pole.uzas, klic, QStringLiteral("Kód účtu zásob "));
    if (klic == QLatin1String("kura")) {
        // The capital is stored before the comparison, so a typed "n" passes and stays in the
        // field as "N".
        pole.kura = pole.kura.toUpper();
        if (pole.kura == QLatin1String("A") || pole.kura == QLatin1String("N"))
            return {};
        return ChybaListu{klic, QStringLiteral("Přípustný kód je A, nebo N")};
    }
    if (klic == QLatin1String("druhpor"))
        return kodVCiselniku(53, pole.druhpor, klic, QStringLiteral("Kód druhu pořezu "));
    if (klic == QLatin1String("kul_Drevina")) {
        // The header's species may be 0 and then skips the code list; the line's species,
        // drevinaD, has no such exception.
        if (OcistiCislo(pole.kulDrevina) == QLatin1String("0"))
            return {};
        return kodVCiselniku(21, pole.kulDrevina, klic, QStringLiteral("Kód dřeviny "));
    }
    if (klic == QLatin1String("drevinaD"))
        return kodVCiselniku(21, pole.drevinaD, klic, QStringLiteral("Kód dřeviny "));
    if (klic == QLatin1String("druhKulD"))
        return kodVCiselniku(52, pole.druhKulD, klic, QStringLiteral("Druh kulatiny "));
    // The bark is not in this list, so it is checked only when its own key is asked for.
    if (klic == QLatin1String("zahlavi"))
        return prvniChyba({QStringLiteral("pohyb"), QStringLiteral("porlist"), QStringLiteral("stredisko"),
                           QStringLiteral("uzas"), QStringLiteral("druhpor"), QStringLiteral("kul_Drevina")},
                          pole, novyList);
    if (klic == QLatin1String("detail")) {
        if (Chyba chyba = prvniChyba({QStringLiteral("druhKulD"), QStringLiteral("drevinaD")}, pole, novyList))
            return chyba;
        // The quality and the three quantities are checked only as part of "detail"; they have no
        // key of their own, although errors name them as the field to focus.
        if (Chyba chyba = kodVCiselniku(23, pole.jakostD, QStringLiteral("jakostD"), QStringLiteral("Kód jakosti ")))
            return chyba;
        if (Chyba chyba = vyplneno(pole.prumerD, QStringLiteral("prumerD"), QStringLiteral("Údaj o čepu musí být vyplněn")))
            return chyba;
        if (Chyba chyba = vyplneno(pole.delkaD, QStringLiteral("delkaD"), QStringLiteral("Údaj o délce musí být vyplněn")))
            return chyba;
        return vyplneno(pole.kusyD, QStringLiteral("kusyD"), QStringLiteral("Počet kusů musí být vyplněn"));
    }
    return {};
}
