/*
 * Builds the SQL pieces of the order list: the source table, the condition with its values and the
 * sort columns, together with the setting keys and the caption of the user's choices. The
 * condition and the sort columns name their fields through the alias ZAK, which orderListTable
 * gives its derived table, so they work only on top of it. Values travel beside the text and must
 * stand in the same order as the question marks they fill. orderListTable and orderSortColumns
 * should get the same sort, which pairs the partner-name order with the table made for it.
 */
#include "orders/ZAK/OrderListQuery.h"

#include "core/Cisla.h"
#include "db/Schema.h"
#include "db/Tabulky.h"
#include "orders/logic/ChoiceKeys.h"

namespace
{
// The delivery notes of the period that are not cancelled, for the order of the row.
QString invoicedInPeriod()
{
    // Holds one question mark, so whoever adds this text must add the period to the values at the
    // same point. The coalesce keeps notes whose znak is null: null <> '!' is not true in SQL and
    // would drop them.
    return QStringLiteral("exists (select 1 from ") + Tab_faktury +
           QStringLiteral(" fak where fak.zakazka = ZAK.zakazka and fak.obdobi = ? and coalesce(fak.znak, '') <> '!')");
}

constexpr KlicVolby<OrderSort> SortKeys[] = {
    {OrderSort::Number, "zakazka"}, {OrderSort::Name, "nazev"}, {OrderSort::PartnerName, "nazpartnera"}};
constexpr KlicVolby<OrderFrequency> FrequencyKeys[] = {{OrderFrequency::Regular, "frekpravidelna"},
                                                      {OrderFrequency::Irregular, "freknepravidelna"},
                                                      {OrderFrequency::All, "frekall"}};
// Keys must differ between the three tables as well, as "frekall" and "all" do:
// TQZ_F_ZAK01::pripravKlic tells from the key alone which group was chosen.
constexpr KlicVolby<OrderInvoicing> InvoicingKeys[] = {{OrderInvoicing::Invoiced, "fakturovane"},
                                                      {OrderInvoicing::ToInvoice, "kfakturaci"},
                                                      {OrderInvoicing::NoSales, "bezpohybu"},
                                                      {OrderInvoicing::All, "all"}};
} // namespace

QString orderListTable(OrderSort sort)
{
    // The left join keeps orders whose partner is not found; their nazev_partner is null.
    if (sort != OrderSort::PartnerName)
        return QStringLiteral("(select z.*, p.nazev1 as nazev_partner from ") + Tab_zakazky +
               QStringLiteral(" z left join ") + Tab_partneri +
               QStringLiteral(" p on z.ico = p.ico and z.orgj = p.orgj) ZAK");
    // From the partner names kept beside the orders (zakazky_partneri): the
    // columns of the order by partner name are those of their index, so that
    // a page bounded on them reads no more orders than it lists.
    const QStringList kept{QStringLiteral("zakazka"), QStringLiteral("ico"), QStringLiteral("orgj")};
    // The order's id comes from the names table under the name id, which is why the loop below
    // leaves out the id of the orders; two columns of that name would clash.
    QStringList columns{QStringLiteral("nam.zakazka_id as id"), QStringLiteral("nam.nazev_partner")};
    // Going through the schema yields the same column names as z.* in the other form, so the rest
    // of the query need not know which table it reads.
    for (const Schema::Column &column : Schema::table(Tab_zakazky)->columns)
        if (kept.contains(column.name))
            columns << QStringLiteral("nam.") + column.name;
        else if (column.name != QLatin1String("id"))
            columns << QStringLiteral("z.") + column.name;
    // This is an inner join: an order shows up in this sort only when it has its row in
    // zakazky_partneri, so that table must be kept complete.
    return QStringLiteral("(select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
           Tab_zakazky_partneri + QStringLiteral(" nam join ") + Tab_zakazky +
           QStringLiteral(" z on z.id = nam.zakazka_id) ZAK");
}

SqlPodminka orderQuickFilter(const QString &text, const Dialect &dialect)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    // Typing 12 finds orders 12, 120 and 1234; the cast makes the number comparable as text. A
    // typed 0 goes on to the search in names.
    if (OcistiCislo(typed) != QLatin1String("0"))
        return {QStringLiteral("cast(ZAK.zakazka as text) like ?") + QLatin1String(LikeEscape),
                {likeStartsWith(typed)}};
    const QString pattern = likeContains(typed);
    // The brackets are needed because the caller joins its parts with "and", which binds tighter
    // than "or". The pattern is given twice, once for each question mark.
    return {QStringLiteral("(") + dialect.likeFolded(QStringLiteral("ZAK.nazev_partner")) + QStringLiteral(" or ") +
                dialect.likeFolded(QStringLiteral("ZAK.nazev")) + QStringLiteral(")"),
            {pattern, pattern}};
}

SqlPodminka orderListCondition(const OrderListFilter &filter, const Dialect &dialect)
{
    // This part is there in every case, so the joined condition cannot come out empty.
    QStringList parts{QStringLiteral("ZAK.zakazka <> 0")};
    QVariantList values;
    if (filter.frequency != OrderFrequency::All) {
        parts << QStringLiteral("ZAK.frekvence = ?");
        // An order with some other value or null in frekvence is found only under All.
        values << (filter.frequency == OrderFrequency::Regular ? QStringLiteral("P") : QStringLiteral("N"));
    }
    if (filter.forPartner) {
        parts << QStringLiteral("ZAK.ico = ? and ZAK.orgj = ?");
        values << filter.ico << filter.orgj;
    }
    switch (filter.invoicing) {
    case OrderInvoicing::Invoiced:
        parts << invoicedInPeriod();
        values << filter.period;
        break;
    case OrderInvoicing::ToInvoice:
        // The exact opposite of Invoiced: exists gives true or false but not null, so an order
        // falls into one of the two and not into both.
        parts << QStringLiteral("not ") + invoicedInPeriod();
        values << filter.period;
        break;
    case OrderInvoicing::NoSales:
        // An order whose sale total was not filled in counts as one without sales.
        parts << QStringLiteral("coalesce(ZAK.kc_prodej, 0) = 0");
        break;
    case OrderInvoicing::All:
        break;
    }
    const SqlPodminka quick = orderQuickFilter(filter.quick, dialect);
    if (!quick.text.isEmpty()) {
        parts << quick.text;
        values << quick.hodnoty;
    }
    return {parts.join(QStringLiteral(" and ")), values};
}

QStringList orderSortColumns(OrderSort sort, const Dialect &dialect)
{
    switch (sort) {
    case OrderSort::Name:
        // The order number settles the sequence of orders with the same name, which a list read in
        // pages relies on.
        return {dialect.czechOrder(QStringLiteral("ZAK.nazev")), QStringLiteral("ZAK.zakazka")};
    case OrderSort::PartnerName:
        return {dialect.czechOrder(QStringLiteral("ZAK.nazev_partner")), QStringLiteral("ZAK.zakazka")};
    case OrderSort::Number:
        break;
    }
    return {QStringLiteral("ZAK.zakazka")};
}

QString sortKey(OrderSort sort) { return klicVolby(SortKeys, sort); }

OrderSort sortOfKey(const QString &key)
{
    return volbaKlice(SortKeys, key, OrderSort::Number);
}

QString frequencyKey(OrderFrequency frequency) { return klicVolby(FrequencyKeys, frequency); }

OrderFrequency frequencyOfKey(const QString &key)
{
    return volbaKlice(FrequencyKeys, key, OrderFrequency::All);
}

QString invoicingKey(OrderInvoicing invoicing) { return klicVolby(InvoicingKeys, invoicing); }

OrderInvoicing invoicingOfKey(const QString &key)
{
    return volbaKlice(InvoicingKeys, key, OrderInvoicing::All);
}

// All adds nothing to the caption: Irregular with All gives "Zakázky  - nepravidelná".
QString orderListCaption(OrderFrequency frequency, OrderInvoicing invoicing, const QString &partner)
{
    QString caption = QStringLiteral("Zakázky ");
    if (frequency == OrderFrequency::Regular)
        caption += QStringLiteral(" - pravidelna");
    else if (frequency == OrderFrequency::Irregular)
        caption += QStringLiteral(" - nepravidelná");
    if (invoicing == OrderInvoicing::Invoiced)
        caption += QStringLiteral(" - fakturované");
    else if (invoicing == OrderInvoicing::ToInvoice)
        caption += QStringLiteral(" - k fakturaci");
    else if (invoicing == OrderInvoicing::NoSales)
        caption += QStringLiteral(" - bez pohybu");
    if (!partner.isEmpty())
        caption += QStringLiteral("- partner: ") + partner;
    return caption;
}
