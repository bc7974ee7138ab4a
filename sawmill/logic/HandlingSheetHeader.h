#pragma once

#include <QString>
#include <optional>

// The checks of a handling sheet's header as typed: each field alone (when
// Enter leaves it) and the whole header at its confirmation.

enum class HandlingSheetField { Pohyb, Manlist, Stredisko, UcetZasob, Kura };

struct HandlingSheetHeaderEntry {
    QString manlist;
    QString pohyb;
    QString stredisko;
    QString ucet_zasob;
    QString kura;
};

struct HandlingSheetError {
    HandlingSheetField pole;
    QString zprava;
};

// The check of one field; the message, or nothing when it passes. The centre
// is written back cleaned and the bark upper-cased. A new sheet (novy) may
// not take the number of a stored sheet.
std::optional<QString> HandlingSheetFieldError(HandlingSheetField pole, QString &text, bool novy);

// The header's checks in their order (movement, sheet number, centre, stock
// account, bark); the first failure. Fields are written back as above.
std::optional<HandlingSheetError> HandlingSheetHeaderCheck(HandlingSheetHeaderEntry &zahlavi, bool novy);

// The stock account a movement proposes: column DRUH of its row in code
// list 9, cleaned; nothing when it is "0" or the code is unknown.
std::optional<int> HandlingSheetDefaultAccount(const QString &pohyb);
