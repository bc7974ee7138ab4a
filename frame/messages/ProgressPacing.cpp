/*
 * Counts steps against an interval: with 2, steps 3, 6 and 9 return true.
 */
#include "frame/messages/ProgressPacing.h"

void ProgressPacing::start(int interval)
{
    m_ref = interval != 0;
    m_krok = interval;
    m_ind = 0;
}

bool ProgressPacing::step()
{
    if (!m_ref)
        return false;
    if (++m_ind <= m_krok)
        return false;
    m_ind = 0;
    return true;
}
