#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Small answers from the database: does an item, partner, order or code
// exist, what is its name or value. Every value is bound; typed text (item
// codes, short names, text codes) is compared without case. Each reader
// keeps the row it read, and the field readers read that row again when
// asked not to re-read.

// Existence tests; the row found is the current row of ADOQueryD.
bool ExistujeCenik(const QString &cvyr);
bool ExistujeKalkulace(const QString &kalkulace);
bool ExistujePartner(int ico, int orgj);
bool ExistujeZkratkaPartnera(const QString &zkratka);
bool ExistujeZakazka(const QString &zakazka);
bool ExistujeKodCiselniku(int ciselnik, const QString &kod);

// Readers: true when a row came back; the row stays for the field readers.
bool NactiCenik(const QString &cvyr);
void NactiKalkulaci(const QString &kalkulace);
bool NactiPartnera(int ico, int orgj);
bool NactiZakazku(int zakazka);
bool NactiDodlist(int dodlist);
// The rows the readers left (empty records when none came back).
const QSqlRecord &ADOQueryCEN();
const QSqlRecord &ADOQueryKAL();
const QSqlRecord &ADOQueryADR();
const QSqlRecord &ADOQueryZAK();
const QSqlRecord &ADOQueryFAK();

// Field readers: empty text, zero or an invalid date when no row is held.
// A column the row does not have throws VelorError. Amounts and quantities
// are read as Money (fixed point, 4 decimals).
QString PoleCenikuText(const QString &cvyr, const QString &pole, bool znovu);
Money PoleCenikuReal(const QString &cvyr, const QString &pole, bool znovu);
qint64 PoleCenikuInt(const QString &cvyr, const QString &pole, bool znovu);
QString PoleKalkulaceText(const QString &kalkulace, const QString &pole, bool znovu);
// The column "PJ" gives PRIJMENI + " " + JMENO.
QString PolePartneraText(int ico, int orgj, const QString &pole, bool znovu);
Money PolePartneraReal(int ico, int orgj, const QString &pole, bool znovu);
QString PoleZakazkyText(int zakazka, const QString &pole, bool znovu);
QDateTime PoleZakazkyDatum(int zakazka, const QString &pole, bool znovu);
Money PoleZakazkyReal(int zakazka, const QString &pole, bool znovu);
QDateTime PoleDodlistuDatum(int dodlist, const QString &pole, bool znovu);
Money PoleDodlistuReal(int dodlist, const QString &pole, bool znovu);

// NAZEV1, followed by " - " and NAZEV2 when that is not empty.
QString NazevPartneraPodleZkratky(const QString &zkratka);

// Whether a table named by the catalogue's data (cis00) may be read and
// written as a code list: a table of the schema description that is a code
// list's own (cisNN, the shared cis99) or the notes (poznamky), but never the
// user table cis12. Letter case does not matter; anything else (the server's
// catalogue, other tables, names with more than a name in them) is refused.
bool JeTabulkaCiselniku(const QString &nazev);
// A column of the list's catalogue row (cis00).
QString VlastnostCiselniku(int ciselnik, const QString &pole, bool znovu);
// A column (OBSAH when empty) of the code's row in the list's table.
QString HodnotaCiselniku(int ciselnik, const QString &kod, const QString &pole, bool znovu);
// The name of a user (OBSAH of the user's row in code list 12), read from the
// user table itself: the catalogue does not reach it.
QString JmenoUzivatele(const QString &uzivatel);
// Lines "code  value" of a list in the order of the key column; for list 1
// with the value column "SKLADY" only the warehouses (codes not ending in 000).
QStringList SeznamCiselniku(int ciselnik, const QString &klic, const QString &hodnota);
// The movement code of sawn timber produced by cutting (code list 9, TYP 9); "0" when none.
QString KodPohybuZPorezu();

// A standard text (poznamky, TYP "T") by number, or the first one containing
// the fragment; its title line "#...#" dropped. With prvniRadek the first line
// trimmed, else every line followed by a line break.
QString NactiStandardniText(int cislo, const QString &hledany, bool prvniRadek);

// The rows of the standard-text pick list: number and title.
struct StandardniText {
    int kod = 0;
    QString oznaceni;
};
QList<StandardniText> StandardniTextyKVyberu();
