#pragma once

#include "accounting/UE/RozuctovaniOkno.h"

class TWqCurrencyEdit;
class TWqDateEdit;

// The allocation of a period's invoices issued within a date range: the
// transfer (main menu, UEPREVOD "UEHOL") and the report (SES15) share it.
// The dates default to the period's first day and its last day + 15 days.
class RozuctovaniObdobiOkno : public RozuctovaniOkno
{
    Q_OBJECT

public:
    RozuctovaniObdobiOkno(TvarRozuctovani tvar, QWidget *parent, Collaborators spolupracovnici);

    TWqCurrencyEdit *EditOBDOBI = nullptr;
    TWqDateEdit *EditDATZAC = nullptr;
    TWqDateEdit *EditDATKON = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    KriteriaRozuctovani kriteriaRozuctovani() const override;
    QString nazevSestavy() const override;
};
