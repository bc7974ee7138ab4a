/*
 * Builds an ordered list of placeholders and values for a reminder, then replaces them one by one
 * in the open document. Both steps use the same list, so its order is the order of filling.
 */
#include "invoicing/logic/ReminderDocument.h"

#include "core/Datumy.h"
#include "db/Vyhledavani.h"
#include "output/RecapText.h"
#include "output/WordTemplateFill.h"
#include "services/DocumentPlaceholders.h"

TPoleSoubNahrady reminderPlaceholders(const ReminderSource &zdroj, const QDate &dnes)
{
    const TDodlist &d = zdroj.dodaci;
    TPoleSoubNahrady hodnoty = supplierPlaceholders(zdroj.banka);
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    // The ICO comes from the note itself; the other partner fields are looked up by ico and orgj.
    pridej(QStringLiteral("ICO"), QString::number(d.ico));
    for (const char *pole : {"DRC", "NAZEV1", "NAZEV2", "ULICE", "PSC", "MESTO"})
        pridej(QLatin1String(pole), PolePartneraText(d.ico, d.orgj, QLatin1String(pole), true));
    pridej(QStringLiteral("DATUM"), DatumText(dnes));
    pridej(QStringLiteral("FAKTURA"), QString::number(d.cisfa));
    pridej(QStringLiteral("DAT_VYS"), DatumText(d.dat_vys.date()));
    pridej(QStringLiteral("DAT_SPLA"), DatumText(d.dat_spla.date()));
    pridej(QStringLiteral("CASTKA"), recapAmount(d.kc_celkem));
    pridej(QStringLiteral("OBDOBI"), reminderPeriod(d.obdobi));
    pridej(QStringLiteral("UCET"), reminderAccount(zdroj.banka));
    return hodnoty;
}

void fillReminderDocument(const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok)
{
    // krok runs once per entry, so the number of calls equals the length of the list.
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        krok();
    }
    // Runs only after the last replacement; an exception in the loop skips it.
    restorePlaceholderMarks();
}
