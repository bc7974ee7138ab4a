#pragma once

#include "db/Session.h"
#include "records/KodObsahKlic.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>
#include <vector>

// One permission group of a user as the user window lists it.
struct TSkupinaUzivatele {
    QString skupina; // group code, code list 13
    QString popis;   // the group's name, for display
    QString datum;
    QString uziv;
};

// The name of a permission group (its header row in code list 13), the
// code compared as typed text is; empty for an unknown group.
QString NazevSkupiny(const QString &skupina);

// A user (table cis12). The password never passes through this row: the
// log-in services keep it (a server login, or a hash on an embedded
// database); heslo and heslo_old carry a newly typed password to them.
class TCiselnik12
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString heslo;
    QString heslo_old;
    QString stredisko = QString::number(Relace().AktualniStredisko);
    QString prijmeni, jmeno, telefon, email;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    void Nacti(qint64 idx);
    // Loads user kodx and appends the user's groups to polozky; a missing
    // user gives the defaults and leaves polozky.
    void Nacti(const QString &kodx, std::vector<TSkupinaUzivatele> &polozky);
    void NactiPole(const QSqlRecord &radek);
    // Saves the user as a whole, or nothing of it: the cis12 row, the login
    // (created for AkceNew with heslo; its password changed for AkceUpdate
    // when heslo differs from heslo_old) and the user's groups, which replace
    // the earlier ones (a group kept from before keeps its date and user).
    // Runs in a savepoint of the caller's transaction, or a transaction of
    // its own. A login step that fails raises its error (ERR4648, ERR4649)
    // and nothing is saved; so does an empty user name or password where a
    // login is to be made.
    void Zapis(const std::vector<TSkupinaUzivatele> &polozky, TTypAkce akce);
    // Writes the cis12 row alone: OBSAH is the surname, a blank and the first
    // name; stamped unless AkceImportDat; inserted for AkceNew and
    // AkceImportDat, otherwise the row of id changed.
    void ZapisPole(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

class TCiselnik12Klic : public KodObsahKlic
{
public:
    void Najdi(const SqlPodminka &co, const QString &jak);
    // Removes the user's group links (the caller deletes the user row).
    void Vymaz();
};
