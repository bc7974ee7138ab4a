/*
 * Decides whether a bundle number already in use may take more lines. NajdiBalik fetches one row
 * that stands for the whole bundle, and DuvodOdmitnutiBaliku compares it with the new lines, using
 * KodVyrobku to turn the item number into a product code.
 */
#include "sawmill/logic/BundleCheck.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlQuery>

std::optional<ObsahBaliku> NajdiBalik(const QSqlDatabase &db, int stredisko, int balik)
{
    // The source number sorts before the id, so a stock row with id 90 wins over a movement with
    // id 5. Centre and bundle are passed twice, once for each half of the union.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select cvyr, bos, ucet_zasob, drevina, druhr from ("
                       "select 1 as zdroj, id, cvyr, bos, ucet_zasob, drevina, druhr from rsklad "
                       "where stredisko = ? and balik = ? "
                       "union all select 2 as zdroj, id, cvyr, bos, ucet_zasob, drevina, druhr from rpohyby "
                       "where stredisko = ? and balik = ?) b order by zdroj, id limit 1"),
        {stredisko, balik, stredisko, balik});
    if (!q.next())
        return std::nullopt;
    return ObsahBaliku{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
                       q.value(4).toInt()};
}

int KodVyrobku(const QString &cvyr, const QString &bos)
{
    if (cvyr.isEmpty() || bos.isEmpty())
        return 0;
    bool cislo = false;
    // An item number 123456789 is looked up as 123456; a shorter one is used whole.
    const int vyrobek = cvyr.left(6).toInt(&cislo);
    if (!cislo)
        return 0;
    return Sql::value(
               TQZ_F_DATA::instance().Connection(),
               QStringLiteral("select kod from cis20 where vyrobek = ? and bos = ? order by id limit 1"),
               {vyrobek, bos})
        .toInt();
}

QString DuvodOdmitnutiBaliku(const ObsahBaliku &obsah, int vyrobek, int ucetZasob, int drevina, int druhr)
{
    // The expected vyrobek is the code returned by KodVyrobku, not the six-digit number. The first
    // difference found gives the reason, so later ones go unmentioned.
    if (KodVyrobku(obsah.cvyr, obsah.bos) != vyrobek)
        return QStringLiteral("Toto číslo balíku nelze použít - liší se sortiment");
    if (obsah.ucet_zasob != ucetZasob)
        return QStringLiteral("Toto číslo balíku nelze použít - liší se účet zásob");
    if (obsah.drevina != drevina || obsah.druhr != druhr)
        return QStringLiteral("Toto číslo balíku nelze použít - liší se druh, n. dřevina");
    return {};
}
