/*
 * Writes a table through libxlsxwriter: the constructor opens the workbook, prepares a format for
 * each column that needs one and writes the titles, addRow fills the next row, and close produces
 * the file. Rows can only go downwards, because in constant-memory mode the library lets go of a
 * row once a later one is begun. Error codes of the cell writes pass through check, which turns
 * them into VelorError.
 */
#include "output/XlsxTableWriter.h"

#include "core/Money.h"
#include "core/VelorError.h"

#include <QDate>
#include <QFile>
#include <xlsxwriter.h>

namespace {

// The built-in number format of a short date.
constexpr uint8_t TableShortDateFormat = 14;

// An empty result means that no format code is needed: text has no number format, and dates get
// theirs by index in the constructor.
QByteArray columnNumberFormat(const XlsxColumn &column)
{
    switch (column.kind) {
    case XlsxColumnKind::Whole:
        return QByteArrayLiteral("0");
    case XlsxColumnKind::Decimal2:
    case XlsxColumnKind::Money:
        return QByteArrayLiteral("0.00");
    case XlsxColumnKind::Decimal3:
        return QByteArrayLiteral("0.000");
    case XlsxColumnKind::Currency: {
        QString sign = column.currencySign;
        sign.replace(u'"', QStringLiteral("\"\""));
        return (QStringLiteral("#,##0.00\\ \"") + sign + u'"').toUtf8();
    }
    case XlsxColumnKind::Text:
    case XlsxColumnKind::Date:
        break;
    }
    return {};
}

double cellNumber(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDouble();
    return value.toDouble();
}

} // namespace

XlsxTableWriter::XlsxTableWriter(const QString &path, const QString &sheetName, const QList<XlsxColumn> &columns,
                                 int titleRow, int firstDataRow)
    : m_path(path), m_columns(columns), m_nextRow(firstDataRow - 1)
{
    // Rows are counted from 1 here and from 0 in the library: a firstDataRow of 4 makes m_nextRow
    // 3. The titles are written first, so the data has to lie below them.
    if (titleRow < 1 || firstDataRow <= titleRow)
        throw VelorError(QStringLiteral("Soubor %1: data musí začínat pod řádkem nadpisů.").arg(path));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    m_workbook = workbook_new_opt(file.constData(), &options);
    if (m_workbook == nullptr)
        throw VelorError(QStringLiteral("Soubor %1 nelze vytvořit.").arg(path));
    m_sheet = workbook_add_worksheet(m_workbook, sheetName.toUtf8().constData());
    if (m_sheet == nullptr)
        throw VelorError(QStringLiteral("Soubor %1: list „%2“ nelze založit.").arg(path, sheetName));
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        const XlsxColumn &column = m_columns.at(c);
        lxw_format *format = nullptr;
        if (column.kind == XlsxColumnKind::Date) {
            format = workbook_add_format(m_workbook);
            format_set_num_format_index(format, TableShortDateFormat);
        } else if (const QByteArray code = columnNumberFormat(column); !code.isEmpty()) {
            format = workbook_add_format(m_workbook);
            format_set_num_format(format, code.constData());
        }
        // Text columns add a null entry, which keeps the indexes of m_formats equal to those of
        // m_columns. The workbook owns the formats and frees them.
        m_formats.append(format);
        const auto col = static_cast<lxw_col_t>(c);
        check(worksheet_set_column_pixels(m_sheet, col, col, static_cast<uint32_t>(column.width), nullptr));
        check(worksheet_write_string(m_sheet, static_cast<lxw_row_t>(titleRow - 1), col,
                                     column.title.toUtf8().constData(), nullptr));
    }
}

// After close the pointer is null, so nothing is freed twice.
XlsxTableWriter::~XlsxTableWriter()
{
    // Not closed: the workbook is dropped and the file never written.
    if (m_workbook != nullptr)
        lxw_workbook_free(m_workbook);
}

void XlsxTableWriter::addRow(const QVariantList &values)
{
    // Checked before any cell is written, so a row of the wrong length leaves the sheet and
    // m_nextRow as they were.
    if (values.size() != m_columns.size())
        throw VelorError(QStringLiteral("Soubor %1: řádek má %2 hodnot, sloupců je %3.")
                             .arg(m_path)
                             .arg(values.size())
                             .arg(m_columns.size()));
    for (qsizetype c = 0; c < values.size(); ++c)
        writeCell(static_cast<int>(c), values.at(c));
    // A row made only of NULL values still takes up its place.
    ++m_nextRow;
}

void XlsxTableWriter::writeCell(int column, const QVariant &value)
{
    if (value.isNull())
        return;
    const auto row = static_cast<lxw_row_t>(m_nextRow);
    const auto col = static_cast<lxw_col_t>(column);
    lxw_format *format = m_formats.at(column);
    switch (m_columns.at(column).kind) {
    case XlsxColumnKind::Text:
        check(worksheet_write_string(m_sheet, row, col, value.toString().toUtf8().constData(), nullptr));
        return;
    case XlsxColumnKind::Date: {
        const QDate date = value.toDate();
        // A value that cannot be read as a date leaves the cell blank.
        if (!date.isValid())
            return;
        lxw_datetime cell{date.year(), date.month(), date.day(), 0, 0, 0};
        check(worksheet_write_datetime(m_sheet, row, col, &cell, format));
        return;
    }
    case XlsxColumnKind::Whole:
    case XlsxColumnKind::Decimal2:
    case XlsxColumnKind::Decimal3:
    case XlsxColumnKind::Money:
    case XlsxColumnKind::Currency:
        check(worksheet_write_number(m_sheet, row, col, cellNumber(value), format));
        return;
    }
}

void XlsxTableWriter::close()
{
    // workbook_close frees the workbook even when it fails. The pointer is given up first, or the
    // destructor would free it again after the exception.
    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        // What was written up to the failure is no usable workbook, so it does not stay on the
        // disk.
        QFile::remove(m_path);
        throw VelorError(
            QStringLiteral("Soubor %1 nelze zapsat: %2").arg(m_path, QString::fromUtf8(lxw_strerror(error))));
    }
}

// Takes an int so that the header needs no lxw_error; the value is cast back for the library's
// message.
void XlsxTableWriter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2")
                             .arg(m_path, QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}
