#pragma once

#include <QString>

// Values of the logged-in session that every layer reads (the stamps of
// written rows, the current period and centre).
struct SessionValues {
    QString AktualniUzivatel;
    QString AktualniObdobi;
    int AktualniStredisko = 0;
    bool JeSpravce = false;
};

SessionValues &Relace();
