/*
 * Sums the stock movements of one period by movement code, split on request by product, and adds
 * closing lines worked back from the present stock. stockMovementRecap turns the criteria into a
 * list of passes (the whole firm, a centre or a warehouse) and a list of stock sources, and sends
 * each pair through RecapRun. The runs write into one shared StockRecapTable, the movements of a
 * pair before its closing lines. The table is finished once, after the last run and before it is
 * read out.
 */
#include "reports/logic/StockMovementRecap.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/StockRecapTable.h"
#include "reports/logic/StockRollBack.h"
#include "services/Meny.h"

#include <QSet>
#include <map>

namespace
{
// Where one kind of stock keeps its movements and its state.
struct RecapSource {
    QString pohyby;
    QString sklad;
    QString mnoz;       // the movement's quantity column
    QString nakup;      // the receipt's stock value column
    bool jenSkladove;   // goods only: POLOZKA 'S'
    bool maUcet;        // split by stock account
    // When set, the selects leave out kc_rozdil and kc_sleva, and the margin is worked out from
    // the sales and purchase values instead.
    bool kulatina;      // issue margin and stock value of the log stock
    QString skladMnoz;  // the stock's quantity and value columns
    QString skladHodnota;
    // How the movements after the period are rounded while they are summed for the roll-back.
    RollBackRounding pozdeji;
    QString zdroj;
};

// The values are given by position, the three flags being jenSkladove, maUcet and kulatina. A
// field inserted in the middle of RecapSource shifts the ones after it in all three sources.
const RecapSource Zbozi{Tab_pohyby, Tab_sklad, QStringLiteral("mnoz"), QStringLiteral("kc_nakup"), true, true,
                        false, QStringLiteral("mnoz"), QStringLiteral("kc_sklad"), RollBackRounding::EachMovement,
                        QStringLiteral("v")};
const RecapSource Rezivo{Tab_rpohyby, Tab_rsklad, QStringLiteral("kubiky"), QStringLiteral("kc_nakup"), false, true,
                         false, QStringLiteral("kubiky"), QStringLiteral("kc_nakup"), RollBackRounding::None,
                         QStringLiteral("p")};
const RecapSource Kulatina{Tab_porezpol, Tab_msklad, QStringLiteral("kubiky"), QStringLiteral("kc_celk"), false,
                           false, true, QStringLiteral("kubiky"), QStringLiteral("kc_celk"),
                           RollBackRounding::EachMovement, QStringLiteral("v")};

// %1 takes the alias of the movement or stock table. The left join keeps rows without a price-list
// item; their kalk is null, which the selects turn into an empty text.
const QString CenikJoin = QStringLiteral(" left join ") + Tab_cenik +
                          QStringLiteral(" cen on (%1.cvyr = cen.cvyr and cen.skupina = 'V')");

using GroupKey = std::pair<int, QString>; // stock account, product

// One pass: the whole firm, or a centre (a code range) or a warehouse.
struct RecapPass {
    // When this is true, the code range below is not used and no condition on the centre is added.
    bool celyPodnik = true;
    int stredisko = 0; // the centre number of the lines
    QString stredNazev;
    qint64 od = 0;
    qint64 doKodu = 0;
};

QString centreName(int kod)
{
    return HodnotaCiselniku(1, QString::number(kod), QString(), true);
}

// For a centre, code 12003 gives prefix "12", centre number 12 and the range 12000 to 12999. For a
// warehouse of the Stock kind the range is the single code 12003. Logs are taken by centre even
// when zaSklad is set.
RecapPass centrePass(const StockRecapCriteria &k, const QString &kod)
{
    RecapPass p;
    p.celyPodnik = false;
    const qint64 cislo = CzechNumberText::wholeNumber(kod, QStringLiteral("Středisko"));
    if (k.zaSklad && k.druh == RecapKind::Stock) {
        p.stredisko = static_cast<int>(cislo);
        p.od = p.doKodu = cislo;
        p.stredNazev = QString::number(cislo) + u' ' + centreName(static_cast<int>(cislo));
        return p;
    }
    // The centre's warehouses share all digits but the last three; a code
    // of three characters or fewer has an empty prefix and stands for every
    // code of three characters.
    const QString text = QString::number(cislo);
    // The lower bound of 0 matters because left() with a negative length returns the whole text,
    // which would make a two-digit code its own prefix.
    const QString zkratka = text.left(std::max<qsizetype>(0, text.size() - 3));
    p.stredisko = static_cast<int>(CzechNumberText::wholeNumber(zkratka));
    if (zkratka.isEmpty()) {
        p.od = 100;
        p.doKodu = 999;
    } else {
        p.od = static_cast<qint64>(p.stredisko) * 1000;
        p.doKodu = p.od + 999;
    }
    p.stredNazev = zkratka + QStringLiteral("000 ") + centreName(static_cast<int>(cislo));
    return p;
}

// The conditions of a pass on the alias's centre and account, with their values.
QString passConditions(const RecapSource &zdroj, const RecapPass &p, const StockRecapCriteria &k,
                       const QString &alias, QVariantList &hodnoty)
{
    // Each condition is added together with its values, in the order of the placeholders. A caller
    // with placeholders of its own must have them earlier in the text and their values already in
    // hodnoty.
    QString podminky;
    if (!p.celyPodnik) {
        podminky += QStringLiteral(" and %1.stredisko between ? and ?").arg(alias);
        hodnoty << p.od << p.doKodu;
    }
    // An account of 0 means no restriction; a source without accounts ignores the choice.
    if (zdroj.maUcet && k.ucetZasob != 0) {
        podminky += QStringLiteral(" and %1.ucet_zasob = ?").arg(alias);
        hodnoty << k.ucetZasob;
    }
    return podminky;
}

// Processes one source in one pass. It holds only references, so the connection, the criteria and
// the table must outlive it, and the table is the only thing that carries results from one pass to
// the next.
class RecapRun
{
public:
    RecapRun(const QSqlDatabase &db, const StockRecapCriteria &k, StockRecapTable &tabulka)
        : m_db(db), m_k(k), m_tabulka(tabulka)
    {
    }

    void pass(const RecapSource &zdroj, const RecapPass &p)
    {
        movements(zdroj, p);
        closing(zdroj, p);
    }

private:
    // The constant 0 keeps the column positions the same for a source without accounts and puts
    // its rows under one account.
    QString ucet(const RecapSource &zdroj) const
    {
        return zdroj.maUcet ? QStringLiteral("poh.ucet_zasob") : QStringLiteral("0");
    }

    // The movements of the period summed per code into the lines.
    void movements(const RecapSource &zdroj, const RecapPass &p)
    {
        // The period comes first because its placeholder stands before those of passConditions.
        QVariantList hodnoty{m_k.obdobi};
        QString sql = QStringLiteral("select poh.pohyb, %1, coalesce(cen.kalk, ''), poh.%2, poh.%3, poh.kc_prodej")
                          .arg(ucet(zdroj), zdroj.mnoz, zdroj.nakup) +
                      (zdroj.kulatina ? QString() : QStringLiteral(", poh.kc_rozdil, poh.kc_sleva")) +
                      QStringLiteral(" from ") + zdroj.pohyby + QStringLiteral(" poh") +
                      CenikJoin.arg(QStringLiteral("poh")) + QStringLiteral(" where poh.obdobi = ?");
        if (zdroj.jenSkladove)
            sql += QStringLiteral(" and poh.polozka = 'S'");
        sql += passConditions(zdroj, p, m_k, QStringLiteral("poh"), hodnoty);
        // The loop below closes a group when the key changes, so rows of one key have to come
        // together. In a centre pass the warehouse is sorted first, so the same code and account
        // can reach the table several times, from different warehouses.
        QStringList poradi;
        if (!p.celyPodnik)
            poradi << QStringLiteral("poh.stredisko");
        if (zdroj.maUcet)
            poradi << QStringLiteral("poh.ucet_zasob");
        if (m_k.dleVyr)
            poradi << QStringLiteral("cen.kalk");
        poradi << QStringLiteral("poh.pohyb");
        sql += QStringLiteral(" order by ") + poradi.join(QStringLiteral(", "));

        // A movement code of 0 marks the accumulator as still empty, so the first row does not
        // flush a blank line.
        StockRecapLine akumulator;
        QSqlQuery dotaz = Sql::exec(m_db, sql, hodnoty);
        while (dotaz.next()) {
            StockRecapLine r;
            r.stredisko = p.stredisko;
            r.pohyb = dotaz.value(0).toInt();
            r.ucetZasob = dotaz.value(1).toInt();
            // Without the split by product the text stays empty in all rows, so it never causes a
            // group change.
            r.vyrobek = m_k.dleVyr ? dotaz.value(2).toString() : QString();
            r.mnoz = dotaz.value(3).toDouble();
            const Money nakup = Money::fromSql(dotaz.value(4));
            r.kcProdej = Money::fromSql(dotaz.value(5));
            // For an issue with sales 1000 and purchase value 800 the margin is 200 and the stock
            // value 1000 - 200 = 800. Taking the stock value from the rounded margin keeps sales
            // equal to stock value plus margin. A receipt gets no margin and counts at its
            // purchase value.
            if (zdroj.kulatina) {
                if (!isStockReceipt(r.pohyb))
                    r.kcRozdil = (r.kcProdej - nakup).rounded(DesetinyCastky);
                r.kcSklad = isStockReceipt(r.pohyb) ? nakup : r.kcProdej - r.kcRozdil;
            } else {
                r.kcRozdil = Money::fromSql(dotaz.value(6));
                // The discount changes its sign here: a stored 50 goes into the line as -50.
                r.kcSleva = -Money::fromSql(dotaz.value(7));
                // laterMovements values its rows with the same function, so the period and the
                // roll-back follow one rule.
                r.kcSklad = stockMovementValue(r.pohyb, nakup, r.kcProdej, r.kcRozdil);
            }
            // The sums are not cleared in this loop; it relies on flush to leave the accumulator
            // ready for the next group.
            if (akumulator.pohyb != 0 &&
                (akumulator.pohyb != r.pohyb || akumulator.ucetZasob != r.ucetZasob || akumulator.vyrobek != r.vyrobek))
                m_tabulka.flush(akumulator);
            akumulator.stredisko = r.stredisko;
            akumulator.pohyb = r.pohyb;
            akumulator.ucetZasob = r.ucetZasob;
            akumulator.vyrobek = r.vyrobek;
            akumulator.zdroj = zdroj.zdroj;
            akumulator.stredNazev = p.stredNazev;
            akumulator.add(r);
        }
        // The last group has no following row to close it. With no movements at all, nothing is
        // flushed.
        if (akumulator.pohyb != 0)
            m_tabulka.flush(akumulator);
    }

    // The movements of the periods after the chosen one, summed per group,
    // each rounded first where the stock asks for it.
    QHash<GroupKey, StockFlows> laterMovements(const RecapSource &zdroj, const RecapPass &p) const
    {
        // The columns match those of movements up to index 4; after that come sales and margin,
        // without the discount. The filters have to stay the same as there, or the closing state
        // would undo movements of another set of goods.
        QVariantList hodnoty{m_k.obdobi};
        QString sql = QStringLiteral("select poh.pohyb, %1, coalesce(cen.kalk, ''), poh.%2, poh.%3")
                          .arg(ucet(zdroj), zdroj.mnoz, zdroj.nakup) +
                      (zdroj.kulatina ? QString() : QStringLiteral(", poh.kc_prodej, poh.kc_rozdil")) +
                      QStringLiteral(" from ") + zdroj.pohyby + QStringLiteral(" poh") +
                      CenikJoin.arg(QStringLiteral("poh")) + QStringLiteral(" where poh.obdobi > ?");
        if (zdroj.jenSkladove)
            sql += QStringLiteral(" and poh.polozka = 'S'");
        sql += passConditions(zdroj, p, m_k, QStringLiteral("poh"), hodnoty);
        QHash<GroupKey, StockFlows> soucty;
        QSqlQuery dotaz = Sql::exec(m_db, sql, hodnoty);
        while (dotaz.next()) {
            const int pohyb = dotaz.value(0).toInt();
            const Money nakup = Money::fromSql(dotaz.value(4));
            const Money hodnota = zdroj.kulatina ? nakup
                                                 : stockMovementValue(pohyb, nakup, Money::fromSql(dotaz.value(5)),
                                                                      Money::fromSql(dotaz.value(6)));
            // The key has to be built as in closing, with an empty product when there is no split,
            // or the lookup there finds nothing. The rows need no order, because the hash collects
            // them.
            soucty[GroupKey{dotaz.value(1).toInt(), m_k.dleVyr ? dotaz.value(2).toString() : QString()}].add(
                pohyb, dotaz.value(3).toDouble(), hodnota, zdroj.pozdeji);
        }
        return soucty;
    }

    // The closing lines from the stock of now; the later movements are undone
    // once per group, however many warehouses the group's centre has.
    void closing(const RecapSource &zdroj, const RecapPass &p)
    {
        // A centre pass groups by warehouse too, so one account and product can give several rows.
        // If the list stays empty (logs of the whole firm without the product split), the select
        // has no group by and returns exactly one row, whose null sums read as 0 when there is no
        // stock.
        QStringList seznam;
        if (!p.celyPodnik)
            seznam << QStringLiteral("skl.stredisko");
        if (zdroj.maUcet)
            seznam << QStringLiteral("skl.ucet_zasob");
        if (m_k.dleVyr)
            seznam << QStringLiteral("cen.kalk");
        QVariantList hodnoty;
        // The value is column 2 and the quantity column 3, the reverse of the movement selects.
        // The condition 1 = 1 lets passConditions begin with "and".
        QString sql = QStringLiteral("select %1, %2, sum(skl.%3), sum(skl.%4) from ")
                          .arg(zdroj.maUcet ? QStringLiteral("skl.ucet_zasob") : QStringLiteral("0"),
                               m_k.dleVyr ? QStringLiteral("coalesce(cen.kalk, '')") : QStringLiteral("''"),
                               zdroj.skladHodnota, zdroj.skladMnoz) +
                      zdroj.sklad + QStringLiteral(" skl") + CenikJoin.arg(QStringLiteral("skl")) +
                      QStringLiteral(" where 1 = 1") + passConditions(zdroj, p, m_k, QStringLiteral("skl"), hodnoty);
        if (!seznam.isEmpty())
            sql += QStringLiteral(" group by ") + seznam.join(QStringLiteral(", ")) + QStringLiteral(" order by ") +
                   seznam.join(QStringLiteral(", "));

        // For the current period the stock of now is taken as the closing state, and the later
        // movements are not read.
        const bool vratit = m_k.obdobi != m_k.aktualniObdobi;
        QHash<GroupKey, StockFlows> pozdeji;
        if (vratit)
            pozdeji = laterMovements(zdroj, p);
        QSet<GroupKey> vraceno;
        QSqlQuery dotaz = Sql::exec(m_db, sql, hodnoty);
        while (dotaz.next()) {
            StockRecapLine k;
            k.stredisko = p.stredisko;
            k.ucetZasob = dotaz.value(0).toInt();
            k.vyrobek = dotaz.value(1).toString();
            k.zdroj = zdroj.zdroj;
            k.stredNazev = p.stredNazev;
            k.pohyb = RecapClosingCode;
            StockAmount stav{dotaz.value(3).toDouble(), Money::fromSql(dotaz.value(2))};
            const GroupKey klic{k.ucetZasob, k.vyrobek};
            // The later movements are summed for the whole range of the pass, so undoing them in
            // each row would count them repeatedly. With warehouses holding 10 and 5 and a later
            // net receipt of 4, the rows become 6 and 5, in total 15 - 4 = 11. The set also covers
            // a null and an empty kalk, which may come as two rows with one key.
            if (vratit && !vraceno.contains(klic)) {
                vraceno.insert(klic);
                // No rounding is asked for here, as the flows were already rounded while being
                // summed. The period's own flows are passed empty because only the closing state
                // is used, and value() gives empty flows for a group without later movements.
                stav = rollBackStock(stav, StockFlows{}, pozdeji.value(klic), RollBackRounding::None).konecny;
            }
            k.mnoz = stav.mnoz;
            k.kcSklad = stav.kc;
            m_tabulka.setClosingSales(k);
            m_tabulka.flush(k);
        }
    }

    const QSqlDatabase &m_db;
    const StockRecapCriteria &m_k;
    StockRecapTable &m_tabulka;
};

// Looks up each movement and product name once. The caches are shared pointers captured by value,
// so they live on after this function returns, and copies of a callback use the same cache. An
// empty name is kept as well and not looked up again.
StockRecapNames cachedNames(bool ucty)
{
    auto pohyby = std::make_shared<QHash<int, QString>>();
    auto vyrobky = std::make_shared<QHash<QString, QString>>();
    StockRecapNames nazvy;
    nazvy.pohyb = [pohyby](int pohyb) {
        if (!pohyby->contains(pohyb))
            pohyby->insert(pohyb, HodnotaCiselniku(9, QString::number(pohyb), QString(), true));
        return pohyby->value(pohyb);
    };
    nazvy.vyrobek = [vyrobky](const QString &kalk) {
        if (!vyrobky->contains(kalk))
            vyrobky->insert(kalk, PoleKalkulaceText(kalk, QStringLiteral("NAZEV"), true));
        return vyrobky->value(kalk);
    };
    // Left unset for logs, whose source has no stock account.
    if (ucty)
        nazvy.ucetZasob = [](int ucet) { return HodnotaCiselniku(4, QString::number(ucet), QString(), true); };
    return nazvy;
}

QString recapTitle(const StockRecapCriteria &k)
{
    if (k.druh == RecapKind::Logs)
        return QStringLiteral("Rekapitulace pohybů skladu kulatiny - období ") + k.obdobiText;
    const QString druh = k.vyroba && k.rezivo ? QStringLiteral("výrobků a řeziva")
                         : k.rezivo           ? QStringLiteral("řeziva")
                                              : QStringLiteral("výrobků");
    return QStringLiteral("Rekapitulace pohybů skladu ") + druh + QStringLiteral(" - období ") + k.obdobiText;
}
} // namespace

// Lists the codes found in the stock tables that the criteria cover, rounded down to their centre
// unless warehouses are wanted. The size of this list later decides whether stockMovementRecap
// splits by centre at all.
QList<RecapCentre> recapCentres(const QSqlDatabase &db, const StockRecapCriteria &k)
{
    QStringList tabulky;
    if (k.druh == RecapKind::Logs) {
        tabulky << Tab_msklad;
    } else {
        tabulky << Tab_sklad;
        if (k.rezivo)
            tabulky << Tab_rsklad;
    }
    // This has to agree with the choice in centrePass, which turns a code from this list back into
    // a range.
    const bool podleStredisek = k.druh == RecapKind::Logs || !k.zaSklad;
    // The map puts the codes in numeric order and merges those that occur in both tables.
    std::map<int, QString> nalezena;
    for (const QString &tabulka : tabulky) {
        QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select distinct stredisko from ") + tabulka +
                                            QStringLiteral(" order by stredisko"));
        while (dotaz.next()) {
            QString kod = dotaz.value(0).toString();
            // Codes 12001 and 12003 both become 12000; a code of three characters or fewer stays
            // as it is.
            if (podleStredisek && kod.size() > 3)
                kod = kod.left(kod.size() - 3) + QStringLiteral("000");
            const int cislo = kod.toInt();
            if (!nalezena.contains(cislo))
                nalezena.emplace(cislo, centreName(cislo));
        }
    }
    QList<RecapCentre> strediska;
    for (const auto &[kod, obsah] : nalezena)
        strediska.append({kod, obsah});
    return strediska;
}

// Takes the number before the first space, so "132 text" gives 132.
int recapAccount(const QString &text)
{
    const QString kod = text.trimmed().section(u' ', 0, 0);
    return static_cast<int>(CzechNumberText::wholeNumber(kod, QStringLiteral("Účet zásob")));
}

VystupSestavy stockMovementRecap(const QSqlDatabase &db, const StockRecapCriteria &k,
                                 const QList<RecapCentre> &strediska, const RowProgress &prubeh)
{
    RowProgressScope prubehScope(prubeh, QStringLiteral("Probíhá zpracování sestavy ..."), 10, 1);
    QList<RecapPass> pruchody;
    const auto celyPodnik = [&] {
        RecapPass p;
        p.stredNazev = QStringLiteral("Celý podnik   ") + (strediska.size() == 1 ? strediska.first().obsah : QString());
        return p;
    };
    // With fewer than two centres there is nothing to split: the chosen centre and dleStred are
    // ignored, and the single pass carries the name of the one centre, if there is one.
    if (strediska.size() < 2) {
        pruchody << celyPodnik();
    } else if (!k.stredisko.trimmed().isEmpty()) {
        // A chosen centre is reported alone, without the lines of the whole firm.
        pruchody << centrePass(k, k.stredisko.trimmed());
    } else {
        // The centres come first, in the order of the list, and the whole firm closes the report.
        if (k.dleStred)
            for (const RecapCentre &s : strediska)
                pruchody << centrePass(k, QString::number(s.kod));
        pruchody << celyPodnik();
    }

    // The pointers refer to the constants at the top, which outlive the run.
    QList<const RecapSource *> zdroje;
    if (k.druh == RecapKind::Logs) {
        zdroje << &Kulatina;
    } else {
        if (k.vyroba)
            zdroje << &Zbozi;
        if (k.rezivo)
            zdroje << &Rezivo;
    }
    StockRecapTable tabulka(cachedNames(k.druh == RecapKind::Stock));
    RecapRun beh(db, k, tabulka);
    // For each pass the goods come before the sawn timber, so the lines of one centre reach the
    // table together.
    for (const RecapPass &p : pruchody)
        for (const RecapSource *zdroj : zdroje) {
            beh.pass(*zdroj, p);
            prubehScope.step();
        }
    tabulka.finish();

    VystupSestavy vystup;
    vystup.JmSest = k.druh == RecapKind::Logs ? LogRecapReport : StockRecapReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = recapTitle(k);
    vystup.mena = AktualniMena();
    vystup.tabulky.insert(StockRecapTableName, tabulka.reportTable());
    return vystup;
}
