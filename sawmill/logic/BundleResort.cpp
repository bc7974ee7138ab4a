/*
 * Finds which kind of receipt last brought goods like those of a movement into its bundle, by
 * reading the matching movements from oldest to newest and translating the last hit through code
 * list 9.
 */
#include "sawmill/logic/BundleResort.h"

#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

#include <QSqlQuery>

namespace
{
bool stejnyRozmer(double a, double b)
{
    return RoundTo(a, DesetinyMnozstvi) == RoundTo(b, DesetinyMnozstvi);
}
} // namespace

int PrijemBaliku(const TRec_RPohyby &m)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    QSqlQuery q = Sql::exec(conn,
                            QStringLiteral("select pohyb, rozmtlo, rozmsir, rozmdel from ") + Tab_rpohyby +
                                QStringLiteral(" where stredisko = ? and balik = ? and ucet_zasob = ? and cvyr = ?"
                                               " and pohyb < 50 and pohyb <> ? order by datum, id"),
                            {m.stredisko, m.balik, m.ucet_zasob, m.cvyr, m.pohyb});
    int posledni = -1;
    while (q.next()) {
        // Dimensions are compared here, rounded, rather than in the query; a later match
        // overwrites an earlier one, so the loop has to run to the end.
        if (stejnyRozmer(q.value(1).toDouble(), m.rozmtlo) && stejnyRozmer(q.value(2).toDouble(), m.rozmsir) &&
            stejnyRozmer(q.value(3).toDouble(), m.rozmdel))
            posledni = q.value(0).toInt();
    }
    if (posledni < 0)
        return 2;
    return HodnotaCiselniku(9, QString::number(posledni), QStringLiteral("PRIJEM"), true).toInt();
}
