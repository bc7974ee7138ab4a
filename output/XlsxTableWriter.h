#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How the cells of a column are written.
enum class XlsxColumnKind {
    Whole,    // a number in the format "0"
    Decimal2, // a number in the format "0.00"
    Decimal3, // a number in the format "0.000"
    Money,    // Money (or a number) written as a number with two decimals
    Text,
    Date,     // a date in the built-in short-date format 14
    Currency, // a number with two decimals and the column's sign after it
};

struct XlsxColumn {
    QString title;
    int width = 64; // pixels
    XlsxColumnKind kind = XlsxColumnKind::Text;
    QString currencySign; // for Currency
};

// Writes one table from scratch into a new workbook of one sheet: the column
// titles in the title row, then the rows in order from the first data row
// on (rows counted from 1). The worksheet is kept in constant memory, so
// rows go straight to a temporary file and a long export takes no more
// memory than a short one. A NULL value leaves its cell blank. Failures
// throw VelorError in Czech words, with libxlsxwriter's reason.
class XlsxTableWriter
{
public:
    XlsxTableWriter(const QString &path, const QString &sheetName, const QList<XlsxColumn> &columns,
                    int titleRow = 1, int firstDataRow = 2);
    ~XlsxTableWriter();
    XlsxTableWriter(const XlsxTableWriter &) = delete;
    XlsxTableWriter &operator=(const XlsxTableWriter &) = delete;

    // One value per column, in the columns' order.
    void addRow(const QVariantList &values);
    // Writes the file; without it the workbook is dropped unwritten.
    void close();

private:
    void check(int error) const;
    void writeCell(int column, const QVariant &value);

    QString m_path;
    QList<XlsxColumn> m_columns;
    QList<lxw_format *> m_formats; // per column
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    int m_nextRow; // 0-based
};
