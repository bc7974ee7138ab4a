/*
 * Reprices a whole stock from a period onward in one transaction. The movements are read in a
 * single query together with their price-list prices and card, ordered by card key, so that the
 * rows of one card stand together. Each such group is undone and replayed by the arithmetic of
 * StockRepricing, and only movements and cards whose values change are written. Goods and sawn
 * timber take the same path; PopisSkladu supplies the table names, columns and key that differ.
 */
#include "warehouse/logic/StockRepricingPass.h"

#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/PriceListJoin.h"
#include "warehouse/logic/HeldStockRows.h"
#include "warehouse/logic/RewrittenMovements.h"
#include "warehouse/logic/StockRepricing.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace
{
// Sawn timber re-sorted into another bundle or dimension takes the receipt
// kind of the bundle's last other receipt, production price when none.
constexpr int PrijemPretrideni = 6;

// What the two stocks differ in.
struct PopisSkladu {
    QString pohyby;
    QString karty;
    QString mnozstvi;     // quantity column of movements and cards
    QString hodnotaKarty; // value column of the card
    QStringList klic;     // the card key, in the order of the groups
    // Appended directly after the period condition, so it has to begin with "and" and use the
    // alias poh.
    QString podminka;     // which movements change a card
    bool zbozi = false;
};

PopisSkladu popis(SkladPreceneni sklad)
{
    // The values follow the field order of PopisSkladu; most are plain strings, so a swapped pair
    // would still compile.
    if (sklad == SkladPreceneni::Zbozi)
        return {Tab_pohyby,
                Tab_sklad,
                QStringLiteral("mnoz"),
                QStringLiteral("kc_sklad"),
                {QStringLiteral("stredisko"), QStringLiteral("ucet_zasob"), QStringLiteral("cvyr")},
                QStringLiteral(" and poh.polozka = 'S'"),
                true};
    return {Tab_rpohyby,
            Tab_rsklad,
            QStringLiteral("kubiky"),
            QStringLiteral("kc_nakup"),
            {QStringLiteral("stredisko"), QStringLiteral("ucet_zasob"), QStringLiteral("cvyr"),
             QStringLiteral("balik"), QStringLiteral("rozmsir"), QStringLiteral("rozmdel"), QStringLiteral("rozmtlo")},
            QString(),
            false};
}

// The queries using this condition must name the card table skl and the movement table poh.
QString spojeniKarty(const PopisSkladu &s)
{
    QStringList rovnosti;
    for (const QString &sloupec : s.klic)
        rovnosti << QStringLiteral("skl.") + sloupec + QStringLiteral(" = poh.") + sloupec;
    return rovnosti.join(QStringLiteral(" and "));
}

// The receipt kind of the bundle's last other receipt (by write time), per
// movement in the one query; null when there is none.
QString druhPretrideni(const PopisSkladu &s)
{
    // The constant keeps the column in place, so both stocks read their results at the same
    // positions.
    if (s.zbozi)
        return QStringLiteral("null");
    QStringList rovnosti;
    for (const QString &sloupec : s.klic)
        rovnosti << QStringLiteral("jin.") + sloupec + QStringLiteral(" = poh.") + sloupec;
    // Rows with the movement's own code are all passed over, not just the movement itself. The
    // coalesce gives 0 for a found receipt without a kind, which leaves null to mean that no
    // receipt was found.
    return QStringLiteral("(select coalesce(c9.prijem, 0) from ") + s.pohyby + QStringLiteral(" as jin left join ") +
           Tab_cis09 + QStringLiteral(" as c9 on (c9.kod = jin.pohyb) where ") + rovnosti.join(QStringLiteral(" and ")) +
           QStringLiteral(" and jin.pohyb < 50 and jin.pohyb <> poh.pohyb order by jin.datum desc, jin.id desc limit 1)");
}

// The prices and the card are repeated on every row of a group; the pass uses those of the group's
// first row. Without a kartaId there is no card to write.
struct RadekPohybu {
    PrecenovanyPohyb pohyb;
    QVariantList klic;
    Money kcVyrob;
    Money kcNakupCeniku;
    std::optional<qint64> kartaId;
    StavPreceneni karta;
};

std::vector<RadekPohybu> nactiPohyby(const QSqlDatabase &db, const PopisSkladu &s, int obdobi)
{
    const Dialect dialect = Dialect::of(db);
    QStringList klic;
    for (const QString &sloupec : s.klic)
        klic << QStringLiteral("poh.") + sloupec;
    // The cards are locked by a statement of their own because PostgreSQL cannot lock the optional
    // side of an outer join, which is how the main query reads them. That is also why it ends in
    // "for update of poh".
    if (dialect.isPostgres()) {
        // The cards first, in the order stock posting locks them.
        Sql::exec(db,
                  QStringLiteral("select skl.id from ") + s.karty + QStringLiteral(" as skl where exists (select 1 from ") +
                      s.pohyby + QStringLiteral(" as poh where poh.obdobi >= ?") + s.podminka +
                      QStringLiteral(" and ") + spojeniKarty(s) +
                      QStringLiteral(") order by skl.stredisko, skl.cvyr, skl.ucet_zasob, skl.id for update"),
                  {obdobi});
    }
    // Left joins keep movements that have no matching code, price-list item or card. The ordering
    // does two jobs: the key columns bring a card's rows together, and document and ID give the
    // order of the replay. Later periods are included too, since the undoing starts from the
    // card's present state.
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select poh.id, poh.pohyb, poh.") + s.mnozstvi +
            QStringLiteral(", poh.kc_nakup, poh.kc_prodej, poh.kc_rozdil, c09.prijem, cen.kc_vyrob, cen.kc_nakup,"
                           " skl.id, skl.") +
            s.mnozstvi + QStringLiteral(", skl.") + s.hodnotaKarty + QStringLiteral(", ") + druhPretrideni(s) +
            QStringLiteral(", ") + klic.join(QStringLiteral(", ")) + QStringLiteral(" from ") + s.pohyby +
            QStringLiteral(" as poh left join ") + Tab_cis09 + QStringLiteral(" as c09 on (c09.kod = poh.pohyb) left join ") +
            Tab_cenik + QStringLiteral(" as cen on (") + priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) +
            QStringLiteral(") left join ") + s.karty + QStringLiteral(" as skl on (") + spojeniKarty(s) +
            QStringLiteral(") where poh.obdobi >= ?") + s.podminka + QStringLiteral(" order by ") +
            klic.join(QStringLiteral(", ")) + QStringLiteral(", poh.doklad, poh.id") +
            (dialect.isPostgres() ? QStringLiteral(" for update of poh") : QString()),
        {obdobi});
    std::vector<RadekPohybu> radky;
    while (dotaz.next()) {
        RadekPohybu radek;
        radek.pohyb.id = dotaz.value(0).toLongLong();
        radek.pohyb.pohyb = dotaz.value(1).toInt();
        radek.pohyb.mnoz = dotaz.value(2).toDouble();
        radek.pohyb.kcNakup = Money::fromSql(dotaz.value(3));
        radek.pohyb.kcProdej = Money::fromSql(dotaz.value(4));
        radek.pohyb.kcRozdil = Money::fromSql(dotaz.value(5));
        radek.pohyb.druhPrijmu = dotaz.value(6).toInt();
        // For kind 6, no other receipt means kind 2, the production price, while a found kind
        // replaces it: 4 is also revalued, and 0 keeps its value.
        if (!s.zbozi && radek.pohyb.druhPrijmu == PrijemPretrideni)
            radek.pohyb.druhPrijmu = dotaz.value(12).isNull() ? PrijemVyrobniCena : dotaz.value(12).toInt();
        radek.kcVyrob = Money::fromSql(dotaz.value(7));
        radek.kcNakupCeniku = Money::fromSql(dotaz.value(8));
        // A movement without a card starts from zero quantity and value.
        if (!dotaz.value(9).isNull()) {
            radek.kartaId = dotaz.value(9).toLongLong();
            radek.karta = {dotaz.value(10).toDouble(), Money::fromSql(dotaz.value(11))};
        }
        // The key follows the thirteen fixed columns 0 to 12, so a column added to the select has
        // to move this offset.
        for (qsizetype i = 0; i < s.klic.size(); ++i)
            radek.klic << dotaz.value(static_cast<int>(13 + i));
        radky.push_back(std::move(radek));
    }
    return radky;
}

// The card's new value, by statements prepared once per pass; goods also
// take their average at the card's quantity.
class ZapisKaret
{
public:
    // The flag is read from s and not from m_zbozi, because m_zbozi is declared last and is not
    // yet initialised when the queries are prepared.
    ZapisKaret(const QSqlDatabase &db, const PopisSkladu &s)
        : m_karta(Sql::prepare(db, QStringLiteral("update ") + s.karty + QStringLiteral(" set ") + s.hodnotaKarty +
                                       QStringLiteral(" = ? where id = ?"))),
          m_kartaSCenou(s.zbozi ? Sql::prepare(db, QStringLiteral("update ") + s.karty +
                                                       QStringLiteral(" set kc_sklad = ?, cena = ? where id = ?"))
                                : QSqlQuery()),
          m_zbozi(s.zbozi)
    {
    }

    void zapis(qint64 id, const StavPreceneni &stav)
    {
        if (m_zbozi) {
            // Goods without a quantity fall through to the update of the value alone, so the card
            // keeps its last average price.
            if (const std::optional<Money> cena = CenaKarty(stav.mnoz, stav.kc)) {
                Sql::execPrepared(m_kartaSCenou, {stav.kc.toSql(), cena->toSql(), id});
                return;
            }
        }
        Sql::execPrepared(m_karta, {stav.kc.toSql(), id});
    }

private:
    QSqlQuery m_karta;
    QSqlQuery m_kartaSCenou;
    bool m_zbozi;
};
} // namespace

int PrecenSkladAPohyby(SkladPreceneni sklad, int obdobi, const PrubehPreceneni &prubeh)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const PopisSkladu s = popis(sklad);
    // Opened before the rows are read, so that the locks last until the commit; leaving earlier,
    // by return or exception, commits nothing.
    Transakce transakce(db);
    const std::vector<RadekPohybu> radky = nactiPohyby(db, s, obdobi);
    if (radky.empty())
        return 0;
    QList<qint64> pohyby;
    QList<qint64> karty;
    for (const RadekPohybu &radek : radky) {
        pohyby << radek.pohyb.id;
        // Rows of one card follow each other, so comparing with the last ID is enough to drop the
        // repeats.
        if (radek.kartaId && (karty.isEmpty() || karty.back() != *radek.kartaId))
            karty << *radek.kartaId;
    }
    // Both calls come before the progress starts and before the first update, so an exception from
    // them leaves nothing half done.
    OdmitniDrzeneRadky(db, s.karty, karty);
    OdmitniDrzeneRadky(db, s.pohyby, pohyby);

    const int pocet = static_cast<int>(radky.size());
    // The count announced here is the number of rows read, and krok follows once for each of them,
    // whether or not the row is rewritten.
    if (prubeh.zacatek)
        prubeh.zacatek(pocet);
    // The same flag goes to PrecenPohyby below; this keeps kcJedn from being set where no
    // statement for it was prepared.
    ZapisPrepsanychPohybu pohybyKZapisu(db, s.pohyby, s.zbozi);
    ZapisKaret kartyKZapisu(db, s);
    std::vector<PrecenovanyPohyb> skupina;
    // The inner loop finds the end of the group: keys A, A, B give the rows 0 to 1 and then 2. The
    // first row matches itself, so every round advances by at least one.
    for (std::size_t zacatek = 0; zacatek < radky.size();) {
        const RadekPohybu &prvni = radky[zacatek];
        std::size_t konec = zacatek;
        skupina.clear();
        for (; konec < radky.size() && radky[konec].klic == prvni.klic; ++konec) {
            skupina.push_back(radky[konec].pohyb);
            if (prubeh.krok)
                prubeh.krok();
        }
        // Take a goods card of 10 pieces worth 1000.00 and one receipt of 5 pieces of kind 2 at
        // 600.00, without a difference. The start is 5 pieces at 400.00. At a production price of
        // 130.00 the receipt becomes 650.00 and the card ends at 1050.00, with an average of
        // 105.00.
        const StavPreceneni start = StavNaZacatkuObdobi(prvni.karta, skupina);
        const VysledekPreceneni vysledek =
            PrecenPohyby(start, skupina, VyrobniCenaCeniku(prvni.kcVyrob, prvni.kcNakupCeniku), s.zbozi);
        for (const PrepsanyPohyb &prepsany : vysledek.prepsanePohyby)
            pohybyKZapisu.zapis(prepsany);
        // The card is written only when its value differs at 2 decimals. Its own quantity is
        // passed on, not the replayed one, as the pass changes value and price but never quantity.
        if (prvni.kartaId && vysledek.konec.kc != prvni.karta.kc.rounded(DesetinyCastky))
            kartyKZapisu.zapis(*prvni.kartaId, {prvni.karta.mnoz, vysledek.konec.kc});
        zacatek = konec;
    }
    transakce.commit();
    // Counts the movements gone through, not those rewritten.
    return pocet;
}
