/*
 * Provides the common frame of a report dialog: a form for the criteria, the output choice, the
 * two buttons and the status bar. Pressing the report button runs Zpracuj, which checks the
 * criteria, has sestava() build the tables, decides whether there is anything to output, asks for
 * a file name where one is needed and hands the result to VydejSestavu. Each stage can end the run
 * with false, leaving the dialog open.
 */
#include "frame/pattern/ReportWindow.h"

#include "core/VelorError.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/ExportFileName.h"
#include "frame/pattern/ReportRun.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Sums the rows over all tables, so a report counts as empty only when every table is: tables of 0
// and 3 rows give 3.
qsizetype pocetRadku(const VystupSestavy &vystup)
{
    qsizetype pocet = 0;
    for (const ReportTable &tabulka : vystup.tabulky)
        pocet += tabulka.rowCount();
    return pocet;
}
} // namespace

QString askReportOutputFile(QWidget *parent, ReportOutput vystup)
{
    const bool pdf = vystup == ReportOutput::Pdf;
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit sestavu"),
                                        proposedExportFile(parent->windowTitle(),
                                                           pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx")),
                                        pdf ? QStringLiteral("Formát Adobe PDF (*.pdf)")
                                            : QStringLiteral("Sešit Excel (*.xlsx)"));
}

ReportWindow::ReportWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici)
    : QDialog(parent), m_spolupracovnici(std::move(spolupracovnici))
{
    setWindowTitle(titulek);
    // Created without a parent; addLayout below hands it to the dialog's layout, which then owns
    // it.
    Kriteria = new QFormLayout;
    ComboVystup = new QComboBox(this);
    // The enum value travels as item data, so Vystup() depends neither on the item's position nor
    // on its label.
    ComboVystup->addItem(QStringLiteral("Náhled"), QVariant::fromValue(static_cast<int>(ReportOutput::Preview)));
    ComboVystup->addItem(QStringLiteral("Tisk"), QVariant::fromValue(static_cast<int>(ReportOutput::Print)));
    ComboVystup->addItem(QStringLiteral("PDF"), QVariant::fromValue(static_cast<int>(ReportOutput::Pdf)));
    ComboVystup->addItem(QStringLiteral("XLSX"), QVariant::fromValue(static_cast<int>(ReportOutput::Xlsx)));
    ButtonSestava = new QPushButton(QStringLiteral("Zpracování sestavy"), this);
    ButtonSestava->setDefault(true);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // Dialog buttons are auto-default, so without this Enter pressed on the focused back button
    // would make it the default and leave the dialog.
    ButtonZpet->setAutoDefault(false);
    StatusBar = new TWqStatusBar(this);
    connect(ButtonSestava, &QPushButton::clicked, this, &ReportWindow::Zpracuj);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);

    Tlacitka = new QHBoxLayout;
    Tlacitka->addWidget(ComboVystup);
    Tlacitka->addStretch(1);
    Tlacitka->addWidget(ButtonSestava);
    Tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(Kriteria);
    layout->addLayout(Tlacitka);
    layout->addWidget(StatusBar);
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QWidget *fokus = focusWidget();
    // A criteria field that already has the focus, say one set by the concrete window, keeps it;
    // only the frame's own controls give way to the first field.
    if (fokus && fokus != ButtonSestava && fokus != ButtonZpet && fokus != ComboVystup)
        return;
    for (int i = 0; i < Kriteria->count(); ++i) {
        // The form's items include the labels, which are passed over below because they do not
        // take the focus by Tab.
        QWidget *pole = Kriteria->itemAt(i)->widget();
        if (!pole) {
            // A row of several fields: its first one that takes the focus.
            if (QLayout *radek = Kriteria->itemAt(i)->layout())
                for (int j = 0; j < radek->count() && !pole; ++j)
                    if (QWidget *w = radek->itemAt(j)->widget(); w && w->isEnabled() && w->focusPolicy() & Qt::TabFocus)
                        pole = w;
        } else if (!pole->isEnabled() || !(pole->focusPolicy() & Qt::TabFocus)) {
            pole = nullptr;
        }
        if (pole) {
            pole->setFocus();
            return;
        }
    }
}

ReportOutput ReportWindow::Vystup() const
{
    return static_cast<ReportOutput>(ComboVystup->currentData().toInt());
}

void ReportWindow::setVystup(ReportOutput vystup)
{
    ComboVystup->setCurrentIndex(ComboVystup->findData(static_cast<int>(vystup)));
}

bool ReportWindow::Zpracuj()
{
    // Built anew for each run, so checks from an earlier press do not pile up.
    CriteriaCheck kontrola(*StatusBar);
    kontroly(kontrola);
    if (!kontrola.run())
        return false;
    std::optional<VystupSestavy> vystup;
    {
        // The inner block ends the run before the questions and output below, so the progress
        // window is closed and the buttons are enabled again by then.
        ReportRun run({ButtonSestava, ButtonZpet}, 1);
        try {
            vystup = sestava();
        } catch (const VelorError &chyba) {
            // The run is still in scope here, so the progress window has to be closed explicitly
            // before the error is shown; the buttons stay disabled until the return.
            run.finishProgress();
            ukazChybu(kodChyby, chyba);
            return false;
        }
    }
    // A missing result counts as 0 rows. The second test is still needed, because MaBytVystup may
    // agree to an empty output and *vystup is dereferenced below.
    if (!MaBytVystup(vystup ? pocetRadku(*vystup) : 0, bezDat) || !vystup)
        return false;
    QString soubor;
    // The name is asked for only once there is something to write; preview and print pass an empty
    // one on.
    if (Vystup() == ReportOutput::Pdf || Vystup() == ReportOutput::Xlsx) {
        soubor = m_spolupracovnici.souborVystupu(this, Vystup());
        // An empty name, as from a cancelled file dialog, ends the run without output.
        if (soubor.isEmpty())
            return false;
    }
    VydejSestavu(*vystup, Vystup(), soubor, this);
    return true;
}
