#pragma once

#include "masterdata/logic/ChybaKontroly.h"

#include <QString>
#include <QStringList>

// What the detail of the account map offers and what it checks before a row
// is saved.

// The texts the combo boxes offer; a row stores the first character of the
// chosen one.
namespace AccountMapTexts
{
const QStringList &amountKinds();  // POMKOD 1 to 8
const QStringList &bookingSides(); // UCTOVANI 2 (Dal) and 3 (MD)
const QStringList &centreKinds();  // MD_TYP, DAL_TYP
const QStringList &signs();        // MD_ZNAMENKO, DAL_ZNAMENKO
// The offered text that begins with the stored code; empty when none does.
QString textOf(const QStringList &texts, const QString &code);
} // namespace AccountMapTexts

// The fields of a row as the detail holds them: codes as typed, each combo
// box as its text.
struct AccountMapInput {
    struct Side {
        QString centreKind;
        QString centre;
        QString sign;
    };
    QString movement;
    QString stockAccount;
    QString calculation;
    QString vatRate;
    QString amountKind;
    QString bookingSide;
    Side debit;
    Side credit;
};

enum class AccountMapField {
    Movement,
    StockAccount,
    AmountKind,
    BookingSide,
    Calculation,
    VatRate,
    DebitCentreKind,
    DebitCentre,
    DebitSign,
    CreditCentreKind,
    CreditCentre,
    CreditSign
};

using AccountMapFault = ChybaKontroly<AccountMapField>;

// The checks of a save in their order; the first one that fails, or none.
// The movement, the stock account, the kind and the booking side are
// checked for a new row only. Throws VelorError when a code list cannot be
// read.
AccountMapFault checkAccountMapInput(const AccountMapInput &input, bool newRow);

// The calculation code as the calculation price list keys it: padded with
// zeros on the left to 8 characters and cut to its last 8 ("3112" is
// "00003112").
QString calculationKey(const QString &typed);

// The order of the map's rows by the basic parameter UEPREVOD: for "UEHOL"
// movement, stock account, kind; for any other value stock account,
// movement, kind.
QStringList accountMapOrder(const QString &uePrevod);
