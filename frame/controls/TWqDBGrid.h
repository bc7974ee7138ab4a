#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QTableView>

// Data grid, highlighted while it has the focus and is enabled; repainted
// when the focus leaves so the selected row shows its unfocused look at once.
class TWqDBGrid : public QTableView, public WqFocusHighlight
{
    Q_OBJECT
public:
    explicit TWqDBGrid(QWidget *parent = nullptr);

    // Enables or disables the grid; the focus colour follows.
    void NastavEnabled(bool enabled) { setEnabled(enabled); }
    // Shows the model's rows read-only, one whole row chosen at a time,
    // without row headers.
    void NastavSeznam(QAbstractItemModel *model);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
};
