/*
 * Tells a table's format from its bytes and holds the walk over rows that both formats share. next
 * steps through m_rows, which the derived class fills, and makes a record current with readRecord
 * before asking value for its columns.
 */
#include "masterdata/logic/TableFile.h"

#include "core/VelorError.h"
#include "masterdata/logic/DbfStructure.h"
#include "masterdata/logic/DbfTable.h"
#include "masterdata/logic/ParadoxStructure.h"
#include "masterdata/logic/ParadoxTable.h"

#include <optional>

std::unique_ptr<TableFile> TableFile::fromBytes(QByteArray bytes)
{
    // A Paradox header can begin with a byte that is also a dBASE version:
    // the table is the format whose whole structure holds.
    std::optional<VelorError> dbaseError;
    if (DbfStructure::hasSignature(bytes)) {
        try {
            // The bytes are copied, not moved, because the Paradox attempt below may still need
            // them.
            return std::make_unique<DbfTable>(bytes);
        } catch (const VelorError &chyba) {
            dbaseError = chyba;
        }
    }
    if (ParadoxStructure::hasSignature(bytes))
        return std::make_unique<ParadoxTable>(std::move(bytes));
    // Reached only without a Paradox signature; otherwise the Paradox reader's own error goes out.
    if (dbaseError)
        throw *dbaseError;
    throw VelorError(QStringLiteral("Soubor není tabulkou dBASE ani Paradox."));
}

bool TableFile::next(QStringList &values, int columns)
{
    if (m_next >= m_rows.size())
        return false;
    const size_t number = m_next + 1;
    values.clear();
    const int count = std::min(columns, columnCount());
    try {
        // The position advances before the read can throw, so a further call goes on to the next
        // row.
        readRecord(m_rows[m_next++]);
    } catch (const VelorError &chyba) {
        throw VelorError(QStringLiteral("Záznam %1: %2").arg(number).arg(chyba.zprava()));
    }
    for (int i = 0; i < count; ++i) {
        try {
            values << value(i);
        } catch (const VelorError &chyba) {
            throw VelorError(QStringLiteral("Záznam %1, sloupec %2: %3").arg(number).arg(i + 1).arg(chyba.zprava()));
        }
    }
    return true;
}
