#pragma once

#include <QString>

// The check of a window's entry routine: true when the user may view the
// window of that rights key; otherwise shows "K této činnosti nemáte oprávnění!".
bool KontrolaPravaProhlizeni(const QString &program);
