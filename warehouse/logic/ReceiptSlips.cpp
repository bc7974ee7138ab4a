/*
 * Lists the receipts of a period, loads the lines of one of them and follows changes to their
 * totals. RadkyPrijemky stores each total twice, in celkem and puvodne; the later routines treat a
 * line as changed while the two differ. PrepocitejRadky refreshes unit prices, SoucetRadku adds up
 * the lines, and ZmenenePrijmy passes the changed ones on in the form the revaluation takes. No
 * routine here writes to the database.
 */
#include "warehouse/logic/ReceiptSlips.h"

#include "core/Rounding.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/PriceListJoin.h"
#include "warehouse/logic/StockRepricing.h"

#include <QSqlQuery>

namespace
{
// Both queries share this condition and must name their tables poh and c09. Its placeholder comes
// first, so the period leads the bound values. Testing c09.prijem also drops movements whose code
// is missing from the code list, despite the left join.
QString podminkaPrijmu()
{
    return QStringLiteral(" where poh.obdobi = ? and poh.pohyb < 50 and c09.prijem in (1, 2, 3)");
}
} // namespace

std::vector<PrijemkaObdobi> PrijemkyObdobi(int obdobi)
{
    // One row per combination of the grouped columns: a document with two movement codes appears
    // twice. The date is that of the earliest line in the group, and an unknown partner leaves the
    // name empty.
    QSqlQuery dotaz = Sql::exec(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select poh.stredisko, poh.d_doklad, poh.doklad, min(poh.datum) as datum, poh.pohyb, poh.d_ico,"
                       " par.nazev1 from ") +
            Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_partneri +
            QStringLiteral(" as par on (par.ico = poh.d_ico and par.orgj = poh.d_orgj) left join ") + Tab_cis09 +
            QStringLiteral(" as c09 on (poh.pohyb = c09.kod)") + podminkaPrijmu() +
            QStringLiteral(" group by poh.stredisko, poh.d_doklad, poh.doklad, poh.pohyb, poh.d_ico, par.nazev1"
                           " order by poh.stredisko, min(poh.datum), poh.doklad"),
        {obdobi});
    std::vector<PrijemkaObdobi> prijemky;
    while (dotaz.next())
        prijemky.push_back({dotaz.value(0).toInt(), dotaz.value(1).toString(), dotaz.value(2).toInt(),
                            Dialect::readDateTime(dotaz.value(3)), dotaz.value(4).toInt(), dotaz.value(5).toInt(),
                            dotaz.value(6).toString()});
    return prijemky;
}

std::vector<RadekPrijemky> RadkyPrijemky(int obdobi, int stredisko, int doklad)
{
    // Lines are picked by warehouse and document number, not by movement code, so a document
    // listed under two codes loads whole. Columns are read by position below; the select list and
    // the indexes must change together.
    QSqlQuery dotaz = Sql::exec(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select poh.cvyr, cen.nvyr, poh.mnoz, poh.kc_jedn, poh.kc_nakup, poh.id, poh.datum,"
                       " poh.ucet_zasob, poh.stredisko, poh.doklad, poh.poradi from ") +
            Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) + QStringLiteral(") left join ") + Tab_cis09 +
            QStringLiteral(" as c09 on (poh.pohyb = c09.kod)") + podminkaPrijmu() +
            QStringLiteral(" and poh.stredisko = ? and poh.doklad = ? order by poh.poradi, poh.id"),
        {obdobi, stredisko, doklad});
    std::vector<RadekPrijemky> radky;
    while (dotaz.next()) {
        RadekPrijemky r;
        r.cvyr = dotaz.value(0).toString();
        r.nvyr = dotaz.value(1).toString();
        r.mnoz = dotaz.value(2).toDouble();
        r.cena = Money::fromSql(dotaz.value(3));
        r.celkem = Money::fromSql(dotaz.value(4));
        r.puvodne = r.celkem;
        r.id = dotaz.value(5).toLongLong();
        r.datum = Dialect::readDateTime(dotaz.value(6));
        r.ucetZasob = dotaz.value(7).toInt();
        r.stredisko = dotaz.value(8).toInt();
        r.doklad = dotaz.value(9).toInt();
        r.poradi = dotaz.value(10).toInt();
        radky.push_back(r);
    }
    return radky;
}

bool PrepocitejRadky(std::vector<RadekPrijemky> &radky)
{
    bool zmena = false;
    for (RadekPrijemky &r : radky) {
        // Unchanged lines keep their stored unit price, even where it differs from total over
        // quantity. A total changed to 120 for 4 pieces gives 30.
        if (r.celkem == r.puvodne)
            continue;
        zmena = true;
        r.cena = JednotkovaHodnota(r.celkem, r.mnoz);
    }
    return zmena;
}

SouctyPrijemky SoucetRadku(const std::vector<RadekPrijemky> &radky)
{
    SouctyPrijemky soucty;
    // Summed in the wider type and rounded once at the end, so that fractions such as 0.1 + 0.2
    // leave no binary residue in the result.
    long double mnoz = 0;
    for (const RadekPrijemky &r : radky) {
        mnoz += r.mnoz;
        soucty.celkem += r.celkem;
    }
    soucty.mnoz = static_cast<double>(RoundTo(mnoz, DesetinyMnozstvi));
    return soucty;
}

std::vector<ZmenenyPrijem> ZmenenePrijmy(const std::vector<RadekPrijemky> &radky)
{
    std::vector<ZmenenyPrijem> zmenene;
    for (const RadekPrijemky &r : radky)
        if (r.celkem != r.puvodne)
            zmenene.push_back({r.id, r.stredisko, r.cvyr, r.ucetZasob, r.datum, r.celkem});
    return zmenene;
}
