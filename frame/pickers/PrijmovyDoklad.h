#pragma once

#include <QString>

// The received invoice's document that the pick list of the order-item
// window opens: the PDF of that name in the folder of received invoices.
// Either the file to open or the notice to show; both empty when the row
// names no document.
struct PrijmovyDokladRadku {
    QString soubor;
    QString upozorneni;
};

// nazev is the document's file name without extension, slozka the basic
// parameter UMISTENI_FAK_P. A name that is not a plain file name throws
// VelorError.
PrijmovyDokladRadku NajdiPrijmovyDoklad(const QString &nazev, const QString &slozka);

inline const QString ParametrSlozkyFaktur = QStringLiteral("UMISTENI_FAK_P");
