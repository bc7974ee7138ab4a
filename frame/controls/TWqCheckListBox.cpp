/*
 * Gives list items a check state and works out the highlight again after focus and enabled
 * changes, each time once QListWidget has handled the event.
 */
#include "frame/controls/TWqCheckListBox.h"

#include <QEvent>
#include <QListWidgetItem>

TWqCheckListBox::TWqCheckListBox(QWidget *parent) : QListWidget(parent), WqFocusHighlight(this) {}

void TWqCheckListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    NastavBarvu();
}

void TWqCheckListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    NastavBarvu();
}

void TWqCheckListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
}

void TWqCheckListBox::NastavBarvu()
{
    // The qualified name reaches the base class's function, which this one hides; without it the
    // call would not find the version taking an argument.
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled());
}

void TWqCheckListBox::addCheckItem(const QString &text, bool checked)
{
    auto *item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TWqCheckListBox::isChecked(int row) const
{
    // A row out of range has no item and counts as unchecked.
    const QListWidgetItem *rowItem = item(row);
    return rowItem && rowItem->checkState() == Qt::Checked;
}

void TWqCheckListBox::setChecked(int row, bool checked)
{
    // A row without an item is passed over.
    if (QListWidgetItem *rowItem = item(row))
        rowItem->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
