#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/IssueRecapitulations.h"

class QToolButton;
class TWqEdit;

// The criteria window of the issue and sales recapitulations: the period
// and an optional centre, with the centre picker on its button and the
// code-list lookup on F1. The concrete report computes its rows.
class RecapitulationWindow : public ReportWindow
{
    Q_OBJECT

public:
    RecapitulationWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici);

    TWqEdit *E_OBDOBI = nullptr;
    TWqEdit *E_Stredisko = nullptr;
    QToolButton *ButtonStredisko = nullptr;

    // The centre picker, preset with the user's centre; a choice left
    // without one writes 0.
    void E_StrediskoButtonClick();

    RecapitulationCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

    // The report's rows for the criteria; nothing when no stock line is found.
    virtual std::optional<VystupSestavy> radky(const RecapitulationCriteria &kriteria) = 0;
};
