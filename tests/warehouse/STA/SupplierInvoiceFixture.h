#pragma once

#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "core/Money.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "warehouse/logic/SupplierInvoiceImport.h"
#include "warehouse/logic/SupplierInvoiceStore.h"

#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <vector>

// Supplier invoices as an import stores them and the line window prepares them.
namespace SupplierInvoiceFixture
{

// The header of an invoice of supplier 12345678/1 into warehouse 1001, movement 10.
inline TRec_DodFak hlavicka(const QString &cisfa)
{
    TRec_DodFak h;
    h.cisfa = cisfa;
    h.ico = 12345678;
    h.ORGJ = 1;
    h.datum = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    h.pohyb = 10;
    h.obdobi = 202612;
    h.stredisko = 1001;
    return h;
}

// Stores an invoice with lines numbered 1..pocet: the supplier's code "D<n>",
// n pieces at 10.00.
inline TRec_DodFak ulozFakturu(const QString &cisfa, int pocet)
{
    TRec_DodFak h = hlavicka(cisfa);
    std::vector<TRec_DodFakPol> radky;
    for (int n = 1; n <= pocet; ++n) {
        TRec_DodFakPol r;
        r.poradi = n;
        r.oznaceni_n = QStringLiteral("D%1").arg(n);
        r.nazev_n = QStringLiteral("Dodávka %1").arg(n);
        r.MJ = QStringLiteral("ks");
        r.mnoz = n;
        r.cena = castka("10.00");
        r.cena_celk = castka("10.00").timesRounded(n, 2);
        radky.push_back(r);
    }
    UlozImportDodFak(h, std::move(radky));
    return h;
}

// The ids of the invoice's lines in their order.
inline QList<int> idPolozek(int idFakt)
{
    QList<int> ids;
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select id from dodfakpol where idfakt = ? order by poradi"), {idFakt});
    while (q.next())
        ids << q.value(0).toInt();
    return ids;
}

// Prepares the line as the line window returns it: matched to the item of
// the price list on account 131 with its quantity and prices.
inline void priprav(int idPolozky, const QString &cvyr, double mnoz, const char *celkem, const char *cu = "0",
                    const char *prodejni = "0", double rabat = 0)
{
    TRec_DodFakPol p = *readSupplierInvoiceLine(idPolozky);
    p.oznaceni = p.oznaceni_n;
    p.oznaceni_n = cvyr;
    p.ucet_zasob = 131;
    p.mnoz = mnoz;
    p.cena_celk = castka(celkem);
    p.cena = (p.cena_celk / mnoz).rounded(2);
    p.cena_cu = castka(cu);
    p.cena_c_nova = castka(prodejni);
    p.rabat = rabat;
    storePreparedLine(p);
}

// The lines' states in their order: "posted/prepared" as 0 and 1.
inline QStringList stavyPolozek(int idFakt)
{
    QStringList stavy;
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select zapsano, pripraveno from dodfakpol where idfakt = ? order by poradi"),
                            {idFakt});
    while (q.next())
        stavy << q.value(0).toString() + u'/' + q.value(1).toString();
    return stavy;
}
} // namespace SupplierInvoiceFixture
