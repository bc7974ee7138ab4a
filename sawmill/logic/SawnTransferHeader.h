#pragma once

#include <QString>
#include <utility>
#include <vector>

// The rules of the sawn-timber transfer header: the issue movements it
// offers, the receipt movement of an issue, and the checks on confirming.
namespace SawnTransferHeader
{
// The issue movements of code list 9 (codes above 49) except the invoice
// movements (VYDEJ 1 and 2), in code order: code as text and name.
std::vector<std::pair<QString, QString>> pohybyVydeje();

// The receipt movement (POHYB_PREVOD of code list 9) of the issue movement
// as a number text; "0" for none.
QString pohybPrevodu(const QString &pohyb);

// What a transfer of that movement is: MZSpresun the receipt movement code,
// or "str" (an issue without a receipt, bundles summed) when it has none.
struct Druh {
    QString MZSPresun;
    bool scitat = false;
};
Druh druhPrevodu(const QString &pohyb);

enum class Edit { Zadne, Pohyb, Stredisko };
struct Kontrola {
    QString chyba;
    Edit edit = Edit::Zadne;
};
// The checks on confirming: a movement of the list, a receiving centre that
// exists in code list 1 and is not the issuing one.
Kontrola zkontroluj(const QString &pohyb, const QString &stredisko, const QString &strediskoVydeje,
                    const std::vector<std::pair<QString, QString>> &pohyby);
} // namespace SawnTransferHeader
