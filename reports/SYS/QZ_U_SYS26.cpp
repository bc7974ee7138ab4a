/*
 * Runs the chosen Excel exports one after another with one set of criteria. The check list is
 * filled from excelExports() in its order, and vyvoz() relies on that: row i of the list stands
 * for export i. VytvoreniExportuSpust() presets the fields and opens the window, after which the
 * base class drives kontroly() and vyvoz() from its button.
 */
#include "reports/SYS/QZ_U_SYS26.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqCheckListBox.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportCriteria.h"
#include "reports/SES/CriteriaFields.h"
#include "reports/logic/ExcelExport.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TQZ_F_SYS26::TQZ_F_SYS26(QWidget *parent, Collaborators spolupracovnici)
    : ExcelExportWindow(QStringLiteral("Export do Excelu"), parent, std::move(spolupracovnici))
{
    CB_Seznam = new TWqCheckListBox(this);
    // The rows must keep the order of excelExports(), since the checks are later read by index
    // alone.
    for (const ExcelExport &vyvoz : excelExports())
        CB_Seznam->addCheckItem(vyvoz.nazev);
    CB_Seznam->installEventFilter(this);
    Obsah->addWidget(CB_Seznam);

    E_Obdobi = wholeNumberEdit(this, 6);
    E_ObdobiDo = wholeNumberEdit(this, 6);
    auto *obdobi = new QHBoxLayout;
    obdobi->addWidget(E_Obdobi, 1);
    obdobi->addWidget(new QLabel(QStringLiteral("do"), this));
    obdobi->addWidget(E_ObdobiDo, 1);
    Pole->addRow(QStringLiteral("Období - od"), obdobi);
    Pole->addRow(QStringLiteral("Středisko, sklad"), strediskoSTlacitkem());
    LabelDOTAZ = new QLabel(QStringLiteral("Provést?"), this);
    Pole->addRow(LabelDOTAZ);
    // The store field was made by the base constructor, before the fields here, so the default tab
    // order would visit it first. These calls put it after the periods.
    setTabOrder(CB_Seznam, E_Obdobi);
    setTabOrder(E_Obdobi, E_ObdobiDo);
    setTabOrder(E_ObdobiDo, E_Stredisko);
}

void TQZ_F_SYS26::VytvoreniExportuSpust()
{
    // Without the view right nothing is preset and the window does not open.
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    setWindowTitle(QStringLiteral("Export do EXCELu"));
    LabelDOTAZ->clear();
    presetExportFields(*E_Obdobi);
    for (int i = 0; i < CB_Seznam->count(); ++i)
        CB_Seznam->setChecked(i, true);
    StatusBar->SkryjChybu();
    CB_Seznam->setFocus();
    exec();
}

bool TQZ_F_SYS26::kontroly()
{
    // The checks are split in two so that the question about all periods comes after the store is
    // known to be valid and before the periods are checked.
    CriteriaCheck stredisko(*StatusBar);
    stredisko.field(E_Stredisko, [this] {
        return E_Stredisko->text().trimmed().isEmpty() ? QString() : centreError(E_Stredisko->text());
    });
    if (!stredisko.run())
        return false;
    // An empty first period means all periods, which has to be confirmed; any other answer than
    // Yes returns to the field.
    if (E_Obdobi->text().trimmed().isEmpty() &&
        Otazka(QStringLiteral("Opravdu chcete zpracovat všechna období")) != QMessageBox::Yes) {
        E_Obdobi->setFocus();
        return false;
    }
    CriteriaCheck obdobi(*StatusBar);
    obdobi
        .field(E_Obdobi,
               [this] { return E_Obdobi->text().trimmed().isEmpty() ? QString() : periodError(E_Obdobi->text()); })
        .field(E_ObdobiDo, [this] { return periodSequenceError(E_Obdobi->text(), E_ObdobiDo->text()); });
    return obdobi.run();
}

void TQZ_F_SYS26::vyvoz()
{
    // The criteria are read once, so every workbook of the run covers the same store and periods.
    const ExcelExportCriteria kriteria =
        excelExportCriteria(E_Stredisko->text(), E_Obdobi->text(), E_ObdobiDo->text());
    const QList<ExcelExport> &vyvozy = excelExports();
    for (int i = 0; i < vyvozy.size(); ++i) {
        if (!CB_Seznam->isChecked(i))
            continue;
        const ExcelExport &vyvoz = vyvozy.at(i);
        // A VelorError thrown here leaves the loop, so the exports after it are not run;
        // Provedeni() in the base class shows the error.
        runExcelExport(TQZ_F_DATA::instance().Connection(), vyvoz, kriteria,
                       [this, &vyvoz] { return souborExportu(excelExportName(vyvoz.predpona, QDate::currentDate())); });
    }
}

bool TQZ_F_SYS26::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Leaving the list takes its highlight away; the checks stay.
    if (objekt == CB_Seznam && udalost->type() == QEvent::FocusOut)
        CB_Seznam->clearSelection();
    // The base constructor installed this object as the filter of the store field, so those events
    // arrive here first and must be passed on for F1 to work.
    return ExcelExportWindow::eventFilter(objekt, udalost);
}
