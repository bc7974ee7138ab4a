/*
 * Selects the service items of orders and computes their VAT recap. The filter supplies a
 * condition and its bound values separately, so that callers can embed it in their own statements,
 * and one shared reader turns result columns into items. The recap first decides which items
 * count, then sums them by rate, and only then computes VAT and rounding, because VAT is taken
 * from the finished base of each rate.
 */
#include "reports/logic/ContractRecap.h"

#include "db/Sql.h"
#include "db/Tabulky.h"

QString ContractItemFilter::sql(const QString &prefix) const
{
    QString podminka = prefix + QStringLiteral("puvod = 'P' and ") + prefix + QStringLiteral("druh = 'V' and ") + prefix +
                       QStringLiteral("zpusob_uh = 'N'");
    if (mesicni)
        podminka += QStringLiteral(" and ") + prefix + QStringLiteral("frekvence = 'M'");
    if (obdobi)
        podminka += QStringLiteral(" and ") + prefix + QStringLiteral("obdobi = ?");
    return podminka;
}

QVariantList ContractItemFilter::values() const
{
    // Must hold exactly one value per placeholder that sql() writes, under the same condition.
    return obdobi ? QVariantList{*obdobi} : QVariantList{};
}

ContractItem contractItemAt(const QSqlQuery &dotaz, int c)
{
    return {dotaz.value(c).toInt(),          dotaz.value(c + 1).toString(),       dotaz.value(c + 2).toString(),
            dotaz.value(c + 3).toDouble(),   dotaz.value(c + 4).toDouble(),       Money::fromSql(dotaz.value(c + 5)),
            Money::fromSql(dotaz.value(c + 6))};
}

std::vector<ContractItem> contractItems(const QSqlDatabase &db, qint64 zakazka, const ContractItemFilter &filtr)
{
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select ") + ContractItemColumns + QStringLiteral(" from ") +
                                    Tab_polozky + QStringLiteral(" where zakazka = ? and ") + filtr.sql(QString()) +
                                    QStringLiteral(" order by polozka, komponenta, id"),
                                QVariantList{zakazka} + filtr.values());
    std::vector<ContractItem> polozky;
    while (dotaz.next())
        polozky.push_back(contractItemAt(dotaz, 0));
    return polozky;
}

ContractRecap contractRecap(const std::vector<ContractItem> &polozky, const std::vector<double> &sazby,
                            const QString &zaokrouhleni)
{
    ContractRecap rekap;
    // Creating the rows of the given rates first fixes their positions, which recapBase and
    // recapVat address by index.
    for (const double dph : sazby)
        rateRow(rekap.sazby, dph);
    rekap.pocitane.assign(polozky.size(), false);
    bool maKomponenty = false;
    // Walking backwards shows a product's components before the product itself. For product A, two
    // components and product B, B counts, both components count and A does not. Each product
    // clears the mark again, so the one before it is judged on its own. The decrement inside the
    // condition keeps the unsigned index from wrapping, also for an empty list.
    for (std::size_t i = polozky.size(); i-- > 0;) {
        const ContractItem &polozka = polozky[i];
        const bool pocita = polozka.komponenta != 0 || !maKomponenty;
        maKomponenty = polozka.komponenta != 0;
        if (!pocita)
            continue;
        rekap.pocitane[i] = true;
        rekap.zaklad += polozka.cenaCelk;
        rateRow(rekap.sazby, polozka.dph).CZK += polozka.cenaCelk;
    }
    Money celkem;
    for (RecapRow &radek : rekap.sazby) {
        radek.DAN = vatOfBase(radek.CZK, radek.DPH);
        celkem += radek.CZK + radek.DAN;
    }
    // If 1210.40 is rounded to 1210, the difference is -0.40. The final total is summed again from
    // the rows, so it always agrees with what they show, whether or not the last row took the
    // difference.
    rekap.zaokrouhleni = roundedTotal(zaokrouhleni, celkem) - celkem;
    putRoundingIntoLastRow(rekap.sazby, rekap.zaokrouhleni);
    for (const RecapRow &radek : rekap.sazby)
        rekap.celkem += radek.CZK + radek.DAN;
    return rekap;
}

Money recapBase(const ContractRecap &rekap, std::size_t radek)
{
    return radek < rekap.sazby.size() ? rekap.sazby[radek].CZK : Money();
}

Money recapVat(const ContractRecap &rekap, std::size_t radek)
{
    return radek < rekap.sazby.size() ? rekap.sazby[radek].DAN : Money();
}
