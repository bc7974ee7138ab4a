#pragma once

#include <QString>

// The end of the program after a change that the running program cannot take
// over (parameters, code lists): the notice with the given text, then the
// main window's end, which runs the shutdown (UkonceniAplikace); without a
// main window the shutdown runs here and the application is asked to quit.
void UkonceniPoZmene(const QString &zprava);
