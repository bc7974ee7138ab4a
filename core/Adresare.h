#pragma once

#include <QString>

// Creates one folder; a failure (it exists, the parent is missing) is ignored.
void VytvorAdresar(const QString &path);
// Deletes a folder with everything in it, handling pending events after each
// entry so that the window stays responsive. Entries whose names begin with
// "." are left, and then so is the folder; other failures are ignored too.
// A link to a folder is removed as a link, never followed.
void SmazAdresar(const QString &path);
// The folder of a file that the program creates together with files beside
// it (a new embedded database, its journal and lock): created when missing,
// then checked for writing. Throws VelorError naming the folder and the
// reason.
void PripravSlozkuSouboru(const QString &soubor);
