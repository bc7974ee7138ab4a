#include "orders/ZAK/OfferPrintChoice.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace
{
const QString DruhStandard = QStringLiteral("standard");
}

std::vector<OfferTemplate> offerTemplates()
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah from ") + Tab_cis15 +
                                    QStringLiteral(" where p1 = ? and p5 = ? order by id"),
                                {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<OfferTemplate> sablony;
    while (dotaz.next())
        sablony.push_back({dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed()});
    return sablony;
}

std::optional<QString> chooseOfferKind(const std::vector<OfferTemplate> &sablony, bool dokumentyLzeTisknout,
                                       const UkazSeznam &ukaz)
{
    if (sablony.empty())
        return DruhStandard;
    if (sablony.size() == 1 && dokumentyLzeTisknout)
        return sablony.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 60, Qt::AlignLeft}});
    for (const OfferTemplate &s : sablony)
        seznam.pridejRadek({s.kod, s.obsah});
    seznam.pridejRadek({DruhStandard, QStringLiteral("Tisk bez použití formuláře")});
    const int radek =
        ukaz(QStringLiteral("ZAK05"), seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    if (radek <= 0)
        return std::nullopt;
    return seznam.hodnota(radek, QStringLiteral("kod"));
}

bool isStandardKind(const QString &kod)
{
    return kod.left(8).toLower() == DruhStandard;
}
