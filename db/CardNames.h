#pragma once

#include <QSqlDatabase>
#include <QStringList>

class Dialect;

// The triggers that keep sklad_nazvy in step with the stock cards and the
// price list: a card's row holds the name of the card's first own item (the
// lowest id of group 'V' with the card's code), and a card without such an
// item has no row. On SQLite they run with each change (one writer owns the
// file); on PostgreSQL at the commit, one transaction after another, so that
// a card created in one transaction and its item renamed in another at the
// same moment still end with the new name, whichever commits first.
QStringList cardNameTriggerStatements(const Dialect &dialect);
// Gives a database created without them the table of the names, its
// triggers and the names of the cards it holds; a database that has the
// table is left as it is.
void addCardNames(const QSqlDatabase &db);
