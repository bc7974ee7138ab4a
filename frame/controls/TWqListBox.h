#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QListWidget>

// List box, highlighted while it has the focus and is enabled.
class TWqListBox : public QListWidget, public WqFocusHighlight
{
    Q_OBJECT
public:
    explicit TWqListBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
};
