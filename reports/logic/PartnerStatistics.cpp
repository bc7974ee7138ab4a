/*
 * Builds the purchase or sales statistics of partners from one grouped select for stock goods and,
 * with the sawmill on, a second for sawn timber. A Statement supplies the column expressions,
 * statementSql makes the query from them and appendLines reads its rows by position into one
 * shared list. writeGroupTotals then spreads the partner and document sums over that list, and
 * partnerStatistics copies it into the report table. The layout decides which columns are
 * selected, so the select and the reading must change together. The totals rely on the sort order
 * of the query, because only neighbouring lines are summed.
 */
#include "reports/logic/PartnerStatistics.h"

#include "core/Datumy.h"
#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/PriceListJoin.h"

namespace
{
using Layout = PartnerStatisticsLayout;

// appendLines puts this number and name on every sawn-timber purchase in place of the partner read
// from the invoice, so that these lines share one key and get one partner total.
const QString SawnTimberSupplierIco = QStringLiteral("99999999");
const QString SawnTimberSupplierName = QStringLiteral("Dodavatel řeziva");

// One statement of the report: the goods or the sawn-timber movements of
// purchases or of sales. The columns are expressions over the aliases poh
// (the movement), fak (its invoice), dod (the partner), cen (the item) and,
// for sawn timber, kal (the item's calculation).
struct Statement {
    // Both functions below fill the fields by position, so a field added or moved here has to be
    // added or moved in both brace lists as well.
    QString tabulka;
    QString partner;    // the partner's IČO, also what the partner is joined on
    QString doklad;     // the document: the supplier's number or the delivery note
    QString polozka;    // item code, or the calculation for sawn timber
    QString nazevPolozky;
    QString mnozstvi;
    QString hodnota;
    // Appended after "and" as it stands, so a condition containing "or" would need its own
    // parentheses.
    QString druhRadku;  // the condition of rows of stock items
    // Adds the join to the calculations and steers how appendLines shows the partner and the
    // document.
    bool rezivo = false;
};

// A purchase carries its supplier and document number on the movement itself, while a sale gets
// its customer from the invoice joined over the delivery note. A sale without an invoice therefore
// has a null partner, which ends up as an empty IČO.
Statement goodsStatement(bool prodej)
{
    return {Tab_pohyby,
            prodej ? QStringLiteral("fak.ico") : QStringLiteral("poh.d_ico"),
            prodej ? QStringLiteral("poh.dodlist") : QStringLiteral("poh.d_doklad"),
            QStringLiteral("poh.cvyr"),
            QStringLiteral("cen.nvyr"),
            QStringLiteral("poh.mnoz"),
            prodej ? QStringLiteral("poh.kc_prodej") : QStringLiteral("poh.kc_nakup"),
            QStringLiteral("upper(poh.polozka) = 'S'"),
            false};
}

// The partner comes from the invoice in both directions, and only the value column depends on
// prodej. Items are grouped by their calculation, so price list items with the same calculation
// add up in one line, measured in poh.kubiky.
Statement sawnTimberStatement(bool prodej)
{
    return {Tab_rpohyby,
            QStringLiteral("fak.ico"),
            QStringLiteral("poh.dodlist"),
            QStringLiteral("cen.kalk"),
            QStringLiteral("kal.nazev"),
            QStringLiteral("poh.kubiky"),
            prodej ? QStringLiteral("poh.kc_prodej") : QStringLiteral("poh.kc_nakup"),
            QStringLiteral("upper(poh.druh) = 'S'"),
            true};
}

// This and withItems are asked both when the select is built and when its rows are read, which
// keeps the two in step for each layout.
bool withDocuments(Layout rozlozeni) { return rozlozeni != Layout::BezDodlistu; }
bool withItems(Layout rozlozeni) { return rozlozeni != Layout::SouctovaneDodlisty; }

// The grouped select of a statement: partner, name, [invoice, document,
// date], [item, item name], quantity and value, in this order.
QString statementSql(const Statement &s, const PartnerStatisticsCriteria &k, const QSqlDatabase &db,
                     QVariantList &hodnoty)
{
    // The partner's number is taken from the movement or invoice rather than from the joined
    // register, so a partner missing there keeps its number and only lacks a name.
    QStringList skupina{s.partner, QStringLiteral("dod.nazev1")};
    if (withDocuments(k.rozlozeni))
        skupina << QStringLiteral("fak.cisfa") << s.doklad << QStringLiteral("poh.dat_poh");
    // Copied before the item columns are added, because the item name has to be grouped by but is
    // not sorted by. Items within documents are grouped by seven columns and sorted by six.
    QStringList poradi = skupina;
    if (withItems(k.rozlozeni)) {
        skupina << s.polozka << s.nazevPolozky;
        poradi << s.polozka;
    }
    const QString sloupce = skupina.join(QStringLiteral(", "));

    // A partner with several organisational units is joined once, by its
    // lowest unit, so that its movements are not repeated.
    QString sql = QStringLiteral("select ") + sloupce + QStringLiteral(", sum(") + s.mnozstvi +
                  QStringLiteral("), sum(") + s.hodnota + QStringLiteral(") from ") + s.tabulka +
                  QStringLiteral(" as poh left join ") + Tab_faktury +
                  QStringLiteral(" as fak on fak.dodlist = poh.dodlist left join ") + Tab_partneri +
                  QStringLiteral(" as dod on dod.ico = ") + s.partner +
                  QStringLiteral(" and dod.orgj = (select min(jed.orgj) from ") + Tab_partneri +
                  QStringLiteral(" as jed where jed.ico = ") + s.partner + QStringLiteral(") left join ") + Tab_cenik +
                  QStringLiteral(" as cen on ") + priceListJoin(QStringLiteral("cen"), QStringLiteral("poh"));
    // The alias kal exists only with this join; the sawn-timber statement needs it for the item
    // name.
    if (s.rezivo)
        sql += QStringLiteral(" left join ") + Tab_kalkulace + QStringLiteral(" as kal on cen.kalk = kal.kalkulace");
    sql += QStringLiteral(" left join ") + Tab_cis09 + QStringLiteral(" as c09 on c09.kod = poh.pohyb");

    // Movement codes from 50 up count as sales and those below as purchases. The test on c09 also
    // drops movements whose code has no row in that table, although the join itself is a left one.
    sql += k.prodej ? QStringLiteral(" where poh.pohyb > 49 and c09.vydej in (1, 2)")
                    : QStringLiteral(" where poh.pohyb < 50 and c09.prijem in (1, 2, 3, 5)");
    // From here on each question mark added to the text has its value appended to hodnoty in the
    // same branch, since values are matched to marks by position. The criteria promise a valid
    // period, so the conversion is not checked.
    if (!k.obdobi.trimmed().isEmpty()) {
        sql += QStringLiteral(" and poh.obdobi = ?");
        hodnoty << k.obdobi.trimmed().toLongLong();
    }
    if (k.datumOd.isValid() && k.datumDo.isValid()) {
        // The whole last day counts, whatever time of day a movement carries.
        const Dialect dialect = Dialect::of(db);
        // With datumDo 31 January the upper bound is "before 1 February", so a movement at 15:30
        // on the 31st is still included.
        sql += QStringLiteral(" and poh.dat_poh >= ? and poh.dat_poh < ?");
        hodnoty << dialect.dateValue(k.datumOd) << dialect.dateValue(k.datumDo.addDays(1));
    }
    if (const QString ico = k.ico.trimmed(); !ico.isEmpty()) {
        // The condition is on the joined register, so a partner not found there is left out once
        // an IČO is given. For sawn-timber purchases it tests the real partner of the invoice,
        // before appendLines replaces it with the common supplier.
        bool cislo = false;
        const qint64 hodnota = ico.toLongLong(&cislo);
        // An IČO is a number: any other text finds nothing.
        sql += cislo ? QStringLiteral(" and dod.ico = ?") : QStringLiteral(" and 1 = 0");
        if (cislo)
            hodnoty << hodnota;
    }
    if (!k.cvyr.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + Dialect::of(db).likeFolded(s.polozka);
        hodnoty << likeStartsWith(k.cvyr.trimmed());
    }
    // The same sloupce text serves the select and the group by, so each column that is not a sum
    // is also grouped by.
    sql += QStringLiteral(" and ") + s.druhRadku + QStringLiteral(" group by ") + sloupce + QStringLiteral(" order by ") +
           poradi.join(QStringLiteral(", "));
    return sql;
}

// One row of the report. appendLines fills the line's own values, and the totals dodTj, dodKc,
// doklTj and doklKc stay zero until writeGroupTotals has run over the finished list.
struct StatisticsLine {
    QString dodIco;
    QString dodNazev;
    double dodTj = 0;
    Money dodKc;
    QString doklad;
    QString datum;
    QString cvyr;
    QString nvyr;
    double tj = 0;
    Money kc;
    double doklTj = 0;
    Money doklKc;
};

// Keeps a null apart from a real zero: null gives an empty text, zero gives "0".
QString numberText(const QVariant &hodnota)
{
    return hodnota.isNull() ? QString() : QString::number(hodnota.toLongLong());
}

// Appends the lines of one statement.
void appendLines(const QSqlDatabase &db, const Statement &s, const PartnerStatisticsCriteria &k,
                 QList<StatisticsLine> &radky)
{
    QVariantList hodnoty;
    QSqlQuery dotaz = Sql::exec(db, statementSql(s, k, db, hodnoty), hodnoty);
    while (dotaz.next()) {
        StatisticsLine radek;
        // Runs through the columns in the order statementSql wrote them. Items within documents
        // have the partner at 0 and 1, the document at 2 to 4, the item at 5 and 6 and the sums at
        // 7 and 8; without documents the item moves to 2 and 3 and the sums to 4 and 5.
        int sloupec = 0;
        radek.dodIco = numberText(dotaz.value(sloupec++));
        radek.dodNazev = dotaz.value(sloupec++).toString().trimmed();
        // Replaced only after both partner columns were read, so that sloupec already stands on
        // the next column.
        if (s.rezivo && !k.prodej) {
            radek.dodIco = SawnTimberSupplierIco;
            radek.dodNazev = SawnTimberSupplierName;
        }
        if (withDocuments(k.rozlozeni)) {
            // Read in every layout with documents, even where it is not shown, to keep the
            // position right. A null becomes 0 and counts as no invoice: invoice 1200 with note 35
            // gives "1200 / 35", without an invoice just "35".
            const qint64 cisfa = dotaz.value(sloupec++).toLongLong();
            const QVariant doklad = dotaz.value(sloupec++);
            // The supplier's own number stands alone; a delivery note on an
            // invoice is shown under the invoice's number.
            if (!s.rezivo && !k.prodej)
                radek.doklad = doklad.toString().trimmed();
            else
                radek.doklad = cisfa != 0 ? QString::number(cisfa) + QStringLiteral(" / ") + numberText(doklad)
                                          : numberText(doklad);
            radek.datum = DatumText(Dialect::readDateTime(dotaz.value(sloupec++)).date());
        }
        if (withItems(k.rozlozeni)) {
            radek.cvyr = dotaz.value(sloupec++).toString().trimmed();
            radek.nvyr = dotaz.value(sloupec++).toString().trimmed();
        }
        radek.tj = dotaz.value(sloupec++).toDouble();
        radek.kc = Money::fromSql(dotaz.value(sloupec));
        radky.append(radek);
    }
}

// Consecutive lines with the same key form a group; every line of a group
// gets the group's sums of quantity and value.
template <typename Key, typename Store>
void writeGroupTotals(QList<StatisticsLine> &radky, Key klic, Store uloz)
{
    qsizetype zacatek = 0;
    while (zacatek < radky.size()) {
        qsizetype konec = zacatek;
        double tj = 0;
        Money kc;
        while (konec < radky.size() && klic(radky.at(konec)) == klic(radky.at(zacatek))) {
            tj += radky.at(konec).tj;
            kc += radky.at(konec).kc;
            ++konec;
        }
        for (qsizetype i = zacatek; i < konec; ++i)
            uloz(radky[i], tj, kc);
        zacatek = konec;
    }
}

// Headings of columns that the layout leaves out are not inserted at all, while celkDodl_text is
// always present and just empty when there are no document totals.
void setCaptions(VystupSestavy &vystup, const PartnerStatisticsCriteria &k)
{
    auto &p = vystup.parametry;
    p.insert(QStringLiteral("celk_text"), k.prodej ? QStringLiteral("Celkem prodej") : QStringLiteral("Celkem nákup"));
    p.insert(QStringLiteral("hl_dodavatel"),
             k.prodej ? QStringLiteral("Odběratel - IČ a název") : QStringLiteral("Dodavatel - IČ a název"));
    p.insert(QStringLiteral("celkDodl_text"), k.rozlozeni == Layout::VyrobkyVDodlistech
                                                  ? QStringLiteral("Celkem dodací list")
                                                  : QString());
    if (withDocuments(k.rozlozeni)) {
        p.insert(QStringLiteral("hl_dodlist"),
                 k.prodej ? QStringLiteral("Faktura / Dodací list") : QStringLiteral("Dodací list"));
        p.insert(QStringLiteral("hl_datum"), QStringLiteral("Datum"));
    }
    if (withItems(k.rozlozeni)) {
        p.insert(QStringLiteral("hl_cvyr"), QStringLiteral("Výrobek"));
        p.insert(QStringLiteral("hl_nvyr"), QStringLiteral("Název výrobku"));
    }
}
} // namespace

std::optional<VystupSestavy> partnerStatistics(const QSqlDatabase &db, const PartnerStatisticsCriteria &kriteria)
{
    QList<StatisticsLine> radky;
    appendLines(db, goodsStatement(kriteria.prodej), kriteria, radky);
    if (kriteria.pila)
        appendLines(db, sawnTimberStatement(kriteria.prodej), kriteria, radky);
    // Tested before the totals and the firm line, so a search without lines ends here and reads
    // nothing more.
    if (radky.isEmpty())
        return std::nullopt;

    // Both selects sort by partner first, which puts a partner's lines next to each other within
    // each statement.
    writeGroupTotals(
        radky, [](const StatisticsLine &r) { return r.dodIco; },
        [](StatisticsLine &r, double tj, Money kc) {
            r.dodTj = tj;
            r.dodKc = kc;
        });
    // In the other layouts doklTj and doklKc stay zero: a summed document is already a single
    // line, and without documents there is nothing to sum by.
    if (kriteria.rozlozeni == Layout::VyrobkyVDodlistech)
        writeGroupTotals(
            radky, [](const StatisticsLine &r) { return r.doklad; },
            [](StatisticsLine &r, double tj, Money kc) {
                r.doklTj = tj;
                r.doklKc = kc;
            });

    // The cells in appendRow below follow this order of names, so a new column needs its cell at
    // the same place.
    ReportTable tabulka({QStringLiteral("DodIco"), QStringLiteral("DodNazev"), QStringLiteral("DodTj"),
                         QStringLiteral("DodKc"), QStringLiteral("Doklad"), QStringLiteral("Datum"),
                         QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("Tj"), QStringLiteral("Kc"),
                         QStringLiteral("DoklTJ"), QStringLiteral("DoklKc")});
    for (const StatisticsLine &r : std::as_const(radky))
        tabulka.appendRow({r.dodIco, r.dodNazev, r.dodTj, QVariant::fromValue(r.dodKc), r.doklad, r.datum, r.cvyr,
                           r.nvyr, r.tj, QVariant::fromValue(r.kc), r.doklTj, QVariant::fromValue(r.doklKc)});

    VystupSestavy vystup;
    vystup.JmSest = PartnerStatisticsReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = kriteria.prodej ? QStringLiteral("Statistika prodeje podle odběratelů ")
                                     : QStringLiteral("Statistika nákupu podle dodavatelů ");
    if (!kriteria.obdobi.trimmed().isEmpty())
        vystup.NazSest += QStringLiteral("   -  za období ") + kriteria.obdobi.trimmed();
    if (kriteria.datumOd.isValid())
        vystup.NazSest += QStringLiteral("   -  za období ") + DatumText(kriteria.datumOd) + QStringLiteral(" - ") +
                          DatumText(kriteria.datumDo);
    setCaptions(vystup, kriteria);
    vystup.tabulky.insert(PartnerStatisticsTable, std::move(tabulka));
    return vystup;
}
