#pragma once

#include "frame/pattern/DetailOkno.h"

#include <QList>

class QWidget;

// A detail window of the stock documents whose fields open their look-up on
// F1 (released) and recompute what follows from them when the focus leaves;
// typing into a watched edit marks the window changed and hides the
// status-bar error.
class StockFieldsWindow : public DetailOkno
{
    Q_OBJECT

public:
    using DetailOkno::DetailOkno;

protected:
    virtual void f1(QObject *pole, bool ctrl) = 0;
    virtual void poOpusteni(QObject *pole) = 0;

    void sledujPole(const QList<QWidget *> &pole);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
