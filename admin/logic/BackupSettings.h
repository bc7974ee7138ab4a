#pragma once

#include "admin/logic/DatabaseArchiveNames.h"

#include <QString>
#include <utility>
#include <vector>

// The backup window's settings, stored per user in the group "ARCHIV_DB".
struct TRec_Archivace {
    bool kontrolaDatabaze = false;
    bool komprimaceDatabaze = false;
    QString cilArchivu;
    bool odstranitStareSoubory = false;
    int dobaPocet = 1;
    JednotkaStari dobaTyp = JednotkaStari::Zadna;
};

// The items text "Kontrola:X;Komprimace:;Cil:...;Cil1:...;Cil2:...;Odstranit:X;
// Doba_pocet:2;Doba_typ:1". A stored item holds 30 characters: "Cil" and
// "Cil1" take characters 1 to 30 and 31 to 60 of the folder, and the rest
// goes into as many "Cil2" items as it needs, so the folder comes back whole.
QString PolozkyArchivace(const TRec_Archivace &nastaveni);
// The settings from the stored items (key and value, in their stored
// order); a count of 0 becomes 1, a missing unit none chosen.
TRec_Archivace ArchivaceZPolozek(const std::vector<std::pair<QString, QString>> &polozky);

// Which field a refused setting concerns.
enum class PoleArchivace { Zadne, Cil, Doba };
struct ChybaArchivace {
    PoleArchivace pole = PoleArchivace::Zadne;
    QString text;
};
// The checks of the settings before a backup; an empty text when they pass.
ChybaArchivace KontrolaNastaveniArchivace(const TRec_Archivace &nastaveni);
