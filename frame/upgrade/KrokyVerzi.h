#pragma once

#include <QSqlDatabase>
#include <QString>

// The program's steps that a version of the upgrade script names (element
// KROK) where SQL alone cannot do the work: each runs on the upgrade's
// connection inside the version's transaction.
using KrokVerze = void (*)(const QSqlDatabase &db);

// The step of the name; null when the program has none of that name.
KrokVerze NajdiKrokVerze(const QString &nazev);
