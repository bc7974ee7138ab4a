#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/SheetJournalQuery.h"

class LogSheetCriteria;
class QRadioButton;
class TWqComboBox;
class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;

// The window of a journal of sawmill sheets of one centre, cutting or
// handling: period, centre, dates, species, and line by line or summed by
// day and species.
class SheetJournalWindow : public ReportWindow
{
    Q_OBJECT

public:
    SheetJournalWindow(LogSheetKind druh, QWidget *parent, Collaborators spolupracovnici);

    TWqEdit *E_OBDOBI = nullptr;
    TWqComboEdit *E_Stredisko = nullptr;
    TWqDateEdit *E_DatOd = nullptr;
    TWqDateEdit *E_DatDo = nullptr;
    TWqComboBox *E_Drevina = nullptr;
    QRadioButton *RB_Nesouctovat = nullptr;
    QRadioButton *RB_Souctovat = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;

private:
    LogSheetKind m_druh;
    LogSheetCriteria *m_kriteria = nullptr;
};
