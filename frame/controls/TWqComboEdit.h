#pragma once

#include "frame/controls/TWqEdit.h"

// Edit with a button at its right end; windows open a picker from it.
class TWqComboEdit : public TWqEdit
{
    Q_OBJECT
public:
    explicit TWqComboEdit(QWidget *parent = nullptr);

signals:
    void buttonClicked();
};
