/*
 * Builds the criteria window shared by the cutting and handling journals and runs their query. The
 * kind given to the constructor selects the titles and is kept for sestava(). Period, centre and
 * dates belong to a LogSheetCriteria object, which also supplies their checks and values; this
 * class adds the species and the choice of layout.
 */
#include "reports/SES/SheetJournalWindow.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/LogSheetCriteria.h"
#include "reports/logic/SheetJournal.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqDateEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

// The title is picked from the parameter because the base class is constructed before m_druh is
// set.
SheetJournalWindow::SheetJournalWindow(LogSheetKind druh, QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(druh == LogSheetKind::Porez ? QStringLiteral("Deník pořezu") : QStringLiteral("Deník manipulace"),
                   parent, std::move(spolupracovnici)),
      m_druh(druh)
{
    // This object has to exist first: the four pointers below are copies of its own, and E_DatDo
    // later starts the tab order.
    m_kriteria = new LogSheetCriteria(*this);
    E_OBDOBI = m_kriteria->E_OBDOBI;
    E_Stredisko = m_kriteria->E_Stredisko;
    E_DatOd = m_kriteria->E_DatOd;
    E_DatDo = m_kriteria->E_DatDo;
    E_Drevina = new TWqComboBox(this);
    // The empty first line selects every species.
    E_Drevina->addItem(QString());
    E_Drevina->addItems(SeznamCiselniku(21, QStringLiteral("KOD"), QStringLiteral("OBSAH")));
    Kriteria->addRow(QStringLiteral("Dřevina:"), E_Drevina);
    RB_Nesouctovat = new QRadioButton(druh == LogSheetKind::Porez ? QStringLiteral("Podle poř. listů")
                                                                  : QStringLiteral("Podle manipulačních  listů"));
    RB_Souctovat = new QRadioButton(QStringLiteral("Podle dřevin"));
    Kriteria->addRow(choiceGroup(this, QString(), {RB_Nesouctovat, RB_Souctovat}));
    RB_Nesouctovat->setChecked(true);
    // Species and the choice between the dates and the buttons.
    setTabOrder(E_DatDo, E_Drevina);
    setTabOrder(E_Drevina, RB_Nesouctovat);
    setTabOrder(RB_Nesouctovat, RB_Souctovat);
    setTabOrder(RB_Souctovat, ComboVystup);
}

void SheetJournalWindow::kontroly(CriteriaCheck &kontrola)
{
    m_kriteria->periodAndDateChecks(kontrola);
    m_kriteria->centreChecks(kontrola, true);
}

std::optional<VystupSestavy> SheetJournalWindow::sestava()
{
    // The species is not among the values of m_kriteria and is added below. From a line such as
    // "12 abc" the part before the first blank gives 12; the empty line gives 0.
    LogSheetReportCriteria kriteria = m_kriteria->kriteria();
    // A list line begins with the species' code.
    kriteria.drevina = OcistiCislo(E_Drevina->currentText().trimmed().section(u' ', 0, 0)).toInt();
    return sheetJournal(TQZ_F_DATA::instance().Connection(), m_druh, kriteria, RB_Souctovat->isChecked());
}
