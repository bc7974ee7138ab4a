/*
 * Turns a protocol into placeholder values, hands them to the template print as a fill callback
 * and, once that reports success, stores the printed date on a protocol that had none.
 */
#include "reports/PROT/ProtocolPrint.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/WordTemplatePrint.h"
#include "reports/logic/ProtocolDocument.h"
#include "reports/logic/ProtocolStore.h"

namespace
{
const QString ChybaTisku = QStringLiteral("Chyba tisku");
} // namespace

bool TiskProtokolu(const TRec_ProtokTiskDok &veta, const QString &kod, const QString &tiskarna)
{
    // Taken once, because it decides both the date to print and the later store: a reprint keeps
    // its own date.
    const bool bezData = !veta.datumdok.isValid();
    const QDate datum = bezData ? QDate::currentDate() : veta.datumdok.date();
    TPoleSoubNahrady hodnoty;
    try {
        hodnoty = protocolPlaceholders(veta, datum);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaTisku, chyba);
        return false;
    }
    const bool vytisteno = TiskDokumentuZeSablony(
        kod, [](const QString &) { return QString(); }, QStringLiteral("Probíhá tisk ..."),
        ProtocolPlaceholderCount, [&hodnoty] { fillProtocolDocument(hodnoty, [] { PrubehPosun(); }); }, tiskarna,
        ChybaTisku);
    if (vytisteno && bezData) {
        try {
            markProtocolPrinted(veta.id, datum);
        } catch (const VelorError &chyba) {
            // The print is already done, so the failed store is shown and the result stays true.
            ukazChybu(ChybaTisku, chyba);
        }
    }
    return vytisteno;
}
