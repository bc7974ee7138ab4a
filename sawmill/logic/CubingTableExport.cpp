/*
 * Turns cubing table rows into fixed-width text lines and writes them to a file.
 * exportCubingTables reads the chosen rows and hands them to cubingTableLines, which starts each
 * line with a header of 14 characters and then adds cells whose position alone tells the length.
 * Rows therefore have to arrive with each table and diameter together and lengths rising, since
 * gaps are only filled forwards. A value that does not fit its place throws, and the export stops.
 */
#include "sawmill/logic/CubingTableExport.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace cubingTableExport
{
namespace
{
constexpr int RadkuNaRadce = 25;
// Lengths closer than this are the same step (lengths are stored as floating point).
constexpr double Tolerance = 1e-6;

// Looks at the last digit of the kind only: 2, 12 and 22 have short steps, 21 does not.
bool kratkeKroky(int druh)
{
    return std::abs(druh) % 10 == 2;
}

double prvniDelka(int druh)
{
    return kratkeKroky(druh) ? 2.0 : 1.0;
}

double krok(int druh)
{
    return kratkeKroky(druh) ? 0.5 : 1.0;
}

QString popisRadky(const TRec_Cis25 &r)
{
    return QStringLiteral("dřevina %1, druh %2, tabulka %3, kůra %4, průměr %5, délka %6")
        .arg(r.drevina)
        .arg(r.druh)
        .arg(r.tabu)
        .arg(r.kura.trimmed())
        .arg(CzechNumberText::writeDecimal(r.prumer, 2), CzechNumberText::writeDecimal(r.delka, 2));
}

[[noreturn]] void odmitni(const TRec_Cis25 &r, const QString &duvod)
{
    throw VelorError(QStringLiteral("Řádku (%1) nelze zapsat do souboru: %2").arg(popisRadky(r), duvod));
}

// A whole number of at most two digits, with a leading zero.
QString dveCislice(const TRec_Cis25 &r, long long hodnota, const QString &pole)
{
    if (hodnota < 0 || hodnota > 99)
        odmitni(r, QStringLiteral("%1 %2 se nevejde do dvou číslic.").arg(pole).arg(hodnota));
    return QString::number(hodnota).rightJustified(2, u'0');
}

QString hlavicka(const TRec_Cis25 &r)
{
    const long long prumer = static_cast<long long>(RoundTo(r.prumer, 0));
    // An empty bark still fills its one character with a blank, which keeps the cells at their
    // positions.
    return dveCislice(r, r.drevina, QStringLiteral("dřevina")) + u' ' + dveCislice(r, r.druh, QStringLiteral("druh")) +
           u' ' + dveCislice(r, r.tabu, QStringLiteral("tabulka")) + u' ' + r.kura.left(1).leftJustified(1) + u' ' +
           dveCislice(r, prumer, QStringLiteral("průměr")) + u' ';
}

// The volume as the cell holds it: its digits with a point, cut to six
// characters; it must read back with the point in the second place.
QString bunka(const TRec_Cis25 &r)
{
    // Fifteen significant digits: the shortest text of the stored value.
    QString text = QString::number(r.kubiky, 'f', 14);
    // Cutting relies on the 14 decimals above: 0.3 is stored slightly low and would become 0.2999
    // if all its digits were printed. 0.12349 gives 0.1234, while 10.5 has its point in the third
    // place and is refused.
    text = (text + QStringLiteral("0000")).left(6);
    if (r.kubiky < 0 || text.size() < 2 || text.at(1) != u'.')
        odmitni(r, QStringLiteral("objem %1 se nevejde do buňky (0 až 9,9999).")
                       .arg(CzechNumberText::writeDecimal(r.kubiky, 5)));
    return text;
}

const QString PrazdnaBunka = QStringLiteral("0.0000");

bool stejnaTabulka(const TRec_Cis25 &a, const TRec_Cis25 &b)
{
    return a.drevina == b.drevina && a.druh == b.druh && a.tabu == b.tabu && a.kura == b.kura &&
           a.prumer == b.prumer;
}
} // namespace
} // namespace cubingTableExport

QStringList cubingTableLines(const std::vector<TRec_Cis25> &rows)
{
    using namespace cubingTableExport;
    QStringList radky;
    QString radka;
    const TRec_Cis25 *zacatek = nullptr;
    int radkuVRadce = 0;
    double delka = 0;
    for (const TRec_Cis25 &r : rows) {
        // A new line at each table and diameter, and after 25 rows.
        if (!zacatek || !stejnaTabulka(*zacatek, r) || radkuVRadce == RadkuNaRadce) {
            if (!radka.isEmpty())
                radky << radka;
            radka = hlavicka(r);
            zacatek = &r;
            radkuVRadce = 0;
            delka = prvniDelka(r.druh);
        }
        const QString objem = bunka(r);
        // For a kind with 1 m steps, rows at 1 m and 3 m put one empty cell between them for 2 m.
        // The tolerance keeps a tiny rounding difference from adding another.
        while (delka < r.delka - Tolerance) {
            radka += PrazdnaBunka + u' ';
            delka += krok(r.druh);
        }
        radka += objem + u' ';
        delka += krok(r.druh);
        ++radkuVRadce;
    }
    if (!radka.isEmpty())
        radky << radka;
    return radky;
}

void exportCubingTables(const QSqlDatabase &db, const SqlPodminka &filter, const QStringList &order,
                        const QString &path)
{
    using namespace cubingTableExport;
    QString sql = QStringLiteral("select * from ") + Tab_cis25;
    if (!filter.text.isEmpty())
        sql += QStringLiteral(" where ") + filter.text;
    // The id settles ties, so rows with equal sort keys come out in the same order each time.
    sql += QStringLiteral(" order by ") + (QStringList(order) << QStringLiteral("id")).join(u", ");
    QSqlQuery dotaz = Sql::exec(db, sql, filter.hodnoty);
    std::vector<TRec_Cis25> radky;
    while (dotaz.next()) {
        TRec_Cis25 r;
        if (!NactiVetuCis25(dotaz.record(), r))
            throw VelorError(QStringLiteral("Řádku kubírovací tabulky nelze přečíst."));
        radky.push_back(r);
    }
    // All lines are built before writing starts, so a refused row leaves an existing file as it
    // was.
    writeTransferFile(path, cubingTableLines(radky));
}
