/*
 * Writes partners and orders through their records and the notes and rights by direct SQL, all on
 * the db() connection, which has to be open first. The functions keep no state of their own, so a
 * test clears the tables it depends on before filling them. Setting up a user also changes who is
 * logged in for everything that follows.
 */
#pragma once

#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"
#include "tests/support/UzivatelTestu.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Partners, their orders and notes, and a user's rights on "ADR01", as the
// partner tests need them.
namespace PartnerFixture
{

inline qint64 partner(int ico, int orgj, const QString &nazev1, const QString &zkratka = {},
                      const QString &mesto = {})
{
    TPartner veta;
    veta.Init();
    veta.ico = ico;
    veta.orgj = orgj;
    veta.nazev1 = nazev1;
    veta.zkratka = zkratka;
    veta.mesto = mesto;
    // Filled because the detail refuses to save a partner without a postcode.
    veta.psc = QStringLiteral("602 00");
    veta.Zapis(AkceNew);
    return veta.id;
}

inline qint64 zakazka(int cislo, int ico, int orgj)
{
    TZakazky veta;
    veta.Init();
    veta.zakazka = cislo;
    veta.ico = ico;
    veta.orgj = orgj;
    veta.nazev = QStringLiteral("Zakázka %1").arg(cislo);
    veta.Zapis(AkceNew);
    return veta.id;
}

// A partner's note under its key (IČO and ORGJ written one after the other).
inline void poznamka(int ico, int orgj, const QString &text)
{
    // The parts are joined without padding, 100 and 1 to 1001, 200 and 0 to 2000, so choose test
    // keys that do not join to the same number.
    Sql::exec(db(), QStringLiteral("insert into poznamky (typ, kod, obsah) values ('P', ?, ?)"),
              {(QString::number(ico) + QString::number(orgj)).toDouble(), text});
}

inline QStringList poznamkyPartneru()
{
    QSqlQuery dotaz = Sql::exec(db(), QStringLiteral("select kod, obsah from poznamky where typ = 'P' order by kod"));
    QStringList radky;
    while (dotaz.next())
        radky << QString::number(dotaz.value(0).toLongLong()) + u' ' + dotaz.value(1).toString();
    return radky;
}

inline qint64 idPartnera(int ico, int orgj)
{
    // A partner that does not exist gives 0, which is how the tests see a deletion.
    return Sql::value(db(), QStringLiteral("select id from partneri where ico = ? and orgj = ?"), {ico, orgj})
        .toLongLong();
}

// Logs in a user who holds only the rights of the letters given ("P", "A",
// "N", "Z") on "ADR01".
inline void uzivatelSPravy(const QString &uzivatel, const QString &prava)
{
    const QString skupina = QStringLiteral("SK_") + uzivatel;
    const QString pravo = QStringLiteral("ADR_") + uzivatel;
    // A right held is stored as "X", one not held as an empty string.
    auto znak = [&prava](QChar pismeno) { return prava.contains(pismeno) ? QStringLiteral("X") : QString(); };
    // Rows from an earlier call for the same user go first, so that a repeated call replaces the
    // rights.
    Sql::exec(db(), QStringLiteral("delete from cis14 where kod = ?"), {pravo});
    Sql::exec(db(), QStringLiteral("delete from cis13 where kod = ?"), {skupina});
    Sql::exec(db(), QStringLiteral("delete from cis12d where kod = ?"), {uzivatel});
    Sql::exec(db(),
              QStringLiteral("insert into cis14 (kod, program, prohlizeni, aktualizace, novy, zruseni) "
                             "values (?, 'ADR01', ?, ?, ?, ?)"),
              {pravo, znak(u'P'), znak(u'A'), znak(u'N'), znak(u'Z')});
    // The group has two rows in cis13, one with its name and one naming the right. The chain runs
    // from the user in cis12d over the group to the letters in cis14.
    Sql::exec(db(), QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, ?, '')"),
              {skupina, QStringLiteral("Skupina")});
    Sql::exec(db(), QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, '', ?)"), {skupina, pravo});
    Sql::exec(db(), QStringLiteral("insert into cis12d (kod, skupina) values (?, ?)"), {uzivatel, skupina});
    // Comes last, so that the rights are in place when the user is logged in.
    prihlas(uzivatel, false);
}
} // namespace PartnerFixture
