#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A framed group of radio buttons made from a list of texts; at most one
// is selected, by its position.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    // Replaces the buttons; none is selected afterwards.
    void setItems(const QStringList &items);
    QStringList items() const { return m_items; }
    // The selected button's position, -1 when none is selected.
    int itemIndex() const;
    // Selects the button at the position; any other position selects none.
    void setItemIndex(int index);

private:
    QButtonGroup *m_group;
    QStringList m_items;
};
