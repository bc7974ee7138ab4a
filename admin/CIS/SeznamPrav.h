#pragma once

#include "masterdata/CIS/OknoCiselniku.h"

// A list of the rights tables (permission groups, permissions). Besides the
// letters of its rights key, a change needs an administrator: the server
// lets only administrators write these tables, and nobody else may grant
// rights, his own included.
class SeznamPrav : public OknoCiselniku
{
    Q_OBJECT

public:
    using OknoCiselniku::OknoCiselniku;

    void NastavTlacitka() override;
};
