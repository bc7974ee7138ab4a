#pragma once

#include "db/Session.h"
#include "records/KodObsahKlic.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>
#include <vector>

// One permission of a group as the group window lists it.
struct TOpravneniSkupiny {
    QString opravneni; // permission code, code list 14
    QString popis;     // its name, for display
    QString datum;
    QString uziv;
};

// A permission group (table cis13): one header row whose OBSAH is the group's
// name, and one row with an empty OBSAH per permission it grants.
class TCiselnik13
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString opravneni;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    void Nacti(qint64 idx);
    // Loads group kodx: the header into the fields, its permissions appended
    // to polozky. A missing group gives the defaults and leaves polozky.
    void Nacti(const QString &kodx, std::vector<TOpravneniSkupiny> &polozky);
    void NactiPole(const QSqlRecord &radek);
    // Saves the header and replaces the group's permission rows by polozky.
    void Zapis(const std::vector<TOpravneniSkupiny> &polozky, TTypAkce akce);
    // Writes one row from the fields, not stamped: inserted for AkceNew and
    // AkceImportDat, otherwise the row of id changed.
    void ZapisPole(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

class TCiselnik13Klic : public KodObsahKlic
{
public:
    void Najdi(const SqlPodminka &co, const QString &jak);
    // With the group list's filter (header rows only) kept in both steps.
    void Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak);
    // Whether some user has this group (the code compared without case).
    bool ExistujeUUzivatele();
    // Removes the group's permission rows, never its header row.
    void Vymaz();
};
