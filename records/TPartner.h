#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// A partner (table partneri), keyed by IČO and organisational unit.
class TPartner
{
public:
    qint64 id = 0;
    int ico = 0;
    int orgj = 0;
    QString drc, drc_s, zkratka, nazev1, nazev2, ulice, psc, mesto, zeme;
    QString b_kod, b_pred, b_ucet, b_symbol, b_sidlo;
    int splat = 0;
    QString typs;
    double sleva = 0;
    QString jmeno, prijmeni, titul, funkce, tel, tel_mob, email, www, jine_s;
    QString kategorie, vazba;
    QString pozn; // "X" when notes exist
    bool platceDPH = false;
    QDateTime datum = QDateTime::currentDateTime();
    QString uziv = Relace().AktualniUzivatel;

    void Init();
    void Nacti(qint64 idx);
    // Tolerant: columns the row lacks (an older archive) leave their fields.
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the partner of
    // id; platceDPH only where the table has it.
    void Zapis(TTypAkce akce);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// The key of the partner list.
class TPartnerKlic
{
public:
    qint64 id = 0;
    int ico = 0;
    int orgj = 0;
    QString nazev1, zkratka, mesto;

    void Init();
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    void Najdi(const SqlPodminka &co, const QString &jak);
    // Whether the partner has orders (its delete guard).
    bool ExistujiZakazky();
};
