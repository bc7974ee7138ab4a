/*
 * Runs report data through the bands of a layout and hands the finished pages to a sink. The same
 * walk is made twice: first without a sink to find the number of pages, then with it to place the
 * items. Both passes must reach the same heights and page breaks, or the printed page count would
 * be wrong. Bands go through placeBand(), which measures, breaks the page when needed and moves
 * the position down. Sums live in a stack of scopes that opens and closes with sections, groups
 * and details.
 */
#include "output/ReportLayouter.h"

#include "core/Money.h"
#include "core/VelorError.h"
#include "core/NumberMask.h"
#include "output/ReportFont.h"
#include "output/ReportResources.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Stand-ins for the page number and count until the second pass.
constexpr char16_t PageToken = u'\xE000';
constexpr char16_t PageCountToken = u'\xE001';
// In mm; keeps rounding in the summed heights from pushing a band that fits exactly onto the next
// page.
constexpr double Epsilon = 1e-6;

// Thrown by startPage() when the progress callback returns false, to leave the nested sections and
// bands at once; layOutReport() catches it.
struct Stopped {};

// Sums and counts of the rows seen while a scope (the report, a section, a
// group, the details of one master row) is open.
struct Scope {
    // addRow() fills one of the two, money for a Money field and number for the others; the other
    // member stays zero.
    struct Sum {
        Money money;
        long double number = 0;
    };
    QHash<QString, Sum> sums; // "Table.field"
    QHash<QString, int> counts; // table
};

struct TableData {
    const LayoutTable *layout = nullptr;
    const ReportTable *rows = nullptr;
    QList<int> columns; // per layout field, the column in rows
    QList<int> numericFields; // indexes of the fields that are summed
    QStringList sumNames; // per summed field, its "Table.field"
    QList<bool> moneySums; // per summed field, whether its sum is shown as money
};

// The data's tables matched to the layout's, and the detail rows of each
// master key: prepared once for both passes.
struct PreparedTables {
    QHash<QString, TableData> tables;
    QHash<QString, QHash<QString, QList<qsizetype>>> detailIndex; // detail table -> master key -> rows
    bool hasWrappedTexts = false;
};

// One pass over the data. Without a sink it places nothing and only counts
// the pages; with one it hands each finished page to it.
class Layouter
{
public:
    Layouter(const ReportLayout &layout, const ReportData &data, const QDate &printDate,
             const PreparedTables &prepared, ReportPageSink *sink, int pageCount,
             const std::function<bool(int)> &progress);
    // The number of pages laid out.
    int run();

private:
    void runSection(const LayoutSection &section);
    void runSubDetail(const LayoutSubDetail &sub, const QVariantList &masterRow, const TableData &master);
    void addRow(const QString &table, const QVariantList &row);

    void startPage();
    void finishPage();
    void placeBand(const LayoutBand &band);
    void placeItems(const LayoutBand &band, const QStringList &texts, const QList<double> &heights);
    QString resolve(const LayoutItem &item) const;
    QString resolveReference(const QString &reference, const LayoutItem &item) const;
    QVariant fieldValue(const QString &table, const QString &field) const;
    const Scope *scopeWith(const QString &table) const;

    const ReportLayout &m_layout;
    const ReportData &m_data;
    QDate m_printDate;
    const QHash<QString, TableData> &m_tables;
    const QHash<QString, QHash<QString, QList<qsizetype>>> &m_detailIndex;
    ReportPageSink *m_sink;
    // Counting pages resolves only the wrapped texts: without them no sum is read.
    const bool m_keepsSums;
    const QString m_pageCount;
    // Held by reference like the layout and the data. The counting pass gets a temporary here, so
    // that Layouter must be run in the same expression that makes it.
    const std::function<bool(int)> &m_progress;
    ReportPage m_page; // the page being placed, when there is a sink
    int m_pageNumber = 0;
    QString m_pageNumberText;
    // Per table, the row whose fields [Table.field] prints. These are addresses of rows in the
    // data, which must not change during a pass; a table without an entry prints empty fields.
    QHash<QString, const QVariantList *> m_current;
    QList<Scope> m_scopes;
    const LayoutBand *m_columnHeader = nullptr;
    double m_y = 0;
    double m_contentTop = 0;
    double m_bottom = 0;
};

// Money has a type of its own that QVariant doesn't turn into text by itself, so its decimal text
// is used; otherwise different amounts could share one empty key.
QString keyText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDecimalText();
    return value.toString();
}

// The same text serves to index detail rows, to find them from a master row and to notice a change
// of group. The separator ends each value, so 1 and 23 give a different key from 12 and 3. The
// number 5 matches the text 5.
QString detailKey(const QVariantList &row, const TableData &table, const QStringList &keys)
{
    QString key;
    for (const QString &name : keys) {
        for (qsizetype i = 0; i < table.layout->fields.size(); ++i) {
            if (table.layout->fields.at(i).name == name) {
                const int column = table.columns.at(i);
                key += (column < 0 ? QString() : keyText(row.at(column))) + u'\x1F';
            }
        }
    }
    return key;
}

bool hasWrappedTexts(const LayoutBand &band)
{
    return std::any_of(band.items.cbegin(), band.items.cend(), [](const LayoutItem &item) { return item.wrap; });
}

bool hasWrappedTexts(const ReportLayout &layout)
{
    QList<const LayoutBand *> bands{&layout.pageHeader, &layout.title, &layout.summary, &layout.pageFooter};
    for (const LayoutSection &section : layout.sections) {
        bands << &section.columnHeader << &section.detail << &section.footer;
        for (const LayoutGroup &group : section.groups)
            bands << &group.header << &group.footer;
        for (const LayoutSubDetail &sub : section.subDetails)
            bands << &sub.header << &sub.detail << &sub.footer;
    }
    return std::any_of(bands.cbegin(), bands.cend(), [](const LayoutBand *band) { return hasWrappedTexts(*band); });
}

PreparedTables prepareTables(const ReportLayout &layout, const ReportData &reportData)
{
    // Static because the prepared tables keep its address after this function returns.
    static const ReportTable NoRows;
    PreparedTables prepared;
    for (const LayoutTable &table : layout.tables) {
        TableData data;
        data.layout = &table;
        const auto found = reportData.tables.constFind(table.name);
        data.rows = found == reportData.tables.cend() ? &NoRows : &found.value();
        for (qsizetype i = 0; i < table.fields.size(); ++i) {
            const LayoutField &field = table.fields.at(i);
            const qsizetype column = data.rows->columnIndex(field.name);
            // A table missing altogether counts as having no rows, but one that is given must have
            // each column of the layout.
            if (column < 0 && found != reportData.tables.cend())
                throw VelorError(QStringLiteral("Data sestavy „%1“: tabulka „%2“ nemá sloupec „%3“.")
                                     .arg(layout.name, table.name, field.name));
            data.columns.append(static_cast<int>(column));
            if (field.type == FieldType::Integer || field.type == FieldType::Number || field.type == FieldType::Money) {
                data.numericFields.append(static_cast<int>(i));
                data.sumNames.append(table.name + u'.' + field.name);
                data.moneySums.append(field.type == FieldType::Money);
            }
        }
        prepared.tables.insert(table.name, data);
    }
    for (const LayoutTable &table : layout.tables) {
        if (table.master.isEmpty())
            continue;
        const TableData &detail = prepared.tables[table.name];
        auto &index = prepared.detailIndex[table.name];
        // Row numbers are added in ascending order, so the details of a master row print in the
        // order of the data.
        for (qsizetype r = 0; r < detail.rows->rowCount(); ++r)
            index[detailKey(detail.rows->row(r), detail, table.detailKeys)].append(r);
    }
    prepared.hasWrappedTexts = hasWrappedTexts(layout);
    return prepared;
}

Layouter::Layouter(const ReportLayout &layout, const ReportData &data, const QDate &printDate,
                   const PreparedTables &prepared, ReportPageSink *sink, int pageCount,
                   const std::function<bool(int)> &progress)
    : m_layout(layout), m_data(data), m_printDate(printDate), m_tables(prepared.tables),
      m_detailIndex(prepared.detailIndex), m_sink(sink), m_keepsSums(sink != nullptr || prepared.hasWrappedTexts),
      m_pageCount(QString::number(pageCount)),
      m_progress(progress)
{
}

// Adds the row to all open scopes: with one group level, an amount of 100 raises the sums of the
// report, the section and the group by 100 each. Nothing has to be carried outwards when a group
// closes.
void Layouter::addRow(const QString &table, const QVariantList &row)
{
    if (!m_keepsSums)
        return;
    const TableData &data = m_tables.find(table).value();
    for (Scope &scope : m_scopes) {
        ++scope.counts[table];
        for (qsizetype n = 0; n < data.numericFields.size(); ++n) {
            const int column = data.columns.at(data.numericFields.at(n));
            if (column < 0)
                continue;
            // Only the form that the sum is shown in.
            const QVariant &value = row.at(column);
            const bool isMoney = value.metaType() == QMetaType::fromType<Money>();
            Scope::Sum &sum = scope.sums[data.sumNames.at(n)];
            if (data.moneySums.at(n))
                sum.money += isMoney ? value.value<Money>() : Money::fromDouble(value.toDouble());
            else
                sum.number += isMoney ? value.value<Money>().toLongDouble() : value.toDouble();
        }
    }
}

int Layouter::run()
{
    m_bottom = m_layout.sheetSize().height() - m_layout.margins.bottom() - m_layout.pageFooter.height;
    m_scopes.append(Scope()); // the whole report

    startPage();
    placeBand(m_layout.title);
    for (const LayoutSection &section : m_layout.sections)
        runSection(section);
    placeBand(m_layout.summary);
    finishPage();
    return m_pageNumber;
}

// For each row the ended groups close, new ones open, the row is counted, and then its detail and
// sub-details are placed. This order matters, since placeBand() reads m_current and m_scopes at
// the moment of the call.
void Layouter::runSection(const LayoutSection &section)
{
    const TableData &table = m_tables.find(section.table).value();
    if (section.skipWhenEmpty && table.rows->rowCount() == 0)
        return;
    m_scopes.append(Scope());
    m_columnHeader = section.columnHeader.isEmpty() ? nullptr : &section.columnHeader;
    placeBand(section.columnHeader);

    const qsizetype levels = section.groups.size();
    const auto closeGroups = [&](qsizetype fromLevel, const QVariantList &lastRow) {
        // The footers belong to the rows before the change, so their fields must show the last of
        // those rows. Each footer is placed before its scope goes, because the scope holds its
        // sums.
        m_current[section.table] = &lastRow;
        for (qsizetype level = levels - 1; level >= fromLevel; --level) {
            placeBand(section.groups.at(level).footer);
            m_scopes.removeLast();
        }
    };
    const ReportTable &rows = *table.rows;
    for (qsizetype r = 0; r < rows.rowCount(); ++r) {
        const QVariantList &row = rows.row(r);
        // The outermost level whose key differs from the previous row, or levels if none does; the
        // first row opens all from 0. With groups by year and month, a new month gives 1 and
        // closes only the month, while a new year gives 0 and closes both.
        qsizetype changed = 0;
        if (r > 0) {
            const QVariantList &previous = rows.row(r - 1);
            changed = levels;
            for (qsizetype level = 0; level < levels && changed == levels; ++level) {
                if (detailKey(row, table, section.groups.at(level).keys)
                    != detailKey(previous, table, section.groups.at(level).keys))
                    changed = level;
            }
            closeGroups(changed, previous);
        }
        // Set only now, as closeGroups() has just pointed it at the previous row and the headers
        // below need the new one.
        m_current[section.table] = &row;
        for (qsizetype level = changed; level < levels; ++level) {
            m_scopes.append(Scope());
            placeBand(section.groups.at(level).header);
        }
        // Comes before the detail band, so that a running total in it includes the row itself.
        addRow(section.table, row);
        placeBand(section.detail);
        for (const LayoutSubDetail &sub : section.subDetails)
            runSubDetail(sub, row, table);
    }
    if (rows.rowCount() > 0)
        closeGroups(0, rows.row(rows.rowCount() - 1));
    placeBand(section.footer);
    m_current.remove(section.table);
    m_scopes.removeLast();
    m_columnHeader = nullptr;
}

// The detail table's masterKeys are read from the master row and joined as its detailKeys were for
// the index, so order 7 finds the lines indexed under 7. Without matches not even the header and
// footer print.
void Layouter::runSubDetail(const LayoutSubDetail &sub, const QVariantList &masterRow, const TableData &master)
{
    const TableData &detail = m_tables.find(sub.table).value();
    const QList<qsizetype> rowIndexes =
        m_detailIndex.value(sub.table).value(detailKey(masterRow, master, detail.layout->masterKeys));
    if (rowIndexes.isEmpty())
        return;
    m_scopes.append(Scope());
    placeBand(sub.header);
    for (qsizetype index : rowIndexes) {
        const QVariantList &row = detail.rows->row(index);
        m_current[sub.table] = &row;
        addRow(sub.table, row);
        placeBand(sub.detail);
    }
    placeBand(sub.footer);
    m_current.remove(sub.table);
    m_scopes.removeLast();
}

void Layouter::startPage()
{
    ++m_pageNumber;
    if (m_sink != nullptr) {
        m_page.items.clear();
        m_pageNumberText = QString::number(m_pageNumber);
        // Asked in the placing pass only, before anything is placed on the page. A false answer
        // abandons this page, while the earlier ones are already with the sink.
        if (m_progress && !m_progress(m_pageNumber))
            throw Stopped();
    }
    m_y = m_layout.margins.top();
    m_contentTop = m_y;
    const LayoutBand *columnHeader = m_columnHeader;
    // Taken away while the headers are placed: if the column header doesn't fit under the page
    // header, placeBand() starts another page, which would otherwise try the same header again
    // without end.
    m_columnHeader = nullptr;
    placeBand(m_layout.pageHeader);
    if (columnHeader != nullptr)
        placeBand(*columnHeader);
    m_columnHeader = columnHeader;
    m_contentTop = m_y;
}

void Layouter::finishPage()
{
    // m_bottom is the footer's top edge. With the limit left there, the footer would count as
    // overflow and placeBand() would call finishPage() again.
    m_y = m_bottom;
    const double bottom = m_bottom;
    m_bottom = m_layout.sheetSize().height(); // the footer itself always fits
    placeBand(m_layout.pageFooter);
    m_bottom = bottom;
    if (m_sink != nullptr)
        m_sink->addPage(m_page);
}

void Layouter::placeBand(const LayoutBand &band)
{
    if (band.isEmpty())
        return;
    if (!band.printWhenParameter.isEmpty()
        && m_data.parameters.value(band.printWhenParameter) != band.printWhenValue)
        return;
    // Counting pages needs only the texts that set a height.
    const bool placing = m_sink != nullptr;
    QStringList texts;
    QList<double> heights;
    texts.reserve(band.items.size());
    heights.reserve(band.items.size());
    double height = band.height;
    for (const LayoutItem &item : band.items) {
        double itemHeight = item.rect.height();
        if (item.kind == LayoutItem::Text && (placing || item.wrap)) {
            texts.append(resolve(item));
            if (item.wrap) {
                const double size = item.fontSize > 0 ? item.fontSize : m_layout.fontSize;
                itemHeight = std::max(itemHeight, wrappedTextHeight(texts.last(), item.rect.width(), size, item.bold));
            }
        } else {
            texts.append(QString());
        }
        heights.append(itemHeight);
        // A wrapped text can make the band taller: height 5 with an item at y 1 that needs 12
        // gives 13. Lines don't count, as their rect holds two ends.
        if (item.kind != LayoutItem::Line)
            height = std::max(height, item.rect.y() + itemHeight);
    }
    // With the bottom at 277, a band of height 10 at 270 moves to a new page. The second test
    // keeps a band at the top of the content in place even if it is too tall, since a new page
    // would offer no more room.
    if (m_y + height > m_bottom + Epsilon && m_y > m_contentTop + Epsilon) {
        finishPage();
        startPage();
    }
    if (placing)
        placeItems(band, texts, heights);
    m_y += height;
}

void Layouter::placeItems(const LayoutBand &band, const QStringList &texts, const QList<double> &heights)
{
    const QPointF origin(m_layout.margins.left(), m_y);
    for (qsizetype i = 0; i < band.items.size(); ++i) {
        const LayoutItem &item = band.items.at(i);
        PlacedItem placed;
        // A plain cast, so PlacedItem::Kind must number its kinds as LayoutItem::Kind does.
        placed.kind = static_cast<PlacedItem::Kind>(item.kind);
        placed.rect = QRectF(item.rect.topLeft() + origin, QSizeF(item.rect.width(), heights.at(i)));
        if (item.kind == LayoutItem::Line)
            placed.rect = QRectF(item.rect.topLeft() + origin, item.rect.bottomRight() + origin);
        // The texts were measured with the stand-ins, as both passes must.
        placed.text = texts.at(i);
        placed.text.replace(QChar(PageToken), m_pageNumberText);
        placed.text.replace(QChar(PageCountToken), m_pageCount);
        // Must choose the size as placeBand() does when it measures, or wrapped text wouldn't
        // match its height.
        placed.fontSize = item.fontSize > 0 ? item.fontSize : m_layout.fontSize;
        placed.bold = item.bold;
        placed.alignment = item.alignment;
        placed.wrap = item.wrap;
        placed.frame = item.frame;
        placed.lineWidth = item.lineWidth;
        m_page.items.append(placed);
    }
}

QString Layouter::resolve(const LayoutItem &item) const
{
    QString text;
    for (const TextPiece &piece : item.pieces)
        text += piece.reference ? resolveReference(piece.text, item) : piece.text;
    return text;
}

// Finds the innermost scope that has counted a row of the table. In the footer of an order's
// lines, a sum over Lines stops at that order's scope, while one over Orders goes on outwards.
// Null means that no row was counted, and the caller takes zero.
const Scope *Layouter::scopeWith(const QString &table) const
{
    for (qsizetype i = m_scopes.size() - 1; i >= 0; --i) {
        if (m_scopes.at(i).counts.contains(table))
            return &m_scopes.at(i);
    }
    return nullptr;
}

// checkReference() accepted the names when the layout was read, so the table and field of a sum
// are used without a null test. A layout built in another way must keep to the same rules.
QString Layouter::resolveReference(const QString &reference, const LayoutItem &item) const
{
    if (reference == LayoutNames::Page)
        return QString(QChar(PageToken));
    if (reference == LayoutNames::PageCount)
        return QString(QChar(PageCountToken));
    if (reference == LayoutNames::PrintDate)
        return NumberMask::formatDate(m_printDate);
    if (reference.startsWith(LayoutNames::CountPrefix)) {
        const QString table = reference.mid(LayoutNames::CountPrefix.size());
        const Scope *scope = scopeWith(table);
        // A count is a whole number whatever mask the text has.
        return NumberMask::formatValue(scope == nullptr ? 0 : scope->counts.value(table), QString(),
                                       item.emptyWhenZero);
    }
    if (reference.startsWith(LayoutNames::SumPrefix)) {
        const QString name = reference.mid(LayoutNames::SumPrefix.size());
        const qsizetype dot = name.indexOf(u'.');
        const QString table = name.left(dot);
        const Scope *scope = scopeWith(table);
        const Scope::Sum sum = scope == nullptr ? Scope::Sum() : scope->sums.value(name);
        const bool money = m_layout.table(table)->field(name.mid(dot + 1))->type == FieldType::Money;
        const QVariant value = money ? QVariant::fromValue(sum.money) : QVariant(static_cast<double>(sum.number));
        return NumberMask::formatValue(value, item.mask, item.emptyWhenZero);
    }
    const qsizetype dot = reference.indexOf(u'.');
    if (dot < 0)
        return m_data.parameters.value(reference);
    return NumberMask::formatValue(fieldValue(reference.left(dot), reference.mid(dot + 1)), item.mask,
                                   item.emptyWhenZero);
}

QVariant Layouter::fieldValue(const QString &table, const QString &field) const
{
    const QVariantList *row = m_current.value(table);
    if (row == nullptr)
        return {};
    const TableData &data = m_tables.find(table).value();
    for (qsizetype i = 0; i < data.layout->fields.size(); ++i) {
        if (data.layout->fields.at(i).name == field) {
            const int column = data.columns.at(i);
            return column < 0 ? QVariant() : row->at(column);
        }
    }
    return {};
}

// Keeps every page.
class DocumentPages : public ReportPageSink
{
public:
    void begin(const ReportDocument &document, int pageCount) override
    {
        m_document = document;
        m_document.pages.reserve(pageCount);
    }
    void addPage(const ReportPage &page) override { m_document.pages.append(page); }
    ReportDocument &document() { return m_document; }

private:
    ReportDocument m_document;
};

} // namespace

// The sink learns the page count in begin(), before its first page, which is why a whole counting
// pass comes first. False means that progress stopped the work; the sink has then received only
// the pages finished so far.
bool layOutReport(const ReportLayout &layout, const ReportData &data, const QDate &printDate, ReportPageSink &sink,
                  const std::function<bool(int)> &progress)
{
    initReportResources();
    const PreparedTables tables = prepareTables(layout, data);
    const int pageCount = Layouter(layout, data, printDate, tables, nullptr, 0, {}).run();
    ReportDocument document;
    document.title = layout.name;
    document.sheetSize = layout.sheetSize();
    document.orientation = layout.orientation;
    sink.begin(document, pageCount);
    try {
        Layouter(layout, data, printDate, tables, &sink, pageCount, progress).run();
    } catch (const Stopped &) {
        return false;
    }
    return true;
}

std::optional<ReportDocument> layOutReport(const ReportLayout &layout, const ReportData &data,
                                           const QDate &printDate, const std::function<bool(int)> &progress)
{
    DocumentPages pages;
    if (!layOutReport(layout, data, printDate, pages, progress))
        return std::nullopt;
    return std::move(pages.document());
}

ReportDocument layOutReport(const ReportLayout &layout, const ReportData &data, const QDate &printDate)
{
    // Without a progress callback nothing can stop the layout, so the optional has a value.
    return *layOutReport(layout, data, printDate, {});
}

// Works in the device's dots: 1200 / 25.4 is about 47.24 per mm, so a width of 50 mm is about 2362
// dots. The height of 1e7 merely leaves room for many lines, and the result is turned back into
// mm.
double wrappedTextHeight(const QString &text, double widthMm, double fontSize, bool bold)
{
    const QFont font = reportFont(fontSize, bold);
    const QFontMetricsF metrics(font, &measuringDevice());
    const double unitsPerMm = MeasuringDpi / 25.4;
    const QRectF box = metrics.boundingRect(QRectF(0, 0, widthMm * unitsPerMm, 1e7), Qt::TextWordWrap, text);
    return box.height() / unitsPerMm;
}
