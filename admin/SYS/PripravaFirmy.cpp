/*
 * Leads an administrator through the missing firm settings, one window after another. The state is
 * read at the start and again after the banks, and zmeneno gathers whether any window saved
 * something. The parameter windows do not end the program themselves, so that the sequence can
 * finish first.
 */
#include "admin/SYS/PripravaFirmy.h"

#include "admin/SYS/QZ_U_SYS051.h"
#include "admin/logic/PripravenostFirmy.h"
#include "core/VelorError.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/UkonceniPoZmene.h"
#include "masterdata/CIS/QZ_U_CIS07.h"
#include "services/Opravneni.h"

void PripravaFirmy()
{
    try {
        // Tests the second letter of the rights, the one that allows changes.
        if (!MaPravo(PravaProgramu(QStringLiteral("SYS05")), 1, u'A'))
            return;
        PripravenostFirmy stav = NactiPripravenostFirmy();
        if (stav.hotovo())
            return;
        ukazZpravu({QStringLiteral("Nastavení firmy"), stav.zprava(), QMessageBox::Information});
        VytvorSYS051();
        TQZ_F_SYS051 &parametry = *UschovaneOkno<TQZ_F_SYS051>::instance();
        // In the lines below the window call stands before "|| zmeneno"; the other way round, an
        // earlier change would keep the next window from opening.
        bool zmeneno = false;
        if (!stav.parametryFirmy.isEmpty())
            zmeneno = parametry.NastaveniFirmySpust(stav.parametryFirmy.constFirst()) || zmeneno;
        if (stav.bezBanky && MaPravo(PravaProgramu(QStringLiteral("CIS07")), 0, u'P'))
            zmeneno = TQZ_F_CIS07(HlavniOkno()).Ciselnik07Spust() || zmeneno;
        // The bank code can be chosen only once a bank is there.
        stav = NactiPripravenostFirmy();
        if (!stav.bezBanky && stav.bezKoduBanky)
            zmeneno = parametry.NastaveniFirmySpust(QStringLiteral("BANKA")) || zmeneno;
        // One ending covers all the windows, and none follows when nothing was saved.
        if (zmeneno)
            UkonceniPoZmene(TQZ_F_SYS051::ZpravaUkonceni);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}
