#pragma once

#include "core/Texty.h"
#include "records/TRec_ProtokTiskDok.h"

#include <QDate>
#include <QStringList>
#include <functional>

// A protocol printed into a template of the documents code list: 88
// placeholders "#NAME#" replaced in the document's body (never in its page
// headers) in one fixed order.

inline constexpr int ProtocolPlaceholderCount = 88;

// The lines of the protocol's text, at least eleven (missing ones empty).
QStringList protocolTextLines(const QString &text);

// The placeholders with their values in the order they are filled: the own
// firm with its bank, the protocol's partner, ZAKAZKA, ZAK_NAZEV, DATUMDOK
// (datumTisku as d.M.yyyy), TEXT1 to TEXT5, POLE1 to POLE40, the three
// number rows (CISLOA_n, ZNAM_n, CISLOB_n, VYSLEDEK_n), PORCIS, JMENODOK,
// POPISDOK. Reads the basic parameters, the partner and the order; throws
// VelorError.
TPoleSoubNahrady protocolPlaceholders(const TRec_ProtokTiskDok &veta, const QDate &datumTisku);

// Fills the open document with the values in their order, body only; krok
// (when given) once per placeholder. Throws VelorError.
void fillProtocolDocument(const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok = {});
