// Draws delivery-note numbers the way invoice entry does and saves a row
// with each, one transaction per number, against the PostgreSQL database
// named on the command line. The numbering test runs several at once.
// Usage: cislovani_helper <database> <count>

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    const int count = args.at(2).toInt();
    try {
        TQZ_F_DATA &data = TQZ_F_DATA::instance();
        data.Pripoj(settings);
        for (int i = 0; i < count; ++i) {
            // The number shown while the document is entered...
            const int navrzene = DalsiCisloDodlistu();
            QThread::usleep(500);
            // ...and the one it is saved under.
            // The row waits and goes to the server with the commit, as a
            // booking's numbered rows do.
            Transakce transakce;
            Sql::JoinedWrites zapisy(data.Connection());
            const int cislo = CisloKUlozeni(data.Connection(), CiselnaRada::Dodlist, navrzene);
            QThread::usleep(500);
            Sql::execWrite(data.Connection(), QStringLiteral("faktury"),
                           QStringLiteral("insert into faktury (dodlist) values (?)"), {cislo});
            transakce.commit();
        }
        data.Odpoj();
    } catch (const VelorError &chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
