#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/StockMovementRecap.h"

#include <functional>

class QCheckBox;
class QToolButton;
class TWqEdit;

// The window of the stock movement recapitulations: the period, the centre
// (or warehouse) with its pickers and the breakdowns by centres and by
// products. With fewer than two centres holding stock the centre field is
// read-only and the breakdown by centres is off.
class StockRecapWindow : public ReportWindow
{
    Q_OBJECT

public:
    StockRecapWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici);

    TWqEdit *EditOBDOBI = nullptr;
    TWqEdit *EditStredisko = nullptr;
    QToolButton *ButtonStredisko = nullptr;
    QCheckBox *CB_DleStred = nullptr;
    QCheckBox *CB_DleVyr = nullptr;

    // The picker of the button with the user's centre first; 0 when
    // cancelled. A test sets its own.
    std::function<int(int vychozi)> vyberStrediska;

    // Reads the centres holding stock and sets the fields for them.
    void pripravOkno();
    virtual StockRecapCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

    // The criteria of the window's kind before the fields are read.
    virtual StockRecapCriteria zakladKriterii() const = 0;

private:
    QList<RecapCentre> m_strediska;
};
