#pragma once

#include "frame/pattern/ReportWindow.h"

class TWqDateEdit;

// "Bilance skladu": the goods that the order items of a date range plan and
// deliver, set against the stock of every warehouse.
class TQZ_F_SES04E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES04E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES04");

    // With the view right of "SES04": shows the window modally.
    void Sestava004Spust();

    TWqDateEdit *EditDATOD = nullptr;
    TWqDateEdit *EditDATDO = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
