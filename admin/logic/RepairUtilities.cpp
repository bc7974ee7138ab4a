/*
 * Two bulk repairs of stored data, one renumbering calculation codes and one deleting archived
 * documents. Each reads its rows into memory, reports their count through zacatek, then works row
 * by row calling krok, and commits at the end. Both callbacks may be empty and run while the
 * transaction is open, so a slow one prolongs it.
 */
#include "admin/logic/RepairUtilities.h"

#include "core/Money.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QHash>
#include <QSqlQuery>

QString precislovanyKodKalkulace(const QString &kod)
{
    if (kod.size() < 8)
        return kod;
    // The table is consulted once per call, so a pair moves a single step: "60512304X" becomes
    // "60512306X", not "60512308X". Applying the function to its own result moves the code on
    // again, so a second run of the renumbering would change codes already renumbered.
    static const QHash<QString, QString> dalsi{{QStringLiteral("04"), QStringLiteral("06")},
                                               {QStringLiteral("05"), QStringLiteral("07")},
                                               {QStringLiteral("06"), QStringLiteral("08")},
                                               {QStringLiteral("07"), QStringLiteral("09")}};
    const QString par = kod.mid(6, 2);
    return dalsi.contains(par) ? kod.left(6) + dalsi.value(par) + kod.mid(8) : kod;
}

void PrecislujKalkulace(const QSqlDatabase &db, const std::function<void(int pocet)> &zacatek,
                        const std::function<void()> &krok)
{
    Transakce transakce(db);
    // The table lock comes before the select, so the rows are read and rewritten under the same
    // lock.
    RowLock::lockTableForWriter(db, Tab_kalkulace);
    QSqlQuery q = Sql::exec(db,
                            QStringLiteral("select id, kalkulace from ") + Tab_kalkulace +
                                QStringLiteral(" where kalkulace like '605%' order by id") + Dialect::of(db).forUpdate());
    // The rows are collected first, so the count is known before the first step and the updates do
    // not run while the result is still being read.
    QList<QPair<qint64, QString>> kalkulace;
    while (q.next())
        kalkulace.append({q.value(0).toLongLong(), q.value(1).toString()});
    QList<qint64> ids;
    for (const auto &k : std::as_const(kalkulace))
        ids << k.first;
    // Tested before zacatek and the first update, so a refused run neither reports a start nor
    // changes a row.
    if (RowLock::isAnyHeldElsewhere(db, Tab_kalkulace, ids))
        throw VelorError(ChybaZamceneVety, QStringLiteral("Kalkulaci právě mění jiný uživatel."));
    if (zacatek)
        zacatek(static_cast<int>(kalkulace.size()));
    for (const auto &[id, kod] : std::as_const(kalkulace)) {
        const QString novy = precislovanyKodKalkulace(kod);
        if (novy != kod)
            Sql::exec(db, QStringLiteral("update ") + Tab_kalkulace + QStringLiteral(" set kalkulace = ? where id = ?"),
                      {novy, id});
        // Called for unchanged rows too, so the number of steps matches the count given to
        // zacatek.
        if (krok)
            krok();
    }
    transakce.commit();
}

void OdstranDuplicitniDokumenty(const QSqlDatabase &db, const std::function<void(int pocet)> &zacatek,
                                const std::function<void()> &krok)
{
    Transakce transakce(db);
    QSqlQuery q = Sql::exec(db, QStringLiteral("select pohyb, dodlist, kc_celkem from ") + Tab_faktury +
                                    QStringLiteral(" order by id"));
    struct Zaznam {
        qint64 pohyb;
        qint64 dodlist;
        Money celkem;
    };
    QList<Zaznam> zaznamy;
    while (q.next())
        zaznamy.append({q.value(0).toLongLong(), q.value(1).toLongLong(), Money::fromSql(q.value(2))});
    if (zacatek)
        zacatek(static_cast<int>(zaznamy.size()));
    for (const Zaznam &z : std::as_const(zaznamy)) {
        QStringList druhy;
        // The order of the branches and the strict comparison matter: code 60 with a total of -100
        // loses "FAKTURA", "FAKTURAZ" and "DODACILIST", while code 60 with a total of 0 falls to
        // the last branch and keeps "FAKTURA".
        if (z.pohyb == 60 && z.celkem < Money())
            druhy = {QStringLiteral("FAKTURA"), QStringLiteral("FAKTURAZ"), QStringLiteral("DODACILIST")};
        else if (z.pohyb == 53)
            druhy = {QStringLiteral("FAKTURA"), QStringLiteral("DOBROPIS")};
        else
            druhy = {QStringLiteral("FAKTURAZ"), QStringLiteral("DOBROPIS")};
        for (const QString &druh : std::as_const(druhy)) {
            // A deletion that fails is skipped; its savepoint keeps the
            // transaction usable on PostgreSQL.
            Savepoint krokMazani(db);
            try {
                Sql::exec(db,
                          QStringLiteral("delete from ") + Tab_dokumenty +
                              QStringLiteral(" where dodlist = ? and dokument = ?"),
                          {z.dodlist, druh});
                // Reached only when the delete succeeded. After a throw the savepoint leaves its
                // scope unreleased, and the next kind of document gets a new one.
                krokMazani.release();
            } catch (const VelorError &) {
                // Skipped as the repair has it: the run goes on.
            }
        }
        // One step per invoice row, not per deletion, to agree with the count reported at the
        // start.
        if (krok)
            krok();
    }
    transakce.commit();
}
