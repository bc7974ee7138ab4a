#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/InvoiceBalance.h"

#include <functional>

class QRadioButton;
class TWqDateEdit;
class TWqEdit;

// "Saldo faktur": the invoices of a month or a year with what is paid on
// them, the overdue ones flagged.
class TQZ_F_SES06E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES06E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES06");

    // With the view right of "SES06": shows the window modally.
    void Sestava006Spust();

    TWqEdit *EditROK = nullptr;
    TWqEdit *EditMESIC = nullptr;
    TWqDateEdit *EditDATZAC = nullptr;
    TWqDateEdit *EditDATKON = nullptr;
    TWqEdit *EditPOHYB = nullptr;
    TWqEdit *EditPOHYB_N = nullptr;
    QRadioButton *RBNaroky = nullptr;
    QRadioButton *RBPohledavky = nullptr;
    QRadioButton *RBVse = nullptr;
    QRadioButton *RB_Vse = nullptr;
    QRadioButton *RB_vyroba = nullptr;
    QRadioButton *RB_zakazky = nullptr;
    QRadioButton *RB_Pilarina = nullptr;

    // The day the due dates are compared with; a test sets its own.
    std::function<QDate()> dnes = [] { return QDate::currentDate(); };

    InvoiceBalanceCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void obnovNazevPohybu();
};
