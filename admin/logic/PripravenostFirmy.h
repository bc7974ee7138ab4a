#pragma once

#include <QString>
#include <QStringList>

// What the own firm still has to enter before its first invoice can be
// issued: the firm's identity and address (basic parameters), a bank
// connection (code list 7) and the bank code of the invoices (parameter
// BANKA, a code of code list 7). A new database lacks all of them.
struct PripravenostFirmy {
    QStringList parametryFirmy; // keys of the empty firm parameters, in catalogue order
    bool bezBanky = false;      // code list 7 holds no bank
    bool bezKoduBanky = false;  // BANKA is empty or names no bank of code list 7

    bool hotovo() const { return parametryFirmy.isEmpty() && !bezBanky && !bezKoduBanky; }
    // The message that tells the administrator what is missing and where it is entered.
    QString zprava() const;
};

// Reads the parameters and code list 7 on the session connection; throws VelorError.
PripravenostFirmy NactiPripravenostFirmy();
