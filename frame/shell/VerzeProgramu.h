#pragma once

#include <QString>

// The program version shown on the splash window, the main window and the about box.
inline const QString VerzeProgramu = QStringLiteral("v 1.2.2.9");
