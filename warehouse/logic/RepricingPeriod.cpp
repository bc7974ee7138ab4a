/*
 * Decides whether a period may be used: the entered text is checked first and the movements are
 * queried last, and the first check that fails supplies the message.
 */
#include "warehouse/logic/RepricingPeriod.h"

#include "core/Datumy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

QString ChybaObdobiPreceneni(const QString &obdobi, const QString &aktualni, bool jenPohybyZbozi)
{
    const QString zadane = obdobi.trimmed();
    // toInt gives 0 for text that is no number, so "abc" gets the same message as an empty field.
    if (zadane.isEmpty() || zadane.toInt() == 0)
        return QStringLiteral("Není vyplněno období!");
    if (zadane.toInt() != aktualni.toInt() && zadane.toInt() != VypoctiObdobi(QStringLiteral("predchazejici"), aktualni).toInt())
        return QStringLiteral("Období musí být současné, nebo bezprostředně předcházející!");
    // The limit is the current period, not the entered one, so choosing the previous period is not
    // refused for movements of the current one.
    QString dotaz = QStringLiteral("select obdobi from ") + Tab_pohyby + QStringLiteral(" where obdobi > ?");
    QVariantList hodnoty{aktualni.toInt()};
    if (!jenPohybyZbozi) {
        dotaz += QStringLiteral(" union select obdobi from ") + Tab_rpohyby + QStringLiteral(" where obdobi > ?");
        hodnoty << aktualni.toInt();
    }
    if (Sql::exists(TQZ_F_DATA::instance().Connection(), dotaz, hodnoty))
        return QStringLiteral("V pohybech jsou položky s vyšším obdobím, než je současné!");
    return {};
}
