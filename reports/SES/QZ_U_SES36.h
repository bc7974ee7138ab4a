#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/SES/RangeFields.h"

class TWqComboEdit;

// "Řezivo na skladě podle rozměrů": the sawn-timber stock summed by store,
// calculation group and dimensions, with its sale value.
class TQZ_F_SES36 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES36(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES36");

    // With the view right of "SES36": shows the window modally.
    void Sestava36pust();

    TWqComboEdit *CB_Sklad = nullptr;
    TWqComboEdit *CB_Vyrobek = nullptr;
    RangeFields Tloustka;
    RangeFields Sirka;
    RangeFields Delka;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vyberSklad();
    void vyberVyrobek();
};
