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

// The select of a key's zaklparam row (two bound values, the key twice):
// keys are compared without case, a row spelled exactly like the key wins.
QString vyberZakladniho(const Dialect &dialect, const QString &sloupec)
{
    return QStringLiteral("select ") + sloupec + QStringLiteral(" from ") + Tab_zaklparam +
           QStringLiteral(" where ") + dialect.caseFoldedEquals(QStringLiteral("kod")) +
           QStringLiteral(" order by case when kod = ? then 0 else 1 end limit 1");
}
} // namespace

QString HodnotaParametru(const QString &kod)
{
    return HodnotaParametru(kod, TQZ_F_DATA::instance().Connection());
}

QString HodnotaParametru(const QString &kod, const QSqlDatabase &conn)
{
    CachedStatement zakladni =
        Sql::execCached(conn, vyberZakladniho(Dialect::of(conn), QStringLiteral("hodnota")), {kod, kod});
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

SqlPodminka ParametrZacina(const QString &kod, const QStringList &zacatky)
{
    // A zaklparam row wins even when its value is null (read as empty).
    const QString hodnota =
        QStringLiteral("coalesce((") +
        vyberZakladniho(Dialect(Engine::PostgreSQL), QStringLiteral("coalesce(cast(hodnota as text), '')")) +
        QStringLiteral("), (select s.value from (select to_jsonb(u) as radek from ") + Tab_uparametry +
        QStringLiteral(" u limit 1) r cross join jsonb_each_text(r.radek) s where lower(s.key) = lower(?) "
                       "limit 1), '')");
    SqlPodminka podminka{{}, {kod, kod, kod}};
    QStringList vzory;
    for (const QString &zacatek : zacatky) {
        vzory << QStringLiteral("cast(? as text)");
        podminka.hodnoty << likeStartsWith(zacatek);
    }
    // LIKE escapes with a backslash by default, as likeStartsWith does.
    podminka.text = hodnota + QStringLiteral(" like any (array[") + vzory.join(QStringLiteral(", ")) +
                    QStringLiteral("])");
    return podminka;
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
