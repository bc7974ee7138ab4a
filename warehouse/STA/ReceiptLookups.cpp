#include "warehouse/STA/ReceiptLookups.h"

#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"
#include "services/stock/SkladZbozi.h"

ReceiptItemSource NactiZdrojPolozky(const QString &cvyr, int stredisko, int ucetZasob)
{
    ReceiptItemSource zdroj;
    if (!cvyr.isEmpty() && NactiCenik(cvyr)) {
        zdroj.kcVyrob = PoleCenikuReal(cvyr, QStringLiteral("KC_VYROB"), false);
        zdroj.kcProdej = PoleCenikuReal(cvyr, QStringLiteral("KC_PRODEJ"), false);
        zdroj.rabat = PoleCenikuReal(cvyr, QStringLiteral("RABAT"), false).toDouble();
    }
    if (NactiSkladovouKartu(stredisko, cvyr, ucetZasob)) {
        zdroj.mnozS = PoleSkladuReal(stredisko, cvyr, ucetZasob, QStringLiteral("MNOZ"), false);
        zdroj.cenaS = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("CENA"), false);
        zdroj.kcSkladS = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("KC_SKLAD"), false);
    }
    return zdroj;
}

QString NazevDodavatele(int ico, int orgj)
{
    if (!NactiPartnera(ico, orgj))
        return {};
    return PolePartneraText(ico, orgj, QStringLiteral("NAZEV1"), false) + u' ' +
           PolePartneraText(ico, orgj, QStringLiteral("NAZEV2"), false);
}

QString NazevZakazky(int zakazka)
{
    return zakazka == 0 ? QString() : PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true);
}

bool VyberDodavatele(TWqCurrencyEdit &ico, TWqCurrencyEdit &orgj, const QString &nadrf1)
{
    // The picker answers IČO (8 characters) and ORGJ (3) in one text.
    const QString vysledek =
        VyberPartnera(static_cast<int>(ico.asInteger()), static_cast<int>(orgj.asInteger()), nadrf1);
    if (vysledek.trimmed().isEmpty())
        return false;
    ico.setText(vysledek.left(8).trimmed());
    orgj.setText(vysledek.mid(8, 3).trimmed());
    return true;
}

std::optional<QString> ZalozDodavatele(int &ico, int &orgj, QString &nazev)
{
    if (ExistujePartner(ico, orgj))
        return QStringLiteral("Partner je už zaevidován");
    VytvorADR01D().PartnerVlozit(ico, orgj, nazev);
    return std::nullopt;
}

std::optional<QString> ZalozPolozkuCeniku(const QString &cvyr, const QString &nazev)
{
    if (cvyr.isEmpty())
        return QStringLiteral("Musí být uveden kód položky!");
    if (ExistujeCenik(cvyr))
        return QStringLiteral("Položka už je v ceníku zavedena!");
    CenikVlozit(cvyr, nazev);
    return std::nullopt;
}
