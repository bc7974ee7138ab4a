#pragma once

#include <QString>
#include <functional>

// The entry routines through which windows open the pickers with F1 and
// read back the chosen key. Each picker window, made by a higher layer,
// registers one entry point (EntryPoints) under the name below: it makes
// itself if needed, takes the preset (all of it at once, as while its
// Inicializace is set), shows itself modally and returns its fields. With
// no picker registered, the routines return an empty code, which callers
// treat as nothing chosen.

// The price-list picker TQZ_F_CEN01P.
struct PredvolbaCeniku {
    QString Kod; // the search field: "CVYR" searches by item code, anything else by name
    QString EditCVYR;
    QString EditNVYR;
    bool Skladove = false;
    bool Vykonove = false;
    bool Slevy = false;
    int Stredisko = 0; // the centre whose stock account is wanted
};
struct VysledekCeniku {
    QString EditCVYR; // the chosen item code, empty after "Esc - Zpět"
    int Uzas = 0;     // the stock account of the last choice
};

// The calculation price-list picker TQZ_F_CEN20P: EditKALKULACE in and out.
// The order picker TQZ_F_ZAK01P.
struct PredvolbaZakazky {
    QString EditZAKAZKA;
    QString EditNAZEV;
};

// The partner picker TQZ_F_ADR01P; it returns its Vysledek: IČO right-aligned
// in 8 characters followed by ORGJ right-aligned in 3.
struct PredvolbaPartnera {
    int EditICO = 0;
    int Orgj = 0;
    QString EditNAZEV1;
    QString vol_naz1;
};

// The stock picker TQZ_F_STA01P.
struct PredvolbaSkladu {
    QString Kod;   // the search field, as with the price-list picker
    QString Vyber; // the store filter: "*" all stores, another text the stores its data right grants, empty
                   // the own centre
    QString EditCVYR;
    QString EditNVYR;
};
struct VysledekSkladu {
    QString EditCVYR;
    int uzas = 0;
};

// The names and signatures under which the pickers register.
namespace VstupyVyberu
{
inline const QString Cenik = QStringLiteral("TQZ_F_CEN01P.Vyber");
using CenikOkno = VysledekCeniku(const PredvolbaCeniku &);
inline const QString Ceny = QStringLiteral("TQZ_F_CEN02.CenikSeznamCen");
using CenyOkno = QString(const QString &cvyr);
inline const QString Kalkulace = QStringLiteral("TQZ_F_CEN20P.Vyber");
using KalkulaceOkno = QString(const QString &EditKALKULACE);
inline const QString Partner = QStringLiteral("TQZ_F_ADR01P.Vyber");
using PartnerOkno = QString(const PredvolbaPartnera &);
inline const QString Zakazka = QStringLiteral("TQZ_F_ZAK01P.Vyber");
using ZakazkaOkno = QString(const PredvolbaZakazky &);
inline const QString Sklad = QStringLiteral("TQZ_F_STA01P.Vyber");
using SkladOkno = VysledekSkladu(const PredvolbaSkladu &);
// The code-list lookup: the list's number and the code typed, giving the
// chosen code, or the code passed in when the user left it.
inline const QString Ciselnik = QStringLiteral("VyberZCiselniku");
using CiselnikOkno = QString(int ciselnik, const QString &kod);
} // namespace VstupyVyberu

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
