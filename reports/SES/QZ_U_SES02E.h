#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/StockLedger.h"

#include <functional>

class QRadioButton;
class TWqEdit;

// "Regleta skladu": the stock ledger of one warehouse for one period; the
// warehouse is asked for when the run starts.
class TQZ_F_SES02E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES02E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES02");

    // With the view right of "SES02": shows the window modally, both choices
    // at their first item.
    void Sestava002Spust();
    // "Zpracování sestavy": the period checked, the warehouse chosen, then
    // the run; false when no report was made.
    bool Spustit();

    TWqEdit *EditOBDOBI = nullptr;
    QRadioButton *RBVsechny = nullptr;
    QRadioButton *RBNenulove = nullptr;
    QRadioButton *RBNulove = nullptr;
    QRadioButton *RBNestandardni = nullptr;
    QRadioButton *RBCislo = nullptr;
    QRadioButton *RBNazev = nullptr;

    // The warehouse of a run among those holding stock, the user's centre
    // offered first; 0 when the choice is cancelled. A test sets its own.
    std::function<int(int vychozi)> vyberSkladu;

    // The criteria as the fields hold them, for the warehouse given.
    StockLedgerCriteria kriteria(int sklad) const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;

private:
    int m_sklad = 0; // the warehouse chosen for the run
};
