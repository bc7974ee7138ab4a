#pragma once

#include "orders/logic/OrderVatChange.h"

#include <QDialog>

class QAction;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;

// "Hromadná změna DPH u zakázek": one VAT rate replaced by another in the
// requested, undelivered items of every order, of one period when given.
// The order list makes it for one call; it stays open for another change
// until "Přerušit".
class TQZ_F_ZAK08 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK08(QWidget *parent);

    // Shows the window modally.
    void ZmenaDphSpust();
    // What showing the window does.
    void Zobrazeni();
    // "Provést": the checks on the status-bar line, the question, the
    // change under the progress window and its result.
    void Provest();
    ZmenaDph zmena() const;

    TWqEdit *E_Obdobi = nullptr;
    TWqCurrencyEdit *E_SazPuv = nullptr;
    TWqCurrencyEdit *E_SazNov = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AProvest = nullptr;
    QAction *APrerusit = nullptr;

private:
    QWidget *pole(PoleZmenyDph pole) const;
};
