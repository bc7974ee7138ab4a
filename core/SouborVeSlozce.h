#pragma once

#include <QString>

// folder + name when name is a plain file name (no folder part, no drive,
// not "." or ".."); otherwise VelorError naming what the name is for.
QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe);
