// Holds a stock row of the sawmill as a sale in the middle of its booking
// holds it (the row's key locked in an open transaction) in the PostgreSQL
// test database named on the command line, until another session waits for
// that row; then tries each named number series from a session of its own,
// to tell whether the waiting session holds it meanwhile. Writes "drzim"
// once the row is held, then "volne" when every series was free, else
// "drzena <series>" for each one held, or "nikdo neceka" when no session
// came to wait in time; lets the row go at the end. With pieces after the
// bundle it sells them out of the row and commits the sale when it lets go.
// Usage: lockorder_helper <database> <reziva:centre:bundle[:pieces] | kulatiny> <series>...
// (series: Dodlist, DokladReziva, DokladKulatiny, ManipulacniList, PorezovyList)

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "services/stock/SkladPily.h"
#include "tests/services/stock/SawmillRowsHeld.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <map>

namespace
{
const std::map<QString, CiselnaRada> &rady()
{
    static const std::map<QString, CiselnaRada> podleJmena{
        {QStringLiteral("Dodlist"), CiselnaRada::Dodlist},
        {QStringLiteral("DokladReziva"), CiselnaRada::DokladReziva},
        {QStringLiteral("DokladKulatiny"), CiselnaRada::DokladKulatiny},
        {QStringLiteral("ManipulacniList"), CiselnaRada::ManipulacniList},
        {QStringLiteral("PorezovyList"), CiselnaRada::PorezovyList}};
    return podleJmena;
}

void vypis(const QString &radek)
{
    std::puts(qPrintable(radek));
    std::fflush(stdout);
}

// Whether a session of this database waits for an advisory lock.
bool nekdoCeka(const QSqlDatabase &conn)
{
    return Sql::value(conn, QStringLiteral(
                                "select count(*) from pg_locks where locktype = 'advisory' and not granted"
                                " and database = (select oid from pg_database"
                                " where datname = current_database())"))
               .toInt() > 0;
}

// Whether the series can be locked now (the lock let go at once).
bool volna(const QSqlDatabase &conn, CiselnaRada rada)
{
    Sql::exec(conn, QStringLiteral("begin"));
    Sql::exec(conn, QStringLiteral("set local lock_timeout = 200"));
    bool vysledek = true;
    try {
        ZamkniCiselnouRadu(conn, rada);
    } catch (const VelorError &) {
        vysledek = false;
    }
    Sql::exec(conn, QStringLiteral("rollback"));
    return vysledek;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    const QString radek = args.at(2);
    try {
        TQZ_F_DATA &data = TQZ_F_DATA::instance();
        data.Pripoj(settings);
        const QSqlDatabase druhe = openDatabase(settings, QStringLiteral("zkouska_rad"));
        Transakce transakce(data.Connection());
        bool prodej = false;
        if (radek.startsWith(QLatin1String("reziva:"))) {
            TRec_RPohyby m = SawmillRowsHeld::radekBaliku(radek.section(u':', 2, 2).toInt(),
                                                          radek.section(u':', 1, 1).toInt());
            const int prodano = radek.section(u':', 3, 3).toInt();
            if (prodano == 0) {
                ZamkniRadkyReziva({m});
            } else {
                // A sale out of the row, committed when the row is let go.
                m.pohyb = 51;
                m.kusy = -prodano;
                m.kubiky = -prodano * SawmillRowsHeld::KubikyKusu;
                m.kc_nakup = Money::fromWhole(-200 * prodano);
                ZapisSkladuRezivaDokladu({m});
                prodej = true;
            }
        } else {
            // Nothing added: the row's key locked as a movement of it locks it.
            ZapisSkladuKulatinyDokladu({SawmillRowsHeld::radekKulatiny()});
        }
        vypis(QStringLiteral("drzim"));
        const QDeadlineTimer limit(20000);
        while (!nekdoCeka(druhe) && !limit.hasExpired())
            QThread::msleep(20);
        if (!nekdoCeka(druhe)) {
            vypis(QStringLiteral("nikdo neceka"));
            return 0;
        }
        QStringList drzene;
        for (const QString &jmeno : args.mid(3))
            if (!volna(druhe, rady().at(jmeno)))
                drzene << QStringLiteral("drzena ") + jmeno;
        vypis(drzene.isEmpty() ? QStringLiteral("volne") : drzene.join(u'\n'));
        if (prodej)
            transakce.commit();
    } catch (const VelorError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.zprava()));
        return 1;
    }
    return 0;
}
