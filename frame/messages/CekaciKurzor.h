#pragma once

#include <QApplication>

// The wait cursor for as long as a long command runs.
class CekaciKurzor
{
public:
    CekaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CekaciKurzor() { QApplication::restoreOverrideCursor(); }
    CekaciKurzor(const CekaciKurzor &) = delete;
    CekaciKurzor &operator=(const CekaciKurzor &) = delete;
};
