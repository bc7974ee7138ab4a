/*
 * Guards each callback against being empty; the destructor reports the end, so a walk left by an
 * exception ends too. The RowProgress is held by reference and must outlive the scope.
 */
#include "orders/logic/RowProgress.h"

RowProgressScope::RowProgressScope(const RowProgress &progress, const QString &popis, qsizetype pocet, int krok)
    : m_progress(progress)
{
    if (m_progress.start)
        m_progress.start(popis, pocet, krok);
}

RowProgressScope::~RowProgressScope()
{
    if (m_progress.end)
        m_progress.end();
}

void RowProgressScope::step() const
{
    if (m_progress.step)
        m_progress.step();
}
