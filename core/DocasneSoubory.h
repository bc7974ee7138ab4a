#pragma once

#include <QString>

// Temporary files live in a private folder of this run, created on first use
// and removed with everything in it when the program ends.

// The private folder, ending with "/". Throws VelorError when it cannot be
// created.
QString DocasnyAdresar();
// With a name: that file's path in the private folder (the name must be a
// plain file name, else VelorError). With an empty name: a new empty file
// with a unique name beginning "~" is created there and its path returned.
QString DocasnySoubor(const QString &name = {});
