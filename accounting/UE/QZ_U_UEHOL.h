#pragma once

#include "accounting/UE/RozuctovaniObdobiOkno.h"

// "Rozúčtování faktur" as the accounting transfer (UEPREVOD "UEHOL"): the
// allocation file "HOLMmm05.TXT" of the account rows, sorted and merged.
class TQZ_F_UEHOL : public RozuctovaniObdobiOkno
{

public:
    explicit TQZ_F_UEHOL(QWidget *parent = nullptr, Collaborators spolupracovnici = {})
        : RozuctovaniObdobiOkno(TvarRozuctovani::Prevod, parent, std::move(spolupracovnici))
    {
    }

    // With the view right of "DOUE".
    void PrevodSpust() { spust(QStringLiteral("DOUE")); }
};
