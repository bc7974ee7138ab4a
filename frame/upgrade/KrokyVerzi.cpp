#include "frame/upgrade/KrokyVerzi.h"

#include "db/CardNames.h"
#include "db/DatabaseRolesUpgrade.h"
#include "db/OrderPartnerNames.h"

#include <iterator>

namespace
{
struct PojmenovanyKrok {
    const char *nazev;
    KrokVerze krok;
};

constexpr PojmenovanyKrok Kroky[] = {
    // Group roles of the database's own in place of the server-wide ones.
    {"role_databaze", &moveToDatabaseRoles},
    // The names of the stock cards kept beside them, with their triggers.
    {"nazvy_karet", &addCardNames},
    // The partner names of the orders kept beside them, with their triggers.
    {"nazvy_partneru_zakazek", &addOrderPartnerNames},
};
} // namespace

KrokVerze NajdiKrokVerze(const QString &nazev)
{
    for (const PojmenovanyKrok &krok : Kroky)
        if (nazev == QLatin1String(krok.nazev))
            return krok.krok;
    return nullptr;
}
