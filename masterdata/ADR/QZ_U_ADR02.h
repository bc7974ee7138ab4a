#pragma once

#include "masterdata/logic/IcoChange.h"

#include <QDialog>

class QAction;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;

// "Změna IČ u partnera": rewrites a partner's key in its delivery notes,
// orders, stored invoice headers and partner row, or moves those records
// under an existing partner. Made by the partner list for one use.
class TQZ_F_ADR02 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ADR02(QWidget *parent);

    // The old key, set by the opener.
    int vol_ico = 0;
    int vol_orgj = 0;
    // The new key belongs to an existing partner: only the records move.
    bool jenPrevod = false;

    // Shows the window modally for the preset key.
    void ZmenaSpust();
    // What showing the window does.
    void Zobrazeni();
    // "Provést": the checks, then the change.
    void Provest();
    // The checks on the status-bar line, then the question when the new key
    // belongs to an existing partner; false when the change is not to run.
    bool KontrolaZmeny();
    // The question, the change in one transaction under the progress
    // window, then "Hotovo" after a commit or the error box after a
    // failure; the window closes after the attempt.
    void ProvedZmenu();

    TWqCurrencyEdit *E_ICOPuv = nullptr;
    TWqCurrencyEdit *E_OrgjPuv = nullptr;
    TWqCurrencyEdit *E_ICONov = nullptr;
    TWqCurrencyEdit *E_OrgjNov = nullptr;
    TWqEdit *E_DrcNov = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AProvest = nullptr;
    QAction *APrerusit = nullptr;

private:
    ZmenaIco zmena() const;
};
