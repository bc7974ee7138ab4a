#pragma once

#include "reports/SES/StockRecapWindow.h"

// "Rekapitulace pohybů kulatiny podle středisek": the log stock movements
// of a period by centres.
class TQZ_F_SES39 : public StockRecapWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES39(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES39");

    // With the view right of "SES39": prepares and shows the window modally.
    void Sestava39Spust();

protected:
    StockRecapCriteria zakladKriterii() const override;
};
