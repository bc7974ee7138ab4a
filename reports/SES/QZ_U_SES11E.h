#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/ReceiptsAndIssues.h"

class QRadioButton;
class StockItemField;
class TWqDateEdit;
class TWqEdit;

// "Příjemky - výdejky": the goods movements of one period, narrowed to
// receipts or issues within their dates and to one item.
class TQZ_F_SES11E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES11E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES11");

    // With the view right of "SES11": shows the window modally.
    void Sestava011Spust();

    TWqEdit *EditOBDOBI = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditCVYR_N = nullptr;
    QRadioButton *RBPrijem = nullptr;
    QRadioButton *RBVydej = nullptr;
    QRadioButton *RBVsechny = nullptr;
    TWqDateEdit *EditDOKLADOD = nullptr;
    TWqDateEdit *EditDOKLADDO = nullptr;
    TWqDateEdit *EditDODLISTOD = nullptr;
    TWqDateEdit *EditDODLISTDO = nullptr;

    ReceiptsAndIssuesCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // The four dates from the period: its first day to 31 December of its year.
    void vychoziDatumy();
    // Only the dates of the kind chosen can be changed and reached with Tab.
    void nastavDatumy();

    StockItemField *m_vyrobek = nullptr;
};
