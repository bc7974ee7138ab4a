/*
 * Supplies the on-screen question to the two-argument ZrusUzivateleSQL.
 */
#include "frame/shell/ZruseniUzivatele.h"

#include "db/Loginy.h"
#include "frame/messages/Zpravy.h"

bool OtazkaZruseniLoginu()
{
    ZpravaOkna otazka;
    otazka.caption = QStringLiteral("Vymazání uživatele");
    otazka.text = QStringLiteral("Přejete si zrušit login uživatele v databázi?\n\n(Standardní odpověď je Ano)");
    otazka.icon = QMessageBox::Question;
    otazka.buttons = QMessageBox::Yes | QMessageBox::No;
    otazka.defaultButton = QMessageBox::No;
    return ukazZpravu(otazka) == QMessageBox::Yes;
}

void ZrusUzivateleSQL(const QString &login)
{
    // The question is passed as a function, not as an answer, so the called overload decides when
    // to ask it.
    ZrusUzivateleSQL(login, OtazkaZruseniLoginu);
}
