/*
 * Decides what a print is made from, asking only where the caller's case leaves a choice. Both
 * public functions put together the kinds on offer and pass them to askDocumentKind, which shows
 * them through the caller's ukaz and returns the code of the chosen row.
 */
#include "orders/ZAK/OfferPrintChoice.h"

namespace
{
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
    // Rows are numbered from 1, so 0 or less means that nothing was chosen.
    if (radek <= 0)
        return std::nullopt;
    return seznam.hodnota(radek, QStringLiteral("kod"));
}
} // namespace

std::optional<QString> chooseOfferKind(const std::vector<OfferTemplate> &sablony, bool dokumentyLzeTisknout,
                                       const QString &jmenoFormu, const UkazSeznam &ukaz)
{
    if (sablony.empty())
        return DruhStandard;
    // A single template that cannot be printed as a document still leads to the list, where the
    // standard print can be picked.
    if (sablony.size() == 1 && dokumentyLzeTisknout)
        return sablony.front().kod;
    std::vector<OfferTemplate> volby = sablony;
    // The standard print is added last here, while the item list puts its standard kinds before
    // the templates.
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
