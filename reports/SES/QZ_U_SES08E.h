#pragma once

#include "frame/pattern/ReportWindow.h"

class TWqEdit;

// "Rekapitulace faktur podle kalkulačních položek": the sales of a period by
// calculation code beside the invoices' VAT recap.
class TQZ_F_SES08E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES08E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES08");

    // With the view right of "SES08": shows the window modally.
    void Sestava008Spust();

    TWqEdit *EditOBDOBI = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
