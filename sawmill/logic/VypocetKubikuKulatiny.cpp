/*
 * Reads one kind's rows from the cubing table, picks a single diameter, walks its rows until lo
 * and hi bracket the log's length, and interpolates the volume between them. The walk relies on
 * the query's ascending order of diameter and length. When no tabulated diameter reaches the
 * log's, the same query runs again from the kind's largest one.
 */
#include "sawmill/logic/VypocetKubikuKulatiny.h"

#include "core/Rounding.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace cubingOfLogs
{
namespace
{
struct Bunka {
    double prumer = 0;
    double delka = 0;
    double kubiky = 0;
};

std::optional<int> celyDruh(const QString &druh)
{
    bool ok = false;
    const int kod = druh.trimmed().toInt(&ok);
    return ok ? std::optional<int>(kod) : std::nullopt;
}
} // namespace
} // namespace cubingOfLogs

std::optional<double> VypocetKubikuKulatiny(const QSqlDatabase &db, const QString &druh, double prumer,
                                            double delka, double kusy)
{
    using namespace cubingOfLogs;
    if (prumer == 0 || delka == 0 || kusy == 0)
        return std::nullopt;
    const std::optional<int> kod = celyDruh(druh);
    if (!kod)
        return 0.0;

    const QString radkyDruhu = QStringLiteral("select prumer, delka, kubiky from ") + Tab_cis25 +
                               QStringLiteral(" where druh = ? and prumer >= ? order by druh, prumer, delka");
    QSqlQuery dotaz = Sql::exec(db, radkyDruhu, {*kod, prumer});
    if (!dotaz.next()) {
        // Thicker than every tabulated diameter: the kind's largest one.
        const QVariant nejvetsi =
            Sql::value(db, QStringLiteral("select max(prumer) from ") + Tab_cis25 + QStringLiteral(" where druh = ?"),
                       {*kod});
        if (nejvetsi.isNull() || !nejvetsi.isValid())
            return 0.0;
        dotaz = Sql::exec(db, radkyDruhu, {*kod, nejvetsi.toDouble()});
        if (!dotaz.next())
            return 0.0;
    }

    // lo: the last row not longer than the log; hi: the first row longer.
    Bunka lo;
    Bunka hi;
    // The first row has the smallest diameter that qualifies; a change of diameter ends the walk.
    const double prumerTabulky = dotaz.value(0).toDouble();
    do {
        const Bunka radek{dotaz.value(0).toDouble(), dotaz.value(1).toDouble(), dotaz.value(2).toDouble()};
        if (radek.prumer != prumerTabulky)
            break;
        if (radek.delka > delka) {
            hi = radek;
            break;
        }
        lo = radek;
    } while (dotaz.next());
    // No longer row was found, so hi equals lo, dL becomes 0 and the volume stays at the longest
    // row's. A log shorter than the first row leaves lo at zeros instead.
    if (hi.prumer == 0)
        hi = lo;

    // Lengths 4 and 5 with volumes 0.2 and 0.3, for two logs of length 4.5: 2 × 0.2 + 2 × (0.5 / 1
    // × 0.1) = 0.5.
    const long double dL = static_cast<long double>(hi.delka) - lo.delka;
    const long double dV = static_cast<long double>(hi.kubiky) - lo.kubiky;
    const long double x = static_cast<long double>(delka) - lo.delka;
    long double objem = static_cast<long double>(kusy) * lo.kubiky;
    if (dL != 0 && x != 0)
        objem += kusy * (x / dL * dV);
    return static_cast<double>(RoundTo(objem, DesetinyMnozstvi));
}
