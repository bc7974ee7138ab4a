#pragma once

#include "reports/SES/RecapitulationWindow.h"

// "Rekapitulace výdeje": the issues of a period by movement code and
// calculation, with the services.
class TQZ_F_SES37 : public RecapitulationWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES37(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES37");

    // With the view right of "SES37": shows the window modally.
    void Sestava37Spust();

protected:
    std::optional<VystupSestavy> radky(const RecapitulationCriteria &kriteria) override;
};
