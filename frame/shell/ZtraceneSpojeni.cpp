#include "frame/shell/ZtraceneSpojeni.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS06.h"

#include <QApplication>

void ObnovZamkyOken(const QList<RowLockKey> &zamky)
{
    try {
        RowLock::retake(TQZ_F_DATA::instance().Connection(), zamky);
        bool ztraceno = false;
        for (QWidget *okno : QApplication::topLevelWidgets())
            if (auto *detail = qobject_cast<DetailOkno *>(okno); detail && detail->isVisible())
                ztraceno = detail->poObnoveZamku() || ztraceno;
        if (ztraceno)
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

void ObnovaZtracenehoSpojeni()
{
    // Once the user chose to end, the windows closing meet the lost server
    // again: nothing more is asked.
    static bool konci = false;
    if (konci)
        return;
    OdhlaseniZDatabaze();
    // What stays held is the windows' (the log-in's own lock went with the log-out).
    const QList<RowLockKey> zamkyOken = RowLock::liveKeys();
    const QMessageBox::StandardButton odpoved =
        ukazZpravu({QStringLiteral("Chyba spojení"),
                    TextZtracenehoSpojeni +
                        QStringLiteral("\nRozpracované změny nebyly uloženy.\n\n"
                                       "Přejete si se znovu přihlásit? (Ne - aplikace bude ukončena.)"),
                    QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
    if (odpoved == QMessageBox::Yes) {
        TQZ_F_SYS06 okno(QApplication::activeWindow());
        if (okno.Prihlas()) {
            ObnovZamkyOken(zamkyOken);
            return;
        }
    }
    // No settings can be saved without the database: the program just ends.
    konci = true;
    QCoreApplication::exit(0);
}
