#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/OrderBreakdown.h"

#include <QDate>
#include <functional>

class PartnerOrderFields;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TWqEdit;

// "Rozpis zakázky": customer orders broken down into their products and
// components, narrowed by partner, order, item codes, period, billing
// frequency, origin and the items not billed.
class TQZ_F_SES07E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES07E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES07");

    // With the view right of "SES07": shows the window modally.
    void Sestava007Spust();

    PartnerOrderFields *Vyber = nullptr; // EditZAKAZKAOD is the one order
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditOBDOBI = nullptr;
    QGroupBox *GroupBoxFrekvence = nullptr;
    QRadioButton *RBPravidelna = nullptr;
    QRadioButton *RBNepravidelna = nullptr;
    QRadioButton *RBFrekvence = nullptr;
    QGroupBox *GroupBoxPuvod = nullptr;
    QRadioButton *RBPozadovano = nullptr;
    QRadioButton *RBSkutecnost = nullptr;
    QRadioButton *RBPuvod = nullptr;
    QCheckBox *CBNefakturovane = nullptr;

    // Today, the sort date of a product followed by its components; a test sets its own.
    std::function<QDate()> dnes = [] { return QDate::currentDate(); };

    OrderBreakdownCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;

private:
    // Only the items not billed: both groups set to "všechno" and disabled.
    void CBNefakturovaneClick();
};
