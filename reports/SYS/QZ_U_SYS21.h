#pragma once

#include "reports/logic/ReportMenuTree.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Nabídka sestav": the reports and utilities of code list 17 as a tree of
// groups and entries. Made once per run; choosing an entry returns its code.
class TQZ_F_SYS21 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS21(QWidget *parent = nullptr);

    const QString JmenoFormu = QStringLiteral("SYS21");

    // Shows the menu modally; kod_v is the chosen entry's code, empty when
    // the menu was left.
    void spustit();
    void ZapisNastaveni();

    QString kod_v;
    QString volani_v;

    QTreeWidget *TW_Sest = nullptr;
    QPushButton *B_Prevzit = nullptr;
    QPushButton *B_Prerus = nullptr;
    QList<ReportMenuRow> MD_Seznam;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    void naplnStrom();
    // Takes the selected entry and closes; a group header or the root keeps the menu open.
    void Prevzit();
};

// The menu of the run, made on first use.
TQZ_F_SYS21 &VytvorSYS21();
