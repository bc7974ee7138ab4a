/*
 * Runs the renumbering of calculation codes from a repair window and ends in either a closing
 * message or an error box.
 */
#include "admin/SYS/QZ_U_SYSP1.h"

#include "admin/logic/RepairUtilities.h"
#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "records/RecordStore.h"

#include <QProgressBar>

TQZ_F_SYSP1::TQZ_F_SYSP1(QWidget *parent)
    : OknoOpravy(QStringLiteral("Oprava čísla kalkulace - jen drevina v Kalk.ciselniku"),
                 {QStringLiteral("Ceník"), QStringLiteral("Kalkulace"), QStringLiteral("Číselník - převod do účetnictví")},
                 parent)
{
}

void TQZ_F_SYSP1::proved()
{
    // Index 1 is "Kalkulace", the second of the captions given to the constructor; this run moves
    // no other bar.
    QProgressBar *kalkulace = Pruhy.at(1);
    try {
        PrecislujKalkulace(
            RecordStore::spojeni(), [kalkulace](int pocet) { zacni(kalkulace, pocet); },
            [kalkulace] { posun(kalkulace); });
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    ukazZpravu({QStringLiteral("Převod"), QStringLiteral("Převod je dokončen")});
}
