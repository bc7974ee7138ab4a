/*
 * Ties the disabled buttons and the progress window to an object's lifetime, so an early return or
 * an exception restores both.
 */
#include "frame/pattern/ReportRun.h"

#include "frame/messages/QZ_U_SYS00.h"

#include <algorithm>

ReportRun::ReportRun(std::initializer_list<QWidget *> tlacitka, int maximum, int refresh)
{
    for (QWidget *tlacitko : tlacitka) {
        tlacitko->setEnabled(false);
        m_tlacitka.append(tlacitko);
    }
    PrubehInit(QString(), TextZpracovaniSestavy, maximum, std::clamp(refresh, 1, 10));
}

ReportRun::~ReportRun()
{
    finishProgress();
    for (const QPointer<QWidget> &tlacitko : std::as_const(m_tlacitka)) {
        // The QPointer is null if the button was destroyed during the run.
        if (tlacitko)
            tlacitko->setEnabled(true);
    }
}

void ReportRun::step() { PrubehPosun(); }

void ReportRun::finishProgress()
{
    if (!m_progressShown)
        return;
    // Cleared so that the destructor does not close the progress window again after an explicit
    // call.
    m_progressShown = false;
    PrubehKonec();
}
