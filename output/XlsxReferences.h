#pragma once

#include <QString>
#include <functional>
#include <optional>

// Cell addresses of a worksheet ("B12") and the row numbers in formulas and
// ranges, for moving rows of a sheet as a spreadsheet program does.
namespace XlsxReferences
{

struct Cell {
    int column = 0; // from 1
    int row = 0;    // from 1
};

// "B12" (dollar signs allowed); nullopt when the text is no cell address.
std::optional<Cell> parseCell(QStringView address);
QString columnName(int column);
QString address(int column, int row);

// The new number of a row; absolute says whether it was written "$12".
using RowMap = std::function<int(int row, bool absolute)>;

// The formula with the rows of its cell and row references mapped: those
// naming sheet (case-insensitive) and, with unqualifiedToo, those without a
// sheet name. Text in quotes, function names and references to other sheets
// stay.
QString mapFormulaRows(const QString &formula, const QString &sheet, const RowMap &map,
                       bool unqualifiedToo = true);

// A range "A1:C3" or cell "B2" (as merged areas and the dimension write
// them) with its rows mapped.
QString mapRangeRows(const QString &range, const RowMap &map);

} // namespace XlsxReferences
