#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/SES/RangeFields.h"

class CriteriaListPicker;
class QCheckBox;
class TWqComboEdit;

// "Seznam balíků na skladě pilařské výroby": the sawn-timber stock of one
// store bundle by bundle.
class TQZ_F_SES30 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES30(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES30");

    // With the view right of "SES30": shows the window modally.
    void Sestava30Spust();

    TWqComboEdit *CB_Sklad = nullptr;
    TWqComboEdit *CB_Drevina = nullptr;
    TWqComboEdit *CB_Vyrobek = nullptr;
    TWqComboEdit *CB_Jakost = nullptr;
    RangeFields Balik;
    RangeFields Tloustka;
    RangeFields Sirka;
    RangeFields Delka;
    QCheckBox *CH_Suma = nullptr;
    CriteriaListPicker *Seznam = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
