#pragma once

#include "frame/pattern/ReportWindow.h"

class QCheckBox;
class TWqComboEdit;
class TWqEdit;

// "Spotřeba na středisko": the goods issued in one period to the warehouses
// of a centre, by stock account and item.
class TQZ_F_SES16 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES16(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES16");

    // With the view right of "SES16": shows the window modally.
    void Sestava016Spust();

    TWqEdit *EditOBDOBI = nullptr;
    TWqComboEdit *EditStredisko = nullptr;
    QCheckBox *CB_JenSuma = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // The centre picker with the user's centre preselected.
    void EditStrediskoButtonClick();
};
