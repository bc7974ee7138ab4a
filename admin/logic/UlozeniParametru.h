#pragma once

#include "admin/logic/RadekParametru.h"

#include <QString>
#include <vector>

// Reading and saving the basic parameters (zaklparam) for the parameter
// window, on the session connection. Failures throw VelorError; a table held
// by another session throws the code ChybaZamceneVety.

// The period and the grid rows of the catalogue, each with its stored value,
// date and user (date and user empty without a value). An empty zaklparam is
// first filled from the older one-row form uparametry.
struct ParametryOkna {
    RadekParametru obdobi;
    std::vector<RadekParametru> radky;
};
ParametryOkna NactiParametry();

// Fills an empty zaklparam from the row of uparametry: one row for each of
// its keys that holds a value, with that row's date and user. Nothing happens
// when zaklparam has rows by the time its lock is taken.
void NaplnZUparametru();

// Rewrites zaklparam in one transaction under the table's lock: the period
// row, then a row for every grid row with a value; uparametry is emptied. The
// rows the user confirmed (and the period, when it was changed) are written as
// the window holds them; the others keep the values stored now, so that what
// other sessions wrote after the window was opened (the invoice counter, the
// last transfer batch) is not undone.
void UlozParametry(const RadekParametru &obdobi, bool zmenaObdobi, const std::vector<RadekParametru> &radky);

// Whether a stored invoice header carries another register entry than this one.
bool RejstrikFakturSeLisi(const QString &rejstrik);
// Gives every stored invoice header this register entry, in a transaction of its own.
void ZmenRejstrikFaktur(const QString &rejstrik);
