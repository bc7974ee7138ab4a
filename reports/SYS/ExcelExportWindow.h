#pragma once

#include <QDialog>
#include <functional>

class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TWqEdit;
class TWqStatusBar;

// The file a workbook of an export goes to: the save dialog on the name
// proposed in the documents folder, offering XLSX only. A folder that does
// not exist is refused and an existing file is overwritten only when the
// user confirms; both bring the dialog back. Empty when cancelled.
QString askExcelExportFile(QWidget *parent, const QString &nazev);

// What the export windows ask outside themselves; a test sets its own.
struct ExcelExportCollaborators {
    std::function<QString(int ciselnik, const QString &kod)> kodZCiselniku;
    std::function<int(int vychozi)> vyberSkladu;
    std::function<QString(QWidget *parent, const QString &nazev)> souborExportu = askExcelExportFile;
};

// The export windows that write XLSX files: their fields above (the concrete
// window fills Obsah and Pole), "Provedení" and "Esc - Zpět" (also in the
// pop-up menu), the status line. The store field takes the code-list lookup
// of code list 1 on F1 and the store picker on its button. A run disables
// both buttons, and closes the window when it ends without an error.
class ExcelExportWindow : public QDialog
{
    Q_OBJECT

public:
    using Collaborators = ExcelExportCollaborators;

    ExcelExportWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici);

    // "Provedení": true when the criteria passed and the run ended.
    bool Provedeni();

    QVBoxLayout *Obsah = nullptr;
    QFormLayout *Pole = nullptr;
    TWqEdit *E_Stredisko = nullptr;
    QToolButton *ButtonStredisko = nullptr;
    QPushButton *ButtonProved = nullptr;
    QPushButton *ButtonZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    // The checks of the criteria; false stops with the first failure shown.
    virtual bool kontroly() = 0;
    // The exports themselves. Throws VelorError.
    virtual void vyvoz() = 0;

    // The period field with the current period and the store field with the
    // user's centre (each empty when the session has none).
    void presetExportFields(TWqEdit &obdobi);
    // The store field with its button, to be laid out by the window.
    QHBoxLayout *strediskoSTlacitkem();
    // The file for an export of that name, or empty when the user cancelled.
    QString souborExportu(const QString &nazev);

    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vyberSkladu();

    Collaborators m_spolupracovnici;
};
