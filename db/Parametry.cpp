#include "db/Parametry.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlRecord>

namespace
{
const QString KlicPrevodu = QStringLiteral("UEPREVOD");
} // namespace

QString HodnotaParametru(const QString &kod)
{
    return HodnotaParametru(kod, TQZ_F_DATA::instance().Connection());
}

QString HodnotaParametru(const QString &kod, const QSqlDatabase &conn)
{
    const Dialect dialect = Dialect::of(conn);
    // Keys are compared without case; a row spelled exactly like the key wins.
    CachedStatement zakladni =
        Sql::execCached(conn,
                        QStringLiteral("select hodnota from ") + Tab_zaklparam + QStringLiteral(" where ") +
                            dialect.caseFoldedEquals(QStringLiteral("kod")) +
                            QStringLiteral(" order by case when kod = ? then 0 else 1 end limit 1"),
                        {kod, kod});
    if (zakladni->next())
        return zakladni->value(0).toString();

    CachedStatement uzivatelske =
        Sql::execCached(conn, QStringLiteral("select * from ") + Tab_uparametry + QStringLiteral(" limit 1"));
    if (!uzivatelske->next())
        return {};
    const QSqlRecord radek = uzivatelske->record();
    const int sloupec = radek.indexOf(kod); // indexOf ignores case
    return sloupec < 0 ? QString() : radek.value(sloupec).toString();
}

bool NactiPosledniPrevod(QString &cisloDavky, QString &datum)
{
    cisloDavky.clear();
    datum.clear();
    const QString prevod = HodnotaParametru(KlicPrevodu);
    const QString varianta = prevod.left(5);
    if ((varianta != QLatin1String("UEKOR") && varianta != QLatin1String("DARER")) || prevod.size() < 18)
        return false;
    try {
        cisloDavky = QString::number(CzechNumberText::wholeNumber(prevod.mid(6, 3)));
    } catch (const VelorError &) {
        // A batch number that does not read means no transfer is recorded.
        cisloDavky.clear();
        return false;
    }
    datum = prevod.mid(10);
    return true;
}
