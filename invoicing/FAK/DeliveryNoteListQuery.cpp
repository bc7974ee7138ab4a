/*
 * Turns the register's settings into SQL, captions and saved text. Tables of texts, one for the
 * sort orders and one for each filter group, tie an enum value to its key, its label and its SQL,
 * and the functions below look up whatever they need there. The saved settings, the caption
 * suffix, the list and the search therefore agree on what a choice means. The list and the
 * positioning search share one condition and one order, so that a search lands on a row the list
 * really contains.
 */
#include "invoicing/FAK/DeliveryNoteListQuery.h"

#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

#include <QStringList>

namespace
{
// The text of a filter value, falling back on the group's last item. Each group's table must
// therefore be non-empty and end with its "all" item; a new item goes before it.
template <typename Value>
const DeliveryNoteFilterText<Value> &textOf(const std::vector<DeliveryNoteFilterText<Value>> &texts, Value value)
{
    return ListQuery::choiceOf(texts, value, texts.back());
}

// The value of a saved key; the group's last item ("all") when unknown.
template <typename Value>
Value valueOf(const std::vector<DeliveryNoteFilterText<Value>> &texts, const QString &key)
{
    return ListQuery::valueOfKey(texts, key, texts.back().value);
}

// A ZNAK left null counts as booked, as an empty one.
const QString Znak = QStringLiteral("coalesce(znak, '')");
} // namespace

const std::vector<DeliveryNoteSortText> &deliveryNoteSortTexts()
{
    // The first entry is what deliveryNoteSortText falls back on, so the delivery note has to stay
    // at the front. The keys are written to the saved settings, so changing one makes settings
    // saved earlier fall back to the default.
    static const std::vector<DeliveryNoteSortText> texts = {
        {DeliveryNoteSort::DeliveryNote, QStringLiteral("dodlist"), QStringLiteral("Dodací list"),
         QStringLiteral("Dodací list:"), QStringLiteral("dodlist")},
        {DeliveryNoteSort::Order, QStringLiteral("zakazka"), QStringLiteral("Zakázka"), QStringLiteral("Zakázka:"),
         QStringLiteral("zakazka")},
        {DeliveryNoteSort::Ico, QStringLiteral("ico"), QStringLiteral("IČO"), QStringLiteral("IČO:"),
         QStringLiteral("ico")},
        {DeliveryNoteSort::Invoice, QStringLiteral("cisfa"), QStringLiteral("Daňový doklad"),
         QStringLiteral("Daňový doklad:"), QStringLiteral("cisfa")},
        {DeliveryNoteSort::Recipient, QStringLiteral("prijemce"), QStringLiteral("Příjemce"),
         QStringLiteral("Příjemce:"), QStringLiteral("prijemce")},
        {DeliveryNoteSort::Period, QStringLiteral("obdobi"), QStringLiteral("Období"), QStringLiteral("Období:"),
         QStringLiteral("obdobi")}};
    return texts;
}

const DeliveryNoteSortText &deliveryNoteSortText(DeliveryNoteSort sort)
{
    return ListQuery::choiceOf(deliveryNoteSortTexts(), sort, deliveryNoteSortTexts().front());
}

const std::vector<DeliveryNoteFilterText<DeliveryNoteSource>> &deliveryNoteSourceTexts()
{
    // The coalesce matters for a null druh: null <> 'Z' is not true in SQL, so without it such a
    // note would appear neither under invoices nor under orders. The comparison druh = 'Z' needs
    // none, as a null is rightly left out there.
    static const std::vector<DeliveryNoteFilterText<DeliveryNoteSource>> texts = {
        {DeliveryNoteSource::Invoices, QStringLiteral("druhfaktura"), QStringLiteral("Faktury"),
         QStringLiteral(" - z faktur"), {QStringLiteral("coalesce(druh, '') <> 'Z'")}},
        {DeliveryNoteSource::Orders, QStringLiteral("druhzakazka"), QStringLiteral("Zakázky"),
         QStringLiteral(" - ze zakázek"), {QStringLiteral("druh = 'Z'")}},
        {DeliveryNoteSource::All, QStringLiteral("druhall"), QStringLiteral("Všechny zdroje"), QString(), {}}};
    return texts;
}

const std::vector<DeliveryNoteFilterText<DeliveryNoteState>> &deliveryNoteStateTexts()
{
    // Receivables carry two conditions: a non-zero kc_preplat, where null counts as zero, and a
    // note that is not cancelled. They overlap with the booked notes, so the states are not a
    // partition of the list. The last item has no condition and no suffix.
    static const std::vector<DeliveryNoteFilterText<DeliveryNoteState>> texts = {
        {DeliveryNoteState::Booked, QStringLiteral("stavzauctovane"), QStringLiteral("Zaúčtované"),
         QStringLiteral(" - zaúčtované"), {Znak + QStringLiteral(" = ''")}},
        {DeliveryNoteState::Cancelled, QStringLiteral("stavzrusene"), QStringLiteral("Zrušené"),
         QStringLiteral(" - zrušené"), {Znak + QStringLiteral(" = '!'")}},
        {DeliveryNoteState::Receivables, QStringLiteral("stavpohledavky"), QStringLiteral("Pohledávky"),
         QStringLiteral(" - pohledávky"),
         {QStringLiteral("coalesce(kc_preplat, 0) <> 0"), Znak + QStringLiteral(" <> '!'")}},
        {DeliveryNoteState::All, QStringLiteral("stavall"), QStringLiteral("Všechny druhy"), QString(), {}}};
    return texts;
}

// The year's condition binds the year, so it is added apart from the group.
const std::vector<DeliveryNoteFilterText<DeliveryNotePeriod>> &deliveryNotePeriodTexts()
{
    // Neither item has a condition here. deliveryNoteCondition and deliveryNoteFilterSuffix test
    // for ThisYear themselves, so another period added to this table would need its own branch in
    // both.
    static const std::vector<DeliveryNoteFilterText<DeliveryNotePeriod>> texts = {
        {DeliveryNotePeriod::ThisYear, QStringLiteral("obdletos"), QStringLiteral("Letošní rok"),
         QStringLiteral(" - za rok "), {}},
        {DeliveryNotePeriod::All, QStringLiteral("obdvse"), QStringLiteral("Všechna období"), QString(), {}}};
    return texts;
}

DeliveryNoteSettings deliveryNoteSettingsOfKeys(const QString &trideni, const QString &druh, const QString &stav,
                                                const QString &obd)
{
    DeliveryNoteSettings settings;
    // The sort names its fallback outright, because the sort table has no "all" item at its end as
    // the three filter groups have.
    settings.sort = ListQuery::valueOfKey(deliveryNoteSortTexts(), trideni, DeliveryNoteSort::DeliveryNote);
    settings.source = valueOf(deliveryNoteSourceTexts(), druh);
    settings.state = valueOf(deliveryNoteStateTexts(), stav);
    settings.period = valueOf(deliveryNotePeriodTexts(), obd);
    return settings;
}

QString deliveryNoteSettingsText(const DeliveryNoteSettings &settings)
{
    // The keys come from the same tables that deliveryNoteSettingsOfKeys searches, so saved
    // settings read back as the same values. The default settings give
    // "trideni:dodlist;druh:druhall;stav:stavall;obd:obdvse;".
    return QStringLiteral("trideni:") + deliveryNoteSortText(settings.sort).key + QStringLiteral(";druh:") +
           textOf(deliveryNoteSourceTexts(), settings.source).key + QStringLiteral(";stav:") +
           textOf(deliveryNoteStateTexts(), settings.state).key + QStringLiteral(";obd:") +
           textOf(deliveryNotePeriodTexts(), settings.period).key + u';';
}

QString deliveryNoteFilterSuffix(const DeliveryNoteFilter &filter)
{
    // Invoices, booked, this year with obdobi 202403 give " - z faktur - zaúčtované - za rok
    // 2024". The "all" items add an empty suffix, so an unfiltered list leaves the caption as it
    // is.
    QString suffix = textOf(deliveryNoteSourceTexts(), filter.source).suffix +
                     textOf(deliveryNoteStateTexts(), filter.state).suffix;
    if (filter.period == DeliveryNotePeriod::ThisYear)
        suffix += textOf(deliveryNotePeriodTexts(), filter.period).suffix + QString::number(filter.obdobi / 100);
    return suffix;
}

SqlPodminka deliveryNoteCondition(const DeliveryNoteFilter &filter)
{
    // This condition holds for every list, whatever the filter; it also leaves out notes whose
    // stredisko is null.
    ListCondition condition(QStringLiteral("stredisko >= 0"));
    condition.filter(deliveryNoteSourceTexts(), filter.source).filter(deliveryNoteStateTexts(), filter.state);
    // A register opened from the menu adds nothing here. The partner is bound by ico and orgj
    // together, since both are needed to tell one partner's notes from another's in this list.
    if (filter.caller == DeliveryNoteCaller::Partner)
        condition.add(QStringLiteral("ico = ? and orgj = ?"), {filter.ico, filter.orgj});
    else if (filter.caller == DeliveryNoteCaller::Order)
        condition.add(QStringLiteral("zakazka = ?"), {filter.zakazka});
    if (filter.period == DeliveryNotePeriod::ThisYear) {
        // The year of the current period, January to December.
        const int year = filter.obdobi / 100;
        // For obdobi 202405 the year is 2024 and the bounds are 202401 and 202412, both included.
        // An obdobi left at 0 would give 1 to 12 and find no period in the form YYYYMM, so
        // ThisYear needs it filled in.
        condition.add(QStringLiteral("obdobi between ? and ?"), {year * 100 + 1, year * 100 + 12});
    }
    return condition.condition();
}

namespace
{
QStringList deliveryNoteOrder(DeliveryNoteSort sort)
{
    // Many notes can share an order, a partner or a period; the note number after the sort column
    // gives such rows a steady order among themselves.
    return ListQuery::order(deliveryNoteSortText(sort).column, {QStringLiteral("dodlist")});
}
} // namespace

// Wrapping the notes in a derived table lets the condition and the order use bare column names,
// with nazev as a column like the others. The order's name comes from a scalar subquery, so a note
// without a matching order stays in the list with a null name, where an inner join would drop it.
// The subquery counts on zakazka finding at most one order, as PostgreSQL fails on a second row.
DotazSeznamu deliveryNoteListQuery(const DeliveryNoteFilter &filter)
{
    using enum ListColumn::Side;
    // The note with the name of its order, read for the note's row (so that
    // a page bounded on the notes' key reads no more orders).
    return {QStringLiteral("(select fak.*, (select zak.nazev from ") + Tab_zakazky +
                QStringLiteral(" zak where zak.zakazka = fak.zakazka) as nazev from ") + Tab_faktury +
                QStringLiteral(" fak) faktury_seznam"),
            ListQuery::columns({
                {"dodlist", QStringLiteral("Dodací list"), Right},
                {"cisfa", QStringLiteral("Daňový doklad"), Right},
                {"znak", QStringLiteral("Znak"), Left},
                {"druh", QStringLiteral("Druh"), Left},
                {"obdobi", QStringLiteral("Období"), Right},
                {"zakazka", QStringLiteral("Zakázka"), Right},
                {"nazev", QStringLiteral("Název zakázky"), Left},
                {"ico", QStringLiteral("IČO"), Right},
                {"orgj", QStringLiteral("Org."), Right},
                {"prijemce", QStringLiteral("Příjemce"), Left},
                {"kc_celkem", QStringLiteral("Celkem"), Right, stockMoneyText},
                {"kc_uhrada", QStringLiteral("Úhrada"), Right, stockMoneyText},
                {"kc_preplat", QStringLiteral("Přeplatek"), Right, stockMoneyText},
                {"dat_vys", QStringLiteral("Vystaveno"), Left, stockDateText},
                {"dat_spla", QStringLiteral("Splatnost"), Left, stockDateText},
                {"stredisko", QStringLiteral("Středisko"), Right},
                {"pohyb", QStringLiteral("Pohyb"), Right},
                {"pozn", QStringLiteral("Poznámka"), Left},
                {"uziv", QStringLiteral("Uživatel"), Left}}),
            deliveryNoteCondition(filter),
            deliveryNoteOrder(filter.sort),
            {}};
}

DeliveryNoteSearch deliveryNoteSearch(const DeliveryNoteFilter &filter, const QString &text)
{
    // The last argument is true only for the recipient, the one sort searched by the text as
    // typed; the others search by number. Condition and order must stay those of
    // deliveryNoteListQuery, or the row found could lie outside the list.
    return ListQuery::search(deliveryNoteCondition(filter), deliveryNoteOrder(filter.sort), text,
                             filter.sort == DeliveryNoteSort::Recipient);
}
