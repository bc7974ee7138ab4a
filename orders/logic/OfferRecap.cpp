/*
 * Computes the VAT recap of an offer, reads the rates it starts from and sorts the item rows for
 * printing. offerRecap sums the bases by rate, takes the tax from each sum, moves the rounding
 * difference into a rate row and only then builds the rows to show. The rates should come in
 * ascending order, as vatRates returns them.
 */
#include "orders/logic/OfferRecap.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/RecapText.h"

#include <QSqlQuery>
#include <algorithm>

namespace
{
RecapRow offerSummaryRow(const QString &sl1 = {}, const QString &sl2 = {}, const QString &sl4 = {})
{
    RecapRow r;
    r.SL1 = sl1;
    r.SL2 = sl2;
    r.SL4 = sl4;
    return r;
}
} // namespace

OfferRecap offerRecap(const std::vector<TPolozkaMD> &polozky, const std::vector<double> &sazbyCiselniku,
                      const QString &zaokrouhleni, const QString &mena)
{
    std::vector<RecapRow> sazby;
    // Creating the rows up front fixes their order by the code list rather than by the items.
    for (double dph : sazbyCiselniku)
        rateRow(sazby, dph);
    for (const TPolozkaMD &p : polozky)
        if (p.TYP.isEmpty() && p.PUVOD == QLatin1String("P"))
            rateRow(sazby, p.DPH).CZK += p.CENA_CELK;

    OfferRecap v;
    for (RecapRow &r : sazby) {
        r.DAN = vatOfBase(r.CZK, r.DPH);
        v.celkem += r.CZK + r.DAN;
        v.celkembd += r.CZK;
    }
    // If the rounding asks for whole units, a total of 1210.40 becomes 1210 and -0.40 goes into
    // the last rate row.
    putRoundingIntoLastRow(sazby, roundedTotal(zaokrouhleni, v.celkem) - v.celkem);

    // Added up again from the corrected rows, so the total to pay equals the rate rows listed
    // above it.
    v.celkem = Money();
    v.radky = {offerSummaryRow(),
               offerSummaryRow(QStringLiteral("Celkem ") + mena + QStringLiteral(" bez DPH:"),
                               recapAmount(v.celkembd)),
               offerSummaryRow()};
    for (RecapRow &r : sazby) {
        if (r.CZK.isZero())
            continue;
        popisSazby(r);
        v.celkem += r.CZK + r.DAN;
        v.radky.push_back(r);
    }
    v.radky.push_back(offerSummaryRow());
    v.radky.push_back(
        offerSummaryRow(QStringLiteral("Celkem k úhradě ") + mena + u':', {}, recapAmount(v.celkem)));
    return v;
}

std::vector<double> vatRates()
{
    // Sorted as numbers after reading, since a text column would put "5" behind "21".
    QSqlQuery dotaz =
        Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("select kod from ") + Tab_cis02);
    std::vector<double> sazby;
    while (dotaz.next())
        sazby.push_back(dotaz.value(0).toDouble());
    // The code is the rate, whatever type the column has on the engine.
    std::stable_sort(sazby.begin(), sazby.end());
    return sazby;
}

void sortForOffer(std::vector<TPolozkaMD> &polozky)
{
    std::stable_sort(polozky.begin(), polozky.end(), [](const TPolozkaMD &a, const TPolozkaMD &b) {
        if (const int c = a.POLOZKA.compare(b.POLOZKA, Qt::CaseInsensitive); c != 0)
            return c < 0;
        // An empty TYP sorts before "K" and "K" before "S", which puts a product ahead of its
        // components and parts.
        if (const int c = a.TYP.compare(b.TYP, Qt::CaseInsensitive); c != 0)
            return c < 0;
        return a.KOMPONENTA_N.compare(b.KOMPONENTA_N, Qt::CaseInsensitive) < 0;
    });
}
