#pragma once

#include "reports/SES/RecapitulationWindow.h"

// "Rekapitulace prodeje": the issues of a period by movement code and stock
// account, with the services.
class TQZ_F_SES40 : public RecapitulationWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES40(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES40");

    // With the view right of "SES40": shows the window modally.
    void Sestava40Spust();

protected:
    std::optional<VystupSestavy> radky(const RecapitulationCriteria &kriteria) override;
};
