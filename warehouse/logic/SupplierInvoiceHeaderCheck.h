#pragma once

#include "warehouse/logic/ReceiptLineCheck.h"

#include <QString>
#include <functional>
#include <optional>

// The fields of the supplier invoice header that a check can point at.
enum class SupplierHeaderField { CisloFaktury, Stredisko, Ico, Pohyb, Datum, Zakazka };

// The header of a supplier invoice as typed.
struct SupplierHeaderInput : ReceiptHeaderInput {
    // A new invoice: its number is checked too.
    bool novy = false;
    QString cisfa;
};

struct SupplierHeaderFailure {
    QString text;
    SupplierHeaderField pole;
};

// Whether a supplier invoice of this number is stored (letter case aside).
bool ExistujeDodFak(const QString &cisfa);

// The checks before the header is saved: for a new invoice a number that no
// stored invoice has; then, for a correction too, those of a receipt header
// (the warehouse and the right on it, the partner, a movement below 50, the
// date, the order), since the posting takes every line as a receipt of the
// header's movement. kontrolaDatumu gives the date's message, empty when
// good; the question of an unknown partner goes to pokracovat. Nothing when
// the header may be saved.
std::optional<SupplierHeaderFailure> KontrolaZahlaviDodFak(const SupplierHeaderInput &vstup,
                                                           const std::function<QString()> &kontrolaDatumu,
                                                           const LineCheckAnswer &pokracovat);
