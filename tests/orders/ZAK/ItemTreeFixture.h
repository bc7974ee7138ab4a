#pragma once

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "orders/logic/OrderItems.h"
#include "tests/orders/ZAK/OrderFixture.h"

#include <QString>
#include <initializer_list>
#include <tuple>

// Rows of an order's item tree (polozky) as the item tree tests need them.
namespace ItemTreeFixture
{
struct Radek {
    int zakazka = 0;
    int p = 0;
    int k = 0;
    int s = 0;
    QString cvyr;
    double mnoz = 1;
    QString cenaCelk = QStringLiteral("0");
    QString zpusobUh = QStringLiteral("U");
    int dodlist = 0;
    QString druh = QStringLiteral("S");
    QString mj = QStringLiteral("ks");
    double zvykon = 0;
    QString puvod = QStringLiteral("P");
};

inline void radek(const Radek &r)
{
    Sql::exec(TQZ_F_DATA::instance().Connection(),
              QStringLiteral("insert into polozky (zakazka, polozka, komponenta, soucastka, cvyr, nvyr, mnoz, cena, "
                             "cena_celk, zpusob_uh, dodlist, druh, mj, zvykon, puvod, stredisko, ucet_zasob, uziv) "
                             "values (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 1, 132, 'pisar')"),
              {r.zakazka, r.p, r.k, r.s, r.cvyr, QStringLiteral("Název ") + r.cvyr, r.mnoz, r.cenaCelk, r.zpusobUh,
               r.dodlist, r.druh, r.mj, r.zvykon, r.puvod});
}

// The order's items as "polozka/komponenta/soucastka cvyr", in tree order.
inline QStringList strom(int zakazka)
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select polozka, komponenta, soucastka, cvyr from polozky where "
                                               "zakazka = ? order by polozka, komponenta, soucastka"),
                                {zakazka});
    QStringList radky;
    while (dotaz.next())
        radky << QStringLiteral("%1/%2/%3 %4")
                     .arg(dotaz.value(0).toInt())
                     .arg(dotaz.value(1).toInt())
                     .arg(dotaz.value(2).toInt())
                     .arg(dotaz.value(3).toString().trimmed());
    return radky;
}

// Three products with gaps in their numbers; the second is to go.
inline void triVyrobky()
{
    OrderFixture::zakazka({20, QStringLiteral("Rozvodna")});
    for (const auto &[p, k, s, kod] : std::initializer_list<std::tuple<int, int, int, const char *>>{
             {1, 0, 0, "A"},    {1, 2, 0, "AK1"},  {1, 2, 3, "AK1S1"}, {1, 2, 5, "AK1S2"}, {1, 4, 0, "AK2"},
             {3, 0, 0, "B"},    {3, 1, 0, "BK1"},  {3, 1, 1, "BK1S1"}, {5, 0, 0, "C"},     {5, 3, 0, "CK1"},
             {5, 3, 2, "CK1S1"}, {5, 6, 0, "CK2"}, {5, 6, 4, "CK2S1"}, {5, 6, 9, "CK2S2"}})
        radek({20, p, k, s, QString::fromLatin1(kod)});
}

// A user without the right to charged items ("ZAK02-FAKPOL" without A).
inline void bezPravaNaUctovane()
{
    OrderFixture::uzivatelSPravy(QStringLiteral("omezeny"), {{QStringLiteral("ZAK02"), QStringLiteral("PANZ")},
                                                             {QStringLiteral("ZAK02-FAKPOL"), QStringLiteral("P")}});
}

// Reads the whole item tree of an order, every item whatever its invoicing.
inline void nacti(PolozkyZakazky &polozky, int zakazka, ItemTree strom = ItemTree::Whole)
{
    polozky.vol_Zakazka = zakazka;
    polozky.Filtr = ItemInvoicing::All;
    polozky.Strom = strom;
    polozky.NaplnTabulkuPolozek();
}
} // namespace ItemTreeFixture
