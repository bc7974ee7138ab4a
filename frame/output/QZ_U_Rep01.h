#pragma once

#include "frame/output/PrintServices.h"
#include "output/ReportData.h"
#include "output/ReportLayout.h"
#include "output/TiskoveAkce.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

// "Výstup na tiskárnu": writes the selected report with the caller's
// parameters and tables into a page file, then hands it to the preview or
// the print window. A caller selects the report, sets the parameters and
// tables and calls VytvorSestavu.
class TQZ_F_Rep01 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_Rep01(QWidget *parent = nullptr);

    // Selects the layout by its name; false when there is no layout of that
    // name. A layout that names an unknown field throws VelorError.
    bool SelectReport(const QString &jmeno);
    void SetParam(const QString &jmeno, const QString &hodnota);
    void SetTable(const QString &jmeno, ReportTable tabulka);

    // Writes the report and shows or prints it; returns when all is over.
    void VytvorSestavu(TAkceSestava akce, bool noAskPrinter, bool onlyOneCopy);

    // "poPortrait" or "poLandScape", after the orientation of the layout.
    QString Orientace() const;
    // The page file of the last run (empty when nothing was written).
    const QString &sestava() const { return m_sestava; }

private:
    void zapisSestavu();
    bool prubeh(int strana);

    QLabel *LB_tisk = nullptr;
    QPushButton *B_Konec = nullptr;
    QTimer *Timer1 = nullptr;
    std::optional<ReportLayout> m_layout;
    ReportData m_data;
    TAkceSestava AkceSestava = TAkceSestava::AkceSestavaProhlizeni;
    bool OnlyOneCopy = false;
    bool NoAskPrinter = false;
    bool m_preruseno = false;
    QString m_sestava;
};
