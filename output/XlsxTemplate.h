#pragma once

#include "core/Money.h"
#include "output/XmlTree.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

class XlsxStyles;

// A formula as a cell takes it, with or without the leading "=".
struct XlsxFormula {
    QString text;
};
// What a cell is set to: nothing (the cell keeps only its style), text,
// a number, an amount, a date or a formula.
using XlsxValue = std::variant<std::monostate, QString, double, Money, QDate, XlsxFormula>;

// A workbook template (XLSX: a zip of XML parts) filled at the markers of its
// first sheet: a cell whose text is a marker ("$Datum") takes a value. The
// row holding the row markers is a template row: it is replaced by the rows
// written, each a copy of it with its styles, and what lies below moves down
// (rows, merged areas, the formulas that point there, the dimension, the
// print areas). The result is saved without the calculation chain and the
// formulas' cached results, asking for a full recalculation when opened. The template's XML is read with no
// document type declarations, so no entities reach outside.
class XlsxTemplate
{
public:
    // The date and time macros that text cells may hold.
    static inline const QString MacroDate = QStringLiteral("%sysdate%");
    static inline const QString MacroTime = QStringLiteral("%systime%");

    // Reads the template. Throws VelorError.
    explicit XlsxTemplate(const QString &path);
    ~XlsxTemplate();
    XlsxTemplate(const XlsxTemplate &) = delete;
    XlsxTemplate &operator=(const XlsxTemplate &) = delete;

    // Puts the date (d.M.yyyy) and time (H:mm:ss) of now in place of the
    // macros in every text cell of the sheet.
    void expandMacros(const QDateTime &now);
    // Sets every cell holding the marker; a marker not in the sheet is left.
    void setValue(const QString &marker, const XlsxValue &value);

    // Starts the rows: the first row holding one of the markers becomes the
    // template row. Throws VelorError when no row holds one.
    void beginRows(const QStringList &markers);
    // Adds the next row, a copy of the template row whose marker cells are
    // empty; the rows follow one another from the template row's place.
    void nextRow();
    // Sets the cell of the marker in the current row (none there: nothing).
    void setRowValue(const QString &marker, const XlsxValue &value);
    // Shows the cell of the marker in the current row in bold.
    void setRowBold(const QString &marker);
    // The address of the marker's cell in the current row ("F14"), empty
    // when the template row has no such cell.
    QString rowAddress(const QString &marker) const;
    // Ends the rows: the rows below the template row and everything
    // pointing at them move by the number of rows written less one.
    void endRows();

    // Writes the filled workbook to target (replaced whole, or left as it
    // was when writing fails). Throws VelorError.
    void save(const QString &target);

private:
    struct Entry {
        QString name;
        QByteArray data;
    };
    struct Part {
        QString name;
        std::unique_ptr<XmlNode> xml;
    };

    QByteArray &entry(const QString &name);
    Part readPart(const QString &name);
    void findSheet();
    void readSharedStrings();
    void numberRows();
    QString cellText(const XmlNode *cell) const;
    void setCell(XmlNode *cell, const XlsxValue &value);
    XmlNode *rowCell(const QString &marker) const;
    XlsxStyles &styles();
    void moveDefinedNames(int templateRow, int shift);
    void dropCalculationChain();
    void dropFormulaResults();
    void updateDimension();

    QString m_path;
    std::vector<Entry> m_entries;
    Part m_workbook;
    Part m_sheet;
    QString m_sheetName;
    QString m_stylesName;
    Part m_styles;
    std::unique_ptr<XlsxStyles> m_styleVariants;
    QStringList m_sharedStrings;
    bool m_date1904 = false;
    XmlNode *m_sheetData = nullptr;

    // The rows being written.
    std::unique_ptr<XmlNode> m_templateRow;
    int m_templateRowNumber = 0;
    int m_insertAt = 0; // the index in sheetData of the next row written
    int m_written = 0;
    QHash<QString, int> m_markerColumns; // marker -> index of its cell in the row
    QStringList m_templateMerges;        // merged areas within the template row
    XmlNode *m_currentRow = nullptr;
    QList<XmlNode *> m_writtenRows;
    QList<XmlNode *> m_writtenMerges;
};
