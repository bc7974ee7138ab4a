#pragma once

#include <QString>

class QComboBox;

// Selects the first item whose text (with prvniZnak: its first character)
// equals the value, case-sensitive, and returns its index; when none does,
// selects item 0 and returns 0.
int VyberVComboBoxu(QComboBox &combo, const QString &hodnota, bool prvniZnak = false);
// The same search: true with the matching item selected, or false with no
// item selected. Checks that the text typed is one of the items.
bool ExistujeVComboBoxu(QComboBox &combo, const QString &hodnota, bool prvniZnak = false);
