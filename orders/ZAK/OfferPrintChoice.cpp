#include "orders/ZAK/OfferPrintChoice.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace
{
const QString DruhStandard = QStringLiteral("standard");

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
    Q_UNREACHABLE();
}

// The pick list "Vyberte druh dokumentu" over the kinds; nullopt without a choice.
std::optional<QString> askDocumentKind(const std::vector<OfferTemplate> &volby, const QString &jmenoFormu,
                                       const UkazSeznam &ukaz)
{
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 60, Qt::AlignLeft}});
    for (const OfferTemplate &s : volby)
        seznam.pridejRadek({s.kod, s.obsah});
    const int radek = ukaz(jmenoFormu, seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    if (radek <= 0)
        return std::nullopt;
    return seznam.hodnota(radek, QStringLiteral("kod"));
}
} // namespace

std::vector<OfferTemplate> orderDocumentTemplates(OrderDocument dokument)
{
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

std::optional<QString> chooseOfferKind(const std::vector<OfferTemplate> &sablony, bool dokumentyLzeTisknout,
                                       const QString &jmenoFormu, const UkazSeznam &ukaz)
{
    if (sablony.empty())
        return DruhStandard;
    if (sablony.size() == 1 && dokumentyLzeTisknout)
        return sablony.front().kod;
    std::vector<OfferTemplate> volby = sablony;
    volby.push_back({DruhStandard, QStringLiteral("Tisk bez použití formuláře"), QString()});
    return askDocumentKind(volby, jmenoFormu, ukaz);
}

std::optional<QString> chooseItemListKind(const std::vector<OfferTemplate> &sablony, const UkazSeznam &ukaz)
{
    std::vector<OfferTemplate> volby{
        {DruhStandard, QStringLiteral("Standardní opis bez cen"), QString()},
        {DruhStandard + u'+', QStringLiteral("Standardní opis včetně cen"), QString()}};
    volby.insert(volby.end(), sablony.begin(), sablony.end());
    return askDocumentKind(volby, QStringLiteral("ZAK07"), ukaz);
}

bool isStandardKind(const QString &kod)
{
    return kod.left(8).toLower() == DruhStandard;
}
