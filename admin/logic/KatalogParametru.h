#pragma once

#include <QString>
#include <vector>

// The catalogue of the basic parameters that the parameter window maintains:
// each key with its description and the longest value it takes. The first
// entry is the period, shown in a field of its own; the rest are the rows of
// the grid. A key's place (poradi) is its entry's number, from 1.
struct ParametrKatalogu {
    QString kod;
    QString popis;
    int delka = 0;
};

const std::vector<ParametrKatalogu> &KatalogParametru();
// The entry of a key (any letter case), or null when the catalogue lacks it.
const ParametrKatalogu *ParametrZKatalogu(const QString &kod);
// The place of a key; a key that the catalogue lacks comes after all of them.
inline constexpr int PoradiMimoKatalog = 46;
int PoradiParametru(const QString &kod);
