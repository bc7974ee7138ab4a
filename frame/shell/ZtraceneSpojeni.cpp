#include "frame/shell/ZtraceneSpojeni.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS06.h"

#include <QApplication>

void ObnovaZtracenehoSpojeni()
{
    // Once the user chose to end, the windows closing meet the lost server
    // again: nothing more is asked.
    static bool konci = false;
    if (konci)
        return;
    OdhlaseniZDatabaze();
    const QMessageBox::StandardButton odpoved =
        ukazZpravu({QStringLiteral("Chyba spojení"),
                    TextZtracenehoSpojeni +
                        QStringLiteral("\nRozpracované změny nebyly uloženy.\n\n"
                                       "Přejete si se znovu přihlásit? (Ne - aplikace bude ukončena.)"),
                    QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
    if (odpoved == QMessageBox::Yes) {
        TQZ_F_SYS06 okno(QApplication::activeWindow());
        if (okno.Prihlas())
            return;
    }
    // No settings can be saved without the database: the program just ends.
    konci = true;
    QCoreApplication::exit(0);
}
