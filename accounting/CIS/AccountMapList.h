#pragma once

#include "accounting/logic/AccountMapRules.h"
#include "frame/pattern/LazyTableModel.h"

#include <QSqlDatabase>
#include <QStringList>

// The rows of the account map as its list shows them.

// The list: its columns in the grid's order, "Pohyb" and "Účet zásob" each
// as the code, " - " and its name (empty when the code list lacks the code),
// in the order of accountMapOrder. Reads the names of code lists 9 and 4;
// throws VelorError when they cannot be read.
DotazSeznamu accountMapList(const QSqlDatabase &db, const QString &uePrevod);
