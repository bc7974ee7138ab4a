/*
 * Adds report rows, refusing one whose value count differs from the columns, so that a found
 * column index fits every row.
 */
#include "output/ReportData.h"

#include "core/VelorError.h"

void ReportTable::appendRow(QVariantList values)
{
    if (values.size() != m_columns.size())
        throw VelorError(QStringLiteral("Řádek sestavy má %1 hodnot, tabulka má %2 sloupců.")
                             .arg(values.size())
                             .arg(m_columns.size()));
    m_rows.append(std::move(values));
}
