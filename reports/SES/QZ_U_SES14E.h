#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/UninvoicedServicesRecap.h"

class PartnerOrderFields;
class TWqEdit;

// "Rekapitulace nefakturovaných služeb": the service items still to invoice
// by calculation code beside their VAT recap by rate.
class TQZ_F_SES14E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES14E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES14");

    // With the view right of "SES14": shows the window modally.
    void Sestava014Spust();

    TWqEdit *EditOBDOBI = nullptr;
    PartnerOrderFields *Vyber = nullptr;

    UninvoicedServicesCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
