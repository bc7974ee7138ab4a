#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/InventoryReport.h"

class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;

// "Inventurní sestava": the goods stock cards with their prices, narrowed to a
// store, a stock account, an item-code prefix and the items without movement
// since a date.
class TQZ_F_SES41 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES41(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES41");

    // With the view right of "SES41": shows the window modally.
    void Sestava41Spust();

    TWqComboEdit *E_Stredisko = nullptr;
    TWqComboEdit *E_Uzas = nullptr;
    TWqDateEdit *E_DatPoh = nullptr;
    TWqEdit *E_cmat = nullptr;

    // The criteria as the fields hold them.
    InventoryCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // The store picker over code list 1, the field's number as default.
    void E_StrediskoButtonClick();
    // The lookup of code list 4 with the field's text.
    void E_UzasButtonClick();
};
