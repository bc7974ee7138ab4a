/*
 * Gathers the own firm's basic parameters and its bank row into the values that templates and
 * reports fill in. A caller gets the bank from bankOfCode and hands it to supplierPlaceholders,
 * which builds an ordered list, or to supplierReportParameters, which builds a hash by name. The
 * two use different key spellings and are not interchangeable.
 */
#include "services/DocumentPlaceholders.h"

#include "db/Parametry.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

QString documentPlaceholder(const QString &nazev)
{
    return u'#' + nazev + u'#';
}

TCiselnik07 bankOfCode(const QString &kod)
{
    TCiselnik07 banka;
    // Only a found row overwrites the defaults, so an unknown code is no error here.
    if (const auto radek = RecordStore::prvni(Tab_cis07, {QStringLiteral(" where kod = ?"), {kod}}))
        banka.NactiPole(*radek);
    return banka;
}

QString bankAccountText(const TCiselnik07 &banka)
{
    return banka.pred.isEmpty() ? banka.ucet : banka.pred + u'-' + banka.ucet;
}

TPoleSoubNahrady supplierPlaceholders(const TCiselnik07 &banka)
{
    TPoleSoubNahrady hodnoty;
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    // Each name serves twice: as the parameter to read and, after DOD_, as the placeholder.
    for (const char *parametr :
         {"NAZEV1", "NAZEV2", "ULICE", "PSC", "MESTO", "TELEFON", "MOBIL", "EMAIL", "WWW"})
        pridej(QStringLiteral("DOD_") + QLatin1String(parametr), HodnotaParametru(QLatin1String(parametr)));
    pridej(QStringLiteral("DOD_B_NAZEV"), banka.obsah.trimmed());
    pridej(QStringLiteral("DOD_B_BANKA"), banka.banka.trimmed());
    pridej(QStringLiteral("DOD_B_PRED"), banka.pred.trimmed());
    pridej(QStringLiteral("DOD_B_UCET"), banka.ucet.trimmed());
    pridej(QStringLiteral("DOD_B_SYMBOL"), banka.symbol.trimmed());
    pridej(QStringLiteral("DOD_B_SIDLO"), banka.sidlo.trimmed());
    // Kept apart from the first loop because these follow the bank's values in the list's order.
    for (const char *parametr : {"ICO", "DRC", "REJSTRIK"})
        pridej(QStringLiteral("DOD_") + QLatin1String(parametr), HodnotaParametru(QLatin1String(parametr)));
    return hodnoty;
}

QHash<QString, QString> supplierReportParameters(const TCiselnik07 &banka)
{
    QHash<QString, QString> p;
    for (const char *parametr :
         {"ICO", "DRC", "NAZEV1", "NAZEV2", "ULICE", "PSC", "MESTO", "TELEFON", "MOBIL", "EMAIL"}) {
        const QString nazev = QLatin1String(parametr);
        // Only ICO keeps its capitals in the key: NAZEV1 is read as NAZEV1 but stored as
        // DOD_nazev1.
        p.insert(QStringLiteral("DOD_") + (nazev == QLatin1String("ICO") ? nazev : nazev.toLower()),
                 HodnotaParametru(nazev));
    }
    p.insert(QStringLiteral("DOD_nazban"), banka.obsah.trimmed());
    p.insert(QStringLiteral("DOD_ucban"), bankAccountText(banka).trimmed());
    p.insert(QStringLiteral("DOD_kodban"), banka.banka.trimmed());
    return p;
}
