#pragma once

#include "warehouse/logic/StockRepricingPass.h"

#include <QString>
#include <functional>

inline const QString TextChybyPreceneni = QStringLiteral("Při přeceňování došlo k technické chybě!");

// Whether the sawmill is switched on (basic parameter MENU_PILA): the
// revaluation dialogs then reprice the sawn timber too.
bool PilaZapnutaVParametrech();

// The names of the two stocks in the questions and messages of a pass.
QString NazevSkladuPreceneni(SkladPreceneni sklad);

// One pass of a revaluation dialog: the question (caption "Přecenění", No by
// default; anything but Yes ends the pass as done), poSouhlasu, the pass
// with the progress window "Probíhá přecenění ...", then the information
// hotovo when it read any row, or the error box of a failure. False only
// when the pass failed.
bool ProvedPrubehPreceneni(const QString &otazka, const QString &hotovo, const std::function<void()> &poSouhlasu,
                           const std::function<int(const PrubehPreceneni &)> &pruchod);
