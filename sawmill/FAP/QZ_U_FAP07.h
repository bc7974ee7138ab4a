#pragma once

#include <QString>

class QWidget;

// "Opis": the receipt or issue slip of one sawn-timber document, the report
// "R_FAKR07" in the preview. Shows no window of its own; made for each call.
class TQZ_F_FAP07
{
public:
    explicit TQZ_F_FAP07(QWidget *parent) : m_parent(parent) {}

    // With the view right of "FAP07" the slip of the document's rows under
    // that movement code; nothing when it has none.
    void OpisDBSpust(int vol_doklad, int vol_pohyb);

    const QString JmenoFormu = QStringLiteral("FAP07");

private:
    QWidget *m_parent;
};
