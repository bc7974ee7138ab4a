#pragma once

#include "core/Money.h"
#include "records/TSkladPrijem.h"
#include "warehouse/logic/LineCheckQuestion.h"

#include <QString>
#include <functional>
#include <optional>

// The fields of the receipt line window that a check can point at.
enum class ReceiptCheckField { Stredisko, Ico, Pohyb, Datum, Zakazka, Cvyr, UcetZasob, Mnozstvi, Celkem };

// The header of a receipt as typed.
struct ReceiptHeaderInput {
    QString stredisko;
    int ico = 0;
    int orgj = 0;
    QString pohyb;
    QString zakazka;
};

// What the line window holds when a line is to be saved, as typed.
struct ReceiptLineInput : ReceiptHeaderInput {
    // The header is checked only for a new line of a document without lines.
    bool hlavicka = false;
    bool novyRadek = false;
    QString cvyr;
    QString ucetZasob;
    double mnoz = 0;
    Money cenaCelk;
};

// The first failed check: the text for the status-bar line (empty when the
// user declined a question and nothing is to be shown) and its field.
struct ReceiptCheckFailure {
    QString text;
    ReceiptCheckField pole;
};

// The checks of a receipt header in order: the warehouse exists and the user
// may receive into it, an unknown partner is kept only when pokracovat
// says so, the movement code exists and is below 50, the date is good
// (kontrolaDatumu gives its message, empty when good), a typed order exists
// (else chybaZakazky). Nothing when the header is good.
std::optional<ReceiptCheckFailure> KontrolaHlavickyPrijmu(const ReceiptHeaderInput &vstup,
                                                         const std::function<QString()> &kontrolaDatumu,
                                                         const QString &chybaZakazky,
                                                         const LineCheckAnswer &pokracovat);

// The checks before a line is saved, in order; the questions (an unknown
// partner, the same item and account again) go to pokracovat.
// kontrolaDatumu checks the typed date and gives its message, empty when
// the date is good. Nothing when the line may be saved.
std::optional<ReceiptCheckFailure> KontrolaRadkuPrijmu(const ReceiptLineInput &vstup, const TSkladPrijemData &radky,
                                                      const std::function<QString()> &kontrolaDatumu,
                                                      const LineCheckAnswer &pokracovat);
