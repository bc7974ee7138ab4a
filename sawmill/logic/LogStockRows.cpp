/*
 * Reads the log stock for its overview, joined with price list and account names, and finds a row
 * by a typed number. The sort chosen drives both the row order and the meaning of the typed
 * number, since logStockOrder's first column is the one searched. The sort also converts to and
 * from the key under which it is saved.
 */
#include "sawmill/logic/LogStockRows.h"

#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/PriceListJoin.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString logStockSortKey(LogStockSort sort)
{
    return sort == LogStockSort::Drevina ? QStringLiteral("drevina") : QStringLiteral("rozmery");
}

LogStockSort logStockSortOfKey(const QString &key)
{
    return key == QLatin1String("drevina") ? LogStockSort::Drevina : LogStockSort::Rozmery;
}

QStringList logStockOrder(LogStockSort sort)
{
    if (sort == LogStockSort::Drevina)
        return {QStringLiteral("drevina"), QStringLiteral("jakost"), QStringLiteral("prumer"),
                QStringLiteral("delka")};
    return {QStringLiteral("prumer"), QStringLiteral("delka"), QStringLiteral("drevina"),
            QStringLiteral("jakost")};
}

namespace LogStockRows
{
QString zdroj()
{
    // Left joins keep a stock row that has no price-list item or account name; those columns are
    // then null. The derived table reuses the alias sta, so conditions can be written as sta.id
    // outside it as well.
    return QStringLiteral("(select sta.*, cen.nvyr as nvyr, cen.dph as dph, cen.kc_prodej as kc_prodej, "
                          "cis.obsah as nuzas from ") +
           Tab_msklad + QStringLiteral(" sta left join ") + Tab_cenik + QStringLiteral(" cen on (") +
           priceListJoin(QStringLiteral("cen"), QStringLiteral("sta")) + QStringLiteral(") left join ") +
           Tab_cis04 + QStringLiteral(" cis on (cis.kod = sta.ucet_zasob)) sta");
}

std::optional<LogStockRow> radek(int id)
{
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + zdroj() + QStringLiteral(" where sta.id = ?"),
                                {id});
    if (!dotaz.next())
        return std::nullopt;
    const QSqlRecord zaznam = dotaz.record();
    LogStockRow r;
    if (!NactiVetuMsklad(zaznam, r.sklad))
        throw VelorError(QStringLiteral("Řádek skladu kulatiny %1 nelze přečíst.").arg(id));
    // For a row without a price-list item the null columns read as an empty name and a rate of 0.
    r.nvyr = zaznam.value(QStringLiteral("nvyr")).toString();
    r.dph = zaznam.value(QStringLiteral("dph")).toDouble();
    r.kc_prodej = Money::fromSql(zaznam.value(QStringLiteral("kc_prodej")));
    return r;
}

qint64 prvniRadek(int sklad, LogStockSort sort, const QString &text)
{
    bool cislo = false;
    const int hodnota = text.trimmed().toInt(&cislo);
    // A text such as "30,5" or an empty one ends here without a query.
    if (!cislo)
        return 0;
    const QStringList poradi = logStockOrder(sort);
    // In the sort by dimensions "30" becomes prumer = 30; in the sort by species it becomes
    // drevina = 30. The column name comes from logStockOrder and only the number is bound.
    QString sql = QStringLiteral("select id from ") + Tab_msklad + QStringLiteral(" where ") + poradi.front() +
                  QStringLiteral(" = ?");
    QVariantList hodnoty{hodnota};
    if (sklad != 0) {
        sql += QStringLiteral(" and stredisko = ?");
        hodnoty << sklad;
    }
    // The full sort order with id as the tie-break makes the row found the first of its group as
    // the sort lists it.
    sql += QStringLiteral(" order by ") + poradi.join(QStringLiteral(", ")) + QStringLiteral(", id limit 1");
    return Sql::value(RecordStore::spojeni(), sql, hodnoty).toLongLong();
}
} // namespace LogStockRows

void vymazNastaveniPrehleduKulatiny(const QString &uzivatel)
{
    // Only settings whose prog starts with STM01 go, and only this user's.
    Sql::exec(RecordStore::spojeni(),
              QStringLiteral("delete from ") + Tab_cis90 + QStringLiteral(" where uziv = ? and prog like ?"),
              {uzivatel, QStringLiteral("STM01%")});
}
