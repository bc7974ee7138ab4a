/*
 * Links the receipt windows to the partner and price-list registers. One function copies a picked
 * partner into two fields; the other two check the register first and either return a refusal text
 * or call the register's insert. An empty optional means that call was made, not that a record was
 * saved.
 */
#include "warehouse/STA/ReceiptLookups.h"

#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"

bool VyberDodavatele(TWqCurrencyEdit &ico, TWqCurrencyEdit &orgj, const QString &nadrf1)
{
    // The picker answers IČO (8 characters) and ORGJ (3) in one text.
    const QString vysledek =
        VyberPartnera(static_cast<int>(ico.asInteger()), static_cast<int>(orgj.asInteger()), nadrf1);
    if (vysledek.trimmed().isEmpty())
        return false;
    // Cut by position: "12345678001" gives 12345678 and 001, and a text of eight characters or
    // fewer leaves ORGJ empty.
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
