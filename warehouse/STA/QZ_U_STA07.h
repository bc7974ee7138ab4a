#pragma once

#include <QString>

// "Opis": the receipt or issue slip of one stored stock document, shown in
// the report preview. It has no window of its own.
class TQZ_F_STA07
{
public:
    const QString JmenoFormu = QStringLiteral("STA07");

    // With the view right of "STA07": the slip of the document (its number
    // as text) on the side of the movement code; a document without stock
    // lines of that side shows nothing.
    void OpisDBSpust(const QString &vol_doklad, int vol_pohyb);
};
