/*
 * Packs the columns of a sawn-timber line into one fixed-width string and cuts them out again,
 * both directions walking the same width table so that their offsets agree.
 */
#include "sawmill/logic/SawnLineText.h"

#include <array>
#include <utility>

namespace
{
// The columns with their widths, in their order in the stored name.
std::array<std::pair<QString *, int>, 9> sloupceSeSirkou(SawnLineColumns &s, int sirkaNazvu)
{
    // The widths put the columns at offsets 0, 1, 3, 18, 19, 36, 50, 64 and 78; changing one
    // shifts the later columns of names already stored.
    return {{{&s.bos, 1},
             {&s.drevina, 2},
             {&s.rozmAB, 15},
             {&s.jakost, 1},
             {&s.balik, 17},
             {&s.kusy1, 14},
             {&s.kusy2, 14},
             {&s.kusy3, 14},
             {&s.nazev, sirkaNazvu}}};
}

const int SirkaNazvuZapisu = 70;
const int SirkaNazvuCteni = 72;
const int SirkaCteni = 150;
} // namespace

QString ZabalRadekReziva(const SawnLineColumns &sloupce)
{
    // The table holds non-const pointers, hence the copy.
    SawnLineColumns kopie = sloupce;
    QString text;
    for (const auto &[pole, sirka] : sloupceSeSirkou(kopie, SirkaNazvuZapisu))
        text += pole->trimmed().left(sirka).leftJustified(sirka, u' ');
    return text;
}

SawnLineColumns RozbalRadekReziva(const QString &nazev)
{
    // Padding gives a short name blank columns at its end.
    const QString text = nazev.leftJustified(SirkaCteni, u' ');
    SawnLineColumns sloupce;
    qsizetype od = 0;
    for (const auto &[pole, sirka] : sloupceSeSirkou(sloupce, SirkaNazvuCteni)) {
        *pole = text.mid(od, sirka);
        od += sirka;
        if (pole != &sloupce.bos)
            *pole = pole->trimmed();
    }
    return sloupce;
}
