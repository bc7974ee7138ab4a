/*
 * Revalues the cards with a non-zero quantity in one of two stock tables by the production price
 * of the price list, and records a movement for each changed card. A single transaction covers the
 * whole run: the cards are read and their new values computed, foreign row locks are checked, the
 * cards are written, the document numbers assigned and the movements inserted. The choice of table
 * decides the column names, the movement type and the number series. The progress callbacks run
 * inside that transaction, so slow ones prolong it.
 */
#include "warehouse/logic/ProductionPricePass.h"

#include "core/Datumy.h"
#include "db/Cislovani.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/PriceListJoin.h"
#include "records/RecordStore.h"
#include "records/TPohyby.h"
#include "records/TRec_RPohyby.h"
#include "warehouse/logic/HeldStockRows.h"
#include "warehouse/logic/ProductionPriceRevaluation.h"

#include <QSqlQuery>
#include <vector>

namespace
{
constexpr int KodPreceneniBezCiselniku = 49;

// The card columns read for the revaluation, after id, quantity and value.
QString sloupceKarty(SkladPreceneni sklad)
{
    if (sklad == SkladPreceneni::Zbozi)
        return QStringLiteral("skl.id, skl.mnoz, skl.kc_sklad, cen.kc_vyrob, skl.stredisko, skl.ucet_zasob, skl.cvyr");
    return QStringLiteral("skl.id, skl.kubiky, skl.kc_nakup, cen.kc_vyrob, skl.stredisko, skl.ucet_zasob, skl.cvyr,"
                          " skl.balik, skl.drevina, skl.jakost, skl.druhr, skl.bos, skl.omit, skl.rozmtlo,"
                          " skl.rozmsir, skl.rozmdel");
}

// The movement carries only the difference in value, in kc_nakup; no quantity is set here. The
// document number is filled in later, once the cards are written.
TPohyby pohybZbozi(const QSqlQuery &karta, int kod, Money rozdil)
{
    TPohyby p;
    p.Init();
    p.poradi = 1;
    p.druh = QStringLiteral("P");
    p.polozka = QStringLiteral("S");
    p.stredisko = karta.value(4).toInt();
    p.ucet_zasob = karta.value(5).toInt();
    p.cvyr = karta.value(6).toString();
    p.obdobi = Relace().AktualniObdobi.toInt();
    p.pohyb = kod;
    p.dat_poh = todayAtMidnight();
    p.kc_nakup = rozdil;
    p.datum = todayAtMidnight();
    return p;
}

TRec_RPohyby pohybReziva(const QSqlQuery &karta, int kod, Money rozdil)
{
    TRec_RPohyby p;
    p.stredisko = karta.value(4).toInt();
    p.ucet_zasob = karta.value(5).toInt();
    p.cvyr = karta.value(6).toString();
    p.balik = karta.value(7).toInt();
    p.drevina = karta.value(8).toInt();
    p.jakost = karta.value(9).toInt();
    p.druhr = karta.value(10).toInt();
    p.BOS = karta.value(11).toString();
    p.omit = karta.value(12).toString();
    p.rozmtlo = karta.value(13).toDouble();
    p.rozmsir = karta.value(14).toDouble();
    p.rozmdel = karta.value(15).toDouble();
    p.druh = QStringLiteral("S");
    p.pohyb = kod;
    p.dat_poh = todayAtMidnight();
    p.obdobi = Relace().AktualniObdobi.toInt();
    p.kc_nakup = rozdil;
    p.datum = todayAtMidnight();
    p.uziv = Relace().AktualniUzivatel;
    return p;
}
} // namespace

int KodPohybuPreceneni()
{
    // Null and empty marks are treated alike. Among several marked codes the lowest wins, so 12
    // and 30 give 12; with none marked, min yields null and the fixed code is used.
    const QVariant kod = Sql::value(TQZ_F_DATA::instance().Connection(),
                                    QStringLiteral("select min(kod) from ") + Tab_cis09 +
                                        QStringLiteral(" where coalesce(preceneni, '') <> ''"));
    return kod.isNull() ? KodPreceneniBezCiselniku : kod.toInt();
}

int PrecenSkladVyrobnimiCenami(SkladPreceneni sklad, const PrubehPreceneni &prubeh)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const bool zbozi = sklad == SkladPreceneni::Zbozi;
    const QString karty = zbozi ? Tab_sklad : Tab_rsklad;
    const QString mnozstvi = zbozi ? QStringLiteral("mnoz") : QStringLiteral("kubiky");
    const QString hodnota = zbozi ? QStringLiteral("kc_sklad") : QStringLiteral("kc_nakup");
    const int kod = KodPohybuPreceneni();
    Transakce transakce(db);
    // The left join keeps cards without a price list entry, whose price then reads as null.
    // PostgreSQL refuses to lock the nullable side of an outer join, hence "of skl". The sort
    // order also decides the order in which the movements get their numbers.
    QSqlQuery dotaz = Sql::exec(
        db, QStringLiteral("select ") + sloupceKarty(sklad) + QStringLiteral(" from ") + karty +
                QStringLiteral(" as skl left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
                priceListJoin(QStringLiteral("cen"), QStringLiteral("skl")) + QStringLiteral(") where skl.") + mnozstvi +
                QStringLiteral(" <> 0 order by skl.cvyr") + (zbozi ? QString() : QStringLiteral(", skl.balik")) +
                QStringLiteral(", skl.id") +
                (Dialect::of(db).isPostgres() ? QStringLiteral(" for update of skl") : QString()));
    QList<qint64> ids;
    std::vector<TPohyby> pohybyZbozi;
    std::vector<RowIO::Fields> pohybyReziva;
    std::vector<TRec_RPohyby> reziva;
    struct Zmena {
        qint64 id;
        Money hodnota;
    };
    std::vector<Zmena> zmeny;
    while (dotaz.next()) {
        // Collected before the price test, so the lock check and the returned count also cover
        // cards whose value stays as it is.
        ids << dotaz.value(0).toLongLong();
        const std::optional<PreceneniKarty> preceneni = PrecenKartuVyrobniCenou(
            dotaz.value(1).toDouble(), Money::fromSql(dotaz.value(2)), Money::fromSql(dotaz.value(3)));
        // Without a result the card gets neither an update nor a movement.
        if (!preceneni)
            continue;
        zmeny.push_back({dotaz.value(0).toLongLong(), preceneni->novaHodnota});
        if (zbozi)
            pohybyZbozi.push_back(pohybZbozi(dotaz, kod, preceneni->rozdil));
        else
            reziva.push_back(pohybReziva(dotaz, kod, preceneni->rozdil));
    }
    // Asked before the first update; the error leaves the transaction uncommitted.
    OdmitniDrzeneRadky(db, karty, ids);
    // The progress total counts changed cards only: of 10 cards read with 4 revalued, it receives
    // 4 while the method returns 10.
    if (prubeh.zacatek)
        prubeh.zacatek(static_cast<int>(zmeny.size()));
    QSqlQuery zapisKarty =
        Sql::prepare(db, QStringLiteral("update ") + karty + QStringLiteral(" set ") + hodnota + QStringLiteral(" = ? where id = ?"));
    for (const Zmena &zmena : zmeny) {
        Sql::execPrepared(zapisKarty, {zmena.hodnota.toSql(), zmena.id});
        if (prubeh.krok)
            prubeh.krok();
    }
    // The cards are locked and written; the numbers last (db/Cislovani.h),
    // one per movement.
    int doklad = CisloKUlozeni(db, zbozi ? CiselnaRada::Doklad : CiselnaRada::DokladReziva, 0);
    // Just the first number is fetched and the rest are counted up: from 501, three movements get
    // 501, 502 and 503. Only one of the two vectors is ever filled, so the other loop does
    // nothing.
    for (TPohyby &p : pohybyZbozi)
        p.doklad = doklad++;
    for (TRec_RPohyby &p : reziva)
        p.doklad = doklad++;
    if (zbozi) {
        TPohyby::VlozNove(pohybyZbozi);
    } else {
        // The records become field lists only now, because doklad had to be set first.
        for (TRec_RPohyby &p : reziva)
            pohybyReziva.push_back(PoleVety(p));
        RowIO::insertMany(db, RowIO::table(Tab_rpohyby), pohybyReziva, RowIO::Matching::Strict);
    }
    transakce.commit();
    return static_cast<int>(ids.size());
}
