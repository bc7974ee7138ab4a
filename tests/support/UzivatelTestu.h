#pragma once

#include "db/Session.h"
#include "services/Opravneni.h"

#include <QString>

// The user a window test runs as: an administrator holds every right, any
// other user only those of the rights code lists.
inline void prihlas(const QString &uzivatel, bool spravce)
{
    Relace().AktualniUzivatel = uzivatel;
    Relace().JeSpravce = spravce;
    NactiOpravneni();
}

// The standard messages as the windows show them.
inline const QString ZamcenaVeta = QStringLiteral("Požadovaný záznam je právě zpracováván jiným uživatelem!");
inline const QString ZakazVstupu = QStringLiteral("K této činnosti nemáte oprávnění!");
inline const QString OtazkaZmeny = QStringLiteral("Přejete si ukončit bez uložení vašich změn ?");
