#pragma once

#include <QString>

// One parameter as the parameter window holds it: the key with its place and
// description from the catalogue, the value with the date and user of its
// last confirmation, and whether the user confirmed it in this window.
struct RadekParametru {
    QString kod;
    int poradi = 0;
    QString popis;
    QString hodnota;
    QString datum;
    QString uziv;
    bool potvrzeno = false;
};
