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
            // ...and the one it is saved under: every other time read first
            // and written by the program, else read by the server when the
            // row goes to it with the commit, as a booking's numbered rows.
            const QSqlDatabase conn = data.Connection();
            Transakce transakce;
            Sql::JoinedWrites zapisy(conn);
            const std::vector<Sql::NumberedColumn> sloupce{
                {QStringLiteral("faktury"), QStringLiteral("dodlist"), 0}};
            const CislovaneRadky cisla(conn, {{CiselnaRada::Dodlist, navrzene, {}}},
                                       i % 2 == 0 ? sloupce : std::vector<Sql::NumberedColumn>{});
            QThread::usleep(500);
            Sql::execWrite(conn, QStringLiteral("faktury"),
                           QStringLiteral("insert into faktury (dodlist) values (") +
                               Sql::valueMark(conn, QStringLiteral("faktury"), QStringLiteral("dodlist")) +
                               u')',
                           {cisla.zaklad(0)});
            transakce.commit();
        }
        data.Odpoj();
    } catch (const VelorError &chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
