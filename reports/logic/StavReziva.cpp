/*
 * Works out the sawn-timber stock at an earlier moment by starting from today's stock and undoing
 * what was booked later. One query unites stock rows with the later movements in a fixed order, a
 * single pass folds neighbouring rows into lines with signed sums, and a writer puts the lines
 * into a workbook. The steps are separate functions that hand over plain lists, so the order made
 * by the query is a condition of the pass that follows it.
 */
#include "reports/logic/StavReziva.h"

#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/XlsxTableWriter.h"
#include "services/PriceListJoin.h"

namespace {

bool jinyRadek(const PolozkaStavuReziva &a, const PolozkaStavuReziva &b)
{
    // Dimensions are compared exactly, with no tolerance, so the slightest difference begins a new
    // line.
    return a.stredisko != b.stredisko || a.balik != b.balik || a.jakost != b.jakost || a.rozmtlo != b.rozmtlo
           || a.rozmsir != b.rozmsir || a.rozmdel != b.rozmdel;
}

// Receipts and other movements coded 2 to 49 made after the moment are not
// in the stock at it; the rest are added as stored.
bool odecita(int pohyb) { return pohyb >= 2 && pohyb <= 49; }

} // namespace

QList<PolozkaStavuReziva> radkyStavuReziva(const QSqlDatabase &db, const StavRezivaKriteria &kriteria)
{
    const QString sloupce = QStringLiteral("stredisko, balik, ucet_zasob, cvyr, drevina, jakost, bos, omit, "
                                           "rozmtlo, rozmsir, rozmdel, ");
    QVariantList hodnoty;
    QString pozdejsi;
    // A day takes in movements from its midnight on, so that day's own bookings are undone as
    // well. A period compares with "greater than" and keeps its own: 202403 undoes 202404 and
    // later, leaving the end of March. With neither given, no condition is set and all movements
    // take part.
    if (kriteria.datum.isValid()) {
        pozdejsi = QStringLiteral(" where datum >= ?");
        hodnoty.append(Dialect::of(db).dateTimeValue(QDateTime(kriteria.datum, QTime(0, 0))));
    } else if (kriteria.obdobi) {
        pozdejsi = QStringLiteral(" where obdobi > ?");
        hodnoty.append(*kriteria.obdobi);
    }
    // "union all" is needed because a plain union would merge two movements with equal values into
    // one. The null movement code marks the stock rows, and both halves must list their columns in
    // the same order.
    QString sql = QStringLiteral("select prehled.stredisko, prehled.balik, prehled.drevina, prehled.jakost, "
                                 "prehled.bos, prehled.omit, prehled.pohyb, prehled.rozmtlo, prehled.rozmsir, "
                                 "prehled.rozmdel, prehled.kusy, prehled.kubiky, prehled.cvyr, cenik.nvyr "
                                 "from (select 'skl' as tab, ") +
                  sloupce + QStringLiteral("null as pohyb, kusy, kubiky from ") + Tab_rsklad +
                  QStringLiteral(" union all select 'poh' as tab, ") + sloupce +
                  QStringLiteral("pohyb, kusy, kubiky from ") + Tab_rpohyby + pozdejsi +
                  QStringLiteral(") prehled left join ") + Tab_cenik + QStringLiteral(" cenik on (") +
                  priceListJoin(QStringLiteral("cenik"), QStringLiteral("prehled")) + u')';
    // Placed outside the union, so that it limits stock and movements alike. Its value is bound
    // last because its placeholder follows the one for the day or period.
    if (kriteria.stredisko) {
        sql += QStringLiteral(" where prehled.stredisko = ?");
        hodnoty.append(*kriteria.stredisko);
    }
    // The item code of the row itself (the price list may lack it), and the
    // stock row before the movements on both engines.
    sql += QStringLiteral(" order by prehled.stredisko, prehled.balik, prehled.cvyr, prehled.jakost, "
                          "prehled.rozmtlo, prehled.rozmsir, prehled.rozmdel, "
                          "case when prehled.pohyb is null then 0 else 1 end, prehled.pohyb");
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    QList<PolozkaStavuReziva> radky;
    while (dotaz.next()) {
        PolozkaStavuReziva r;
        r.stredisko = dotaz.value(0).toInt();
        r.balik = dotaz.value(1).toInt();
        r.drevina = dotaz.value(2).toInt();
        r.jakost = dotaz.value(3).toInt();
        r.bos = dotaz.value(4).toString();
        r.omit = dotaz.value(5).toString();
        // The null of a stock row reads as 0, which odecita does not count among the subtracted
        // codes.
        r.pohyb = dotaz.value(6).toInt();
        r.rozmtlo = dotaz.value(7).toDouble();
        r.rozmsir = dotaz.value(8).toDouble();
        r.rozmdel = dotaz.value(9).toDouble();
        r.kusy = dotaz.value(10).toDouble();
        r.kubiky = dotaz.value(11).toDouble();
        r.cvyr = dotaz.value(12).toString();
        r.nvyr = dotaz.value(13).toString();
        radky.append(r);
    }
    return radky;
}

QList<PolozkaStavuReziva> stavRezivaPoRadcich(const QList<PolozkaStavuReziva> &radky)
{
    QList<PolozkaStavuReziva> polozky;
    // The pieces alone decide whether a line is kept; a remaining volume with no pieces is dropped
    // with it.
    const auto uzavri = [&polozky](const PolozkaStavuReziva &polozka) {
        if (polozka.kusy > 0)
            polozky.append(polozka);
    };
    PolozkaStavuReziva aktualni;
    // A flag is needed because the empty starting line, with store and bundle 0, could equal a
    // real first row.
    bool prvni = true;
    for (const PolozkaStavuReziva &radek : radky) {
        if (prvni || jinyRadek(radek, aktualni)) {
            if (!prvni)
                uzavri(aktualni);
            prvni = false;
            // The line takes species, side, edging, item code and name from its first row; later
            // rows add only amounts. The sums are cleared because this same row is added again
            // below, with its sign.
            aktualni = radek;
            aktualni.kusy = 0;
            aktualni.kubiky = 0;
        }
        // With 10 pieces in stock today, a later receipt of 4 under code 10 and a later issue of 3
        // under code 60, the line had 10 - 4 + 3 = 9 pieces.
        const double znamenko = odecita(radek.pohyb) ? -1.0 : 1.0;
        aktualni.kusy += znamenko * radek.kusy;
        aktualni.kubiky += znamenko * radek.kubiky;
    }
    // The last line has no successor to close it; for an empty input there is none to close.
    if (!prvni)
        uzavri(aktualni);
    return polozky;
}

void zapisStavRezivaXlsx(const QList<PolozkaStavuReziva> &polozky, const QString &soubor)
{
    // The order of the columns is the order of the values in addRow below.
    XlsxTableWriter sesit(soubor, QStringLiteral("Stav řeziva"),
                          {{QStringLiteral("Sklad"), 100, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Balik"), 100, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Dřevina"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Jakost"), 40, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Bok/Střed"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Omít/Neomít"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Číslo výrobku"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Název výrobku"), 150, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Tloušťka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Šířka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Délka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Kusy"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Kubíky"), 100, XlsxColumnKind::Decimal3, {}}},
                          2, 4);
    for (const PolozkaStavuReziva &p : polozky)
        sesit.addRow({p.stredisko, p.balik, QString::number(p.drevina), p.jakost, p.bos, p.omit, p.cvyr, p.nvyr,
                      p.rozmtlo, p.rozmsir, p.rozmdel, p.kusy, p.kubiky});
    sesit.close();
}
