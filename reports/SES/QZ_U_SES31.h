#pragma once

#include "frame/pattern/ReportWindow.h"

class CriteriaListPicker;
class QCheckBox;
class QRadioButton;
class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;

// "Pohyby skladu pilařské výroby": the sawn-timber movements of one store
// with a balance per line.
class TQZ_F_SES31 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES31(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES31");

    // With the view right of "SES31": shows the window modally.
    void Sestava31Spust();

    TWqComboEdit *CB_Sklad = nullptr;
    TWqEdit *E_Balik = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    TWqDateEdit *E_DatOd = nullptr;
    TWqDateEdit *E_DatDo = nullptr;
    QRadioButton *RB_Prijem = nullptr;
    QRadioButton *RB_Vydej = nullptr;
    QRadioButton *RB_vse = nullptr;
    QCheckBox *CH_Suma = nullptr;
    CriteriaListPicker *Seznam = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
