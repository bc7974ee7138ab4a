#pragma once

#include <QByteArray>

// The checks a Paradox file passes before the library reads it: the library
// reads the header's names and the data blocks where the header and the
// block chain point, without looking whether the file holds them, so a file
// that promises more than it holds is refused here.
namespace ParadoxStructure
{

// Whether the header's file type, block size and version are those of a
// Paradox data table.
bool hasSignature(const QByteArray &bytes);

// Checks the header with its field types and names, the file length against
// the blocks, the block chain from the first block and the record count;
// throws VelorError when the table is not sound or is encrypted.
void check(const QByteArray &bytes);

} // namespace ParadoxStructure
