/*
 * Gives the tables' names as shared constants, all of them lower-case in value whatever the
 * constant's own spelling. Being inline variables, they are one object each for the whole program,
 * however many files include the header. Code joins them straight into SQL texts, so a value here
 * has to be the exact name of a table in the database.
 */
#pragma once

#include <QString>

// The names of the tables, through which every SQL text names its table.
inline const QString Tab_uparametry = QStringLiteral("uparametry");
inline const QString Tab_zaklparam = QStringLiteral("zaklparam");
// The row for a list's number tells its table and key type. Vyhledavani.cpp spells cis00, cis09
// and cis99 in constants of its own, so a renaming has to reach both places.
inline const QString Tab_cis00 = QStringLiteral("cis00");
// SeznamCiselniku builds such names from the list's number, 1 giving "cis01", and does not go
// through these constants.
inline const QString Tab_cis01 = QStringLiteral("cis01");
inline const QString Tab_cis02 = QStringLiteral("cis02");
inline const QString Tab_cis03 = QStringLiteral("cis03");
inline const QString Tab_cis04 = QStringLiteral("cis04");
inline const QString Tab_cis07 = QStringLiteral("cis07");
inline const QString Tab_cis09 = QStringLiteral("cis09");
// JeTabulkaCiselniku refuses this table by name although it fits the pattern of code lists;
// JmenoUzivatele reads it directly.
inline const QString Tab_cis12 = QStringLiteral("cis12");
inline const QString Tab_cis12d = QStringLiteral("cis12d");
inline const QString Tab_cis13 = QStringLiteral("cis13");
inline const QString Tab_cis14 = QStringLiteral("cis14");
inline const QString Tab_cis15 = QStringLiteral("cis15");
inline const QString Tab_cis16 = QStringLiteral("cis16");
inline const QString Tab_cis17 = QStringLiteral("cis17");
inline const QString Tab_cis20 = QStringLiteral("cis20");
inline const QString Tab_cis21 = QStringLiteral("cis21");
inline const QString Tab_cis22 = QStringLiteral("cis22");
inline const QString Tab_cis23 = QStringLiteral("cis23");
inline const QString Tab_cis24 = QStringLiteral("cis24");
inline const QString Tab_cis25 = QStringLiteral("cis25");
inline const QString Tab_cis26 = QStringLiteral("cis26");
inline const QString Tab_cis90 = QStringLiteral("cis90");
// Holds many lists in one table, told apart by the column ciselnik.
inline const QString Tab_cis99 = QStringLiteral("cis99");
inline const QString Tab_cenik = QStringLiteral("cenik");
inline const QString Tab_kalkulace = QStringLiteral("kalkulace");
// A row is identified by ico and orgj together.
inline const QString Tab_partneri = QStringLiteral("partneri");
inline const QString Tab_zakazky = QStringLiteral("zakazky");
inline const QString Tab_zakazky_partneri = QStringLiteral("zakazky_partneri");
// The one table without the cis prefix that JeTabulkaCiselniku accepts; its rows of typ 'T' are
// the standard texts.
inline const QString Tab_poznamky = QStringLiteral("poznamky");
inline const QString Tab_polozky = QStringLiteral("polozky");
inline const QString Tab_faktury = QStringLiteral("faktury");
inline const QString Tab_pohyby = QStringLiteral("pohyby");
inline const QString Tab_sklad = QStringLiteral("sklad");
inline const QString Tab_sklad_nazvy = QStringLiteral("sklad_nazvy");
inline const QString Tab_rpohyby = QStringLiteral("rpohyby");
inline const QString Tab_rsklad = QStringLiteral("rsklad");
inline const QString Tab_msklad = QStringLiteral("msklad");
inline const QString Tab_dokumenty = QStringLiteral("dokumenty");
inline const QString Tab_faktzahlavi = QStringLiteral("faktzahlavi");
inline const QString Tab_faktpolozky = QStringLiteral("faktpolozky");
inline const QString Tab_porezlist = QStringLiteral("porezlist");
inline const QString Tab_porezpol = QStringLiteral("porezpol");
inline const QString Tab_versions = QStringLiteral("versions");
inline const QString Tab_protoktiskdok = QStringLiteral("protoktiskdok");
// Tables are created lower-case: the supplier-invoice tables too.
inline const QString Tab_DodFak = QStringLiteral("dodfak");
inline const QString Tab_DodFakPol = QStringLiteral("dodfakpol");
