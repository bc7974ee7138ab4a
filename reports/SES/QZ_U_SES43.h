#pragma once

#include "reports/SYS/ExcelExportWindow.h"

class TWqDateEdit;

// "Stav skladu řeziva - export do EXCELu": the sawn-timber stock as it stood
// at the end of a period or at the start of a day, written into a workbook.
class TQZ_F_SES43 : public ExcelExportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES43(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES43");

    // With the view right of "SES43": presets the fields and shows the
    // window modally.
    void VytvoreniExportuSpust();

    TWqEdit *E_Obdobi = nullptr;
    TWqDateEdit *E_Datum = nullptr;

protected:
    bool kontroly() override;
    void vyvoz() override;
};
