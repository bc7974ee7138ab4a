#pragma once

#include <QString>

// folder + name when name is a plain file name (no folder part, no drive,
// not "." or "..") short enough for the file system; otherwise VelorError
// naming what the name is for.
QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe);

// Throws VelorError when the path's file name or the whole path is longer
// than the file system takes (255 and 4095 bytes in the file names'
// encoding), so that the user is told so rather than a bare failure to write.
void requireFileNameFits(const QString &path);
