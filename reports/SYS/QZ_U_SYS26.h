#pragma once

#include "reports/SYS/ExcelExportWindow.h"

class QLabel;
class TWqCheckListBox;

// "Export do Excelu": up to six workbooks in one run (invoices, cutting
// sheets, the sawn-timber stock and movements, the stock and movements of
// other goods), for one centre or all and a period, a range of periods or
// all of them.
class TQZ_F_SYS26 : public ExcelExportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS26(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SYS26-EXPORT");

    // With the view right of "SYS26-EXPORT": presets the fields, checks
    // every export and shows the window modally.
    void VytvoreniExportuSpust();

    TWqCheckListBox *CB_Seznam = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    TWqEdit *E_ObdobiDo = nullptr;
    QLabel *LabelDOTAZ = nullptr;

protected:
    bool kontroly() override;
    void vyvoz() override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
};
