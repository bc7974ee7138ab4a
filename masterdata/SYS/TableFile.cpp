/*
 * Recognises a table file as dBASE or Paradox, builds its reader, and hands out the records one by
 * one as lists of text.
 */
#include "masterdata/SYS/TableFile.h"

#include "core/VelorError.h"
#include "masterdata/SYS/DbfTable.h"
#include "masterdata/SYS/ParadoxTable.h"

#include <optional>

std::unique_ptr<TableFile> TableFile::fromBytes(QByteArray bytes)
{
    // A Paradox header can begin with a byte that is also a dBASE version:
    // the table is the format whose whole structure holds.
    std::optional<VelorError> dbaseError;
    // The reader gets a copy, because the bytes are still needed if this attempt fails; its error
    // is thrown only when the Paradox signature is missing too.
    if (DbfTable::hasSignature(bytes)) {
        try {
            return std::make_unique<DbfTable>(bytes);
        } catch (const VelorError &chyba) {
            dbaseError = chyba;
        }
    }
    if (ParadoxTable::hasSignature(bytes))
        return std::make_unique<ParadoxTable>(std::move(bytes));
    if (dbaseError)
        throw *dbaseError;
    throw VelorError(QStringLiteral("Soubor není tabulkou dBASE ani Paradox."));
}

bool TableFile::next(QStringList &values, int columns)
{
    if (m_next >= m_rows.size())
        return false;
    const char *record = m_bytes.constData() + m_rows[m_next];
    // Advancing before the values are read makes the number count from 1 and lets a call after an
    // error go on with the following record.
    const size_t number = ++m_next;
    values.clear();
    const int count = std::min(columns, columnCount());
    for (int i = 0; i < count; ++i) {
        try {
            values << value(i, record);
        } catch (const VelorError &chyba) {
            throw VelorError(QStringLiteral("Záznam %1, sloupec %2: %3").arg(number).arg(i + 1).arg(chyba.zprava()));
        }
    }
    return true;
}
