/*
 * Builds the consumption report of a centre from stock movements. The centre code is cut to a
 * prefix, the prefix becomes a numeric range of receiving warehouses, and one query reads the
 * movements in that range. They are summed in an ordered map, whose key order then lets a single
 * pass produce the running totals per account. The report is assembled only when at least one
 * movement was found.
 */
#include "reports/logic/CentreConsumption.h"

#include "core/Money.h"
#include "core/Rounding.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/PriceListJoin.h"

#include <map>
#include <utility>

namespace
{
struct Spotreba {
    QString nvyr;
    QString ucetNazev;
    long double mnoz = 0;
    Money cena;
    Money kcNakup;
};

// The receiving warehouses of the centre as a range of codes: the prefix
// followed by exactly three digits; with no prefix the three-digit codes.
std::pair<qint64, qint64> skladyStrediska(const QString &prefix)
{
    // Without a prefix the range starts at 100, so that codes of one or two digits stay out.
    if (prefix.isEmpty())
        return {100, 999};
    // Prefix "12" gives 12000 to 12999, both ends included by the query.
    const qint64 zaklad = prefix.toLongLong() * 1000;
    return {zaklad, zaklad + 999};
}
} // namespace

QString centrePrefix(const QString &stredisko)
{
    // "12345" gives "12", while "123" gives an empty prefix.
    const QString kod = stredisko.trimmed();
    return kod.size() > 3 ? kod.left(kod.size() - 3) : QString();
}

std::optional<VystupSestavy> centreConsumption(const QSqlDatabase &db, const CentreConsumptionCriteria &k,
                                               const RowProgress &progress)
{
    const QString prefix = centrePrefix(k.stredisko);
    const auto [skladOd, skladDo] = skladyStrediska(prefix);
    // The inner join drops movements whose code is missing from code list 9, while the left joins
    // keep those without a price-list item or account name. Ordering by id within account and item
    // decides which movement is the first one, and so which unit price is printed.
    QSqlQuery pohyby = Sql::exec(
        db,
        QStringLiteral("select poh.ucet_zasob, poh.cvyr, poh.mnoz, poh.kc_jedn, poh.kc_nakup, cen.nvyr, c04.obsah from ") +
            Tab_pohyby + QStringLiteral(" as poh join ") + Tab_cis09 +
            QStringLiteral(" as c09 on c09.kod = poh.pohyb left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) + QStringLiteral(") left join ") + Tab_cis04 +
            QStringLiteral(" as c04 on c04.kod = poh.ucet_zasob where poh.obdobi = ? and poh.polozka = 'S' and "
                           "poh.stred_prij >= ? and poh.stred_prij <= ? and poh.pohyb > 50 and c09.pohyb_prevod = 0 "
                           "order by poh.ucet_zasob, poh.cvyr, poh.id"),
        {k.obdobi.trimmed().toLongLong(), skladOd, skladDo});

    // Rows by account and item code (letter case counting).
    std::map<std::pair<qint64, QString>, Spotreba> radky;
    {
        const RowProgressScope prubeh(progress, QString(), 0, 1);
        while (pohyby.next()) {
            const std::pair klic{pohyby.value(0).toLongLong(), pohyby.value(1).toString()};
            // A key seen for the first time yields a new empty entry; only then are the name,
            // account name and price taken, and later movements just add to the sums.
            const auto [radek, novy] = radky.try_emplace(klic);
            Spotreba &s = radek->second;
            if (novy) {
                s.nvyr = pohyby.value(5).toString().trimmed();
                s.ucetNazev = pohyby.value(6).toString().trimmed();
                s.cena = Money::fromSql(pohyby.value(3));
            }
            s.mnoz += static_cast<long double>(pohyby.value(2).toDouble());
            s.kcNakup += Money::fromSql(pohyby.value(4));
            prubeh.step();
        }
    }
    if (radky.empty())
        return std::nullopt;

    ReportTable tabulka({QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("MNOZ"), QStringLiteral("cena"),
                         QStringLiteral("KC_Nakup"), QStringLiteral("ucet_zasob"), QStringLiteral("ucet_nazev"),
                         QStringLiteral("suma_Uzas")});
    Money soucet;
    // The map is ordered by account first, so the rows of one account are adjacent and comparing
    // the neighbouring keys is enough to find where it begins and ends. Items of 100 and 250 in
    // one account give running totals of 100 and 350, and the next account starts again from zero.
    for (auto it = radky.cbegin(); it != radky.cend(); ++it) {
        const auto &[klic, s] = *it;
        const bool novyUcet = it == radky.cbegin() || std::prev(it)->first.first != klic.first;
        soucet = (novyUcet ? Money() : soucet) + s.kcNakup;
        const bool posledniUctu = std::next(it) == radky.cend() || std::next(it)->first.first != klic.first;
        // The quantity is rounded only here, after summing, so rounding errors don't add up. In
        // the totals-only form the last running total of an account is its full total, which is
        // why one row at that point suffices.
        if (!k.jenSuma)
            tabulka.appendRow({klic.second, s.nvyr, static_cast<double>(RoundTo(s.mnoz, DesetinyMnozstvi)),
                               QVariant::fromValue(s.cena), QVariant::fromValue(s.kcNakup), klic.first, s.ucetNazev,
                               QVariant::fromValue(soucet)});
        else if (posledniUctu)
            tabulka.appendRow({QString(), QString(), 0.0, QVariant::fromValue(Money()), QVariant::fromValue(Money()),
                               klic.first, s.ucetNazev, QVariant::fromValue(soucet)});
    }

    VystupSestavy vystup;
    vystup.JmSest = CentreConsumptionReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.takeJakoFirma = true;
    vystup.NazSest = QStringLiteral("Spotřeba na středisko: ") + prefix + QStringLiteral("000 ") +
                     HodnotaCiselniku(1, k.stredisko.trimmed(), QString(), true).trimmed() +
                     QStringLiteral("        Období: ") + k.obdobi.trimmed();
    vystup.tabulky.insert(CentreConsumptionTable, std::move(tabulka));
    return vystup;
}
