/*
 * Passes the login on to the overload that takes a question as a callback; the callback returns
 * true for Yes alone, so any other answer keeps the login.
 */
#include "frame/ZruseniUzivatele.h"

#include "db/Loginy.h"
#include "frame/Zpravy.h"

void ZrusUzivateleSQL(const QString &login)
{
    ZrusUzivateleSQL(login, [] {
        ZpravaOkna otazka;
        otazka.caption = QStringLiteral("Vymazání uživatele");
        otazka.text =
            QStringLiteral("Přejete si zrušit login uživatele v databázi?\n\n(Standardní odpověď je Ano)");
        otazka.icon = QMessageBox::Question;
        otazka.buttons = QMessageBox::Yes | QMessageBox::No;
        otazka.defaultButton = QMessageBox::No;
        return ukazZpravu(otazka) == QMessageBox::Yes;
    });
}
