#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/InstalmentCalendar.h"

class TWqDateEdit;
class TWqEdit;

// "Splátkový kalendář": the monthly instalments of an order's recurring
// services over a validity within one year.
class TQZ_F_SES13E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES13E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES13");

    // With the view right of "SES13": shows the window modally.
    void Sestava013Spust();

    TWqEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    TWqEdit *EditSPLATNOST = nullptr;
    TWqDateEdit *EditPLATNOSTOD = nullptr;
    TWqDateEdit *EditPLATNOSTDO = nullptr;

    InstalmentCalendarCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void obnovNazev();
};
