/*
 * Fills the database with the rows that order tests start from and reads back single values for
 * their checks. Partners and orders are written through their record classes and Zapis, while
 * items, invoices, movements, price list rows and parameters go in as plain SQL on the shared
 * connection db(). The helpers keep no state of their own, so whatever one test writes stays in
 * the tables until vycisti() or a helper's own delete removes it.
 */
#pragma once

#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/UzivatelTestu.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Orders, their partners, items, delivery notes and movements as the order
// tests need them.
namespace OrderFixture
{

// Empties the order tables but not zaklparam, cis07 or the rights tables. The helpers that write
// those delete the rows they replace themselves.
inline void vycisti()
{
    for (const char *tabulka : {"zakazky", "partneri", "polozky", "faktury", "pohyby", "poznamky", "cenik"})
        Sql::exec(db(), QStringLiteral("delete from ") + QString::fromLatin1(tabulka));
}

inline void partner(int ico, int orgj, const QString &nazev1, const QString &typs = {}, double sleva = 0)
{
    TPartner veta;
    veta.Init();
    veta.ico = ico;
    veta.orgj = orgj;
    veta.nazev1 = nazev1;
    veta.typs = typs;
    veta.sleva = sleva;
    veta.Zapis(AkceNew);
}

// A partner of unit 0 with its tax number and address.
struct AdresaPartnera {
    int ico = 0;
    QString nazev1, nazev2, drc, ulice, psc, mesto;
};

// Leaves orgj, typs and sleva as Init() set them.
inline void partnerSAdresou(const AdresaPartnera &a)
{
    TPartner veta;
    veta.Init();
    veta.ico = a.ico;
    veta.nazev1 = a.nazev1;
    veta.nazev2 = a.nazev2;
    veta.drc = a.drc;
    veta.ulice = a.ulice;
    veta.psc = a.psc;
    veta.mesto = a.mesto;
    veta.Zapis(AkceNew);
}

// Sets a basic parameter.
inline void parametr(const QString &kod, const QString &hodnota)
{
    // Deleting first lets a test set the same parameter twice: the later value replaces the
    // earlier one, including rows of the code under another poradi.
    Sql::exec(db(), QStringLiteral("delete from zaklparam where kod = ?"), {kod});
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"), {kod, hodnota});
}

// The bank "KB" of the banks code list as the only one, named by the basic parameter BANKA.
inline void bankaKB()
{
    parametr(QStringLiteral("BANKA"), QStringLiteral("KB"));
    Sql::exec(db(), QStringLiteral("delete from cis07"));
    Sql::exec(db(),
              QStringLiteral("insert into cis07 (kod, obsah, banka, pred, ucet, symbol, sidlo) "
                             "values ('KB', 'Komerční banka', '0100', '19', '123456789', 'KOMBCZPP', 'Praha')"));
}

struct Zakazka {
    int cislo = 0;
    QString nazev;
    int ico = 0;
    int orgj = 0;
    QString frekvence = QStringLiteral("P");
    Money kcProdej;
    QString typs;
    double sleva = 0;
};

inline qint64 zakazka(const Zakazka &z)
{
    TZakazky veta;
    veta.zakazka = z.cislo;
    // An order without a name gets one from its number, so cislo 20 becomes "Zakázka 20".
    veta.nazev = z.nazev.isEmpty() ? QStringLiteral("Zakázka %1").arg(z.cislo) : z.nazev;
    veta.ico = z.ico;
    veta.orgj = z.orgj;
    veta.frekvence = z.frekvence;
    veta.kc_prodej = z.kcProdej;
    veta.typs = z.typs;
    veta.sleva = z.sleva;
    veta.Zapis(AkceImportDat);
    // The id is taken from the record after Zapis, so it must not be read any earlier.
    return veta.id;
}

inline qint64 idZakazky(int cislo)
{
    return Sql::value(db(), QStringLiteral("select id from zakazky where zakazka = ?"), {cislo}).toLongLong();
}

// zakazka and znak are variants, so a caller can pass a null as well as a value.
inline void faktura(int dodlist, const QVariant &zakazka, int obdobi, const QVariant &znak)
{
    Sql::exec(db(), QStringLiteral("insert into faktury (dodlist, zakazka, obdobi, znak) values (?, ?, ?, ?)"),
              {dodlist, zakazka, obdobi, znak});
}

inline void pohyb(int zakazka)
{
    Sql::exec(db(), QStringLiteral("insert into pohyby (zakazka, doklad, cvyr) values (?, 1, 'X')"), {zakazka});
}

// There is no soucastka here, as polozka() writes 0 for it; items can go down to component level
// only.
struct Polozka {
    int zakazka = 0;
    int polozka = 0;
    int komponenta = 0;
    QString cvyr;
    double mnoz = 1;
    Money cena;
    QString puvod = QStringLiteral("P");
    QString zpusobUh;
};

// Derives cena_celk from price and quantity, rounded to two decimals: 2.5 pieces at 10.10 give
// 25.25.
inline qint64 polozka(const Polozka &p)
{
    Sql::exec(db(),
              QStringLiteral("insert into polozky (zakazka, polozka, komponenta, soucastka, cvyr, mnoz, cena, "
                             "cena_celk, puvod, zpusob_uh) values (?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
              {p.zakazka, p.polozka, p.komponenta, p.cvyr, p.mnoz, p.cena.toSql(),
               p.cena.timesRounded(p.mnoz, 2).toSql(), p.puvod, p.zpusobUh});
    // The highest id is that of the new row as long as ids ascend and nothing else inserts items
    // in between.
    return Sql::value(db(), QStringLiteral("select max(id) from polozky")).toLongLong();
}

// The price and the line total of an item, as "cena/cena_celk" with two decimals.
inline QString cenaPolozky(qint64 id)
{
    QSqlQuery dotaz = Sql::exec(db(), QStringLiteral("select cena, cena_celk from polozky where id = ?"), {id});
    // A missing item gives "none", which a test can tell from an item priced at zero.
    if (!dotaz.next())
        return QStringLiteral("none");
    return Money::fromSql(dotaz.value(0)).toDecimalText() + u'/' + Money::fromSql(dotaz.value(1)).toDecimalText();
}

inline Money kcProdejZakazky(int cislo)
{
    return Money::fromSql(Sql::value(db(), QStringLiteral("select kc_prodej from zakazky where zakazka = ?"), {cislo}));
}

// The code also serves as the name. Of the five numbered prices cena3 alone can be set, the others
// are 0.
inline void cenik(const QString &cvyr, Money kcProdej, Money kcNakup, Money kcVyrob, Money cena3 = {})
{
    Sql::exec(db(),
              QStringLiteral("insert into cenik (cvyr, nvyr, skupina, druh, kc_prodej, kc_nakup, kc_vyrob, cena1, "
                             "cena2, cena3, cena4, cena5) values (?, ?, 'V', 'S', ?, ?, ?, 0, 0, ?, 0, 0)"),
              {cvyr, cvyr, kcProdej.toSql(), kcNakup.toSql(), kcVyrob.toSql(), cena3.toSql()});
}

// The text must be a valid decimal number, because the parsed result is dereferenced without a
// check.
inline Money kc(const char *text)
{
    return *Money::fromDecimalText(QString::fromLatin1(text));
}

// The table name goes straight into the SQL, so it must be "poznamky" or a table with a zakazka
// column.
inline int pocet(const QString &tabulka, int zakazka)
{
    const QString sloupec = tabulka == QLatin1String("poznamky") ? QStringLiteral("kod") : QStringLiteral("zakazka");
    QString sql = QStringLiteral("select count(*) from ") + tabulka + QStringLiteral(" where ") + sloupec +
                  QStringLiteral(" = ?");
    // Notes hold the order number in kod, and the type 'Z' keeps out notes of other types that
    // have the same number.
    if (tabulka == QLatin1String("poznamky"))
        sql += QStringLiteral(" and typ = 'Z'");
    return Sql::value(db(), sql, {zakazka}).toInt();
}

// Logs in a user who holds only the rights given, per program or sub-right
// key, as letters.
inline void uzivatelSPravy(const QString &uzivatel, const std::vector<std::pair<QString, QString>> &prava)
{
    // The group code is the first eight characters in capitals, so "skladnik01" and "skladnik02"
    // would share "SKLADNIK".
    const QString skupina = uzivatel.left(8).toUpper();
    // Old rights go before the new ones are given, otherwise those of an earlier call would add up
    // with them. The pattern matches by prefix, so clearing "PETR" also clears "PETRA".
    Sql::exec(db(), QStringLiteral("delete from cis14 where kod like ?"), {skupina + u'%'});
    Sql::exec(db(), QStringLiteral("delete from cis13 where kod = ?"), {skupina});
    Sql::exec(db(), QStringLiteral("delete from cis12d where kod = ?"), {uzivatel});
    dejUzivateliPrava(uzivatel, prava);
    // Login comes last, when the rights are already stored.
    prihlas(uzivatel, false);
}

// Logs in a user who holds only the rights of the letters given on "ZAK01".
inline void uzivatelSPravy(const QString &uzivatel, const QString &prava)
{
    uzivatelSPravy(uzivatel, {{QStringLiteral("ZAK01"), prava}});
}
} // namespace OrderFixture
