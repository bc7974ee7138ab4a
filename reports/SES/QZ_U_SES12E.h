#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/StockStateMovements.h"

#include <functional>

class QRadioButton;
class QToolButton;
class StockItemField;
class TWqEdit;

// "Stav a pohyb materiálu": the cards of one warehouse in one period with
// their states and their movements.
class TQZ_F_SES12E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES12E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES12");

    // With the view right of "SES12": shows the window modally, the warehouse
    // preset when exactly one holds stock.
    void Sestava012Spust();
    // The warehouse field as the window shows it.
    void prednastavSklad();

    TWqEdit *EditOBDOBI = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditCVYR_N = nullptr;
    TWqEdit *E_Stredisko = nullptr;
    QToolButton *ButtonStredisko = nullptr;
    QRadioButton *RBPrijem = nullptr;
    QRadioButton *RBVydej = nullptr;
    QRadioButton *RBVsechny = nullptr;

    // The warehouse picker with the user's centre first; 0 when cancelled.
    // A test sets its own.
    std::function<int(int vychozi)> vyberSkladu;

    StockStateCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    StockItemField *m_vyrobek = nullptr;
};
