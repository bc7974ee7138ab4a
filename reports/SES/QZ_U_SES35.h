#pragma once

#include "reports/SES/SheetJournalWindow.h"

// "Deník pořezu": the cutting sheets of one centre with the sawn timber they produced and its yields, day by day and species.
class TQZ_F_SES35 : public SheetJournalWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES35(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES35");

    // With the view right of "SES35": shows the window modally.
    void Sestava35Spust();
};
