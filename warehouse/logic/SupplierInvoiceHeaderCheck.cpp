/*
 * Checks a supplier invoice header and returns the first failure, together with the field it
 * belongs to. The invoice number is tested here, before anything else; the rest is left to the
 * check of receipt headers, whose field is then translated to one of this header.
 */
#include "warehouse/logic/SupplierInvoiceHeaderCheck.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

namespace
{
// Any field without a case of its own ends at Stredisko, including one added to ReceiptCheckField
// later, so a new header field needs its case here.
SupplierHeaderField poleZahlavi(ReceiptCheckField pole)
{
    switch (pole) {
    case ReceiptCheckField::Ico:
        return SupplierHeaderField::Ico;
    case ReceiptCheckField::Pohyb:
        return SupplierHeaderField::Pohyb;
    case ReceiptCheckField::Datum:
        return SupplierHeaderField::Datum;
    case ReceiptCheckField::Zakazka:
        return SupplierHeaderField::Zakazka;
    default:
        // The header checks point at no field of a line.
        return SupplierHeaderField::Stredisko;
    }
}
} // namespace

// The number is compared as given, blanks included, so the caller trims it first.
bool ExistujeDodFak(const QString &cisfa)
{
    // Read apart from the session's transaction, as the numbering reads.
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    return Sql::value(data.Connection_Unc(),
                      QStringLiteral("select count(*) from ") + Tab_DodFak + QStringLiteral(" where ") +
                          data.dialect().caseFoldedEquals(QStringLiteral("cisfa")),
                      {cisfa})
               .toInt() > 0;
}

std::optional<SupplierHeaderFailure> KontrolaZahlaviDodFak(const SupplierHeaderInput &vstup,
                                                           const std::function<QString()> &kontrolaDatumu,
                                                           const LineCheckAnswer &pokracovat)
{
    // A correction skips this part: its own stored row would be found as a duplicate.
    // storeHeaderCorrection keeps the stored number in any case.
    if (vstup.novy) {
        const QString cisfa = vstup.cisfa.trimmed();
        if (cisfa.isEmpty())
            return SupplierHeaderFailure{QStringLiteral("Zadejte číslo faktury!"),
                                         SupplierHeaderField::CisloFaktury};
        if (ExistujeDodFak(cisfa))
            return SupplierHeaderFailure{QStringLiteral("Faktura s tímto označením je již zapsána!"),
                                         SupplierHeaderField::CisloFaktury};
    }
    const auto chyba =
        KontrolaHlavickyPrijmu(vstup, kontrolaDatumu, QStringLiteral("Zadejte existující zakázku!"), pokracovat);
    if (!chyba)
        return std::nullopt;
    // The message passes through unchanged; only the field is translated.
    return SupplierHeaderFailure{chyba->text, poleZahlavi(chyba->pole)};
}
