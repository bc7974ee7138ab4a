/*
 * Picks the print templates for one protocol type: the query narrows the code list by its two
 * flags, and the loop then drops the rows that belong to another type.
 */
#include "reports/logic/ProtocolTemplates.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

std::vector<OfferTemplate> protocolTemplates(const QString &typProtokolu)
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah, soubor, p8_typprotokolu from ") + Tab_cis15 +
                                    QStringLiteral(" where p1 = ? and p8 = ? order by id"),
                                {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<OfferTemplate> sablony;
    while (dotaz.next()) {
        // Trimmed on both sides of the comparison, so padding does not matter. A null type reads
        // as empty, which makes the template fit every protocol.
        const QString typ = dotaz.value(3).toString().trimmed();
        if (!typ.isEmpty() && typ != typProtokolu.trimmed())
            continue;
        sablony.push_back({dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed(),
                           dotaz.value(2).toString().trimmed()});
    }
    return sablony;
}
