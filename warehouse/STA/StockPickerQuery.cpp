/*
 * Prepares two lists to pick from: the stock cards of the permitted warehouses and the price-list
 * items not kept in stock. For the first, pickerWarehouses turns the filter text into a set of
 * warehouses, and stockPickerQuery turns that set and the search text into a query. The second,
 * priceListItemsOutsideStock, runs its select at once and returns the finished rows. Both show the
 * sale price through pickerMoney.
 */
#include "warehouse/STA/StockPickerQuery.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "core/NumberMask.h"
#include "masterdata/CEN/DotazVyberuCeniku.h"
#include "services/Opravneni.h"

#include <QSqlQuery>
#include <QStringList>

namespace
{
const QString PickerPriceMask = QStringLiteral("### ### ##0.00");
const Qt::Alignment PickerLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment PickerRight = Qt::AlignRight | Qt::AlignVCenter;

SloupecSeznamu pickerColumn(const char *field, const QString &title, Qt::Alignment alignment,
                            std::function<QString(const QVariant &)> text = {})
{
    return {QString::fromLatin1(field), title, alignment, std::move(text)};
}

QString pickerNumber(const QVariant &value, const QString &mask)
{
    // Null shows as an empty cell, which keeps it apart from a stored zero.
    return value.isNull() ? QString() : NumberMask::format(static_cast<long double>(value.toDouble()), mask);
}

QString pickerMoney(const QVariant &value)
{
    return NumberMask::format(Money::fromSql(value), PickerPriceMask);
}
} // namespace

PickerWarehouses pickerWarehouses(const QString &vyber, int ownCentre)
{
    // Starts with no warehouse at all, so a case below that adds nothing gives an empty list, not
    // a full one.
    PickerWarehouses warehouses;
    if (vyber == QLatin1String("*")) {
        warehouses.all = true;
    } else if (!vyber.isEmpty()) {
        const StrediskaSPravem permitted = FiltrStredisekSPravem(QStringLiteral("SKL"), vyber);
        warehouses.all = permitted.vsechna;
        // Keys that are not whole numbers are skipped: " 12 " adds 12, while "*" adds nothing
        // here, since full access comes through vsechna.
        for (const QString &key : permitted.klice) {
            bool number = false;
            const int code = key.trimmed().toInt(&number);
            if (number)
                warehouses.codes << code;
        }
    } else if (ownCentre != 0) {
        warehouses.codes << ownCentre;
    }
    return warehouses;
}

DotazSeznamu stockPickerQuery(const StockPickerFilter &filter, const Dialect &dialect)
{
    DotazSeznamu query;
    // The inner join needs both sides: a card without an own stock item is left out, and so is an
    // item without a card. The id is taken from the card.
    query.tabulka =
        QStringLiteral("(select sta.id, sta.stredisko, sta.ucet_zasob, sta.mnoz, cen.cvyr, cen.nvyr, "
                       "cen.dph, cen.kc_prodej, cen.cena1, cen.cena2, cen.cena3, cen.cena4, "
                       "cen.cena5 from ") +
        Tab_cenik + QStringLiteral(" cen join ") + Tab_sklad +
        QStringLiteral(" sta on (sta.cvyr = cen.cvyr) where cen.skupina = 'V' and cen.druh = 'S') vyber");
    query.sloupce = {
        pickerColumn("stredisko", QStringLiteral("Sklad"), PickerRight),
        pickerColumn("cvyr", QStringLiteral("Položka"), PickerLeft),
        pickerColumn("nvyr", QStringLiteral("Název"), PickerLeft),
        pickerColumn("ucet_zasob", QStringLiteral("Úč.zásob"), PickerRight),
        pickerColumn("mnoz", QStringLiteral("Množství TJ"), PickerRight,
                     [](const QVariant &v) { return pickerNumber(v, QStringLiteral("### ### ##0.000")); }),
        pickerColumn("dph", QStringLiteral("DPH"), PickerRight,
                     [](const QVariant &v) { return pickerNumber(v, QStringLiteral("##0.00")); }),
        pickerColumn("kc_prodej", QStringLiteral("Cena prodej"), PickerRight, pickerMoney)};
    for (int n = 1; n <= 5; ++n)
        query.sloupce.push_back(sloupecCenySkupiny(n, QStringLiteral("Skupina %1").arg(n)));
    query.dalsiPole = {QStringLiteral("cena1"), QStringLiteral("cena2"), QStringLiteral("cena3"),
                       QStringLiteral("cena4"), QStringLiteral("cena5")};

    // The comparison is exact, so "cvyr" in small letters would search by name.
    const bool byCode = filter.field == QLatin1String("CVYR");
    QStringList parts;
    QVariantList values;
    if (!filter.text.isEmpty()) {
        parts << dialect.likeFolded(byCode ? QStringLiteral("cvyr") : QStringLiteral("nvyr"));
        // "sro" matches at the start; "%sro" loses its first character and matches "sro" anywhere.
        // Only that one leading "%" has a special meaning here.
        values << (filter.text.startsWith(u'%') ? likeContains(filter.text.mid(1))
                                                : likeStartsWith(filter.text));
    }
    if (!filter.warehouses.all) {
        // With no code, "in ()" would be no valid condition in many databases, and leaving the
        // part out would list every warehouse. The false condition keeps the list empty.
        if (filter.warehouses.codes.isEmpty()) {
            parts << QStringLiteral("0 = 1");
        } else {
            QStringList marks;
            // The codes 1 and 3 give "stredisko in (?, ?)". Their values follow that of the search
            // text, in the same order as the conditions.
            for (int code : filter.warehouses.codes) {
                marks << QStringLiteral("?");
                values << code;
            }
            parts << QStringLiteral("stredisko in (") + marks.join(QStringLiteral(", ")) + u')';
        }
    }
    // Without a search text and with all warehouses allowed, no part was added and the condition
    // is an empty string.
    query.podminka = {parts.join(QStringLiteral(" and ")), values};
    if (byCode)
        query.razeni = {QStringLiteral("cvyr")};
    else
        query.razeni = {dialect.czechOrder(QStringLiteral("nvyr")), QStringLiteral("cvyr")};
    return query;
}

SeznamKVyberu priceListItemsOutsideStock(const QSqlDatabase &db)
{
    SeznamKVyberu list;
    std::vector<PoleSeznamu> fields = {
        {QStringLiteral("kod"), QStringLiteral("Položka"), 100, 13, Qt::AlignLeft},
        {QStringLiteral("obsah"), QStringLiteral("Název"), 250, 50, Qt::AlignLeft},
        {QStringLiteral("2"), QStringLiteral("Skup"), 40, 1, Qt::AlignLeft},
        {QStringLiteral("3"), QStringLiteral("Prodejní cena"), 90, 15, Qt::AlignRight}};
    // The field names continue the column positions of the select below: group 1 is "4" and group
    // 5 is "8", where cena1 and cena5 stand.
    for (int n = 1; n <= 5; ++n)
        fields.push_back(
            {QString::number(n + 3), QStringLiteral("Skupina %1").arg(n), 70, 15, Qt::AlignRight});
    list.nastavPole(std::move(fields));
    // The group is not restricted here, unlike in stockPickerQuery, so supplier items can appear
    // too; the column "Skup" tells them apart.
    QSqlQuery rows =
        Sql::exec(db,
                  QStringLiteral("select cvyr, nvyr, skupina, kc_prodej, cena1, cena2, cena3, cena4, "
                                 "cena5 from ") +
                      Tab_cenik + QStringLiteral(" where druh <> ? order by cvyr, id"),
                  {QStringLiteral("S")});
    while (rows.next()) {
        QStringList row{rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()};
        // Columns 3 to 8 are kc_prodej and cena1 to cena5. The cells must be added in the order of
        // the fields set above, so a change to the select touches both.
        for (int column = 3; column <= 8; ++column)
            row << pickerMoney(rows.value(column));
        list.pridejRadek(row);
    }
    return list;
}
