#pragma once

#include "frame/messages/QZ_U_SYS00.h"

#include <QString>

// The progress window of a walk over rows, closed however the walk ends.
class ProgressScope
{
public:
    ProgressScope(const QString &popis, qsizetype pocet, int krok)
    {
        PrubehInit(QString(), popis, static_cast<int>(pocet), krok);
    }
    ~ProgressScope() { PrubehKonec(); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;
};
