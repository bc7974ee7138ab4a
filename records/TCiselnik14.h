#pragma once

#include "db/Session.h"
#include "records/KodObsahKlic.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlRecord>
#include <QString>

// A permission (table cis14); "X" in the four right columns grants the right.
class TCiselnik14
{
public:
    QString id = QStringLiteral("0");
    QString kod;
    QString obsah;
    QString prog;
    QString prohlizeni;
    QString aktualizace;
    QString novy;
    QString zruseni;
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    // The row of that ID; the defaults when there is none.
    void Nacti(qint64 idx);
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the row of id;
    // stamps datum and uziv unless the row comes from an archive.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

class TCiselnik14Klic : public KodObsahKlic
{
public:
    void Najdi(const SqlPodminka &co, const QString &jak);
    // Whether some permission group grants this permission (the code compared
    // without case).
    bool ExistujeVeSkupine();
};
