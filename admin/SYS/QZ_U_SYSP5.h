#pragma once

#include "admin/SYS/OknoOpravy.h"

class QRadioButton;
class TWqEdit;

// "Přecenění poč. stavů": the goods or sawn-timber stock revalued at the
// production prices, the differences booked on the first day of a period.
class TQZ_F_SYSP5 : public OknoOpravy
{
    Q_OBJECT

public:
    explicit TQZ_F_SYSP5(QWidget *parent = nullptr);

    TWqEdit *E_Pohyb = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    QRadioButton *RB_ostatni = nullptr;
    QRadioButton *RB_rezivo = nullptr;

protected:
    void proved() override;
};
