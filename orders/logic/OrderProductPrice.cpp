/*
 * Determines the price group of an order and a product's price in it. skupinaCenyZakazky holds the
 * rule on plain values, SkupinaCenyZakazky feeds it from the stored order and its partner, and
 * CenaVyrobkuZakazky hands the result to groupPrice.
 */
#include "orders/logic/OrderProductPrice.h"

#include "db/Vyhledavani.h"
#include "masterdata/logic/GroupPrice.h"

#include <cmath>

namespace
{
const QString SkupinaCeny = QStringLiteral("S");

int skupina(double sleva)
{
    // The group number is stored as a double; rounding keeps 2.9999999 as group 3, where a cast
    // would give 2.
    return static_cast<int>(std::lround(sleva));
}
} // namespace

int skupinaCenyZakazky(const QString &typsZakazky, double slevaZakazky, const QString &typsPartnera,
                       double slevaPartnera)
{
    const QString zakazka = typsZakazky.trimmed();
    if (zakazka == SkupinaCeny)
        return skupina(slevaZakazky);
    // An order with some other TYPS ends at 0 without a look at the partner.
    if (zakazka.isEmpty() && typsPartnera.trimmed() == SkupinaCeny)
        return skupina(slevaPartnera);
    return 0;
}

int SkupinaCenyZakazky(int zakazka)
{
    if (!NactiZakazku(zakazka))
        return 0;
    const QSqlRecord &radek = ADOQueryZAK();
    const QString typs = radek.value(QStringLiteral("typs")).toString();
    const double sleva = radek.value(QStringLiteral("sleva")).toDouble();
    const int ico = radek.value(QStringLiteral("ico")).toInt();
    const int orgj = radek.value(QStringLiteral("orgj")).toInt();
    // Stays empty when the partner is not found, which leaves the order's own group or 0.
    QString typsPartnera;
    double slevaPartnera = 0;
    if (NactiPartnera(ico, orgj)) {
        typsPartnera = ADOQueryADR().value(QStringLiteral("typs")).toString();
        slevaPartnera = ADOQueryADR().value(QStringLiteral("sleva")).toDouble();
    }
    return skupinaCenyZakazky(typs, sleva, typsPartnera, slevaPartnera);
}

Money CenaVyrobkuZakazky(const TCenik &polozka, int zakazka)
{
    return groupPrice(polozka, SkupinaCenyZakazky(zakazka));
}
