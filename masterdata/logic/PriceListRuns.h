#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the runs over many price-list items share.

// SKUPINA of the own price list and DRUH of a stock item.
inline const QString VlastniCenik = QStringLiteral("V");
inline const QString SkladovaPolozka = QStringLiteral("S");
inline const QString TextDrzeneVety = QStringLiteral("Požadovaný záznam je právě zpracováván jiným uživatelem!");

// Throws VelorError with the code ChybaZamceneVety when a window elsewhere
// holds any of the items (asked once for the whole set).
void odmitniDrzenePolozky(const QSqlDatabase &db, const QList<qint64> &polozky);
