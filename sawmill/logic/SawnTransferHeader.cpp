/*
 * Supplies the issue movements for a transfer, derives the receipt movement from the chosen one
 * and checks the header. The list read by pohybyVydeje is handed back to zkontroluj, so a movement
 * is accepted only if it was in that list.
 */
#include "sawmill/logic/SawnTransferHeader.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

#include <QSqlQuery>
#include <algorithm>

namespace SawnTransferHeader
{
std::vector<std::pair<QString, QString>> pohybyVydeje()
{
    std::vector<std::pair<QString, QString>> pohyby;
    // A null vydej makes the condition null, so such a movement is left out as well.
    QSqlQuery q = Sql::exec(TQZ_F_DATA::instance().Connection(),
                            QStringLiteral("select kod, obsah from ") + Tab_cis09 +
                                QStringLiteral(" where kod > 49 and not (vydej = 1 or vydej = 2) order by kod"));
    while (q.next())
        pohyby.emplace_back(QString::number(q.value(0).toLongLong()), q.value(1).toString());
    return pohyby;
}

// A movement that reduces to "0" is answered without reading the code list.
QString pohybPrevodu(const QString &pohyb)
{
    if (OcistiCislo(pohyb) == QLatin1String("0"))
        return QStringLiteral("0");
    return OcistiCislo(HodnotaCiselniku(9, pohyb, QStringLiteral("POHYB_PREVOD"), true));
}

Druh druhPrevodu(const QString &pohyb)
{
    const QString prevod = pohybPrevodu(pohyb);
    if (prevod == QLatin1String("0"))
        return {QStringLiteral("str"), true};
    return {prevod, false};
}

// Returns the first failure with the field to correct; an empty chyba means the header passed. The
// movement is compared as text with the codes of the list, so "051" does not match "51".
Kontrola zkontroluj(const QString &pohyb, const QString &stredisko, const QString &strediskoVydeje,
                    const std::vector<std::pair<QString, QString>> &pohyby)
{
    const QString kod = pohyb.trimmed();
    if (kod.isEmpty() || std::none_of(pohyby.begin(), pohyby.end(), [&kod](const auto &p) { return p.first == kod; }))
        return {QStringLiteral("Není uveden správný pohyb pro výdej ze skladu!"), Edit::Pohyb};
    const QString prijem = stredisko.trimmed();
    if (prijem.isEmpty())
        return {QStringLiteral("Chybí přijímající sklad/středisko!"), Edit::Stredisko};
    if (!ExistujeKodCiselniku(1, prijem))
        return {QStringLiteral("Zadejte existující středisko!"), Edit::Stredisko};
    // Both centres go through OcistiCislo, so that the comparison does not hang on how the number
    // was typed.
    if (OcistiCislo(prijem) == OcistiCislo(strediskoVydeje))
        return {QStringLiteral("Je stejný vydávající a přijímající sklad!"), Edit::Stredisko};
    return {};
}
} // namespace SawnTransferHeader
