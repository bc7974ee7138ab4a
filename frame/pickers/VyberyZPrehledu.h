#pragma once

#include <QString>

// The entry routines through which windows open the pickers with F1 and
// read back the chosen key, through the pickers' entry points
// (VstupyFrame::Vybery). With no picker registered, they return an empty
// code, which callers treat as nothing chosen.

// The price-list picker searching by the search field with the start text;
// the chosen item code, and in ucet the picker's stock account.
QString VyberZCenikuUcet(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                         int stredisko, int &ucet);
QString VyberZCeniku(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                     int stredisko);
// The price the user takes among the prices of an item, as text.
QString VyberCeny(const QString &cvyr);
QString VyberZKalkulace(const QString &text);
// The chosen partner's key (11 characters).
QString VyberPartnera(int ico, int orgj, const QString &nazev);
QString VyberZakazky(const QString &text);
QString VyberZakazkyPodleNazvu(const QString &text);
// The chosen stock item's code, and in ucet its stock account.
QString VyberZeSkladu(const QString &pole, const QString &text, const QString &vyber, int &ucet);
// The code-list lookup of a list with the code typed; the code passed in
// when no lookup is registered.
QString VyberKodZCiselniku(int ciselnik, const QString &kod);
