#pragma once

#include "frame/pattern/ReportCriteria.h"
#include "frame/pattern/ReportWindowOutput.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class TWqStatusBar;

// The file a PDF or a workbook goes to, chosen in the save dialog; empty
// when the user cancels.
QString askReportOutputFile(QWidget *parent, ReportOutput vystup);

// What a report window asks outside itself; a test sets its own.
struct ReportWindowCollaborators {
    std::function<QString(QWidget *parent, ReportOutput vystup)> souborVystupu = askReportOutputFile;
};

// The report-window pattern: the criteria form (the concrete report adds
// its fields to Kriteria), the output choice, "Zpracování sestavy" and
// "Esc - Zpět", and the status line. A run checks the criteria (the first
// failure goes on the status line with the focus on its field), computes the
// rows in the report's rows function while the buttons are off, and hands
// them to the output chosen (ReportWindowOutput.h, its output part).
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    using Collaborators = ReportWindowCollaborators;

    ReportWindow(const QString &titulek, QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    // The run of "Zpracování sestavy"; true when the output was made.
    bool Zpracuj();
    ReportOutput Vystup() const;
    void setVystup(ReportOutput vystup);

    QFormLayout *Kriteria = nullptr;
    // The row of the output choice and the buttons, for a report's own button.
    QHBoxLayout *Tlacitka = nullptr;
    QComboBox *ComboVystup = nullptr;
    QPushButton *ButtonSestava = nullptr;
    QPushButton *ButtonZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    // The first criterion takes the focus when the window shows, unless the
    // report put it somewhere else: a clerk types the criteria first.
    void showEvent(QShowEvent *event) override;
    // The checks of the criteria, in the order of the fields.
    virtual void kontroly(CriteriaCheck &kontrola) = 0;
    // The report for the criteria in the fields; nothing when it has no
    // rows. Throws VelorError.
    virtual std::optional<VystupSestavy> sestava() = 0;

    // What an empty report does.
    BezDat bezDat = BezDat::Upozorneni;
    // The code of the error box of a failed run.
    QString kodChyby = QStringLiteral("ERR4633");

private:
    Collaborators m_spolupracovnici;
};
