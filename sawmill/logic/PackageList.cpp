/*
 * Finds a sawn-timber delivery note and turns its movements into the rows of a printed package
 * list. A caller can look up the note first, then pass its number on for the rows and the title.
 * The empty table and the filled one come from the same column list, so both have the same layout.
 */
#include "sawmill/logic/PackageList.h"

#include "core/Money.h"
#include "core/NumberMask.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// appendRow in RadkySeznamuBaliku gives its values by position, so a change of order here must be
// made there too.
const QStringList SloupceSeznamuBaliku = {QStringLiteral("balik"),  QStringLiteral("jakost"),
                                          QStringLiteral("tloustka"), QStringLiteral("sirka"),
                                          QStringLiteral("delka"),  QStringLiteral("kusy"),
                                          QStringLiteral("kubiky"), QStringLiteral("kc"),
                                          QStringLiteral("vyrobek")};

// A dimension as a plain number ("25", "12.5").
QString rozmer(double hodnota)
{
    // The 'g' format drops trailing zeros, so 25.0 gives "25"; up to 12 significant digits are
    // kept.
    return QString::number(hodnota, 'g', 12);
}
} // namespace

std::optional<DodaciListBaliku> NajdiDodaciListBaliku(int dodlist)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    // A number of 0 or below takes the second query, which picks the highest DODLIST among the
    // notes of DRUH "R". The first query does not test DRUH, so a note asked for by number may be
    // of another kind.
    QSqlQuery dotaz =
        dodlist > 0
            ? Sql::exec(conn,
                        QStringLiteral("select dodlist, cisfa, dat_vys from ") + Tab_faktury +
                            QStringLiteral(" where dodlist = ? order by id limit 1"),
                        {dodlist})
            : Sql::exec(conn, QStringLiteral("select dodlist, cisfa, dat_vys from ") + Tab_faktury +
                                  QStringLiteral(" where druh = 'R' order by dodlist desc limit 1"));
    if (!dotaz.next())
        return std::nullopt;
    return DodaciListBaliku{dotaz.value(0).toInt(), dotaz.value(1).toInt(), dotaz.value(2).toDateTime()};
}

ReportTable PrazdnySeznamBaliku()
{
    return ReportTable(SloupceSeznamuBaliku);
}

ReportTable RadkySeznamuBaliku(int dodlist)
{
    ReportTable tabulka = PrazdnySeznamBaliku();
    // The SKUPINA test stands in the join and not in the where clause, so a movement without a
    // matching price-list row is still listed, with an empty name. The coalesce lets a null
    // SKUPINA pass as not "D"; without it the test would be null and the name would be lost.
    QSqlQuery dotaz = Sql::exec(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select por.cvyr, cen.nvyr, por.balik, por.jakost, por.bos, por.rozmtlo, por.rozmsir, "
                       "por.rozmdel, por.kusy, por.kubiky, por.kc_nakup from ") +
            Tab_rpohyby + QStringLiteral(" as por left join ") + Tab_cenik +
            QStringLiteral(" as cen on (cen.cvyr = por.cvyr and not (coalesce(cen.skupina, '') = 'D'))"
                           " where por.dodlist = ? order by por.balik, por.jakost, por.rozmtlo, por.rozmsir,"
                           " por.rozmdel, por.id"),
        {dodlist});
    while (dotaz.next()) {
        const double sirka = dotaz.value(6).toDouble();
        const bool bocni = dotaz.value(4).toString().trimmed() == QLatin1String("B");
        // The values follow SloupceSeznamuBaliku. The width of side timber is divided by ten, so
        // 125 becomes 12.5 with one decimal, while other widths are shown as stored.
        tabulka.appendRow({dotaz.value(2).toInt(), dotaz.value(3).toInt(), rozmer(dotaz.value(5).toDouble()),
                           bocni ? NumberMask::format(static_cast<long double>(sirka) / 10, QStringLiteral("#0.0"))
                                 : rozmer(sirka),
                           NumberMask::format(static_cast<long double>(dotaz.value(7).toDouble()),
                                              QStringLiteral("#0.00")),
                           dotaz.value(8).toDouble(), dotaz.value(9).toDouble(),
                           QVariant::fromValue(Money::fromSql(dotaz.value(10))),
                           dotaz.value(0).toString() + QStringLiteral("  ") + dotaz.value(1).toString()});
    }
    return tabulka;
}

// With 12, true and 34 the title is "Dodací list 12 k faktuře 34"; a cisfa of 0 stands for no
// invoice and leaves the second part out.
QString TitulekSeznamuBaliku(int dodlist, bool sCislem, int cisfa)
{
    QString titulek = QStringLiteral("Dodací list ");
    if (sCislem)
        titulek += QString::number(dodlist);
    if (cisfa != 0)
        titulek += QStringLiteral(" k faktuře ") + QString::number(cisfa);
    return titulek;
}
