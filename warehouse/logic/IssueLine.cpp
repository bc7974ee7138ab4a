/*
 * Reads the stock card behind an issue line, chooses the line's prices and checks the line before
 * it is saved. The item's DRUH is reduced to "S" or "V", and that kind decides both which price
 * applies and whether the account and card are checked at all. Questions go to the caller's
 * function, and a declined one comes back as a failure with an empty text.
 */
#include "warehouse/logic/IssueLine.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "services/stock/PohybKarty.h"
#include "services/stock/SkladZbozi.h"
#include "warehouse/logic/ReceiptLinePrices.h"

#include <algorithm>

StavKartyRadku NactiKartuRadku(int stredisko, const QString &cvyr, int ucetZasob)
{
    StavKartyRadku karta;
    // An empty item code or a card not found returns the defaults: existuje false and zero
    // amounts.
    if (cvyr.isEmpty() || !NactiSkladovouKartu(stredisko, cvyr, ucetZasob))
        return karta;
    karta.existuje = true;
    karta.mnoz = PoleSkladuReal(stredisko, cvyr, ucetZasob, QStringLiteral("MNOZ"), false);
    karta.cena = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("CENA"), false);
    karta.kcSklad = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("KC_SKLAD"), false);
    return karta;
}

QString DruhPolozkyVydeje(const QString &druhCeniku)
{
    return druhCeniku.trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("V");
}

Money VychoziCenaVydeje(const QString &druhPol, const StavKartyRadku &karta, Money kcProdej)
{
    return druhPol == QLatin1String("S") ? karta.cena : kcProdej;
}

Money CenaSkladuVydeje(const QString &druhPol, const StavKartyRadku &karta, Money cena)
{
    if (druhPol != QLatin1String("S"))
        return cena;
    // A card with 10 pieces worth 250 values the issue at 25 each; a zero result falls back to the
    // line's unit price.
    const Money sklad = CenaVydejeZKarty(karta.mnoz, karta.kcSklad);
    return sklad.isZero() ? cena : sklad;
}

std::optional<IssueLineFailure> KontrolaRadkuVydeje(IssueLineInput &vstup, const TSkladPrijemData &radky,
                                                    const LineCheckAnswer &pokracovat)
{
    using F = IssueLineField;
    const QString cvyr = vstup.cvyr.trimmed();
    if (cvyr.isEmpty() || !NactiCenik(cvyr))
        return IssueLineFailure{QStringLiteral("Zadejte existující kód položky!"), F::Cvyr};
    const QString druhPol = DruhPolozkyVydeje(PoleCenikuText(cvyr, QStringLiteral("DRUH"), false));
    if (vstup.mnoz == 0)
        return IssueLineFailure{QStringLiteral("Zadejte množství!"), F::Mnozstvi};
    // A total already typed is kept and not compared with the price. A computed one is written
    // back into vstup, so the caller sees it even when a later check refuses the line.
    if (vstup.cenaCelk.isZero()) {
        if (vstup.cena.isZero())
            return IssueLineFailure{QStringLiteral("Zadejte částku celkem!"), F::Celkem};
        ReceiptLinePrices ceny;
        ceny.mnoz = vstup.mnoz;
        ceny.cena = vstup.cena;
        PrepocetCeny(ceny, PrepocetCenyPodle::Celkem);
        vstup.cenaCelk = ceny.cenaCelk;
    }
    // Other items have no stock card, so the account, stock and repetition checks end here.
    if (druhPol != QLatin1String("S"))
        return std::nullopt;
    bool ok = false;
    const int ucet = OcistiCislo(vstup.ucetZasob).toInt(&ok);
    if (!ok || ucet == 0)
        return IssueLineFailure{QStringLiteral("Chybí účet zásob!"), F::UcetZasob};
    const StavKartyRadku karta = NactiKartuRadku(vstup.stredisko, cvyr, ucet);
    if (!karta.existuje)
        return IssueLineFailure{QStringLiteral("Položka není v uvedeném skladu a účtu zásob!"), F::Cvyr};
    // Rounding keeps a tiny binary residue from raising the question: 0.3 less 0.30000000000000004
    // counts as zero. A card with 5 and an issue of 7 gives -2 and asks; issuing exactly the stock
    // does not.
    if (RoundTo(static_cast<long double>(karta.mnoz) - vstup.mnoz, DesetinyMnozstvi) < 0 &&
        !pokracovat(LineCheckQuestion::ZaporneMnozstvi))
        return IssueLineFailure{QString(), F::Cvyr};
    // Only a new line is compared, as an edited one would find itself among radky. Letter case is
    // ignored, and a different stock account still counts as a repetition.
    if (vstup.novyRadek) {
        const bool opakuje = std::any_of(radky.cbegin(), radky.cend(), [&](const TSkladPrijemRadek &radek) {
            return radek.CVYR.compare(cvyr, Qt::CaseInsensitive) == 0;
        });
        if (opakuje && !pokracovat(LineCheckQuestion::OpakovanyVydej))
            return IssueLineFailure{QString(), F::Cvyr};
    }
    return std::nullopt;
}
