#pragma once

#include "frame/pattern/ReportWindow.h"

class LogSheetCriteria;
class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;

// "Výtěžnost kulatiny": the logs cut on the cutting sheets of a period,
// centre and range of dates against the sawn timber received from cutting,
// with yields and waste per species, centre and the whole selection.
class TQZ_F_SES34 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES34(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES34");

    // With the view right of "SES34": shows the window modally.
    void Sestava34Spust();

    TWqEdit *E_OBDOBI = nullptr;
    TWqComboEdit *E_Stredisko = nullptr;
    TWqDateEdit *E_DatOd = nullptr;
    TWqDateEdit *E_DatDo = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;

private:
    LogSheetCriteria *m_kriteria = nullptr;
};
