#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// What a bundle number already holds in the sawn-timber stock or movements
// of a centre, and whether a receipt may fill it up.
struct ObsahBaliku {
    QString cvyr;
    QString bos;
    int ucet_zasob = 0;
    int drevina = 0;
    int druhr = 0;
};

// The first stock row of the bundle, else its first movement; nothing when
// the bundle number is unused in the centre.
std::optional<ObsahBaliku> NajdiBalik(const QSqlDatabase &db, int stredisko, int balik);

// The product (KOD of code list 20) of an item number: its first six
// characters as VYROBEK together with BOS; 0 when either is empty, the
// characters are no number, or no product matches.
int KodVyrobku(const QString &cvyr, const QString &bos);

// Empty when a bundle holding `obsah` may take lines of that product, stock
// account, species and kind; else the reason it may not.
QString DuvodOdmitnutiBaliku(const ObsahBaliku &obsah, int vyrobek, int ucetZasob, int drevina, int druhr);
