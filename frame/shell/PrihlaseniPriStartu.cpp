/*
 * Decides at the start how the user gets logged in, trying one way after another until one
 * succeeds or the user gives up.
 */
#include "frame/shell/PrihlaseniPriStartu.h"

#include "frame/controls/TWqEdit.h"
#include "frame/shell/NovaDatabazeOkno.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS06.h"
#include "frame/shell/Registr.h"

bool PrihlaseniPriStartu()
{
    if (!Registr::jeNastaveno()) {
        NewDatabaseDialog novaDatabaze;
        const int vysledek = novaDatabaze.exec();
        if (vysledek == NewDatabaseDialog::Zalozena &&
            PrihlaseniKDatabazi(novaDatabaze.EditSPRAVCE->text().trimmed(), novaDatabaze.EditHESLO->text()))
            return true;
        if (vysledek != NewDatabaseDialog::Zalozena && vysledek != NewDatabaseDialog::Pripojeni)
            return false;
    }
    // After a database was created but its log-in failed, LoginType is already "0", so this step
    // is skipped and the log-in window opens.
    if (TypPrihlaseniZRegistru() != TypPrihlaseni::Zadane) {
        // Empty arguments are enough: these log-in types take their credentials from the settings
        // and keychain or from the operating system.
        if (PrihlaseniKDatabazi(QString(), QString()))
            return true;
        Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
    }
    TQZ_F_SYS06 okno;
    return okno.Prihlas();
}
