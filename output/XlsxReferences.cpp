/*
 * Rewrites the row numbers in cell references through a map given by the caller. mapFormulaRows
 * copies quoted text as it is and hands the parts between to mapPart, which finds references with
 * referencePattern and keeps their columns, "$" signs and sheet names. mapRangeRows treats a plain
 * range end by end through parseCell.
 */
#include "output/XlsxReferences.h"

#include <QRegularExpression>

namespace XlsxReferences
{

namespace
{
// A reference: an optional sheet name, then a cell "$B$12" or a row range
// "$3:$5"; not inside a name, not a function name, not a sheet name itself.
const QRegularExpression &referencePattern()
{
    // Group 1 is the sheet with its quotes, 2 to 5 are a cell's dollar, column, dollar and row,
    // and 6 to 9 the two ends of a row range. The digits in the closing lookahead stop a shorter
    // match, so "LOG10(" is not taken as LOG1.
    static const QRegularExpression pattern(
        QStringLiteral("(?<![A-Za-z0-9_.$\\]])"
                       "(?:('(?:[^']|'')+'|[A-Za-z_][A-Za-z0-9_.]*)!)?"
                       "(?:(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]+)(?![A-Za-z0-9_(!.])"
                       "|(\\$?)([0-9]+):(\\$?)([0-9]+)(?![A-Za-z0-9_(!.]))"));
    return pattern;
}

QString unquotedSheet(const QString &name)
{
    // 'It''s' becomes It's, the form in which the caller's sheet name is compared.
    if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\''))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return name;
}

QString mappedRow(const QString &dollar, const QString &row, const RowMap &map)
{
    // The map is also told whether the row is absolute: "$12" calls it with 12 and true, and the
    // "$" is kept.
    return dollar + QString::number(map(row.toInt(), !dollar.isEmpty()));
}

// The references of a part of a formula outside quoted text.
QString mapPart(const QString &part, const QString &sheet, const RowMap &map, bool unqualifiedToo)
{
    QString out;
    qsizetype done = 0;
    QString lastSheet;
    qsizetype lastEnd = -1;
    for (const QRegularExpressionMatch &m : referencePattern().globalMatch(part)) {
        out += part.mid(done, m.capturedStart() - done);
        // In "Data!A1:B2" the first match ends at 7, where the colon is, and the next starts at 8,
        // so B2 takes over "Data".
        QString qualifier = m.captured(1);
        // The second end of "Sheet!A1:B2" belongs to the same sheet.
        if (qualifier.isEmpty() && lastEnd >= 0 && m.capturedStart() == lastEnd + 1 &&
            part.at(lastEnd) == u':')
            qualifier = lastSheet;
        // A reference without a sheet counts only when unqualifiedToo is set; an empty sheet
        // matches no qualified one.
        const bool ours =
            qualifier.isEmpty()
                ? unqualifiedToo
                : !sheet.isEmpty() && unquotedSheet(qualifier).compare(sheet, Qt::CaseInsensitive) == 0;
        QString text = m.captured(0);
        if (ours) {
            // Taken from the match, not from qualifier, so an inherited sheet name is not written
            // into the formula.
            const QString prefix = m.captured(1).isEmpty() ? QString() : m.captured(1) + u'!';
            text = m.capturedLength(3) > 0
                       ? prefix + m.captured(2) + m.captured(3) + mappedRow(m.captured(4), m.captured(5), map)
                       : prefix + mappedRow(m.captured(6), m.captured(7), map) + u':' +
                             mappedRow(m.captured(8), m.captured(9), map);
        }
        out += text;
        lastSheet = qualifier;
        lastEnd = m.capturedEnd();
        done = m.capturedEnd();
    }
    return out + part.mid(done);
}
} // namespace

std::optional<Cell> parseCell(QStringView address)
{
    // Seven digits at most keep the row within an int.
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch m = pattern.match(address);
    if (!m.hasMatch())
        return std::nullopt;
    Cell cell;
    // Letters count as base 26 digits from 1 to 26: "AB" is 1 * 26 + 2 = 28.
    for (const QChar c : m.capturedView(1))
        cell.column = cell.column * 26 + (c.toUpper().unicode() - u'A' + 1);
    cell.row = m.capturedView(2).toInt();
    if (cell.row < 1)
        return std::nullopt;
    return cell;
}

QString columnName(int column)
{
    QString name;
    // With no zero digit, 1 is taken off before each division: 28 gives B, then 1 gives A, so
    // "AB". A column below 1 gives an empty name.
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString address(int column, int row)
{
    return columnName(column) + QString::number(row);
}

QString mapFormulaRows(const QString &formula, const QString &sheet, const RowMap &map, bool unqualifiedToo)
{
    // Quoted text ("" inside it a quote) passes unchanged.
    QString out;
    qsizetype start = 0;
    while (start < formula.size()) {
        const qsizetype quote = formula.indexOf(u'"', start);
        const qsizetype partEnd = quote < 0 ? formula.size() : quote;
        out += mapPart(formula.mid(start, partEnd - start), sheet, map, unqualifiedToo);
        if (quote < 0)
            break;
        qsizetype end = quote + 1;
        while (end < formula.size()) {
            if (formula.at(end) == u'"') {
                // A doubled quote is part of the text, so the search for its end goes on behind
                // it.
                if (end + 1 < formula.size() && formula.at(end + 1) == u'"') {
                    end += 2;
                    continue;
                }
                break;
            }
            ++end;
        }
        // Without a closing quote end is the formula's length, and the rest is copied unchanged.
        out += formula.mid(quote, end + 1 - quote);
        start = end + 1;
    }
    return out;
}

QString mapRangeRows(const QString &range, const RowMap &map)
{
    // With a map that adds 2, "A1:B5" becomes "A3:B7". An end that is not a cell, such as "A",
    // stays as it is; a "$" is dropped from the cells.
    QStringList ends = range.split(u':');
    for (QString &end : ends)
        if (const auto cell = parseCell(end))
            end = columnName(cell->column) + QString::number(map(cell->row, false));
    return ends.join(u':');
}

} // namespace XlsxReferences
