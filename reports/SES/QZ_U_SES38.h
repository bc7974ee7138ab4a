#pragma once

#include "reports/SES/SheetJournalWindow.h"

// "Deník manipulace": the handling sheets of one centre with their logs, day by day and species.
class TQZ_F_SES38 : public SheetJournalWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES38(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES38");

    // With the view right of "SES38": shows the window modally.
    void Sestava38Spust();
};
