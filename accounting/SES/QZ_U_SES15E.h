#pragma once

#include "accounting/UE/RozuctovaniObdobiOkno.h"

// The report "Rozúčtování faktur" (SES15): the account rows of a period's
// invoices, and the allocation file of one line per amount as posted.
class TQZ_F_SES15E : public RozuctovaniObdobiOkno
{

public:
    explicit TQZ_F_SES15E(QWidget *parent = nullptr, Collaborators spolupracovnici = {})
        : RozuctovaniObdobiOkno(TvarRozuctovani::Sestava, parent, std::move(spolupracovnici))
    {
    }

    // With the view right of "SES15".
    void Sestava015Spust() { spust(QStringLiteral("SES15")); }
};
