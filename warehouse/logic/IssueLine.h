#pragma once

#include "core/Money.h"
#include "records/TSkladPrijem.h"
#include "warehouse/logic/LineCheckQuestion.h"

#include <QString>
#include <optional>

// The stock card of an issue line (issuing warehouse, item, stock account)
// as the line window shows it under "Stav na skladě:".
struct StavKartyRadku {
    bool existuje = false;
    double mnoz = 0;
    Money cena;
    Money kcSklad;
};
StavKartyRadku NactiKartuRadku(int stredisko, const QString &cvyr, int ucetZasob);

// The kind of an issue line by the item's DRUH: "S" a stock item, "V" any other.
QString DruhPolozkyVydeje(const QString &druhCeniku);
// The price an issue line proposes while its unit price is empty: the
// card's average for a stock item, the item's sale price otherwise.
Money VychoziCenaVydeje(const QString &druhPol, const StavKartyRadku &karta, Money kcProdej);
// The price that values the issue: for a stock item the card's value over
// its quantity, the unit price when that gives nothing; for any other item
// the unit price.
Money CenaSkladuVydeje(const QString &druhPol, const StavKartyRadku &karta, Money cena);

// The fields of the issue line window that a check can point at.
enum class IssueLineField { Cvyr, UcetZasob, Mnozstvi, Celkem };

// An issue line as typed, to be checked before it is saved.
struct IssueLineInput {
    bool novyRadek = false;
    int stredisko = 0; // the issuing warehouse
    QString cvyr;
    QString ucetZasob;
    double mnoz = 0;
    Money cena;
    Money cenaCelk; // computed by the check when empty and a price is given
};

struct IssueLineFailure {
    QString text; // empty when the user declined a question
    IssueLineField pole;
};

// The checks before an issue line is saved, in order; the questions
// (negative stock, the same item again) go to pokracovat. radky are the
// document's lines. Nothing when the line may be saved.
std::optional<IssueLineFailure> KontrolaRadkuVydeje(IssueLineInput &vstup, const TSkladPrijemData &radky,
                                                    const LineCheckAnswer &pokracovat);
