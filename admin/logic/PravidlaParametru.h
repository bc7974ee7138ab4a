#pragma once

#include "admin/logic/RadekParametru.h"

#include <QString>
#include <vector>

// The checks of the parameter window apart from the window: the rules a
// confirmed value passes by its key, and the checks before a save.

// A confirmed value as it is to be kept, or the message that refuses it.
struct PotvrzeniParametru {
    QString hodnota;
    QString chyba;
    explicit operator bool() const { return chyba.isEmpty(); }
};
// CISFA is cleaned to a number and must not be the number of a stored
// invoice; BANKA and UCET_ZASOB must be codes of code lists 7 and 4;
// ZAOKROUHLENI becomes "0", "50" or "100"; NABIDKA "S" or "C"; an UEPREVOD of
// the variants UEKOR and DARER is rewritten as variant, batch number and date
// of the last batch. Other keys are kept as typed. Database failures throw.
PotvrzeniParametru PotvrzeniHodnoty(const QString &kod, const QString &hodnota);

// "Zadejte platné období!" when the period typed differs from the one loaded
// and is no period; empty otherwise.
QString KontrolaObdobi(const QString &nactene, const QString &zadane);

// What a save may do: nothing (no change), stop at a message (with the grid
// row to show, -1 for the period), or go on.
struct KontrolaUlozeni {
    bool ulozit = false;
    QString chyba;
    int radek = -1;
};
// The checks before a save: the period; then nothing is saved without a
// change; then, unless only the period is being changed, ICO, NAZEV1 and
// MESTO must not be empty and a kept log stock (SKLAD_KUL "ano") needs the
// sawmill menu (MENU_PILA "ano").
KontrolaUlozeni ZkontrolujUlozeni(const QString &obdobiNactene, const QString &obdobi, bool zmeneno,
                                  bool rezimObdobi, const std::vector<RadekParametru> &radky);
