#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "services/PopisCiselniku.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The checks, saves and removals of the generic code-list windows and of the
// catalogue, apart from the windows. A failed check names its message and
// the field that gets the focus.
enum class PoleCiselniku { Zadne, Kod, Obsah, Typ, Delka, Tabulka };
using ChybaVety = ChybaKontroly<PoleCiselniku>;

// A row of a list with a table of its own, as the detail edits it.
struct VetaCiselniku {
    QString kod; // as typed; numeric codes may be empty (stored as 0)
    QString obsah;
};
ChybaVety KontrolaVetyCiselniku(const PopisCiselniku &popis, TTypAkce akce, const VetaCiselniku &veta);
// Writes the row (insert for AkceNew, else the row of id) and returns its id.
qint64 UlozVetuCiselniku(const PopisCiselniku &popis, TTypAkce akce, qint64 id, const VetaCiselniku &veta);

// A row of a list kept in the shared table cis99.
struct VetaCis99 {
    int ciselnik = 0;
    QString kodcis;
    QString obsah;
    QString popis;
    QDateTime datum;
};
std::optional<VetaCis99> NactiVetuCis99(int ciselnik, const QString &kodcis);
ChybaVety KontrolaVetyCis99(TTypAkce akce, const VetaCis99 &veta);
// Inserts for AkceNew, else changes the row of the list with that code; false
// when there is no such row (nothing is written). The date is today's.
bool UlozVetuCis99(TTypAkce akce, const VetaCis99 &veta);
void VymazVetuCis99(int ciselnik, const QString &kodcis);

// A row of the catalogue itself.
struct VetaCis00 {
    QString kod;
    QString obsah;
    QString typ;
    QString delka;
    QString min;
    QString max;
    QString tabulka;
};
std::optional<VetaCis00> NactiVetuCis00(int kod);
ChybaVety KontrolaVetyCis00(TTypAkce akce, const VetaCis00 &veta);
// Inserts for AkceNew, else changes the row of that list number (false when
// there is none); MIN and MAX are rounded to whole numbers.
bool UlozVetuCis00(TTypAkce akce, const VetaCis00 &veta);
void VymazVetuCis00(int kod);
