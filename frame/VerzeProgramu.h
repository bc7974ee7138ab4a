#pragma once

#include <QString>

// The program version shown on the splash window, the main window and the about box.
inline const QString VerzeProgramu = QStringLiteral("v 1.2.2.9");
// The database structure this program creates and expects.
inline const QString VerzeStruktury = QStringLiteral("1.2.1.8");
