/*
 * Builds the picker's list condition and order and finds the row its search stands on. The
 * position query joins the search condition of the sort order with the list's own filter, so the
 * row it finds also belongs to the list.
 */
#include "masterdata/logic/PartnerPickerSearch.h"

#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "masterdata/logic/PartnerSortOrder.h"
#include "records/RecordStore.h"

NameFilterPreset NastavFiltrNazvu(const QString &text)
{
    QString nazev = text.trimmed();
    bool filtr = false;
    if (nazev.startsWith(u'%')) {
        // A space takes the sign's place and the final trim drops it: "%nov%" gives the filter
        // "nov", and "%" alone gives an empty filter with clearName set.
        nazev[0] = u' ';
        filtr = true;
    }
    if (nazev.endsWith(u'%')) {
        nazev[nazev.size() - 1] = u' ';
        filtr = true;
    }
    if (!filtr)
        return {};
    return {true, nazev.trimmed()};
}

SqlPodminka pickerListCondition(const QString &filter, const Dialect &dialect)
{
    SqlPodminka podminka{QStringLiteral("id <> 0"), {}};
    if (!filter.isEmpty()) {
        podminka.text += QStringLiteral(" and ") + dialect.likeFolded(QStringLiteral("nazev1"));
        podminka.hodnoty << likeContains(filter);
    }
    return podminka;
}

QStringList pickerOrder(bool byName, const Dialect &dialect)
{
    return sortColumns(byName ? PartnerSortOrder::Nazev1 : PartnerSortOrder::Ico, dialect);
}

std::optional<qint64> pickerPosition(const PartnerPickerSearch &search)
{
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    const PartnerSortOrder order = search.byName ? PartnerSortOrder::Nazev1 : PartnerSortOrder::Ico;
    SqlPodminka podminka = sortSearch(order, search.byName ? QVariant(search.name) : QVariant(search.ico), dialect);
    if (!search.byName && search.orgjFrom) {
        podminka.text += QStringLiteral(" and orgj >= ?");
        podminka.hodnoty << *search.orgjFrom;
    }
    const SqlPodminka seznam = pickerListCondition(search.filter, dialect);
    podminka.text += QStringLiteral(" and ") + seznam.text + sortOrderBy(order, dialect);
    // Bound values must follow their question marks: the sought value, the ORGJ bound if present,
    // then the filter.
    podminka.hodnoty << seznam.hodnoty;
    const std::optional<QSqlRecord> radek = RecordStore::prvni(Tab_partneri, podminka);
    if (!radek)
        return std::nullopt;
    return radek->value(QStringLiteral("id")).toLongLong();
}

QString partnerKeyText(qint64 ico, qint64 orgj)
{
    // Spaces fill the widths: 1234567 and 5 give " 1234567  5".
    return QStringLiteral("%1%2").arg(ico, 8).arg(orgj, 3);
}
