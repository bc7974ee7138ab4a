/*
 * Collects the values of a reminder into a hash of named report parameters, starting from the
 * supplier's set and adding the partner, the note and the account.
 */
#include "invoicing/logic/ReminderReport.h"

#include "core/Datumy.h"
#include "db/Vyhledavani.h"
#include "output/RecapText.h"
#include "services/DocumentPlaceholders.h"

QHash<QString, QString> reminderReportParameters(const ReminderSource &zdroj, const QDate &dnes)
{
    const TDodlist &d = zdroj.dodaci;
    // Later inserts go into this same hash, so a key equal to one of the supplier's would replace
    // its value. Keys are case-sensitive.
    QHash<QString, QString> p = supplierReportParameters(zdroj.banka);
    p.insert(QStringLiteral("zastupce"), QStringLiteral("Vystavil:"));
    p.insert(QStringLiteral("P_ICO"), QString::number(d.ico));
    // Pairs the report's parameter name with the partner field it is read from, since the two
    // spellings differ: P_ulice takes ULICE.
    const std::pair<const char *, const char *> partner[] = {{"P_DRC", "DRC"},       {"P_nazev1", "NAZEV1"},
                                                             {"P_nazev2", "NAZEV2"}, {"P_ulice", "ULICE"},
                                                             {"P_psc", "PSC"},       {"P_mesto", "MESTO"}};
    for (const auto &[parametr, pole] : partner)
        p.insert(QLatin1String(parametr), PolePartneraText(d.ico, d.orgj, QLatin1String(pole), true));
    p.insert(QStringLiteral("Datum"), DatumText(dnes));
    p.insert(QStringLiteral("Faktura"), QString::number(d.cisfa));
    p.insert(QStringLiteral("Dat_Vys"), DatumText(d.dat_vys.date()));
    p.insert(QStringLiteral("Dat_Spla"), DatumText(d.dat_spla.date()));
    p.insert(QStringLiteral("Castka"), recapAmount(d.kc_celkem));
    p.insert(QStringLiteral("Obdobi"), reminderPeriod(d.obdobi));
    p.insert(QStringLiteral("Ucet"), reminderAccount(zdroj.banka));
    return p;
}
