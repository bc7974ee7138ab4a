#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik12.h"

// The checks of a user (code list 12) and the list's actions, apart from the window.
enum class PoleUzivatele { Kod, Heslo, Potvrzeni, Stredisko, Prijmeni, Jmeno, Skupiny };
using ChybaUzivatele = ChybaKontroly<PoleUzivatele>;

// A user's detail as it is to be saved: the row with the password typed
// (veta.heslo, empty on an update keeps the password), its confirmation and
// the number of groups.
struct KontrolovanyUzivatel {
    const TCiselnik12 &veta;
    QString potvrzeni;
    size_t skupin = 0;
};

// The detail's checks in their order. A new user's name must be free: no
// user of the list, no role of the program, no name the server reserves
// ("pg_...") and no superuser of the server. The password is required for
// a new user and, when typed, long enough and confirmed. The centre must
// exist; surname and first name are required; a user without a group is
// saved only by an administrator (spravceUklada).
ChybaUzivatele KontrolaUzivatele(TTypAkce akce, const KontrolovanyUzivatel &uzivatel, bool spravceUklada);

// The centre proposed to a new user: the centre given (the administrator's
// own) when code list 1 holds it, else the lowest centre of the list; empty
// when the list is empty.
QString NavrhStrediskaUzivatele(int stredisko);

// A password typed for a login: long enough and the same as its
// confirmation. The message of the first failure, empty when it passed.
QString KontrolaNovehoHesla(const QString &heslo, const QString &potvrzeni);

// Whether the name belongs to a role that no user may take over.
bool JeVyhrazenyLogin(const QString &kod);

// The list's actions that are enabled, by the rights letters of "CIS12"
// ("PANZ"), whether the list has rows and whether the user is an administrator.
struct AkceUzivatelu {
    bool novy = false;
    bool detail = false;
    bool oprava = false;
    bool zruseni = false;
    bool kontrolaLoginu = false;
};
AkceUzivatelu DostupneAkceUzivatelu(const QString &security, bool radky, bool jeSpravce);
