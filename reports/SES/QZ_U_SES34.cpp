/*
 * Compares logs cut with timber received, using criteria fields that LogSheetCriteria builds and
 * checks. This window picks which of its check groups apply and passes its criteria to logYield.
 */
#include "reports/SES/QZ_U_SES34.h"

#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "reports/SES/LogSheetCriteria.h"
#include "reports/logic/LogYield.h"

TQZ_F_SES34::TQZ_F_SES34(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Výtěžnost kulatiny"), parent, std::move(spolupracovnici))
{
    m_kriteria = new LogSheetCriteria(*this);
    // These four pointers are aliases of the fields inside m_kriteria, so both names reach the
    // same widget.
    E_OBDOBI = m_kriteria->E_OBDOBI;
    E_Stredisko = m_kriteria->E_Stredisko;
    E_DatOd = m_kriteria->E_DatOd;
    E_DatDo = m_kriteria->E_DatDo;
}

void TQZ_F_SES34::Sestava34Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES34::kontroly(CriteriaCheck &kontrola)
{
    m_kriteria->periodAndDateChecks(kontrola);
    m_kriteria->datesInPeriodChecks(kontrola);
    m_kriteria->centreChecks(kontrola, false);
}

std::optional<VystupSestavy> TQZ_F_SES34::sestava()
{
    return logYield(TQZ_F_DATA::instance().Connection(), m_kriteria->kriteria(), KodPohybuZPorezu());
}
