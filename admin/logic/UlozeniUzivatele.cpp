/*
 * Saves and deletes users, each inside one Transakce whose commit is the last step, so an
 * exception on the way leaves before anything is committed. Roles go round through the caller:
 * NactiRoleUzivatele supplies the state that comes back to UlozUzivatele as puvodni, and only the
 * differences are applied. Deletion and the login check take a different path on PostgreSQL than
 * on the embedded database.
 */
#include "admin/logic/UlozeniUzivatele.h"

#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

#include <memory>

namespace
{
const QString ChybaZruseni = QStringLiteral("ERR4627");

QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

bool postgres()
{
    return TQZ_F_DATA::instance().dialect().isPostgres();
}

// Compares the two flags and calls at most one function: false to true calls pridej, true to false
// calls odeber.
void nastavRoli(const QString &kod, bool byla, bool ma, void (*pridej)(const QString &),
                void (*odeber)(const QString &))
{
    if (byla == ma)
        return;
    if (ma)
        pridej(kod);
    else
        odeber(kod);
}
} // namespace

RoleUzivatele NactiRoleUzivatele(const QString &kod)
{
    return {JeSysAdmin(kod), JeBackupOperator(kod)};
}

void UlozUzivatele(TCiselnik12 &veta, const std::vector<TSkupinaUzivatele> &skupiny, TTypAkce akce,
                   const RoleUzivatele &puvodni, const RoleUzivatele &nove)
{
    Transakce transakce;
    // Must precede the role changes: for a new user this step creates the login that receives the
    // roles.
    veta.Zapis(skupiny, akce);
    nastavRoli(veta.kod, puvodni.zaloha, nove.zaloha, PridejBackupOperator, OdeberBackupOperator);
    nastavRoli(veta.kod, puvodni.spravce, nove.spravce, PridejSysAdmin, OdeberSysAdmin);
    transakce.commit();
}

void ZrusUzivatele(qint64 id, bool zrusitLogin,
                   const std::function<void(const VelorError &)> &chybaZruseniLoginu)
{
    try {
        Transakce transakce;
        const std::optional<QSqlRecord> radek = RecordStore::radekPodleId(Tab_cis12, id);
        if (!radek)
            throw VelorError(ChybaZamceneVety, QStringLiteral("Uživatel již není v číselníku."));
        const QString kod = radek->value(QStringLiteral("kod")).toString();
        // The login is dropped in a savepoint: when the server refuses, the
        // rest of the deletion goes on.
        std::unique_ptr<Savepoint> zruseniLoginu;
        try {
            ZrusUzivateleSQL(kod, [&] {
                // Returning false keeps the server login; no savepoint exists then, so a later
                // error ends the whole deletion.
                if (!zrusitLogin && postgres())
                    return false;
                zruseniLoginu = std::make_unique<Savepoint>(db());
                return true;
            });
            if (zruseniLoginu)
                zruseniLoginu->release();
        } catch (const VelorError &chyba) {
            if (!zruseniLoginu)
                throw;
            // Ends the savepoint without releasing it before the deletion continues, because
            // PostgreSQL refuses further statements in a transaction after an error until it is
            // rolled back to a savepoint.
            zruseniLoginu.reset();
            chybaZruseniLoginu(chyba);
        }
        RecordStore::vymaz(Tab_cis12d, {QStringLiteral(" where kod = ?"), {kod}});
        RecordStore::vymaz(Tab_cis12, {QStringLiteral(" where id = ?"), {id}});
        transakce.commit();
    } catch (const VelorError &chyba) {
        // These two codes pass unchanged, including the one thrown above for a missing row; other
        // errors keep only their message.
        if (chyba.kod() == ChybaSpojeni || chyba.kod() == ChybaZamceneVety)
            throw;
        throw VelorError(ChybaZruseni, chyba.zprava());
    }
}

bool LoginChybi(const QString &kod)
{
    if (postgres())
        return !Sql::exists(db(), QStringLiteral("select 1 from pg_roles where rolname = ?"), {kod});
    return Sql::value(db(), QStringLiteral("select heslo from ") + Tab_cis12 + QStringLiteral(" where kod = ?"), {kod})
        .toString()
        .isEmpty();
}
