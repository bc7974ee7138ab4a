/*
 * Takes a delivery note from its number to a reminder on screen or on the printer. Upominka loads
 * the source data, stops at a refusal, lets chooseReminderDocument settle on a code, and then
 * either previews the report or fills a Word template. A VelorError from any of these steps ends
 * in the one handler of Upominka.
 */
#include "invoicing/FAK/PaymentReminder.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"
#include "frame/output/WordTemplatePrint.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "invoicing/logic/ReminderDocument.h"
#include "invoicing/logic/ReminderReport.h"
#include "orders/ZAK/OfferPrintChoice.h"

#include <QApplication>

namespace
{
// Both the code of the last pick-list row and the answer when there are no templates; Upominka
// recognises it by isStandardKind.
const QString KodStandardniUpominky = QStringLiteral("standard");
const QString ChybaUpominky = QStringLiteral("ERR4663");
} // namespace

std::optional<QString> chooseReminderDocument(const std::vector<ReminderTemplate> &dokumenty,
                                              const UkazSeznam &ukaz)
{
    if (dokumenty.empty())
        return KodStandardniUpominky;
    if (dokumenty.size() == 1)
        return dokumenty.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 60, Qt::AlignLeft}});
    for (const ReminderTemplate &d : dokumenty)
        seznam.pridejRadek({d.kod, d.obsah});
    // The standard print is offered after the templates: two templates give a list of three rows,
    // the last of which returns "standard".
    seznam.pridejRadek({KodStandardniUpominky, QStringLiteral("Tisk bez použití formuláře")});
    const int radek =
        ukaz(QStringLiteral("FAK01"), seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    // Zero or a negative row means the list was left without a choice, so no cell may be read.
    if (radek <= 0)
        return std::nullopt;
    return seznam.hodnota(radek, QStringLiteral("kod"));
}

VystupSestavy reminderReport(const ReminderSource &zdroj, const QDate &dnes)
{
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Fak01");
    vystup.NazSest = QStringLiteral("U P O M Í N K A");
    vystup.parametry = reminderReportParameters(zdroj, dnes);
    return vystup;
}

// The number of placeholders is the length of the progress, which fillReminderDocument moves
// through its callback.
bool TiskUpominkyDoDokumentu(const TPoleSoubNahrady &hodnoty, const QString &kod)
{
    // The copy of the template gets a new unique name.
    return TiskDokumentuZeSablony(
        kod, [](const QString &) { return QString(); }, QStringLiteral("Probíhá tisk upomínky ..."),
        static_cast<int>(hodnoty.size()),
        [&hodnoty] { fillReminderDocument(hodnoty, [] { PrubehPosun(); }); }, aktualniTiskarna(),
        ChybaUpominky);
}

void Upominka(int dodlist)
{
    Upominka(dodlist, VyberZeSeznamu);
}

void Upominka(int dodlist, const UkazSeznam &ukaz)
{
    try {
        const ReminderSource zdroj = reminderSource(dodlist);
        // The refusal comes before the choice, so nobody picks a document for a note that cannot
        // be reminded.
        if (const QString duvod = reminderRefusal(zdroj.dodaci); !duvod.isEmpty()) {
            Upozorneni(duvod);
            return;
        }
        const std::optional<QString> volba = chooseReminderDocument(reminderDocuments(), ukaz);
        if (!volba)
            return;
        // A preview of the reminder: the report window's output part alone,
        // as the reminder has no criteria form.
        if (isStandardKind(*volba)) {
            ZobrazSestavu(reminderReport(zdroj, QDate::currentDate()), QApplication::activeWindow());
            return;
        }
        // Word is looked for only here, after the standard reminder has been dealt with, so that
        // one works on a computer without Word.
        if (!ZjistiDostupnostWordu()) {
            ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
            return;
        }
        TiskUpominkyDoDokumentu(reminderPlaceholders(zdroj, QDate::currentDate()), *volba);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaUpominky, chyba);
    }
}
