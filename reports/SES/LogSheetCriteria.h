#pragma once

#include "reports/logic/LogSheetReportFilter.h"

#include <QObject>

class CriteriaCheck;
class ReportWindow;
class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;

// The criteria fields the sawmill reports over cutting and handling sheets
// share, added to a report window's form: period, centre (preset with the
// centre last used on the cutting sheet; F1 the code list, the button the
// warehouse picker) and a range of dates.
class LogSheetCriteria : public QObject
{
    Q_OBJECT

public:
    explicit LogSheetCriteria(ReportWindow &okno);

    TWqEdit *E_OBDOBI = nullptr;
    TWqComboEdit *E_Stredisko = nullptr;
    TWqDateEdit *E_DatOd = nullptr;
    TWqDateEdit *E_DatDo = nullptr;

    // A typed period must be one; a date alone stands for both; the start
    // not after the end.
    void periodAndDateChecks(CriteriaCheck &kontrola);
    // With a period, both dates in its month.
    void datesInPeriodChecks(CriteriaCheck &kontrola);
    // The centre a whole number; required when asked.
    void centreChecks(CriteriaCheck &kontrola, bool povinne);

    // The selection as the fields hold it.
    LogSheetReportCriteria kriteria() const;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vyberStrediska();
};
