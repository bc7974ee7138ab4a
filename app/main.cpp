/*
 * Takes the program from its arguments to the event loop and back. The session name comes first,
 * because both the single-instance check and the main window's title are built from it.
 * Registration precedes the login, and the main window is shown only after the login and the
 * start-up steps have finished.
 */
#include "app/Registrace.h"
#include "core/Datumy.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/JedinaInstance.h"
#include "frame/shell/PrekladyQt.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/PrihlaseniPriStartu.h"
#include "frame/shell/QZ_U.h"
#include "frame/shell/QZ_U_SYS01.h"
#include "frame/shell/Registr.h"
#include "frame/shell/Relace.h"
#include "frame/shell/Start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    readLocalTimeZoneOnce();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QApplication::setApplicationName(QStringLiteral("Velor"));
    NactiPrekladyQt();
    const QStringList arguments = QApplication::arguments();

    const QString nazevRelace = NactiNazevRelace(arguments);
    // A local of main, so it lives until the program returns.
    JedinaInstance instance(NazevMutexu(nazevRelace));
    if (!instance.ziskej()) {
        ukazZpravu({TitulekUpozorneni, QStringLiteral("Aplikace Velor je již jednou spuštěna!"), QMessageBox::Question});
        return 0;
    }
    Registr::NastavKlicRelace(arguments);
    Start().RezimLadeni = JeRezimLadeni(arguments);

    TQZ_F hlavni;
    hlavni.setWindowTitle(TitulekAplikace(nazevRelace));
    RegistrujSubsystemy();
    TQZ_F_SYS00 prubeh(&hlavni);

    if (!PrihlaseniPriStartu()) {
        // Runs also when the login did not succeed, as after the normal end.
        OdhlaseniZDatabaze();
        return 0;
    }
    {
        // The enclosing block destroys the splash before the main window appears.
        TQZ_F_SYS01 splash;
        splash.IndikatorStart(2);
        splash.IndikatorPosun();
        splash.IndikatorPosun();
        InicializaceAdresaru();
        KontrolaObdobiPohybu();
    }
    hlavni.show();
    const int vysledek = QApplication::exec();
    OdhlaseniZDatabaze();
    return vysledek;
}
