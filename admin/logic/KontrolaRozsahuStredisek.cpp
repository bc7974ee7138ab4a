/*
 * Checks a range of centres in one pass over its characters and gives back either the text without
 * blanks or the first error found. The outer signs are tested first; the loop then keeps the lower
 * bound of the current item in dolni and whether its dash has come in horniZacata, and a comma
 * resets both.
 */
#include "admin/logic/KontrolaRozsahuStredisek.h"

#include "core/Cisla.h"

namespace
{
bool jeOddelovac(QChar znak)
{
    return znak == u',' || znak == u'-';
}

RozsahStredisek chyba(const QString &zprava)
{
    return {QString(), zprava};
}

// The messages keep the spelling the users know from the earlier program.
const QString ChybaHvezdicky = QStringLiteral("Znak * musí být na rádce samotný");
const QString ChybaZacatku = QStringLiteral("Na zacátku rádky nesmí být znak ");
const QString ChybaKonce = QStringLiteral("Na konci rádky nesmí být znak ");
const QString ChybaZnaku = QStringLiteral("Neprípustný znak ");
const QString ChybaDvojice = QStringLiteral("Nesmí být za sebou znaky ");
const QString ChybaPomlcky = QStringLiteral("Chybne použit znak pomlcka");
const QString ChybaCarky = QStringLiteral("Pred čárkou musí být hodnoty");
} // namespace

RozsahStredisek KontrolaRozsahuStredisek(const QString &text)
{
    const QString radka = text.trimmed();
    if (radka.contains(u'*')) {
        if (radka == QLatin1String("*"))
            return {radka, QString()};
        return chyba(ChybaHvezdicky);
    }
    if (!radka.isEmpty() && jeOddelovac(radka.front()))
        return chyba(ChybaZacatku + radka.front());
    if (!radka.isEmpty() && jeOddelovac(radka.back()))
        return chyba(ChybaKonce + radka.back());

    QString vysledek;
    QString dolni;
    bool horniZacata = false;
    QChar predchozi;
    for (const QChar znak : radka) {
        if (znak == u' ')
            continue;
        if (!JeCislice(znak) && !jeOddelovac(znak))
            return chyba(ChybaZnaku + znak);
        // Blanks are skipped before predchozi is set, so "1, -2" is refused as the pair ",-".
        if (jeOddelovac(znak) && jeOddelovac(predchozi))
            return chyba(ChybaDvojice + predchozi + znak);
        if (znak == u'-') {
            // One dash per item: "1-2-3" fails at the second, "1-2,3-4" passes because the comma
            // starts anew.
            if (dolni.isEmpty() || horniZacata)
                return chyba(ChybaPomlcky);
            horniZacata = true;
        } else if (znak == u',') {
            if (dolni.isEmpty())
                return chyba(ChybaCarky);
            dolni.clear();
            horniZacata = false;
        } else if (!horniZacata) {
            dolni += znak;
        }
        vysledek += znak;
        predchozi = znak;
    }
    // Only an empty text ends here, as the last sign of another one is a digit by now.
    if (dolni.isEmpty())
        return chyba(ChybaCarky);
    return {vysledek, QString()};
}
