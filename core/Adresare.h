#pragma once

#include <QString>

// Creates one folder; a failure (it exists, the parent is missing) is ignored.
void VytvorAdresar(const QString &path);
// Deletes a folder with everything in it, handling pending events after each
// entry so that the window stays responsive. Entries whose names begin with
// "." are left, and then so is the folder; other failures are ignored too.
// A link to a folder is removed as a link, never followed.
void SmazAdresar(const QString &path);
