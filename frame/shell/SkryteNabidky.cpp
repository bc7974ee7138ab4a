/*
 * Collects the captions of the menu items to hide from parameter values and one user right. The
 * parameters come through a passed-in function, so the rules need no database access of their own.
 * Each rule only adds to one set, so rules may overlap and none can show again what another has
 * hidden.
 */
#include "frame/shell/SkryteNabidky.h"

bool PilaZapnuta(const QString &menuPila, QString &druh)
{
    druh.clear();
    const QString value = menuPila.toLower().trimmed();
    if (!value.startsWith(QLatin1String("ano")))
        return false;
    // Order matters: "porez_plus" also contains "porez", so the longer name is tested second and
    // overwrites the shorter one.
    if (value.contains(QStringLiteral("pořez")) || value.contains(QLatin1String("porez")))
        druh = QStringLiteral("porez");
    if (value.contains(QStringLiteral("pořez_plus")) || value.contains(QLatin1String("porez_plus")))
        druh = QStringLiteral("porez_plus");
    return true;
}

SkryteNabidky VypocitejSkryteNabidky(const std::function<QString(const QString &)> &parametr, bool pravoPreceneni)
{
    using namespace Nabidka;
    SkryteNabidky skryte;
    QString druh;
    // The prefix test accepts both cutting variants. A sawmill switched on without a variant
    // leaves druh empty and hides only EvidencePorezu.
    if (!PilaZapnuta(parametr(QStringLiteral("MENU_PILA")), druh)) {
        skryte.polozky.insert(PilVyroba);
    } else if (!druh.startsWith(QLatin1String("porez"))) {
        skryte.polozky.insert(EvidencePorezu);
    } else if (parametr(QStringLiteral("SKLAD_KUL")).toLower() == QLatin1String("ano")) {
        skryte.polozky.insert(PorezovyList);
    } else {
        skryte.polozky.insert(ManipulacniList);
        skryte.polozky.insert(SkladKulatiny);
    }

    const QHash<QChar, QString> podlePismene = {
        {u'C', Ceniky}, {u'P', Partneri},  {u'Z', Zakazky}, {u'F', Fakturace}, {u'D', DodaciListy},
        {u'K', Sklad},  {u'T', Tisky},     {u'S', Sestavy}, {u'R', Protokoly}, {u'L', PrijemZDodListu},
    };
    // Each letter hides one item in either case, so "cP" hides Ceniky and Partneri; unknown
    // letters are skipped.
    for (QChar pismeno : parametr(QStringLiteral("MENU_SKRYT"))) {
        const auto it = podlePismene.constFind(pismeno.toUpper());
        if (it != podlePismene.constEnd())
            skryte.polozky.insert(*it);
    }
    if (parametr(QStringLiteral("MENU_PROTOKOLY")).toUpper() != QLatin1String("ANO"))
        skryte.polozky.insert(Protokoly);
    if (parametr(QStringLiteral("UEPREVOD")).isEmpty())
        skryte.polozky.insert(PrevodDoUE);
    if (!pravoPreceneni)
        skryte.polozky.insert(PreceneniPrijemek);
    return skryte;
}
