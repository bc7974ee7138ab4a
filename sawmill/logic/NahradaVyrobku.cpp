/*
 * Swaps the leading product number of a code for another one found in code list 20. The class of
 * the given product is read first; then the rows of the movement are walked in id order and their
 * digit groups compared as text with that class. The first match ends the search, and without one
 * the input comes back unchanged.
 */
#include "sawmill/logic/NahradaVyrobku.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace
{
// The two-digit groups of a packed code counted from the right; the
// leftmost may have one digit; a code of two digits or less is not split.
QStringList skupinyKodu(const QString &kod)
{
    QStringList skupiny;
    if (kod.size() <= 2)
        return skupiny;
    // For 30507 konec runs 5, 3, 1 and gives "07", "05", "3"; the min keeps the last group from
    // taking a digit twice.
    for (qsizetype konec = kod.size(); konec > 0 && skupiny.size() < 4; konec -= 2)
        skupiny << kod.mid(std::max<qsizetype>(0, konec - 2), std::min<qsizetype>(2, konec));
    return skupiny;
}
} // namespace

QString NahradaVyrobku(const QString &cvyr, int pohyb)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    const QString cislo = OcistiCislo(cvyr.trimmed().left(6));
    const QString zbytek = cvyr.mid(6);
    bool jeCislo = false;
    const qlonglong vyrobek = cislo.toLongLong(&jeCislo);

    // Three characters can't equal a group of at most two, so a product without a row keeps its
    // code.
    QString trida = QStringLiteral("999");
    if (jeCislo) {
        QSqlQuery q = Sql::exec(conn, QStringLiteral("select kod from ") + Tab_cis20 + QStringLiteral(" where vyrobek = ?"),
                                {vyrobek});
        if (q.next())
            trida = QString::number(q.value(0).toLongLong());
    }

    QSqlQuery q = Sql::exec(conn,
                            QStringLiteral("select vyrobek, zmvyrobek from ") + Tab_cis20 +
                                QStringLiteral(" where zmvyrobek % 100 = ? order by id"),
                            {pohyb});
    while (q.next()) {
        const QStringList skupiny = skupinyKodu(QString::number(q.value(1).toLongLong()));
        // Group 0 is the movement that the query has already matched, so the comparison starts at
        // 1.
        for (qsizetype i = 1; i < skupiny.size(); ++i)
            if (skupiny.at(i) == trida)
                return QString::number(q.value(0).toLongLong()) + zbytek;
    }
    return cvyr;
}
