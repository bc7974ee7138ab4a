#pragma once

#include <QByteArray>

// The checks a dBASE file passes before the library reads it: the library
// trusts the header's counts and lengths, so a file whose header promises
// more than it holds is refused here.
namespace DbfStructure
{

// Whether the bytes begin with a version byte that a dBASE table has.
bool hasSignature(const QByteArray &bytes);

// Checks the header, the field descriptors up to their terminator, the
// record length and count against the file and every record's deletion
// flag; throws VelorError when the table is not sound or is of a level the
// library cannot read.
void check(const QByteArray &bytes);

} // namespace DbfStructure
