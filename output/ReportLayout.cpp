/*
 * Turns a JSON document into a ReportLayout, refusing it at the first fault with a VelorError. One
 * LayoutReader fills a single layout from the top down: name, page, parameters and tables come
 * first, because the bands and sections read after them are checked against those lists. Texts are
 * cut into plain and bracketed pieces here, so that the layouter can look up references without
 * testing for unknown names. The other functions find a layout in the resources and search its
 * tables by name.
 */
#include "output/ReportLayout.h"

#include "core/VelorError.h"
#include "output/ReportResources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString quoted(const QString &text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

// Reads one layout document and checks every name it uses.
class LayoutReader
{
public:
    ReportLayout read(const QByteArray &json);

private:
    // The message starts with the layout's name, so read() must have stored m_layout.name before
    // the first check that can fail. Being noreturn, it lets callers use a value right after
    // testing it, as requireTable() does with its pointer.
    [[noreturn]] void fail(const QString &what) const
    {
        throw VelorError(QStringLiteral("Sestava %1: %2").arg(quoted(m_layout.name), what));
    }
    void checkKeys(const QJsonObject &object, const QStringList &allowed, const QString &where) const;
    double number(const QJsonValue &value, const QString &what) const;
    QStringList names(const QJsonValue &value, const QString &what) const;
    void readPage(const QJsonObject &page);
    void readTables(const QJsonArray &tables);
    LayoutBand band(const QJsonValue &value, const QString &where);
    LayoutItem item(const QJsonObject &object, const QString &where);
    LayoutSection section(const QJsonObject &object);
    void checkReference(const QString &reference) const;
    const LayoutTable &requireTable(const QString &name) const;
    void requireField(const LayoutTable &table, const QString &field) const;

    ReportLayout m_layout;
};

// Refuses a misspelt key instead of letting it fall back silently to a default. The text in where
// goes into the message as it is, so callers add any quotation marks themselves.
void LayoutReader::checkKeys(const QJsonObject &object, const QStringList &allowed, const QString &where) const
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            fail(QStringLiteral("neznámá položka %1 v %2.").arg(quoted(it.key()), where));
    }
}

// A missing key arrives as an undefined value and fails here just like a text or -1; 0 passes.
// Optional numbers must therefore be tested for presence before the call.
double LayoutReader::number(const QJsonValue &value, const QString &what) const
{
    if (!value.isDouble() || value.toDouble() < 0)
        fail(QStringLiteral("chybná hodnota %1.").arg(quoted(what)));
    return value.toDouble();
}

// A missing list counts as empty, while null, a single string or an empty name in the list is an
// error. So no list from here contains an empty name, which band() relies on for printWhen.
QStringList LayoutReader::names(const QJsonValue &value, const QString &what) const
{
    QStringList list;
    if (value.isUndefined())
        return list;
    if (!value.isArray())
        fail(QStringLiteral("%1 má být seznam jmen.").arg(quoted(what)));
    for (const QJsonValue &name : value.toArray()) {
        if (!name.isString() || name.toString().isEmpty())
            fail(QStringLiteral("%1 má být seznam jmen.").arg(quoted(what)));
        list.append(name.toString());
    }
    return list;
}

// The reference points into m_layout.tables and holds only until that list is appended to.
// readTables() therefore finishes with the master table before it adds the next one.
const LayoutTable &LayoutReader::requireTable(const QString &name) const
{
    const LayoutTable *table = m_layout.table(name);
    if (table == nullptr)
        fail(QStringLiteral("neznámá tabulka %1.").arg(quoted(name)));
    return *table;
}

void LayoutReader::requireField(const LayoutTable &table, const QString &field) const
{
    if (table.field(field) == nullptr)
        fail(QStringLiteral("neznámé pole %1.").arg(quoted(table.name + u'.' + field)));
}

void LayoutReader::readPage(const QJsonObject &page)
{
    checkKeys(page, {QStringLiteral("size"), QStringLiteral("orientation"), QStringLiteral("margins")},
              QStringLiteral("„page“"));
    const QJsonValue size = page.value(QStringLiteral("size"));
    if (size.isString()) {
        // Width and height in mm of the upright sheet; turning it for landscape is left to
        // sheetSize(), so the sides must not be swapped here.
        static const QHash<QString, QSizeF> Sizes{{QStringLiteral("A3"), {297, 420}},
                                                  {QStringLiteral("A4"), {210, 297}},
                                                  {QStringLiteral("A5"), {148, 210}}};
        if (!Sizes.contains(size.toString()))
            fail(QStringLiteral("neznámý formát stránky %1.").arg(quoted(size.toString())));
        m_layout.pageSize = Sizes.value(size.toString());
    } else if (size.isArray() && size.toArray().size() == 2) {
        m_layout.pageSize = {number(size[0], QStringLiteral("size")), number(size[1], QStringLiteral("size"))};
    } else if (!size.isUndefined()) {
        fail(QStringLiteral("chybná hodnota %1.").arg(quoted(QStringLiteral("size"))));
    }
    const QString orientation = page.value(QStringLiteral("orientation")).toString(QStringLiteral("portrait"));
    if (orientation == QStringLiteral("landscape"))
        m_layout.orientation = QPageLayout::Landscape;
    else if (orientation != QStringLiteral("portrait"))
        fail(QStringLiteral("neznámá orientace stránky %1.").arg(quoted(orientation)));
    const QJsonValue margins = page.value(QStringLiteral("margins"));
    if (!margins.isUndefined()) {
        if (!margins.isArray() || margins.toArray().size() != 4)
            fail(QStringLiteral("okraje stránky mají být čtyři čísla (vlevo, nahoře, vpravo, dole)."));
        const QString what = QStringLiteral("margins");
        m_layout.margins = {number(margins[0], what), number(margins[1], what), number(margins[2], what),
                            number(margins[3], what)};
    }
}

// Tables are checked against those already read, so a master has to stand before its details in
// the document. Fields come before keys within a table, because the detail keys are looked up
// among them.
void LayoutReader::readTables(const QJsonArray &tables)
{
    static const QHash<QString, FieldType> Types{{QStringLiteral("text"), FieldType::Text},
                                                 {QStringLiteral("integer"), FieldType::Integer},
                                                 {QStringLiteral("number"), FieldType::Number},
                                                 {QStringLiteral("money"), FieldType::Money},
                                                 {QStringLiteral("date"), FieldType::Date}};
    for (const QJsonValue &value : tables) {
        const QJsonObject object = value.toObject();
        checkKeys(object,
                  {QStringLiteral("name"), QStringLiteral("fields"), QStringLiteral("master"),
                   QStringLiteral("masterKeys"), QStringLiteral("detailKeys")},
                  QStringLiteral("„tables“"));
        LayoutTable table;
        table.name = object.value(QStringLiteral("name")).toString();
        // References are cut at their first dot, so a dot in a table name would send part of it to
        // the field: [A.B.c] would look for field B.c in table A.
        if (table.name.isEmpty() || table.name.contains(u'.') || m_layout.table(table.name) != nullptr)
            fail(QStringLiteral("tabulka bez jména nebo se jménem %1 podruhé.").arg(quoted(table.name)));
        const QJsonArray fields = object.value(QStringLiteral("fields")).toArray();
        for (const QJsonValue &fieldValue : fields) {
            const QJsonArray pair = fieldValue.toArray();
            const QString type = pair.size() == 2 ? pair[1].toString() : QString();
            if (pair.size() != 2 || pair[0].toString().isEmpty() || !Types.contains(type))
                fail(QStringLiteral("pole tabulky %1 má být dvojice jména a typu (text, integer, number, "
                                    "money, date).")
                         .arg(quoted(table.name)));
            table.fields.append({pair[0].toString(), Types.value(type)});
        }
        table.master = object.value(QStringLiteral("master")).toString();
        table.masterKeys = names(object.value(QStringLiteral("masterKeys")), QStringLiteral("masterKeys"));
        table.detailKeys = names(object.value(QStringLiteral("detailKeys")), QStringLiteral("detailKeys"));
        for (const QString &key : table.detailKeys)
            requireField(table, key);
        if (!table.master.isEmpty()) {
            const LayoutTable &master = requireTable(table.master);
            for (const QString &key : table.masterKeys)
                requireField(master, key);
            // Keys pair up by position, because the layouter joins their values in list order:
            // masterKeys [id, year] with detailKeys [orderId, year] compares id to orderId and
            // year to year. With unequal counts the joined texts wouldn't match.
            if (table.masterKeys.isEmpty() || table.masterKeys.size() != table.detailKeys.size())
                fail(QStringLiteral("tabulka %1 potřebuje stejný počet klíčů masterKeys a detailKeys.")
                         .arg(quoted(table.name)));
        }
        m_layout.tables.append(table);
    }
}

// Follows the order in which the layouter later resolves a reference: fixed names, count:, sum:,
// then a parameter if there is no dot and a field if there is one. The two must change together,
// or a checked text could resolve differently when printed.
void LayoutReader::checkReference(const QString &reference) const
{
    if (reference == LayoutNames::Page || reference == LayoutNames::PageCount || reference == LayoutNames::PrintDate)
        return;
    if (reference.startsWith(LayoutNames::CountPrefix)) {
        requireTable(reference.mid(LayoutNames::CountPrefix.size()));
        return;
    }
    const bool sum = reference.startsWith(LayoutNames::SumPrefix);
    const QString name = sum ? reference.mid(LayoutNames::SumPrefix.size()) : reference;
    // For sum:Lines.price the name is Lines.price and the dot is at 5, which gives table Lines and
    // field price. Only the first dot counts, so a field name may contain dots itself.
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0) {
        if (sum)
            fail(QStringLiteral("neznámé pole %1.").arg(quoted(name)));
        if (!m_layout.parameters.contains(name))
            fail(QStringLiteral("neznámý parametr %1.").arg(quoted(name)));
        return;
    }
    const LayoutTable *table = m_layout.table(name.left(dot));
    const LayoutField *field = table == nullptr ? nullptr : table->field(name.mid(dot + 1));
    if (field == nullptr)
        fail(QStringLiteral("neznámé pole %1.").arg(quoted(name)));
    // Integer, Number and Money are left, the same types that prepareTables() gathers for summing.
    if (sum && (field->type == FieldType::Text || field->type == FieldType::Date))
        fail(QStringLiteral("pole %1 není číslo a nelze je sčítat.").arg(quoted(name)));
}

// The keys decide the kind: line is looked for first, then box, and whatever remains must be a
// text. Each kind has its own key list, so an item with both line and text fails in checkKeys().
LayoutItem LayoutReader::item(const QJsonObject &object, const QString &where)
{
    LayoutItem item;
    const auto rect = [&](const QString &key) {
        const QJsonArray values = object.value(key).toArray();
        if (values.size() != 4)
            fail(QStringLiteral("%1 v %2 má mít čtyři čísla.").arg(quoted(key), where));
        return QRectF(number(values[0], key), number(values[1], key), number(values[2], key),
                      number(values[3], key));
    };
    if (object.contains(QStringLiteral("line"))) {
        checkKeys(object, {QStringLiteral("line"), QStringLiteral("width")}, where);
        item.kind = LayoutItem::Line;
        const QRectF ends = rect(QStringLiteral("line")); // x1, y1, x2, y2
        // rect() put x2 and y2 where width and height belong; here they become the second corner.
        // [10, 5, 60, 5] gives a rect from (10, 5) to (60, 5), 50 wide and 0 high. A line running
        // up or to the left has a negative size, so the rect must not be normalized.
        item.rect = QRectF(QPointF(ends.x(), ends.y()), QPointF(ends.width(), ends.height()));
    } else if (object.contains(QStringLiteral("box"))) {
        checkKeys(object, {QStringLiteral("box"), QStringLiteral("width")}, where);
        item.kind = LayoutItem::Box;
        item.rect = rect(QStringLiteral("box"));
    } else {
        checkKeys(object,
                  {QStringLiteral("text"), QStringLiteral("rect"), QStringLiteral("align"), QStringLiteral("bold"),
                   QStringLiteral("size"), QStringLiteral("wrap"), QStringLiteral("frame"), QStringLiteral("width"),
                   QStringLiteral("mask"), QStringLiteral("emptyWhenZero")},
                  where);
        if (!object.value(QStringLiteral("text")).isString())
            fail(QStringLiteral("položka v %1 nemá text, čáru ani rámeček.").arg(where));
        item.text = object.value(QStringLiteral("text")).toString();
        item.rect = rect(QStringLiteral("rect"));
        const QString align = object.value(QStringLiteral("align")).toString(QStringLiteral("left"));
        if (align == QStringLiteral("right"))
            item.alignment = Qt::AlignRight;
        else if (align == QStringLiteral("center"))
            item.alignment = Qt::AlignHCenter;
        else if (align != QStringLiteral("left"))
            fail(QStringLiteral("neznámé zarovnání %1.").arg(quoted(align)));
        item.bold = object.value(QStringLiteral("bold")).toBool();
        if (object.contains(QStringLiteral("size")))
            item.fontSize = number(object.value(QStringLiteral("size")), QStringLiteral("size"));
        item.wrap = object.value(QStringLiteral("wrap")).toBool();
        const QString frame = object.value(QStringLiteral("frame")).toString();
        // The letters are or-ed into flags, so their order and repeats don't matter: lt and tll
        // both give the left and top sides.
        for (QChar side : frame) {
            if (side == u'l')
                item.frame |= SideLeft;
            else if (side == u't')
                item.frame |= SideTop;
            else if (side == u'r')
                item.frame |= SideRight;
            else if (side == u'b')
                item.frame |= SideBottom;
            else
                fail(QStringLiteral("rámeček %1 smí obsahovat jen písmena l, t, r, b.").arg(quoted(frame)));
        }
        item.mask = object.value(QStringLiteral("mask")).toString();
        item.emptyWhenZero = object.value(QStringLiteral("emptyWhenZero")).toBool();
        item.pieces = splitText(item.text);
        // The references are checked against the parameters and tables read so far, so read() must
        // have both before its first band.
        for (const TextPiece &piece : std::as_const(item.pieces)) {
            if (piece.reference)
                checkReference(piece.text);
        }
    }
    // Allowed in all three key lists above, so it is read once here; without it the 0.2 mm stay.
    if (object.contains(QStringLiteral("width")))
        item.lineWidth = number(object.value(QStringLiteral("width")), QStringLiteral("width"));
    return item;
}

// An absent band comes back as the default one, whose isEmpty() makes the layouter pass over it. A
// band that is present must state its height, even if it is 0.
LayoutBand LayoutReader::band(const QJsonValue &value, const QString &where)
{
    LayoutBand band;
    if (value.isUndefined())
        return band;
    const QJsonObject object = value.toObject();
    checkKeys(object, {QStringLiteral("height"), QStringLiteral("items"), QStringLiteral("printWhen")}, quoted(where));
    band.height = number(object.value(QStringLiteral("height")), QStringLiteral("height"));
    if (object.contains(QStringLiteral("printWhen"))) {
        const QJsonObject when = object.value(QStringLiteral("printWhen")).toObject();
        checkKeys(when, {QStringLiteral("parameter"), QStringLiteral("value")}, QStringLiteral("„printWhen“"));
        band.printWhenParameter = when.value(QStringLiteral("parameter")).toString();
        band.printWhenValue = when.value(QStringLiteral("value")).toString();
        // names() admits no empty name, so this also catches a printWhen without a parameter. An
        // empty printWhenParameter in the result therefore means that the band has no condition.
        if (!m_layout.parameters.contains(band.printWhenParameter))
            fail(QStringLiteral("neznámý parametr %1.").arg(quoted(band.printWhenParameter)));
    }
    for (const QJsonValue &itemValue : object.value(QStringLiteral("items")).toArray())
        band.items.append(item(itemValue.toObject(), quoted(where)));
    return band;
}

LayoutSection LayoutReader::section(const QJsonObject &object)
{
    checkKeys(object,
              {QStringLiteral("table"), QStringLiteral("columnHeader"), QStringLiteral("groups"),
               QStringLiteral("detail"), QStringLiteral("subDetails"), QStringLiteral("footer"),
               QStringLiteral("skipWhenEmpty")},
              QStringLiteral("„sections“"));
    LayoutSection section;
    section.table = object.value(QStringLiteral("table")).toString();
    const LayoutTable &table = requireTable(section.table);
    section.columnHeader = band(object.value(QStringLiteral("columnHeader")), QStringLiteral("columnHeader"));
    for (const QJsonValue &groupValue : object.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject groupObject = groupValue.toObject();
        checkKeys(groupObject, {QStringLiteral("keys"), QStringLiteral("header"), QStringLiteral("footer")},
                  QStringLiteral("„groups“"));
        LayoutGroup group;
        group.keys = names(groupObject.value(QStringLiteral("keys")), QStringLiteral("keys"));
        // Without keys each row would have the same empty group key, so the group would never
        // change from the first row to the last.
        if (group.keys.isEmpty())
            fail(QStringLiteral("skupina bez klíčových polí."));
        for (const QString &key : std::as_const(group.keys))
            requireField(table, key);
        group.header = band(groupObject.value(QStringLiteral("header")), QStringLiteral("header"));
        group.footer = band(groupObject.value(QStringLiteral("footer")), QStringLiteral("footer"));
        section.groups.append(group);
    }
    section.detail = band(object.value(QStringLiteral("detail")), QStringLiteral("detail"));
    for (const QJsonValue &subValue : object.value(QStringLiteral("subDetails")).toArray()) {
        const QJsonObject subObject = subValue.toObject();
        checkKeys(subObject,
                  {QStringLiteral("table"), QStringLiteral("header"), QStringLiteral("detail"),
                   QStringLiteral("footer")},
                  QStringLiteral("„subDetails“"));
        LayoutSubDetail sub;
        sub.table = subObject.value(QStringLiteral("table")).toString();
        const LayoutTable &detailTable = requireTable(sub.table);
        // The layouter finds the rows under a master row through this link: in a section over
        // Orders, a table Lines must name Orders as its master, or its keys would be read from the
        // wrong table.
        if (detailTable.master != section.table)
            fail(QStringLiteral("tabulka %1 není podřízená tabulce %2.").arg(quoted(sub.table), quoted(section.table)));
        sub.header = band(subObject.value(QStringLiteral("header")), QStringLiteral("header"));
        sub.detail = band(subObject.value(QStringLiteral("detail")), QStringLiteral("detail"));
        sub.footer = band(subObject.value(QStringLiteral("footer")), QStringLiteral("footer"));
        section.subDetails.append(sub);
    }
    section.footer = band(object.value(QStringLiteral("footer")), QStringLiteral("footer"));
    section.skipWhenEmpty = object.value(QStringLiteral("skipWhenEmpty")).toBool();
    return section;
}

// The order of the steps is part of the checking: the name for the messages, then parameters and
// tables for the references, then the bands, and the room on the page last, once the header and
// footer heights are known.
ReportLayout LayoutReader::read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw VelorError(QStringLiteral("Rozvržení sestavy nelze přečíst: %1 (znak %2).")
                             .arg(error.errorString())
                             .arg(error.offset));
    const QJsonObject root = document.object();
    m_layout.name = root.value(QStringLiteral("name")).toString();
    if (m_layout.name.isEmpty())
        throw VelorError(QStringLiteral("Rozvržení sestavy nemá jméno."));
    checkKeys(root,
              {QStringLiteral("name"), QStringLiteral("page"), QStringLiteral("fontSize"),
               QStringLiteral("parameters"), QStringLiteral("tables"), QStringLiteral("pageHeader"),
               QStringLiteral("title"), QStringLiteral("sections"), QStringLiteral("summary"),
               QStringLiteral("pageFooter")},
              QStringLiteral("rozvržení"));
    readPage(root.value(QStringLiteral("page")).toObject());
    if (root.contains(QStringLiteral("fontSize")))
        m_layout.fontSize = number(root.value(QStringLiteral("fontSize")), QStringLiteral("fontSize"));
    m_layout.parameters = names(root.value(QStringLiteral("parameters")), QStringLiteral("parameters"));
    for (const QString &parameter : std::as_const(m_layout.parameters)) {
        // A parameter with a dot would be taken for a field, and one with a colon could be taken
        // for sum: or count:. The fixed names are matched before parameters, so a parameter called
        // Page could never be printed.
        if (parameter.contains(u'.') || parameter.contains(u':') || parameter == LayoutNames::Page
            || parameter == LayoutNames::PageCount || parameter == LayoutNames::PrintDate)
            fail(QStringLiteral("nepřípustné jméno parametru %1.").arg(quoted(parameter)));
    }
    readTables(root.value(QStringLiteral("tables")).toArray());
    m_layout.pageHeader = band(root.value(QStringLiteral("pageHeader")), QStringLiteral("pageHeader"));
    m_layout.title = band(root.value(QStringLiteral("title")), QStringLiteral("title"));
    for (const QJsonValue &sectionValue : root.value(QStringLiteral("sections")).toArray())
        m_layout.sections.append(section(sectionValue.toObject()));
    m_layout.summary = band(root.value(QStringLiteral("summary")), QStringLiteral("summary"));
    m_layout.pageFooter = band(root.value(QStringLiteral("pageFooter")), QStringLiteral("pageFooter"));
    const QSizeF sheet = m_layout.sheetSize();
    // Some room must remain for content, so even an exact fit is refused. On A4 portrait, 10 mm
    // margins, a 20 mm header and a 10 mm footer take 50 of 297 mm. These are the declared
    // heights, without growth by wrapped texts.
    if (m_layout.margins.left() + m_layout.margins.right() >= sheet.width()
        || m_layout.margins.top() + m_layout.margins.bottom() + m_layout.pageHeader.height
                   + m_layout.pageFooter.height
               >= sheet.height())
        fail(QStringLiteral("okraje, záhlaví a zápatí se nevejdou na stránku."));
    return m_layout;
}

} // namespace

const LayoutField *LayoutTable::field(const QString &fieldName) const
{
    for (const LayoutField &f : fields) {
        if (f.name == fieldName)
            return &f;
    }
    return nullptr;
}

// Landscape swaps the sides whatever they are: A4 becomes 297 x 210, but a size already given as
// [297, 210] becomes 210 x 297. Layouts must therefore give the upright size.
QSizeF ReportLayout::sheetSize() const
{
    return orientation == QPageLayout::Landscape ? pageSize.transposed() : pageSize;
}

const LayoutTable *ReportLayout::table(const QString &tableName) const
{
    for (const LayoutTable &t : tables) {
        if (t.name == tableName)
            return &t;
    }
    return nullptr;
}

ReportLayout ReportLayout::fromJson(const QByteArray &json) { return LayoutReader().read(json); }

QString ReportLayout::resourcePath(const QString &name)
{
    static const QRegularExpression PlainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // A slash or dot in the name gives an empty path, while daily-list gives
    // :/layouts/daily-list.json.
    if (!PlainName.match(name).hasMatch())
        return {};
    return QStringLiteral(":/layouts/") + name + QStringLiteral(".json");
}

// A bad name or a layout that can't be opened gives an empty optional, but a layout that is found
// and has a fault throws from fromJson(). Callers have to expect both.
std::optional<ReportLayout> ReportLayout::fromResource(const QString &name)
{
    initReportResources();
    const QString path = resourcePath(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromJson(file.readAll());
}

// Cuts at the brackets from left to right: "Total [sum:Lines.price] CZK" becomes plain "Total ",
// reference "sum:Lines.price" and plain " CZK". An empty text has no pieces, and [] gives an empty
// reference, which checkReference() refuses as an unknown parameter.
QList<TextPiece> splitText(const QString &text)
{
    QList<TextPiece> pieces;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'[', pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        // An opening bracket that is never closed is ordinary text, along with everything after
        // it.
        if (open < 0 || close < 0) {
            pieces.append({false, text.mid(pos)});
            break;
        }
        if (open > pos)
            pieces.append({false, text.mid(pos, open - pos)});
        pieces.append({true, text.mid(open + 1, close - open - 1)});
        pos = close + 1;
    }
    return pieces;
}
