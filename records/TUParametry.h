#pragma once

#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"
#include "records/TextovaPole.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// The older one-row form of the own firm's parameters (table uparametry);
// every value is held as text.
class TUParametry
{
public:
    QString id = QStringLiteral("0");
    QString ico = QStringLiteral("0");
    QString drc, nazev1, nazev2, ulice, psc, mesto, telefon, mobil, email, www, rejstrik;
    QString obdobi = QStringLiteral("0");
    QString cisfa = QStringLiteral("0");
    QString maska, zaokrouhleni, banka;
    QString ucet_zasob = QStringLiteral("0");
    QString nabidka = QStringLiteral("C");
    QString datum = DatumCasText();
    QString uziv = Relace().AktualniUzivatel;

    // The row at the query's position; an empty query gives the defaults.
    // NABIDKA is read only where the row has it (older archives lack it).
    void Nacti(const QSqlQuery &DatovyZdroj);
    void Nacti(const QSqlRecord &radek);
    // Overwrites the table's row (the row of id, else the first one) or,
    // when the table is empty, inserts it; the action does not decide.
    void Zapis(TTypAkce akce);

    // The fields with their columns, in the table's order.
    RowIO::Fields pole();

private:
    void Init();
};
