#include "invoicing/FAK/DeliveryNoteListQuery.h"

#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

#include <QStringList>

namespace
{
template <typename Value>
const DeliveryNoteFilterText<Value> &textOf(const std::vector<DeliveryNoteFilterText<Value>> &texts, Value value)
{
    for (const DeliveryNoteFilterText<Value> &text : texts)
        if (text.value == value)
            return text;
    return texts.back();
}

// The value of a saved key; the group's last item ("all") when unknown.
template <typename Value>
Value valueOf(const std::vector<DeliveryNoteFilterText<Value>> &texts, const QString &key)
{
    for (const DeliveryNoteFilterText<Value> &text : texts)
        if (text.key == key)
            return text.value;
    return texts.back().value;
}

// A ZNAK left null counts as booked, as an empty one.
const QString Znak = QStringLiteral("coalesce(znak, '')");
} // namespace

const std::vector<DeliveryNoteSortText> &deliveryNoteSortTexts()
{
    static const std::vector<DeliveryNoteSortText> texts = {
        {DeliveryNoteSort::DeliveryNote, QStringLiteral("dodlist"), QStringLiteral("Dodací list"),
         QStringLiteral("Dodací list:"), QStringLiteral("dodlist"), 10},
        {DeliveryNoteSort::Order, QStringLiteral("zakazka"), QStringLiteral("Zakázka"), QStringLiteral("Zakázka:"),
         QStringLiteral("zakazka"), 8},
        {DeliveryNoteSort::Ico, QStringLiteral("ico"), QStringLiteral("IČO"), QStringLiteral("IČO:"),
         QStringLiteral("ico"), 8},
        {DeliveryNoteSort::Invoice, QStringLiteral("cisfa"), QStringLiteral("Daňový doklad"),
         QStringLiteral("Daňový doklad:"), QStringLiteral("cisfa"), 10},
        {DeliveryNoteSort::Recipient, QStringLiteral("prijemce"), QStringLiteral("Příjemce"),
         QStringLiteral("Příjemce:"), QStringLiteral("prijemce"), 70},
        {DeliveryNoteSort::Period, QStringLiteral("obdobi"), QStringLiteral("Období"), QStringLiteral("Období:"),
         QStringLiteral("obdobi"), 6}};
    return texts;
}

const DeliveryNoteSortText &deliveryNoteSortText(DeliveryNoteSort sort)
{
    return deliveryNoteSortTexts().at(static_cast<std::size_t>(sort));
}

const std::vector<DeliveryNoteFilterText<DeliveryNoteSource>> &deliveryNoteSourceTexts()
{
    static const std::vector<DeliveryNoteFilterText<DeliveryNoteSource>> texts = {
        {DeliveryNoteSource::Invoices, QStringLiteral("druhfaktura"), QStringLiteral("Faktury"),
         QStringLiteral(" - z faktur")},
        {DeliveryNoteSource::Orders, QStringLiteral("druhzakazka"), QStringLiteral("Zakázky"),
         QStringLiteral(" - ze zakázek")},
        {DeliveryNoteSource::All, QStringLiteral("druhall"), QStringLiteral("Všechny zdroje"), QString()}};
    return texts;
}

const std::vector<DeliveryNoteFilterText<DeliveryNoteState>> &deliveryNoteStateTexts()
{
    static const std::vector<DeliveryNoteFilterText<DeliveryNoteState>> texts = {
        {DeliveryNoteState::Booked, QStringLiteral("stavzauctovane"), QStringLiteral("Zaúčtované"),
         QStringLiteral(" - zaúčtované")},
        {DeliveryNoteState::Cancelled, QStringLiteral("stavzrusene"), QStringLiteral("Zrušené"),
         QStringLiteral(" - zrušené")},
        {DeliveryNoteState::Receivables, QStringLiteral("stavpohledavky"), QStringLiteral("Pohledávky"),
         QStringLiteral(" - pohledávky")},
        {DeliveryNoteState::All, QStringLiteral("stavall"), QStringLiteral("Všechny druhy"), QString()}};
    return texts;
}

const std::vector<DeliveryNoteFilterText<DeliveryNotePeriod>> &deliveryNotePeriodTexts()
{
    static const std::vector<DeliveryNoteFilterText<DeliveryNotePeriod>> texts = {
        {DeliveryNotePeriod::ThisYear, QStringLiteral("obdletos"), QStringLiteral("Letošní rok"),
         QStringLiteral(" - za rok ")},
        {DeliveryNotePeriod::All, QStringLiteral("obdvse"), QStringLiteral("Všechna období"), QString()}};
    return texts;
}

DeliveryNoteSettings deliveryNoteSettingsOfKeys(const QString &trideni, const QString &druh, const QString &stav,
                                                const QString &obd)
{
    DeliveryNoteSettings settings;
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts())
        if (text.key == trideni)
            settings.sort = text.sort;
    settings.source = valueOf(deliveryNoteSourceTexts(), druh);
    settings.state = valueOf(deliveryNoteStateTexts(), stav);
    settings.period = valueOf(deliveryNotePeriodTexts(), obd);
    return settings;
}

QString deliveryNoteSettingsText(const DeliveryNoteSettings &settings)
{
    return QStringLiteral("trideni:") + deliveryNoteSortText(settings.sort).key + QStringLiteral(";druh:") +
           textOf(deliveryNoteSourceTexts(), settings.source).key + QStringLiteral(";stav:") +
           textOf(deliveryNoteStateTexts(), settings.state).key + QStringLiteral(";obd:") +
           textOf(deliveryNotePeriodTexts(), settings.period).key + u';';
}

QString deliveryNoteFilterSuffix(const DeliveryNoteFilter &filter)
{
    QString suffix = textOf(deliveryNoteSourceTexts(), filter.source).suffix +
                     textOf(deliveryNoteStateTexts(), filter.state).suffix;
    if (filter.period == DeliveryNotePeriod::ThisYear)
        suffix += textOf(deliveryNotePeriodTexts(), filter.period).suffix + QString::number(filter.obdobi / 100);
    return suffix;
}

SqlPodminka deliveryNoteCondition(const DeliveryNoteFilter &filter)
{
    QStringList parts{QStringLiteral("stredisko >= 0")};
    QVariantList values;
    if (filter.source == DeliveryNoteSource::Invoices)
        parts << QStringLiteral("coalesce(druh, '') <> 'Z'");
    else if (filter.source == DeliveryNoteSource::Orders)
        parts << QStringLiteral("druh = 'Z'");
    if (filter.state == DeliveryNoteState::Booked)
        parts << Znak + QStringLiteral(" = ''");
    else if (filter.state == DeliveryNoteState::Cancelled)
        parts << Znak + QStringLiteral(" = '!'");
    else if (filter.state == DeliveryNoteState::Receivables)
        parts << QStringLiteral("coalesce(kc_preplat, 0) <> 0") << Znak + QStringLiteral(" <> '!'");
    if (filter.caller == DeliveryNoteCaller::Partner) {
        parts << QStringLiteral("ico = ?") << QStringLiteral("orgj = ?");
        values << filter.ico << filter.orgj;
    } else if (filter.caller == DeliveryNoteCaller::Order) {
        parts << QStringLiteral("zakazka = ?");
        values << filter.zakazka;
    }
    if (filter.period == DeliveryNotePeriod::ThisYear) {
        // The year of the current period, January to December.
        const int year = filter.obdobi / 100;
        parts << QStringLiteral("obdobi between ? and ?");
        values << year * 100 + 1 << year * 100 + 12;
    }
    return {parts.join(QStringLiteral(" and ")), values};
}

DotazSeznamu deliveryNoteListQuery(const DeliveryNoteFilter &filter)
{
    DotazSeznamu query;
    // The note with the name of its order.
    query.tabulka = QStringLiteral("(select fak.*, zak.nazev from ") + Tab_faktury + QStringLiteral(" fak left join ") +
                    Tab_zakazky + QStringLiteral(" zak on (fak.zakazka = zak.zakazka)) faktury_seznam");
    query.sloupce = {stockColumn("dodlist", QStringLiteral("Dodací list"), StockRight),
                     stockColumn("cisfa", QStringLiteral("Daňový doklad"), StockRight),
                     stockColumn("znak", QStringLiteral("Znak"), StockLeft),
                     stockColumn("druh", QStringLiteral("Druh"), StockLeft),
                     stockColumn("obdobi", QStringLiteral("Období"), StockRight),
                     stockColumn("zakazka", QStringLiteral("Zakázka"), StockRight),
                     stockColumn("nazev", QStringLiteral("Název zakázky"), StockLeft),
                     stockColumn("ico", QStringLiteral("IČO"), StockRight),
                     stockColumn("orgj", QStringLiteral("Org."), StockRight),
                     stockColumn("prijemce", QStringLiteral("Příjemce"), StockLeft),
                     stockColumn("kc_celkem", QStringLiteral("Celkem"), StockRight, stockMoneyText),
                     stockColumn("kc_uhrada", QStringLiteral("Úhrada"), StockRight, stockMoneyText),
                     stockColumn("kc_preplat", QStringLiteral("Přeplatek"), StockRight, stockMoneyText),
                     stockColumn("dat_vys", QStringLiteral("Vystaveno"), StockLeft, stockDateText),
                     stockColumn("dat_spla", QStringLiteral("Splatnost"), StockLeft, stockDateText),
                     stockColumn("stredisko", QStringLiteral("Středisko"), StockRight),
                     stockColumn("pohyb", QStringLiteral("Pohyb"), StockRight),
                     stockColumn("pozn", QStringLiteral("Poznámka"), StockLeft),
                     stockColumn("uziv", QStringLiteral("Uživatel"), StockLeft)};
    query.podminka = deliveryNoteCondition(filter);
    const QString column = deliveryNoteSortText(filter.sort).column;
    query.razeni = column == QLatin1String("dodlist") ? QStringList{column} : QStringList{column, QStringLiteral("dodlist")};
    return query;
}

DeliveryNoteSearch deliveryNoteSearch(const DeliveryNoteFilter &filter, const QString &text)
{
    const QString column = deliveryNoteSortText(filter.sort).column;
    return positioningSearch(deliveryNoteCondition(filter), column, text, filter.sort == DeliveryNoteSort::Recipient,
                             column +
                                 (filter.sort == DeliveryNoteSort::DeliveryNote ? QString()
                                                                                : QStringLiteral(", dodlist")) +
                                 QStringLiteral(", id"));
}
