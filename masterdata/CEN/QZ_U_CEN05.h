#pragma once

#include "masterdata/logic/ItemsWithoutMovement.h"

#include <QDialog>
#include <optional>

class QPushButton;
class TWqEdit;
class TWqMemo;
class TWqStatusBar;

// "Ceník -zrušení položek bez pohybu ": lists the stock items without
// movement after a period ("Kontrola") and deletes them with their empty
// stock rows ("Provedení"). After a check the period stays fixed, so that
// the run deletes from the list the user saw. The price list makes it for
// one call.
class TQZ_F_CEN05 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN05(QWidget *parent);

    // Shows the window modally and returns vol_vysledek.
    bool NulPohybySpust();
    void Kontrola();
    void Provedeni();

    // The items found by the last check.
    int pocet = 0;
    // True when a removal ran, whether it succeeded or not.
    bool vol_vysledek = false;

    TWqEdit *E_Obdobi = nullptr;
    TWqMemo *M_Protokol = nullptr;
    QPushButton *B_Kontrola = nullptr;
    QPushButton *B_Provedeni = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

private:
    // The period typed when it is valid and not later than the current one.
    std::optional<int> zadaneObdobi() const;
    void povolOvladani(bool povolit);

    int m_obdobi = 0;
    QList<PolozkaBezPohybu> m_seznam;
};
