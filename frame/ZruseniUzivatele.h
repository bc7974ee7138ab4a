#pragma once

#include <QString>

// Removes a user from the database side when the user leaves code list 12:
// the memberships go, and the question "Vymazání uživatele" (No by default)
// decides whether the login goes too. Failures throw VelorError ERR4647.
void ZrusUzivateleSQL(const QString &login);
