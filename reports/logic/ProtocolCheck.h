#pragma once

#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_ProtokTiskDok.h"

#include <QString>
#include <optional>

// The checks of a protocol before it is saved, in the order the detail
// makes them; the first failure is shown on the status line at its field.

enum class ProtocolField { Porcis, Zakazka, Partner, JmenoDok };

struct ProtocolCheckFailure {
    QString text;
    ProtocolField pole;
};

inline const QString TextCisloExistuje = QStringLiteral("Pořadové číslo už existuje");

// Whether another protocol of the type has the number. Throws VelorError.
bool protocolNumberExists(const QString &typProtokolu, int porcis);

// The number missing (0), the number of the type taken (new and copy only),
// an order that does not exist, a partner (IČO or unit given) not in the
// register, no document name. Nothing when the protocol may be saved.
// Throws VelorError.
std::optional<ProtocolCheckFailure> checkProtocol(const TRec_ProtokTiskDok &veta, TTypAkce akce);
