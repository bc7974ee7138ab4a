/*
 * Both functions share one search from the top, so the first of several equal items wins; they
 * differ in what they select when nothing matches.
 */
#include "frame/controls/ComboRoutines.h"

#include <QComboBox>
#include <algorithm>

namespace
{

int matchingItem(const QComboBox &combo, const QString &hodnota, bool prvniZnak)
{
    for (int i = 0; i < combo.count(); ++i) {
        const QString text = combo.itemText(i);
        // With prvniZnak, a value longer than one character matches nothing.
        if ((prvniZnak ? text.left(1) : text) == hodnota)
            return i;
    }
    return -1;
}

} // namespace

int VyberVComboBoxu(QComboBox &combo, const QString &hodnota, bool prvniZnak)
{
    // Turns the -1 of a failed search into item 0.
    const int index = std::max(matchingItem(combo, hodnota, prvniZnak), 0);
    combo.setCurrentIndex(index);
    return index;
}

bool ExistujeVComboBoxu(QComboBox &combo, const QString &hodnota, bool prvniZnak)
{
    const int index = matchingItem(combo, hodnota, prvniZnak);
    combo.setCurrentIndex(index);
    return index >= 0;
}
