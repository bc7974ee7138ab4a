#pragma once

#include "masterdata/CIS/SeznamCiselniku.h"

// A list of the rights tables (permission groups, permissions). Besides the
// letters of its rights key, a change needs an administrator: the server
// lets only administrators write these tables, and nobody else may grant
// rights, his own included.
class SeznamPrav : public SeznamCiselniku
{
    Q_OBJECT

public:
    using SeznamCiselniku::SeznamCiselniku;

    void NastavTlacitka() override;
};
