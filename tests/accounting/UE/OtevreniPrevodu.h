#pragma once

#include "accounting/UE/PrevodDoUcetnictviOkno.h"

#include <QCoreApplication>

// A transfer window as the main menu opens it, its first boxes shown.
inline void otevriPrevod(PrevodDoUcetnictviOkno &okno)
{
    okno.Zobrazeni();
    okno.show();
    QCoreApplication::processEvents();
}
