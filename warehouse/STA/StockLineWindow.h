#pragma once

#include "warehouse/STA/StockFieldsWindow.h"

class TWqCurrencyEdit;
class TWqEdit;

// The line window of a stock document: F1 (released) in a field opens its
// look-up and leaving a field recomputes what follows from it; "Kalkulačka"
// fills the quantity; a saved new line leaves the window open for the next
// one (unless the window says otherwise), a saved correction closes it.
class StockLineWindow : public StockFieldsWindow
{
    Q_OBJECT

public:
    using StockFieldsWindow::StockFieldsWindow;

    void UlozVetu() override;
    // The quantity calculator for the item of the line.
    void Kalkulacka();

protected:
    virtual TWqEdit *poleKodu() const = 0;
    virtual TWqCurrencyEdit *poleMnozstvi() const = 0;
    // Whether a saved line leaves the window open for the next one.
    virtual bool dalsiRadekVOkne() const { return Akce == AkceNew; }
};
