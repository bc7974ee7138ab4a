#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/InvoiceList.h"

class QGroupBox;
class QRadioButton;
class TWqDateEdit;
class TWqEdit;

// "Soupis faktur": the documents of a range of periods by issue date, by
// invoice number or for one customer, of one kind, in one of two orders.
class TQZ_F_SES01E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES01E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES01");

    // With the view right of "SES01": shows the window modally.
    void Sestava001Spust();

    TWqEdit *EditOBDOBI = nullptr;
    TWqEdit *EditObdobiDo = nullptr;
    QRadioButton *RBDatum = nullptr;
    TWqDateEdit *EditDATZAC = nullptr;
    TWqDateEdit *EditDATKON = nullptr;
    QRadioButton *RBDoklad = nullptr;
    TWqEdit *EditDOKLADOD = nullptr;
    TWqEdit *EditDOKLADDO = nullptr;
    QRadioButton *RBIco = nullptr;
    TWqEdit *EditIco = nullptr;
    QGroupBox *GroupBoxSeznam = nullptr;
    QRadioButton *RB_Vse = nullptr;
    QRadioButton *RB_Zakazky = nullptr;
    QRadioButton *RB_Vyroba = nullptr;
    QRadioButton *RB_Pilarina = nullptr;
    QGroupBox *GroupBoxTrideni = nullptr;
    QRadioButton *RBTCisfa = nullptr;
    QRadioButton *RBTPrijemce = nullptr;

    // The criteria as the fields hold them.
    InvoiceListCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // Makes the edits of the checked mode writable and the others read-only;
    // the date mode first sets the dates from the periods.
    void nastavRezim();
};
