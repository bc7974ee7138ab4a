#pragma once

#include "frame/pattern/ReportWindow.h"

class TWqEdit;

// "Soupis dodacích listů": the delivery notes of one period with what they
// issued and their discounts.
class TQZ_F_SES33 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES33(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES33");

    // With the view right of "SES33": shows the window modally.
    void Sestava033Spust();

    TWqEdit *EditOBDOBI = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
