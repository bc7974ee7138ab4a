#pragma once

#include "db/KeptTable.h"

// zakazky_partneri, kept in step with the orders and the partners: every
// order has one row, with its number, its partner's IČO and ORGJ and that
// partner's name (none when no partner has them), so that the order list by
// partner name reads a page along one index.
KeptTable orderPartnerNames();
// Gives a database created without it the table of the orders' partner
// names (a step of the upgrade script).
void addOrderPartnerNames(const QSqlDatabase &db);
