#pragma once

#include "reports/SES/StockRecapWindow.h"

class QComboBox;
class QPushButton;

// What the window asks besides the report pattern; a test sets its own.
struct StockRecapExcelCollaborators {
    std::function<QString(QWidget *parent, const QString &nazev)> souborExcelu;
    std::function<bool()> pilaZapnuta;
};

// "Rekapitulace skladových pohybů podle středisek" (or "... podle skladů"):
// the goods and sawn-timber movements of a period by centres or
// warehouses, as the report or as a workbook.
class TQZ_F_SES03E : public StockRecapWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES03E(QWidget *parent = nullptr, Collaborators spolupracovnici = {},
                          StockRecapExcelCollaborators excel = {});

    const QString JmenoFormu = QStringLiteral("SES03");
    // 0 by centres, 1 by warehouses; set before the window is shown.
    int vol_zaSklad = 0;

    // With the view right of "SES03": prepares and shows the window modally.
    void Sestava003Spust();
    // The captions of the kind chosen, the check boxes and the centres.
    void FormShow();

    QComboBox *EB_Uzas = nullptr;
    QCheckBox *CB_Vyroba = nullptr;
    QCheckBox *CB_Rezivo = nullptr;
    QPushButton *ButtonExcel = nullptr;

    // "Export do Excelu": true when the workbook was written.
    bool ButtonExcelClick();

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    StockRecapCriteria zakladKriterii() const override;

private:
    StockRecapExcelCollaborators m_excel;
    bool m_pila = false;
};
