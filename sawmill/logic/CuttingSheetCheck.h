#pragma once

#include <QString>
#include <optional>

// The typed codes of a cutting sheet that its checks read: the header's
// code fields and the line detail's fields, as texts.
struct PolePorezovehoListu {
    QString pohyb;
    QString porlist;
    QString stredisko;
    QString uzas;
    QString kura;
    QString druhpor;
    QString kulDrevina;
    QString druhKulD;
    QString drevinaD;
    QString jakostD;
    QString prumerD;
    QString delkaD;
    QString kusyD;
};

// The first error of a check: its text, and the key of the field that
// takes the focus ("pohyb", "porlist", ..., "jakostD", "prumerD").
struct ChybaListu {
    QString pole;
    QString text;
};

// Checks a field by its key ("pohyb", "porlist", "stredisko", "uzas",
// "kura", "druhpor", "kul_Drevina", "drevinaD", "druhKulD") or a whole area
// ("zahlavi", "detail"). Codes are cleaned before the lookup; the bark is
// upper-cased and the cleaned centre written back into the fields. In a new
// sheet (novyList) the number must not be taken. Nothing when all passes.
// Throws VelorError when the code lists cannot be read.
std::optional<ChybaListu> KontrolaListu(const QString &klic, PolePorezovehoListu &pole, bool novyList);

// Whether a cutting sheet of that number exists.
bool ExistujePorezovyList(int porlist);
