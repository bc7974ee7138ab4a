#include "frame/upgrade/KrokyVerzi.h"

#include "db/CardNames.h"
#include "db/DatabaseRolesUpgrade.h"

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
};
} // namespace

KrokVerze NajdiKrokVerze(const QString &nazev)
{
    for (const PojmenovanyKrok &krok : Kroky)
        if (nazev == QLatin1String(krok.nazev))
            return krok.krok;
    return nullptr;
}
