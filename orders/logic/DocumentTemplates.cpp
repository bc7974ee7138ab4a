/*
 * Looks up the templates of a document in the code list and tells from a kind's code whether the
 * report is printed instead.
 */
#include "orders/logic/DocumentTemplates.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace
{
QString templateColumn(OrderDocument dokument)
{
    switch (dokument) {
    case OrderDocument::Offer:
        return QStringLiteral("p5");
    case OrderDocument::PurchaseOrder:
        return QStringLiteral("p6");
    case OrderDocument::ItemList:
        return QStringLiteral("p4");
    }
    // A value without a case is undefined behaviour here, so a new document needs its column added
    // above.
    Q_UNREACHABLE();
}
} // namespace

std::vector<OfferTemplate> orderDocumentTemplates(OrderDocument dokument)
{
    // A bound parameter can carry only a value, so the column name is joined into the text from
    // the fixed names above.
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah, soubor from ") + Tab_cis15 +
                                    QStringLiteral(" where p1 = ? and ") + templateColumn(dokument) +
                                    QStringLiteral(" = ? order by id"),
                                {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<OfferTemplate> sablony;
    while (dotaz.next())
        sablony.push_back({dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed(),
                           dotaz.value(2).toString().trimmed()});
    return sablony;
}

bool isStandardKind(const QString &kod)
{
    // Only the beginning counts, so "Standard+" is a standard kind too.
    return kod.left(8).toLower() == DruhStandard;
}
