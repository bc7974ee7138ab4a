#pragma once

#include "frame/pattern/DetailOkno.h"

#include <QList>

class QWidget;
class TWqCurrencyEdit;
class TWqEdit;

// The line window of a stock document: F1 (released) in a field opens its
// look-up and leaving a field recomputes what follows from it; "Kalkulačka"
// fills the quantity; a saved new line leaves the window open for the next
// one, a saved correction closes it.
class StockLineWindow : public DetailOkno
{
    Q_OBJECT

public:
    using DetailOkno::DetailOkno;

    void UlozVetu() override;
    // The quantity calculator for the item of the line.
    void Kalkulacka();

protected:
    virtual void f1(QObject *pole, bool ctrl) = 0;
    virtual void poOpusteni(QObject *pole) = 0;
    virtual TWqEdit *poleKodu() const = 0;
    virtual TWqCurrencyEdit *poleMnozstvi() const = 0;

    // Watches the fields for F1 and leaving; typing into an edit marks the
    // line changed and hides the status-bar error.
    void sledujPole(const QList<QWidget *> &pole);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
