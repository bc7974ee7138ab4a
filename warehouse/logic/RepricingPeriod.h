#pragma once

#include <QString>

// The checks of the period from whose start the stock is repriced (or whose
// receipts are revalued): only the current period or the one before it, and
// only while no movement lies beyond the current period (goods; sawn timber
// too when jenPohybyZbozi is false). The message for the status-bar line, or
// empty when the period can be used.
QString ChybaObdobiPreceneni(const QString &obdobi, const QString &aktualni, bool jenPohybyZbozi);
