#pragma once

#include "masterdata/logic/BulkPriceChange.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;

// "Ceník - hromadné změny": new values, a surcharge on a price, the
// recomputation of the sale price or a VAT swap in every own item whose code
// matches a mask. Every number field shows 0 as empty; an empty field is no
// change. The price list makes it for one call.
class TQZ_F_CEN03 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN03(QWidget *parent);

    // Shows the window modally.
    void CenikHromadneZmenySpust();
    // "Provedení změn": checks, asks, runs; the window stays open.
    void Provedeni();
    // The changes as the fields hold them.
    HromadneZmeny zmeny() const;

    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditDPH = nullptr;
    TWqEdit *EditPuvDph = nullptr;
    TWqEdit *EdiKALK = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqEdit *EditUJ = nullptr;
    TWqCurrencyEdit *EditKC_VYROB = nullptr;
    TWqCurrencyEdit *EditKC_PRODEJ = nullptr;
    TWqCurrencyEdit *EditKOEFICIENT = nullptr;
    TWqCurrencyEdit *EditRABAT = nullptr;
    std::array<TWqCurrencyEdit *, 5> EditCENA{};
    TWqCurrencyEdit *EditPRIRAZKA_VYROBNI = nullptr;
    TWqCurrencyEdit *EditPRIRAZKA_PRODEJNI = nullptr;
    QCheckBox *CheckBoxPREPOCET = nullptr;
    QPushButton *B_Provedeni = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *pole(PoleZmen pole) const;
    void spust(const HromadneZmeny &z);
};
