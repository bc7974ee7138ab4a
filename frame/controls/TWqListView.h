#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QTreeWidget>

// List with columns (one level of rows), highlighted while it has the focus and is
// enabled.
class TWqListView : public QTreeWidget, public WqFocusHighlight
{
    Q_OBJECT
public:
    explicit TWqListView(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
};
