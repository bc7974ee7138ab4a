#include "reports/logic/IssueRecapitulations.h"

#include "core/Money.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/PriceListJoin.h"

#include <algorithm>

namespace
{
const QString TypSluzby = QStringLiteral("V");

// A line of the report: a stock line (empty typ) or a service line ("V").
// klic and nazev are the calculation (the stock account) on stock lines and
// the item on service lines.
struct RecapLine {
    qint64 pohyb = 0;
    QString npoh;
    QString nazev;
    Money sumkc;
    QString klic;
    QString typ;
    Money sumVyk;
    double sumTJ = 0;
};

// How a report groups its stock issues: the key and name columns with the
// joins they need, and the field names of its memory table.
struct Grouping {
    QString klic;
    QString nazev;
    QString spojeni;
    QString poleNazvu;
    QString poleKlice;
};

const Grouping &byCalculation()
{
    static const Grouping g{QStringLiteral("cen.kalk"), QStringLiteral("kal.nazev"),
                            QStringLiteral(" left join ") + Tab_cenik + QStringLiteral(" as cen on ") +
                                priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) +
                                QStringLiteral(" left join ") + Tab_kalkulace +
                                QStringLiteral(" as kal on kal.kalkulace = cen.kalk"),
                            QStringLiteral("nkalk"), QStringLiteral("kalk")};
    return g;
}

const Grouping &byStockAccount()
{
    static const Grouping g{QStringLiteral("poh.ucet_zasob"), QStringLiteral("c04.obsah"),
                            QStringLiteral(" left join ") + Tab_cis04 +
                                QStringLiteral(" as c04 on c04.kod = poh.ucet_zasob"),
                            QStringLiteral("polozn"), QStringLiteral("polozk")};
    return g;
}

// The issues of the period and centre in a table aliased `alias`: its where
// piece and values.
QString issuesOfPeriod(const QString &alias, const RecapitulationCriteria &kriteria, QVariantList &hodnoty)
{
    QString sql = QStringLiteral(" where ") + alias + QStringLiteral(".pohyb > 49 and ") + alias +
                  QStringLiteral(".obdobi = ?");
    hodnoty << kriteria.obdobi.trimmed().toLongLong();
    if (!kriteria.stredisko.trimmed().isEmpty()) {
        const CentreRange rozsah = centreRange(kriteria.stredisko);
        sql += QStringLiteral(" and ") + alias + QStringLiteral(".stredisko between ? and ?");
        hodnoty << rozsah.od << rozsah.doKodu;
    }
    return sql;
}

// Components are part of their product's line and are not issued alone.
const QString NotComponent = QStringLiteral(" and upper(coalesce(poh.komponenta, '')) <> 'K'");

// The stock issue lines of one movement table: quantity is its quantity
// column, podminka narrows the rows and skupinaNavic adds group columns.
// A name suffix marks the lines of sawn timber where a report asks for it.
QList<RecapLine> stockLines(const QSqlDatabase &db, const RecapitulationCriteria &kriteria, const Grouping &g,
                            const QString &tabulka, const QString &mnozstvi, const QString &podminka,
                            const QString &skupinaNavic, const QString &priponaNazvu)
{
    QVariantList hodnoty;
    const QString sql = QStringLiteral("select poh.pohyb, sum(poh.kc_prodej), sum(poh.") + mnozstvi +
                        QStringLiteral("), c09.obsah, ") + g.klic + QStringLiteral(", ") + g.nazev +
                        QStringLiteral(" from ") + tabulka + QStringLiteral(" as poh left join ") + Tab_cis09 +
                        QStringLiteral(" as c09 on c09.kod = poh.pohyb") + g.spojeni +
                        issuesOfPeriod(QStringLiteral("poh"), kriteria, hodnoty) + podminka +
                        QStringLiteral(" group by poh.pohyb, c09.obsah, ") + g.klic + QStringLiteral(", ") + g.nazev +
                        skupinaNavic + QStringLiteral(" order by poh.pohyb, ") + g.klic;
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    QList<RecapLine> radky;
    while (dotaz.next()) {
        RecapLine radek;
        radek.pohyb = dotaz.value(0).toLongLong();
        radek.sumkc = Money::fromSql(dotaz.value(1));
        radek.sumTJ = dotaz.value(2).toDouble();
        radek.npoh = dotaz.value(3).toString().trimmed();
        radek.klic = dotaz.value(4).toString().trimmed();
        radek.nazev = dotaz.value(5).toString().trimmed() + priponaNazvu;
        radky.append(radek);
    }
    return radky;
}

// Adds a service amount to the service line of the movement code and item,
// or appends one.
void mergeService(QList<RecapLine> &radky, qint64 pohyb, const QString &npoh, const QString &cvyr,
                  const QString &nvyr, Money castka)
{
    for (RecapLine &radek : radky) {
        if (radek.pohyb == pohyb && radek.typ == TypSluzby && radek.klic == cvyr) {
            radek.sumVyk += castka;
            return;
        }
    }
    RecapLine radek;
    radek.pohyb = pohyb;
    radek.npoh = npoh;
    radek.klic = cvyr;
    radek.nazev = nvyr;
    radek.typ = TypSluzby;
    radek.sumVyk = castka;
    radky.append(radek);
}

// Merges the rows of a services statement selecting movement code, amount,
// item code, movement name and item name.
void mergeServices(QList<RecapLine> &radky, QSqlQuery dotaz)
{
    while (dotaz.next())
        mergeService(radky, dotaz.value(0).toLongLong(), dotaz.value(3).toString().trimmed(),
                     dotaz.value(2).toString().trimmed(), dotaz.value(4).toString().trimmed(),
                     Money::fromSql(dotaz.value(1)));
}

// The unit of discount items; an equality without regard to case, no pattern.
const QString DiscountUnit = QStringLiteral("sl%");

// Services issued through movements of items that are no stock items, and
// service items (kind "V") invoiced on sawn-timber invoices.
void addServices(const QSqlDatabase &db, const RecapitulationCriteria &kriteria, bool bezKomponent,
                 QList<RecapLine> &radky)
{
    QVariantList hodnoty;
    QString pohyby = QStringLiteral("select poh.pohyb, sum(poh.kc_prodej), poh.cvyr, c09.obsah, cen.nvyr from ") +
                     Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_cis09 +
                     QStringLiteral(" as c09 on c09.kod = poh.pohyb left join ") + Tab_cenik +
                     QStringLiteral(" as cen on ") + priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) +
                     issuesOfPeriod(QStringLiteral("poh"), kriteria, hodnoty) +
                     QStringLiteral(" and upper(coalesce(poh.polozka, '')) <> 'S' and lower(cen.mj) <> ?");
    hodnoty << DiscountUnit;
    if (bezKomponent)
        pohyby += NotComponent;
    pohyby += QStringLiteral(" group by poh.pohyb, poh.cvyr, c09.obsah, cen.nvyr") +
              (bezKomponent ? QStringLiteral(", poh.komponenta") : QString()) +
              QStringLiteral(" order by poh.pohyb, poh.cvyr");
    mergeServices(radky, Sql::exec(db, pohyby, hodnoty));

    hodnoty.clear();
    const QString faktury =
        QStringLiteral("select fak.pohyb, sum(pol.celkem), pol.oznaceni, c09.obsah, cen.nvyr from ") + Tab_faktury +
        QStringLiteral(" as fak left join ") + Tab_faktpolozky +
        QStringLiteral(" as pol on fak.dodlist = pol.dodlist left join ") + Tab_cenik +
        QStringLiteral(" as cen on cen.cvyr = pol.oznaceni and coalesce(cen.skupina, '') <> 'D' left join ") +
        Tab_cis09 + QStringLiteral(" as c09 on c09.kod = fak.pohyb") +
        issuesOfPeriod(QStringLiteral("fak"), kriteria, hodnoty) +
        QStringLiteral(" and upper(fak.druh) = 'R' and upper(pol.typ) = 'POL' and upper(cen.druh) = 'V' and "
                       "lower(cen.mj) <> ? group by fak.pohyb, pol.oznaceni, c09.obsah, cen.nvyr "
                       "order by fak.pohyb, pol.oznaceni");
    hodnoty << DiscountUnit;
    mergeServices(radky, Sql::exec(db, faktury, hodnoty));
}

// Movement code, then type (stock lines before services), then key, the
// texts without regard to case; equal keys keep their order.
void sortLines(QList<RecapLine> &radky)
{
    std::stable_sort(radky.begin(), radky.end(), [](const RecapLine &a, const RecapLine &b) {
        if (a.pohyb != b.pohyb)
            return a.pohyb < b.pohyb;
        if (const int typ = a.typ.compare(b.typ, Qt::CaseInsensitive); typ != 0)
            return typ < 0;
        return a.klic.compare(b.klic, Qt::CaseInsensitive) < 0;
    });
}

std::optional<VystupSestavy> recapitulation(const QSqlDatabase &db, const RecapitulationCriteria &kriteria,
                                            QList<RecapLine> radky, const Grouping &g, bool bezKomponent,
                                            const QString &jmeno, const QString &nazev)
{
    if (radky.isEmpty())
        return std::nullopt;
    addServices(db, kriteria, bezKomponent, radky);
    sortLines(radky);

    ReportTable tabulka({QStringLiteral("pohyb"), QStringLiteral("npoh"), g.poleNazvu, QStringLiteral("sumkc"),
                         g.poleKlice, QStringLiteral("typ"), QStringLiteral("sumVyk"), QStringLiteral("sumTJ")});
    for (const RecapLine &r : std::as_const(radky))
        tabulka.appendRow({r.pohyb, r.npoh, r.nazev, QVariant::fromValue(r.sumkc), r.klic, r.typ,
                           QVariant::fromValue(r.sumVyk), r.sumTJ});

    QString stredisko;
    if (!kriteria.stredisko.trimmed().isEmpty())
        stredisko = QStringLiteral("středisko: ") + centreRange(kriteria.stredisko).predpona + QStringLiteral("000 ") +
                    kriteria.nazevStrediska.trimmed();
    VystupSestavy vystup;
    vystup.JmSest = jmeno;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = nazev + QStringLiteral("  ") + stredisko + QStringLiteral("       Období: ") + kriteria.obdobi.trimmed();
    vystup.tabulky.insert(RecapitulationTable, std::move(tabulka));
    return vystup;
}
} // namespace

CentreRange centreRange(const QString &stredisko)
{
    const QString kod = stredisko.trimmed();
    CentreRange rozsah;
    if (kod.size() <= 3) {
        rozsah.od = 100;
        rozsah.doKodu = 999;
        return rozsah;
    }
    rozsah.predpona = kod.left(kod.size() - 3);
    rozsah.od = rozsah.predpona.toLongLong() * 1000;
    rozsah.doKodu = rozsah.od + 999;
    return rozsah;
}

std::optional<VystupSestavy> issueRecapitulation(const QSqlDatabase &db, const RecapitulationCriteria &kriteria)
{
    const Grouping &g = byCalculation();
    QList<RecapLine> radky = stockLines(db, kriteria, g, Tab_pohyby, QStringLiteral("mnoz"),
                                        QStringLiteral(" and upper(poh.polozka) = 'S'"), QString(), QString());
    if (kriteria.pila)
        radky += stockLines(db, kriteria, g, Tab_rpohyby, QStringLiteral("kubiky"), QString(), QString(), QString());
    // Issues of items without a calculation have no line of their own.
    radky.removeIf([](const RecapLine &r) { return r.klic.isEmpty(); });
    return recapitulation(db, kriteria, std::move(radky), g, false, IssueRecapitulationReport,
                          QStringLiteral("Rekapitulace výdeje"));
}

std::optional<VystupSestavy> salesRecapitulation(const QSqlDatabase &db, const RecapitulationCriteria &kriteria)
{
    const Grouping &g = byStockAccount();
    QList<RecapLine> radky =
        stockLines(db, kriteria, g, Tab_pohyby, QStringLiteral("mnoz"),
                   QStringLiteral(" and upper(poh.polozka) = 'S'") + NotComponent, QStringLiteral(", poh.komponenta"),
                   QString());
    // Sawn timber has no components; its lines follow the goods and are named as such.
    if (kriteria.pila)
        radky += stockLines(db, kriteria, g, Tab_rpohyby, QStringLiteral("kubiky"), QString(), QString(),
                            QStringLiteral(" - pilařská výroba"));
    return recapitulation(db, kriteria, std::move(radky), g, true, SalesRecapitulationReport,
                          QStringLiteral("Rekapitulace prodeje"));
}
