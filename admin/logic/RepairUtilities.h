#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The one-off repairs of the report menu's utilities, each in one
// transaction: a database failure rolls it back and throws VelorError.

// A calculation code with its species part (characters 7 and 8) moved one
// step on, 04→06, 05→07, 06→08, 07→09; any other pair, and a code shorter
// than eight characters, unchanged.
QString precislovanyKodKalkulace(const QString &kod);

// Renumbers every calculation code that begins with "605". The rows are
// locked; one that a window elsewhere holds fails the run with
// "ZamcenaVeta". krok is called per row with the row count first.
void PrecislujKalkulace(const QSqlDatabase &db, const std::function<void(int pocet)> &zacatek = {},
                        const std::function<void()> &krok = {});

// Deletes the archived documents that do not fit their delivery note or
// invoice: a credit note (code 60, total below 0) keeps only "DOBROPIS",
// code 53 loses "FAKTURA" and "DOBROPIS", any other "FAKTURAZ" and
// "DOBROPIS". A deletion that fails is skipped and the run goes on.
void OdstranDuplicitniDokumenty(const QSqlDatabase &db, const std::function<void(int pocet)> &zacatek = {},
                                const std::function<void()> &krok = {});
