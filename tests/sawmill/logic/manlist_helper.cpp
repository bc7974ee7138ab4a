// Saves a handling sheet of one line under the number given, as a second
// clerk would, into the PostgreSQL test database named on the command line;
// writes "ulozeno" when it has committed.
// Usage: manlist_helper <database> <sheet number>

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "sawmill/logic/HandlingSheetSave.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
        TRec_PorezList zahlavi;
        zahlavi.manlist = args.at(2).toInt();
        zahlavi.stredisko = 1000;
        zahlavi.kura = QStringLiteral("N");
        zahlavi.dat_pohybu = QDateTime::currentDateTime();
        zahlavi.datum = zahlavi.dat_pohybu;
        TRec_PorezPol radek;
        radek.druhkul = 12;
        radek.kusy = 1;
        radek.kubiky = 0.1;
        ZapisManipulacnihoListu(zahlavi, {radek});
    } catch (const VelorError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.zprava()));
        return 1;
    }
    std::puts("ulozeno");
    std::fflush(stdout);
    return 0;
}
