#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/PartnerStatistics.h"

class QRadioButton;
class TWqDateEdit;
class TWqEdit;

// "Statistika nákupu podle dodavatelů" and, with prodej, "Statistika prodeje
// podle odběratelů": receipts by supplier or issues by customer of a period
// or a range of dates, in one of three layouts.
class TQZ_F_SES42 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES42(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES42");
    // Issues by customer instead of receipts by supplier; set before the run.
    bool prodej = false;

    // With the view right of "SES42": shows the window modally.
    void Sestava42Spust();

    TWqEdit *E_OBDOBI = nullptr;
    TWqDateEdit *E_DatOd = nullptr;
    TWqDateEdit *E_DatDo = nullptr;
    TWqEdit *E_Ico = nullptr;
    TWqEdit *E_Cvyr = nullptr;
    QRadioButton *RB_Vse = nullptr;
    QRadioButton *RB_SumDodl = nullptr;
    QRadioButton *RB_BezDodl = nullptr;

    PartnerStatisticsCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;
};
