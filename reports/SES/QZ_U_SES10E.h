#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/UninvoicedOrders.h"

class PartnerOrderFields;
class QRadioButton;
class TWqEdit;

// "Soupis nefakturovaných zakázek": the orders with service items still to
// invoice, their amounts by VAT rate and their totals.
class TQZ_F_SES10E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES10E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES10");

    // With the view right of "SES10": shows the window modally.
    void Sestava010Spust();

    PartnerOrderFields *Vyber = nullptr;
    TWqEdit *EditOBDOBI = nullptr;
    QRadioButton *RBTZakazka = nullptr;
    QRadioButton *RBTNazev = nullptr;

    UninvoicedOrdersCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
