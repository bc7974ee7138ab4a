#pragma once

#include "accounting/UE/RozuctovaniOkno.h"

class TWqCurrencyEdit;
class TWqDateEdit;

// "Rozúčtování faktur" in the second layout (UEPREVOD "UEDUV"): the invoices
// by number, or by issue dates and partner, of any period, into the "; "
// file "ZkouskaPrevodu". F1 in the partner field opens the partner picker.
class TQZ_F_UEDUV : public RozuctovaniOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_UEDUV(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    // With the view right of "DOUE".
    void PrevodSpust() { spust(QStringLiteral("DOUE")); }
    void VyberPartnera();

    TWqCurrencyEdit *E_Faktura = nullptr;
    TWqDateEdit *EditDATZAC = nullptr;
    TWqDateEdit *EditDATKON = nullptr;
    TWqCurrencyEdit *E_Ico = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void kontroly(CriteriaCheck &kontrola) override;
    KriteriaRozuctovani kriteriaRozuctovani() const override;
    QString nazevSestavy() const override;
};
