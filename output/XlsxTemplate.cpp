/*
 * Fills the first sheet of a template workbook and saves the result as a new zip. The constructor
 * loads the parts into m_entries and parses the workbook and the sheet; the setters then change
 * these trees, and save turns them back into bytes, while untouched parts go out as read. A block
 * of repeated rows runs through beginRows, then nextRow with the setRow methods for each row, then
 * endRows, which moves everything below. Until endRows the rows below keep their old numbers, so a
 * formula meant for the finished sheet has to be set after it.
 */
#include "output/XlsxTemplate.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "output/XlsxReferences.h"
#include "output/XlsxStyles.h"
#include "output/XlsxXml.h"
#include "output/ZipArchivu.h"

#include <QDir>

namespace
{
// The largest part read from a template: far beyond any real template, it
// keeps a damaged or hostile zip from filling the memory.
constexpr qint64 NejvetsiCast = 256LL * 1024 * 1024;

const QString RelationshipsOfPackage = QStringLiteral("_rels/.rels");
const QString ContentTypes = QStringLiteral("[Content_Types].xml");

// The folder of a part ("xl/" of "xl/workbook.xml").
QString folderOf(const QString &part)
{
    // The slash stays in the result, so a file name can be appended directly; a part at the top
    // level gives an empty folder.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target as a part name: absolute ("/xl/...") or relative
// to the folder of the part that holds the relationship.
QString resolve(const QString &folder, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    // cleanPath also resolves steps upwards: "xl/" with "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", and with "../docProps/app.xml" it gives "docProps/app.xml". The
    // result has to equal an entry name letter for letter, since entry compares exactly.
    return QDir::cleanPath(folder + target);
}

// "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels", and a part without a
// folder in "_rels/".
QString relationshipsOf(const QString &part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

// The text an element holds directly.
QString ownText(const XmlNode *element)
{
    QString text;
    for (int i = 0; i < element->childCount(); ++i)
        text += element->child(i)->text();
    return text;
}

// The text of a string item: its own text or the text of its runs, without
// the phonetic hints.
QString richText(const XmlNode *item)
{
    QString text;
    for (int i = 0; i < item->childCount(); ++i) {
        const XmlNode *c = item->child(i);
        if (XlsxXml::isElement(c, u"t")) {
            text += ownText(c);
        } else if (XlsxXml::isElement(c, u"r")) {
            // A run holds its text in a t element of its own, so the same function reads it.
            text += richText(c);
        }
    }
    return text;
}

// The list is a copy of the pointers, so callers may take elements out of the parent while they go
// through it.
QList<XmlNode *> childElements(const XmlNode *parent, QStringView local)
{
    QList<XmlNode *> found;
    for (int i = 0; i < parent->childCount(); ++i)
        if (XlsxXml::isElement(parent->child(i), local))
            found.append(parent->child(i));
    return found;
}

// Gives 0 when the number is missing or unreadable; numberRows fills in the missing ones before
// other methods ask.
int rowNumber(const XmlNode *row)
{
    return XlsxXml::attribute(row, QStringLiteral("r")).toInt();
}

// Gives a row and its cells the row number.
void renumberRow(XmlNode *row, int number)
{
    row->setAttribute(QStringLiteral("r"), QString::number(number));
    for (XmlNode *cell : childElements(row, u"c"))
        if (const auto a = XlsxReferences::parseCell(XlsxXml::attribute(cell, QStringLiteral("r"))))
            cell->setAttribute(QStringLiteral("r"), XlsxReferences::address(a->column, number));
}

void removeChildren(XmlNode *parent, std::initializer_list<QStringView> locals)
{
    // Goes backwards so that a removal does not shift the children still to be visited.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        for (const QStringView local : locals)
            if (XlsxXml::isElement(parent->child(i), local)) {
                parent->takeChild(i);
                // After the removal index i stands for another child, or for none, so it must not
                // be tested against the remaining names.
                break;
            }
}

std::unique_ptr<XmlNode> textNode(const QString &text)
{
    auto node = std::make_unique<XmlNode>(XmlNode::Kind::Text);
    node->setText(text);
    return node;
}

// The formula of a cell, or null.
XmlNode *formulaOf(const XmlNode *cell)
{
    return XlsxXml::child(cell, u"f");
}

// Replaces only the text and keeps the attributes of the element. It serves defined names as well,
// which hold their reference as text in the same way.
void setFormulaText(XmlNode *f, const QString &text)
{
    while (f->childCount() > 0)
        f->takeChild(0);
    f->appendChild(textNode(text));
}

// The relationships of a part with a type ending so ("/styles").
QList<XmlNode *> relationshipsOfType(const XmlNode *relationships, const QString &typeEnd)
{
    QList<XmlNode *> found;
    // Only the end of the type is compared, because the strict and the transitional form of the
    // format begin it differently.
    for (XmlNode *r : childElements(relationships, u"Relationship"))
        if (XlsxXml::attribute(r, QStringLiteral("Type")).endsWith(typeEnd))
            found.append(r);
    return found;
}
} // namespace

XlsxTemplate::XlsxTemplate(const QString &path) : m_path(path)
{
    const CteniZipu zip(path);
    const QStringList names = zip.polozky();
    // Folder entries and those that jeOdkaz reports are not loaded, so they are missing from the
    // saved workbook too.
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].endsWith(u'/') && !zip.jeOdkaz(i))
            m_entries.push_back({names[i], zip.cti(i, NejvetsiCast)});
    // The order matters: findSheet sets m_workbook, from which the shared strings are found, and
    // m_sheetData, which numberRows goes through.
    findSheet();
    readSharedStrings();
    numberRows();
}

XlsxTemplate::~XlsxTemplate() = default;

// The reference leads into m_entries, so assigning to it replaces the bytes that save writes. Use
// it at once and do not keep it, as dropCalculationChain removes entries.
QByteArray &XlsxTemplate::entry(const QString &name)
{
    for (Entry &e : m_entries)
        if (e.name == name)
            return e.data;
    throw VelorError(
        QStringLiteral("Šabloně sešitu %1 chybí část %2.").arg(QDir::toNativeSeparators(m_path), name));
}

// Each call parses the bytes anew. Changes to the returned tree reach the saved file only when
// they are written back with writeXml into the entry.
XlsxTemplate::Part XlsxTemplate::readPart(const QString &name)
{
    return {name, parseXml(entry(name), name)};
}

void XlsxTemplate::findSheet()
{
    // The usual place of the workbook, used when the package relationships name no other.
    QString workbookName = QStringLiteral("xl/workbook.xml");
    const Part package = readPart(RelationshipsOfPackage);
    if (const XmlNode *root = XlsxXml::child(package.xml.get(), u"Relationships"))
        for (const XmlNode *r : relationshipsOfType(root, QStringLiteral("/officeDocument")))
            workbookName = resolve(QString(), XlsxXml::attribute(r, QStringLiteral("Target")));
    m_workbook = readPart(workbookName);
    const XmlNode *workbook = XlsxXml::child(m_workbook.xml.get(), u"workbook");
    const XmlNode *sheets = workbook ? XlsxXml::child(workbook, u"sheets") : nullptr;
    const XmlNode *sheet = sheets ? XlsxXml::child(sheets, u"sheet") : nullptr;
    if (!sheet)
        throw VelorError(
            QStringLiteral("Šablona sešitu %1 nemá žádný list.").arg(QDir::toNativeSeparators(m_path)));
    if (const XmlNode *properties = XlsxXml::child(workbook, u"workbookPr")) {
        const QString date1904 = XlsxXml::attribute(properties, QStringLiteral("date1904"));
        m_date1904 = date1904 == u"1" || date1904 == u"true";
    }
    m_sheetName = XlsxXml::attribute(sheet, QStringLiteral("name"));
    QString sheetId;
    // The prefix of the relationship namespace is free to choose ("r:id" is only the custom), so
    // the end of the name decides. The sheet's own sheetId attribute has no colon and does not
    // match.
    for (const XmlAttribute &a : sheet->attributes())
        if (a.name.endsWith(QStringLiteral(":id")))
            sheetId = a.value;

    const Part relationships = readPart(relationshipsOf(workbookName));
    const XmlNode *root = XlsxXml::child(relationships.xml.get(), u"Relationships");
    QString sheetName;
    if (root) {
        for (const XmlNode *r : childElements(root, u"Relationship")) {
            const QString target =
                resolve(folderOf(workbookName), XlsxXml::attribute(r, QStringLiteral("Target")));
            if (XlsxXml::attribute(r, QStringLiteral("Id")) == sheetId)
                sheetName = target;
            else if (XlsxXml::attribute(r, QStringLiteral("Type")).endsWith(QStringLiteral("/styles")))
                m_stylesName = target;
        }
    }
    if (sheetName.isEmpty())
        throw VelorError(
            QStringLiteral("Šablona sešitu %1 nemá první list.").arg(QDir::toNativeSeparators(m_path)));
    m_sheet = readPart(sheetName);
    const XmlNode *worksheet = XlsxXml::child(m_sheet.xml.get(), u"worksheet");
    m_sheetData = worksheet ? XlsxXml::child(worksheet, u"sheetData") : nullptr;
    if (!m_sheetData)
        throw VelorError(
            QStringLiteral("List šablony sešitu %1 nemá data.").arg(QDir::toNativeSeparators(m_path)));
}

// Cells refer to a shared string by its position, so each si adds one entry, even an empty one. A
// workbook without such a part leaves the list empty.
void XlsxTemplate::readSharedStrings()
{
    const Part relationships = readPart(relationshipsOf(m_workbook.name));
    const XmlNode *root = XlsxXml::child(relationships.xml.get(), u"Relationships");
    if (!root)
        return;
    for (const XmlNode *r : relationshipsOfType(root, QStringLiteral("/sharedStrings"))) {
        const Part strings =
            readPart(resolve(folderOf(m_workbook.name), XlsxXml::attribute(r, QStringLiteral("Target"))));
        if (const XmlNode *sst = XlsxXml::child(strings.xml.get(), u"sst"))
            for (const XmlNode *item : childElements(sst, u"si"))
                m_sharedStrings.append(richText(item));
    }
}

// Rows and cells without their number follow the one before.
void XlsxTemplate::numberRows()
{
    int row = 0;
    for (XmlNode *r : childElements(m_sheetData, u"row")) {
        // Rows numbered 3, none, 7 become 3, 4, 7, and in row 4 the cells B, none become B4 and
        // C4. Later steps compare and shift these numbers, so each row and cell has to carry one.
        row = XlsxXml::attribute(r, QStringLiteral("r")).isEmpty() ? row + 1 : rowNumber(r);
        r->setAttribute(QStringLiteral("r"), QString::number(row));
        int column = 0;
        for (XmlNode *c : childElements(r, u"c")) {
            const auto cell = XlsxReferences::parseCell(XlsxXml::attribute(c, QStringLiteral("r")));
            column = cell ? cell->column : column + 1;
            c->setAttribute(QStringLiteral("r"), XlsxReferences::address(column, row));
        }
    }
}

// Gives the text in which markers and macros are looked for. Numbers, logical values and results
// of formulas give an empty string, so a formula whose result happens to look like a marker is not
// overwritten.
QString XlsxTemplate::cellText(const XmlNode *cell) const
{
    const QString type = XlsxXml::attribute(cell, QStringLiteral("t"));
    if (type == u"s") {
        const XmlNode *v = XlsxXml::child(cell, u"v");
        bool ok = false;
        const int index = v ? ownText(v).trimmed().toInt(&ok) : -1;
        // A missing or unreadable index gives an empty text, and so does one beyond the list,
        // through the default of value().
        return ok ? m_sharedStrings.value(index) : QString();
    }
    if (type == u"inlineStr") {
        const XmlNode *is = XlsxXml::child(cell, u"is");
        return is ? richText(is) : QString();
    }
    if (type == u"str" && !formulaOf(cell)) {
        const XmlNode *v = XlsxXml::child(cell, u"v");
        return v ? ownText(v) : QString();
    }
    return {};
}

XlsxStyles &XlsxTemplate::styles()
{
    // The styles are parsed at the first need and kept, because XlsxStyles points into the tree of
    // m_styles and its caches must serve all cells. Reading the part again would lose the variants
    // already added.
    if (!m_styleVariants) {
        if (m_stylesName.isEmpty())
            throw VelorError(
                QStringLiteral("Šablona sešitu %1 nemá styly buněk.").arg(QDir::toNativeSeparators(m_path)));
        m_styles = readPart(m_stylesName);
        XmlNode *styleSheet = XlsxXml::child(m_styles.xml.get(), u"styleSheet");
        if (!styleSheet)
            throw VelorError(
                QStringLiteral("Šablona sešitu %1 nemá styly buněk.").arg(QDir::toNativeSeparators(m_path)));
        m_styleVariants = std::make_unique<XlsxStyles>(styleSheet);
    }
    return *m_styleVariants;
}

void XlsxTemplate::setCell(XmlNode *cell, const XlsxValue &value)
{
    // The old content goes together with its type, while the style attribute stays, so the value
    // appears in the format the template gave the cell. An empty value (std::monostate) stops here
    // and leaves a formatted blank cell.
    removeChildren(cell, {u"f", u"v", u"is"});
    cell->removeAttribute(QStringLiteral("t"));
    const auto append = [cell](const QString &local, const QString &text) {
        std::unique_ptr<XmlNode> e = XlsxXml::element(cell, local);
        if (!text.isEmpty())
            e->appendChild(textNode(text));
        // The value goes before any extension list of the cell.
        return cell->insertChild(0, std::move(e));
    };
    if (const auto *text = std::get_if<QString>(&value)) {
        if (text->isEmpty())
            return;
        // The text is stored in the cell itself, so the shared strings part needs no change and
        // its indexes stay valid.
        cell->setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        XmlNode *is = append(QStringLiteral("is"), QString());
        std::unique_ptr<XmlNode> t = XlsxXml::element(cell, QStringLiteral("t"));
        // Without this attribute a reader may drop spaces at the start and end of the text.
        t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t->appendChild(textNode(*text));
        is->appendChild(std::move(t));
    } else if (const auto *number = std::get_if<double>(&value)) {
        // The shortest digits that read back as the same double: 0.1 is written as 0.1, not with a
        // tail of 17 digits.
        append(QStringLiteral("v"), QString::number(*number, 'g', QLocale::FloatingPointShortest));
    } else if (const auto *amount = std::get_if<Money>(&value)) {
        append(QStringLiteral("v"), amount->toDecimalText());
    } else if (const auto *date = std::get_if<QDate>(&value)) {
        // Spreadsheets count a 29 February 1900 that never was; starting on 30 December 1899 makes
        // the numbers right from 1 March 1900 (61) on. 1 January 2024 becomes 45292, or 43830 in a
        // workbook that counts from 1904.
        const QDate epoch = m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        append(QStringLiteral("v"), QString::number(epoch.daysTo(*date)));
        // A cell without a style attribute gives 0, the first cell format, which is also what a
        // spreadsheet program takes for it.
        const int style = styles().dateVariant(XlsxXml::attribute(cell, QStringLiteral("s")).toInt());
        cell->setAttribute(QStringLiteral("s"), QString::number(style));
    } else if (const auto *formula = std::get_if<XlsxFormula>(&value)) {
        // The f element holds the expression without the equals sign that users type.
        append(QStringLiteral("f"), formula->text.startsWith(u'=') ? formula->text.mid(1) : formula->text);
    }
}

void XlsxTemplate::expandMacros(const QDateTime &now)
{
    const QString date = DatumText(now.date());
    const QString time = now.time().toString(QStringLiteral("H:mm:ss"));
    for (XmlNode *row : childElements(m_sheetData, u"row"))
        for (XmlNode *cell : childElements(row, u"c")) {
            QString text = cellText(cell);
            if (!text.contains(MacroDate) && !text.contains(MacroTime))
                continue;
            // The whole cell is written anew as plain text, so the date stands in it as words and
            // not as a date value, and differing fonts within the text are lost.
            setCell(cell, text.replace(MacroDate, date).replace(MacroTime, time));
        }
}

void XlsxTemplate::setValue(const QString &marker, const XlsxValue &value)
{
    for (XmlNode *row : childElements(m_sheetData, u"row"))
        for (XmlNode *cell : childElements(row, u"c"))
            if (cellText(cell).trimmed() == marker)
                setCell(cell, value);
}

void XlsxTemplate::beginRows(const QStringList &markers)
{
    const QList<XmlNode *> rows = childElements(m_sheetData, u"row");
    for (XmlNode *row : rows) {
        m_markerColumns.clear();
        for (int i = 0; i < row->childCount(); ++i) {
            const XmlNode *cell = row->child(i);
            if (!XlsxXml::isElement(cell, u"c"))
                continue;
            const QString text = cellText(cell).trimmed();
            // Stores the position among the row's children, not the column number. It holds for
            // the rows of nextRow too, because they are clones and setCell changes only the inside
            // of a cell.
            if (markers.contains(text))
                m_markerColumns.insert(text, i);
        }
        if (m_markerColumns.isEmpty())
            continue;
        m_templateRowNumber = rowNumber(row);
        // The first row with one of the markers becomes the template. It leaves the sheet and is
        // kept as the model to clone; its old position is where the first written row goes.
        m_insertAt = row->indexInParent();
        m_templateRow = m_sheetData->takeChild(m_insertAt);
        break;
    }
    if (!m_templateRow)
        throw VelorError(QStringLiteral("Šablona sešitu %1 nemá řádek se značkami položek (%2).")
                             .arg(QDir::toNativeSeparators(m_path), markers.join(QStringLiteral(", "))));

    // Merged areas within the template row are repeated on every row written.
    m_templateMerges.clear();
    if (XmlNode *merges = XlsxXml::child(XlsxXml::child(m_sheet.xml.get(), u"worksheet"), u"mergeCells")) {
        for (XmlNode *merge : childElements(merges, u"mergeCell")) {
            const QStringList ends = XlsxXml::attribute(merge, QStringLiteral("ref")).split(u':');
            const auto first = XlsxReferences::parseCell(ends.value(0));
            const auto last = XlsxReferences::parseCell(ends.value(1));
            // An area of a single cell, or one reaching over several rows, stays in the list and
            // is moved by endRows like the others.
            if (first && last && first->row == m_templateRowNumber && last->row == m_templateRowNumber) {
                m_templateMerges.append(XlsxXml::attribute(merge, QStringLiteral("ref")));
                merges->takeChild(merge->indexInParent());
            }
        }
    }
    m_written = 0;
    m_writtenRows.clear();
    m_writtenMerges.clear();
}

void XlsxTemplate::nextRow()
{
    // With the template on row 5, the third call has offset 2 and writes row 7.
    const int offset = m_written;
    const int number = m_templateRowNumber + offset;
    std::unique_ptr<XmlNode> row = m_templateRow->clone();
    renumberRow(row.get(), number);
    const QList<int> markerCells = m_markerColumns.values();
    for (int i = 0; i < row->childCount(); ++i) {
        XmlNode *cell = row->child(i);
        if (!XlsxXml::isElement(cell, u"c"))
            continue;
        if (markerCells.contains(i)) {
            // Marker cells are emptied first, so a marker that gets no value for this row does not
            // show up in the output.
            setCell(cell, std::monostate());
            continue;
        }
        // Formulas of the template row refer to the row they stand on.
        XmlNode *f = formulaOf(cell);
        if (!f)
            continue;
        const QString text = ownText(f);
        if (text.isEmpty()) {
            cell->takeChild(f->indexInParent());
            continue;
        }
        // These attributes tie a formula to a shared or array group. Each clone would name the
        // same group and range, so the copy becomes a plain formula.
        for (const char *shared : {"t", "si", "ref"})
            f->removeAttribute(QLatin1String(shared));
        // Works like copying a row downwards: at offset 2, C5*D5 becomes C7*D7, while E$2 keeps
        // its row.
        setFormulaText(f, XlsxReferences::mapFormulaRows(text, m_sheetName, [offset](int r, bool absolute) {
                           return absolute ? r : r + offset;
                       }));
    }
    // The written rows follow one another from the template's old position, ahead of the rows
    // below. The sheet owns the row, and m_currentRow only points to it until the next call.
    m_currentRow = m_sheetData->insertChild(m_insertAt + m_written, std::move(row));
    m_writtenRows.append(m_currentRow);
    ++m_written;

    if (!m_templateMerges.isEmpty()) {
        XmlNode *merges = XlsxXml::child(XlsxXml::child(m_sheet.xml.get(), u"worksheet"), u"mergeCells");
        for (const QString &ref : m_templateMerges) {
            std::unique_ptr<XmlNode> merge = XlsxXml::element(merges, QStringLiteral("mergeCell"));
            // Both ends lie on the template row, so one number serves for both: B5:D5 becomes
            // B7:D7. The new areas are remembered because endRows must not shift them again.
            merge->setAttribute(QStringLiteral("ref"),
                                XlsxReferences::mapRangeRows(ref, [number](int, bool) { return number; }));
            m_writtenMerges.append(merges->appendChild(std::move(merge)));
        }
    }
}

// Throws while no row is being written, that is before the first nextRow and after endRows. A
// marker that the template row lacks gives null, which lets a template leave out columns: the
// setters then do nothing and rowAddress is empty.
XmlNode *XlsxTemplate::rowCell(const QString &marker) const
{
    if (!m_currentRow)
        throw VelorError(QStringLiteral("Do sešitu se nezapisuje žádný řádek."));
    const int index = m_markerColumns.value(marker, -1);
    return index < 0 ? nullptr : m_currentRow->child(index);
}

void XlsxTemplate::setRowValue(const QString &marker, const XlsxValue &value)
{
    if (XmlNode *cell = rowCell(marker))
        setCell(cell, value);
}

void XlsxTemplate::setRowBold(const QString &marker)
{
    // The bold variant is built from the style the cell has now, and setCell keeps that style, so
    // bold and a date format combine whichever is set first.
    if (XmlNode *cell = rowCell(marker))
        cell->setAttribute(QStringLiteral("s"), QString::number(styles().boldVariant(
                                                    XlsxXml::attribute(cell, QStringLiteral("s")).toInt())));
}

// The address is already the final one of the block. A formula built from it for a cell below the
// block belongs after endRows: with the template on row 5 and three rows written, SUM(C5:C7) set
// earlier would be shifted to SUM(C5:C9).
QString XlsxTemplate::rowAddress(const QString &marker) const
{
    const XmlNode *cell = rowCell(marker);
    return cell ? XlsxXml::attribute(cell, QStringLiteral("r")) : QString();
}

void XlsxTemplate::endRows()
{
    // Lets save call this in any case: without an open block there is nothing to move.
    if (!m_templateRow)
        return;
    const int templateRow = m_templateRowNumber;
    // The template row itself is replaced, hence one less: three rows written move the rest down
    // by 2, one row moves nothing, and none moves the rest up by 1.
    const int shift = m_written - 1;
    // Unlike the copying in nextRow, rows really move here, so references with a dollar sign
    // follow as well. With the template on row 5 and a shift of 2, C5:C6 becomes C5:C8, growing
    // with the block.
    const XlsxReferences::RowMap below = [templateRow, shift](int r, bool) {
        return r > templateRow ? r + shift : r;
    };
    const QList<XmlNode *> rows = childElements(m_sheetData, u"row");
    for (XmlNode *row : rows) {
        // Written rows may have numbers above the template's but stand where they belong, so they
        // are recognised by pointer and left alone.
        const bool written = m_writtenRows.contains(row);
        if (!written && rowNumber(row) > templateRow)
            renumberRow(row, rowNumber(row) + shift);
        if (written)
            continue;
        for (XmlNode *cell : childElements(row, u"c")) {
            XmlNode *f = formulaOf(cell);
            if (!f)
                continue;
            setFormulaText(f, XlsxReferences::mapFormulaRows(ownText(f), m_sheetName, below));
            // The range of a shared or array formula has to move with its cells.
            if (const QString ref = XlsxXml::attribute(f, QStringLiteral("ref")); !ref.isEmpty())
                f->setAttribute(QStringLiteral("ref"), XlsxReferences::mapRangeRows(ref, below));
        }
    }

    XmlNode *worksheet = XlsxXml::child(m_sheet.xml.get(), u"worksheet");
    if (XmlNode *merges = XlsxXml::child(worksheet, u"mergeCells")) {
        const QList<XmlNode *> areas = childElements(merges, u"mergeCell");
        for (XmlNode *merge : areas)
            if (!m_writtenMerges.contains(merge))
                merge->setAttribute(
                    QStringLiteral("ref"),
                    XlsxReferences::mapRangeRows(XlsxXml::attribute(merge, QStringLiteral("ref")), below));
        // The format allows no mergeCells element without an area, which can arise when the
        // template's own areas were taken out and no row was written.
        if (childElements(merges, u"mergeCell").isEmpty())
            worksheet->takeChild(merges->indexInParent());
        else
            XlsxXml::updateCount(merges);
    }
    moveDefinedNames(templateRow, shift);

    // Without a template row the block counts as closed, so a further endRows does nothing and
    // beginRows can start another block.
    m_templateRow.reset();
    m_currentRow = nullptr;
    m_writtenRows.clear();
    m_markerColumns.clear();
    m_templateMerges.clear();
    m_writtenMerges.clear();
    m_written = 0;
}

void XlsxTemplate::moveDefinedNames(int templateRow, int shift)
{
    XmlNode *workbook = XlsxXml::child(m_workbook.xml.get(), u"workbook");
    XmlNode *names = workbook ? XlsxXml::child(workbook, u"definedNames") : nullptr;
    if (!names)
        return;
    // Names belong to the whole workbook, so only references that name this sheet are mapped (the
    // last argument is false). A print area $A$1:$F$20 of the sheet becomes $A$1:$F$22 with the
    // template on row 5 and a shift of 2.
    for (XmlNode *name : childElements(names, u"definedName"))
        setFormulaText(
            name, XlsxReferences::mapFormulaRows(
                      ownText(name), m_sheetName,
                      [templateRow, shift](int r, bool) { return r > templateRow ? r + shift : r; }, false));
}

// The calculation chain lists the cells with formulas, and after rows have moved it no longer fits
// them. The part goes together with its relationship and its content type, since a leftover
// mention of a missing part makes the package invalid.
void XlsxTemplate::dropCalculationChain()
{
    const QString relationshipsName = relationshipsOf(m_workbook.name);
    Part relationships = readPart(relationshipsName);
    XmlNode *root = XlsxXml::child(relationships.xml.get(), u"Relationships");
    QStringList chains;
    if (root)
        for (XmlNode *r : relationshipsOfType(root, QStringLiteral("/calcChain"))) {
            chains.append(
                resolve(folderOf(m_workbook.name), XlsxXml::attribute(r, QStringLiteral("Target"))));
            root->takeChild(r->indexInParent());
        }
    if (!chains.isEmpty()) {
        entry(relationshipsName) = writeXml(*relationships.xml);
        Part types = readPart(ContentTypes);
        if (XmlNode *typesRoot = XlsxXml::child(types.xml.get(), u"Types"))
            for (XmlNode *o : childElements(typesRoot, u"Override"))
                if (chains.contains(XlsxXml::attribute(o, QStringLiteral("PartName")).mid(1)))
                    typesRoot->takeChild(o->indexInParent());
        entry(ContentTypes) = writeXml(*types.xml);
        std::erase_if(m_entries, [&chains](const Entry &e) { return chains.contains(e.name); });
    }

    // A full recalculation when the workbook is opened, the formulas written
    // having no values yet.
    XmlNode *workbook = XlsxXml::child(m_workbook.xml.get(), u"workbook");
    XmlNode *calculation = XlsxXml::child(workbook, u"calcPr");
    if (!calculation) {
        // The children of a workbook have a fixed order, so calcPr goes right after the last of
        // those that may precede it, and before an extension list, for example.
        int at = 0;
        for (int i = 0; i < workbook->childCount(); ++i)
            for (const QStringView before :
                 {u"fileVersion", u"fileSharing", u"workbookPr", u"workbookProtection", u"bookViews",
                  u"sheets", u"functionGroups", u"externalReferences", u"definedNames"})
                if (XlsxXml::isElement(workbook->child(i), before))
                    at = i + 1;
        calculation = workbook->insertChild(at, XlsxXml::element(workbook, QStringLiteral("calcPr")));
    }
    calculation->setAttribute(QStringLiteral("fullCalcOnLoad"), QStringLiteral("1"));
}

void XlsxTemplate::updateDimension()
{
    XmlNode *worksheet = XlsxXml::child(m_sheet.xml.get(), u"worksheet");
    XmlNode *dimension = XlsxXml::child(worksheet, u"dimension");
    // The element is optional, so it is not added when the template has none.
    if (!dimension)
        return;
    // Zero stands for "nothing found yet", as rows and columns count from 1. Cells B2 and D7 give
    // B2:D7, and a single cell is written without a colon.
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    for (const XmlNode *row : childElements(m_sheetData, u"row"))
        for (const XmlNode *cell : childElements(row, u"c")) {
            const auto a = XlsxReferences::parseCell(XlsxXml::attribute(cell, QStringLiteral("r")));
            if (!a)
                continue;
            firstColumn = firstColumn == 0 ? a->column : std::min(firstColumn, a->column);
            lastColumn = std::max(lastColumn, a->column);
            firstRow = firstRow == 0 ? a->row : std::min(firstRow, a->row);
            lastRow = std::max(lastRow, a->row);
        }
    if (firstRow == 0) {
        dimension->setAttribute(QStringLiteral("ref"), QStringLiteral("A1"));
        return;
    }
    const QString first = XlsxReferences::address(firstColumn, firstRow);
    const QString last = XlsxReferences::address(lastColumn, lastRow);
    dimension->setAttribute(QStringLiteral("ref"), first == last ? first : first + u':' + last);
}

// Cached results of formulas go: rows have moved under them, and a program
// that keeps cached results on opening computes the formulas without one.
void XlsxTemplate::dropFormulaResults()
{
    for (XmlNode *row : childElements(m_sheetData, u"row"))
        for (XmlNode *cell : childElements(row, u"c"))
            if (formulaOf(cell)) {
                removeChildren(cell, {u"v"});
                // The type describes the stored result, such as str for text, and has no meaning
                // once that is gone.
                cell->removeAttribute(QStringLiteral("t"));
            }
}

void XlsxTemplate::save(const QString &target)
{
    // An open block is closed first, because the dimension is read from the final row numbers.
    // endRows and dropCalculationChain both change the workbook tree, so it is turned into bytes
    // only after them.
    endRows();
    dropFormulaResults();
    updateDimension();
    dropCalculationChain();
    entry(m_workbook.name) = writeXml(*m_workbook.xml);
    entry(m_sheet.name) = writeXml(*m_sheet.xml);
    // Styles that were never read or got no new format go out with their original bytes.
    if (m_styleVariants && m_styleVariants->changed())
        entry(m_styles.name) = writeXml(*m_styles.xml);
    ZapisZipu zip(target);
    for (const Entry &e : m_entries)
        zip.pridejData(e.name, e.data);
    zip.zavri();
}
