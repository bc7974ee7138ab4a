#pragma once

#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik12.h"

#include <functional>
#include <vector>

class VelorError;

// Saving and deleting a user with the login and its roles, each one
// transaction with the row: a failed step leaves nothing of it behind.

// The roles of a user that the detail ticks: administrator and backup operator.
struct RoleUzivatele {
    bool spravce = false;
    bool zaloha = false;
};
// The roles as the server (or the embedded role table) holds them now.
RoleUzivatele NactiRoleUzivatele(const QString &kod);

// Writes the row, creates the login of a new user or sets the typed
// password of an existing one (veta.heslo; empty keeps it), replaces the
// groups and changes the roles that differ from puvodni. The login's step
// fails with its own code (ERR4648, ERR4649), any other step with none.
void UlozUzivatele(TCiselnik12 &veta, const std::vector<TSkupinaUzivatele> &skupiny, TTypAkce akce,
                   const RoleUzivatele &puvodni, const RoleUzivatele &nove);

// Deletes the user of row id: takes the login out of the users' role, and
// out of the server when zrusitLogin (on an embedded database the row is
// the login: it goes either way), then the groups and the row. A failure to
// drop the login leaves the login and goes on (it is handed to
// chybaZruseniLoginu); any other failure deletes nothing (ERR4627).
void ZrusUzivatele(qint64 id, bool zrusitLogin,
                   const std::function<void(const VelorError &)> &chybaZruseniLoginu);

// Whether the user has no login to log in with: no role on the server, or
// no password hash in the row of an embedded database.
bool LoginChybi(const QString &kod);
