#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QSqlDatabase>
#include <QStringList>

// The rows of the account map as its list shows them.

// The order by the basic parameter UEPREVOD: for "UEHOL" movement, stock
// account, kind; for any other value stock account, movement, kind.
QStringList accountMapOrder(const QString &uePrevod);

// The list: its columns in the grid's order, "Pohyb" and "Účet zásob" each
// as the code, " - " and its name (empty when the code list lacks the code),
// in the order of accountMapOrder. Reads the names of code lists 9 and 4;
// throws VelorError when they cannot be read.
DotazSeznamu accountMapList(const QSqlDatabase &db, const QString &uePrevod);
