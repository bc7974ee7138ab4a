/*
 * Supplies the parts of the protocol list's query: the joined table under the alias PROT, the
 * condition for a filter and the columns to sort by. The condition and the sort columns name PROT,
 * so they work only together with protocolListTable. It also converts sort choices to and from
 * their text keys and reads the protocol types.
 */
#include "reports/logic/ProtocolListQuery.h"

#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "orders/logic/ChoiceKeys.h"

#include <QSqlQuery>

namespace
{
// Both conversions below use this one table, so a key changed here changes for writing and reading
// alike.
constexpr KlicVolby<ProtocolSort> ProtocolSortKeys[] = {{ProtocolSort::Order, "zakazka"},
                                                        {ProtocolSort::Partner, "ico"},
                                                        {ProtocolSort::Number, "porcis"},
                                                        {ProtocolSort::Description, "popis"}};

// The text columns that a typed text is looked for in.
const QStringList ProtocolTextColumns = {QStringLiteral("PROT.popisdok"), QStringLiteral("PROT.jmenodok"),
                                         QStringLiteral("PROT.text"), QStringLiteral("PROT.nzakazka"),
                                         QStringLiteral("PROT.npartner")};
// Cast to text so that the beginning of a number can be searched with like.
const QStringList ProtocolNumberColumns = {QStringLiteral("cast(PROT.zakazka as text)"),
                                           QStringLiteral("cast(PROT.porcis as text)")};

bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}
} // namespace

QString protocolSortKey(ProtocolSort sort)
{
    return klicVolby(ProtocolSortKeys, sort);
}

ProtocolSort protocolSortOfKey(const QString &key)
{
    return volbaKlice(ProtocolSortKeys, key, ProtocolSort::Number);
}

QString protocolListTable()
{
    // Left joins keep a protocol in the list even when its order, partner or type is not found;
    // the joined names are then null.
    return QStringLiteral("(select p.*, par.nazev1 as npartner, par.id as idpartner, zak.nazev as nzakazka, "
                          "zak.id as idzakazka, c.obsah as typprotokolutext from ") +
           Tab_protoktiskdok + QStringLiteral(" p left join ") + Tab_zakazky +
           QStringLiteral(" zak on p.zakazka = zak.zakazka left join ") + Tab_partneri +
           QStringLiteral(" par on p.ico = par.ico and p.orgj = par.orgj left join ") + Tab_cis26 +
           QStringLiteral(" c on p.typprotokolu = c.kod) PROT");
}

// Each added condition brings its value along, so parts and values stay in the same order. An
// empty filter gives an empty condition without values.
SqlPodminka protocolListCondition(const ProtocolFilter &filter, const Dialect &dialect)
{
    QStringList parts;
    QVariantList values;
    if (!filter.typ.isEmpty()) {
        parts << QStringLiteral("PROT.typprotokolu = ?");
        values << filter.typ;
    }
    const QString typed = filter.text;
    if (!typed.isEmpty()) {
        QStringList alternatives;
        const auto add = [&](const QString &condition, const QVariant &value) {
            alternatives << condition;
            values << value;
        };
        // Numbers are searched only for a typed whole number: 12 finds 12 and 120 by their
        // beginning, but with exact only 12. The text columns are searched as well.
        if (isWholeNumber(typed))
            for (const QString &column : ProtocolNumberColumns)
                add(filter.exact ? column + QStringLiteral(" = ?") : column + QStringLiteral(" like ?") + QLatin1String(LikeEscape),
                    filter.exact ? typed : likeStartsWith(typed));
        for (const QString &column : ProtocolTextColumns)
            add(filter.exact ? dialect.caseFoldedEquals(column) : dialect.likeFolded(column),
                filter.exact ? typed : likeContains(typed));
        // Without the parentheses the "and" with the type would bind to the first alternative
        // only, and the others would let in protocols of other types.
        parts << u'(' + alternatives.join(QStringLiteral(" or ")) + u')';
    }
    return {parts.join(QStringLiteral(" and ")), values};
}

// The number comes last in each choice to give a fixed order to protocols with the same order,
// partner or description.
QStringList protocolSortColumns(ProtocolSort sort, const Dialect &dialect)
{
    switch (sort) {
    case ProtocolSort::Order:
        return {QStringLiteral("PROT.zakazka"), QStringLiteral("PROT.porcis")};
    case ProtocolSort::Partner:
        return {QStringLiteral("PROT.ico"), QStringLiteral("PROT.porcis")};
    case ProtocolSort::Description:
        return {dialect.czechOrder(QStringLiteral("PROT.popisdok")), QStringLiteral("PROT.porcis")};
    // Leaves the switch for the return below, which sorts by the number alone.
    case ProtocolSort::Number:
        break;
    }
    return {QStringLiteral("PROT.porcis")};
}

std::vector<std::pair<QString, QString>> protocolTypes()
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah from ") + Tab_cis26 + QStringLiteral(" order by kod"));
    std::vector<std::pair<QString, QString>> typy;
    while (dotaz.next())
        typy.emplace_back(dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed());
    return typy;
}
