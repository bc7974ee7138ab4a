#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A line of the movement-to-account map (table cis16); every value as text.
class TCiselnik16
{
public:
    QString id = QStringLiteral("0");
    QString pohyb = QStringLiteral("0");
    QString ucet_zasob = QStringLiteral("0");
    QString kalkulace;
    QString dph = QStringLiteral("0");
    QString pomkod = QStringLiteral("1");
    QString uctovani = QStringLiteral("1");
    QString md_typ = QStringLiteral("V");
    QString md_stredisko = QStringLiteral("0");
    QString md_su = QStringLiteral("0");
    QString md_au = QStringLiteral("0");
    QString md_znamenko = QStringLiteral("+");
    QString dal_typ = QStringLiteral("V");
    QString dal_stredisko = QStringLiteral("0");
    QString dal_su = QStringLiteral("0");
    QString dal_au = QStringLiteral("0");
    QString dal_znamenko = QStringLiteral("+");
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

// The key of the account map: ID, movement code and auxiliary code.
class TCiselnik16Klic
{
public:
    qint64 id = 0;
    QString pohyb = QStringLiteral("0");
    QString pomkod = QStringLiteral("0");

    void Init();
    // The query's current row; an empty query resets the key.
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    void Najdi(const SqlPodminka &co, const QString &jak);
};
