#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QListWidget>

// List of items with check boxes, highlighted while it has the focus and is enabled.
class TWqCheckListBox : public QListWidget, public WqFocusHighlight
{
    Q_OBJECT
public:
    explicit TWqCheckListBox(QWidget *parent = nullptr);

    // Appends an item with a check box.
    void addCheckItem(const QString &text, bool checked = false);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
};
