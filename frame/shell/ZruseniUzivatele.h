#pragma once

#include <QString>

// The question "Vymazání uživatele" (No by default): whether the login of a
// user who leaves code list 12 goes from the database too.
bool OtazkaZruseniLoginu();

// Removes a user from the database side when the user leaves code list 12:
// the memberships go, and OtazkaZruseniLoginu decides whether the login goes
// too. Failures throw VelorError ERR4647.
void ZrusUzivateleSQL(const QString &login);
