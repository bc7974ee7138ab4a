/*
 * Runs the removal of duplicate archive documents on the connection of RecordStore, driving one
 * progress bar through two callbacks, the first given a count and the second called to step; a
 * VelorError replaces the closing message by an error box.
 */
#include "admin/SYS/QZ_U_SYSP2.h"

#include "admin/logic/RepairUtilities.h"
#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "records/RecordStore.h"

#include <QProgressBar>

TQZ_F_SYSP2::TQZ_F_SYSP2(QWidget *parent)
    : OknoOpravy(QStringLiteral("Odstranění duplicitních dokumentů z archivu"), {QStringLiteral("Archiv")}, parent)
{
}

void TQZ_F_SYSP2::proved()
{
    QProgressBar *archiv = Pruhy.at(0);
    try {
        OdstranDuplicitniDokumenty(
            RecordStore::spojeni(), [archiv](int pocet) { zacni(archiv, pocet); }, [archiv] { posun(archiv); });
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    ukazZpravu({QStringLiteral("Likvidace duplicit"), QStringLiteral("Hotovo")});
}
