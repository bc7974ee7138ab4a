#pragma once

#include "admin/SYS/OknoOpravy.h"

// "Oprava čísla kalkulace - jen drevina v Kalk.ciselniku": the species part
// of the calculation codes beginning with "605" moved one step on.
class TQZ_F_SYSP1 : public OknoOpravy
{
    Q_OBJECT

public:
    explicit TQZ_F_SYSP1(QWidget *parent = nullptr);

protected:
    void proved() override;
};
