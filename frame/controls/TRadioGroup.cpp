/*
 * Makes a radio button from each text and registers it under its list position, so that the
 * selection is read and set by button id.
 */
#include "frame/controls/TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    new QVBoxLayout(this);
}

void TRadioGroup::setItems(const QStringList &items)
{
    // The loop runs over its own copy of the list, so buttons may leave the group meanwhile.
    for (QAbstractButton *button : m_group->buttons()) {
        m_group->removeButton(button);
        delete button;
    }
    m_items = items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_group->addButton(button, static_cast<int>(i));
        layout()->addWidget(button);
    }
}

int TRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    // A position without a button, such as -1, falls through to clearing the selection.
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // A group of exclusive buttons keeps one checked; lifting the exclusivity
    // for a moment lets every button go.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}
