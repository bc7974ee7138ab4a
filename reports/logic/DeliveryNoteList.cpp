/*
 * Lists the delivery notes of one period with their issued goods, amounts and discounts. Movements
 * and discount lines are first totalled per note into hashes by a few grouped queries, and the
 * notes are then read once and completed by lookup, so no query runs per note. The sub-queries and
 * the final listing use the same conditions on the notes. Those must be changed together, or
 * listed notes would lose their totals.
 */
#include "reports/logic/DeliveryNoteList.h"

#include "core/Money.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QHash>

namespace
{
// What the issue movements of one note add up to.
struct Vydej {
    Money kcvyr;
    double mnozstvi = 0;
};

// The notes of the period that the report lists, as a sub-query with one value.
QString notesOfPeriod()
{
    // The coalesce calls matter: comparing a null mark or kind with <> gives null, which would
    // silently drop the note.
    return QStringLiteral("select dodlist from ") + Tab_faktury +
           QStringLiteral(" where obdobi = ? and coalesce(znak, '') <> '!' and upper(coalesce(druh, '')) <> 'M'");
}

// Issue movements (code 50 and up) per note: the sale value of the rows of
// kind "S" and the quantity of every row. One grouped query per movement table.
QHash<qint64, Vydej> vydeje(const QSqlDatabase &db, const QString &tabulka, const QString &druh,
                            const QString &mnozstvi, const QString &podminka, qint64 obdobi)
{
    // The two movement tables name their kind and quantity columns differently, hence the
    // parameters. These texts are pasted into the statement as SQL, so they must be column names
    // and conditions fixed in the code; only the period is bound. A row of another kind adds
    // nothing to the value but still adds its quantity: an "S" row of 100 for 2 pieces and another
    // row of 40 for 1 piece give 100 and 3.
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select dodlist, sum(case when upper(") + druh +
                                    QStringLiteral(") = 'S' then kc_prodej else 0 end), sum(") + mnozstvi +
                                    QStringLiteral(") from ") + tabulka + QStringLiteral(" where dodlist in (") +
                                    notesOfPeriod() + QStringLiteral(") and pohyb > 49") + podminka +
                                    QStringLiteral(" group by dodlist"),
                                {obdobi});
    QHash<qint64, Vydej> vysledek;
    while (dotaz.next())
        vysledek.insert(dotaz.value(0).toLongLong(), {Money::fromSql(dotaz.value(1)), dotaz.value(2).toDouble()});
    return vysledek;
}

// Discount lines per note: item lines whose price-list item is of kind "%"
// or "K" or has the unit "sl%" (an equality, no pattern). Supplier items
// (group "D") may repeat an own item's code and are not joined.
QHash<qint64, Money> slevy(const QSqlDatabase &db, qint64 obdobi)
{
    // The inner join leaves out lines whose code has no price-list item. The coalesce keeps items
    // without a group, which a bare comparison with "D" would lose. Kind and unit are matched
    // regardless of letter case.
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select pol.dodlist, sum(pol.celkem) from ") + Tab_faktpolozky + QStringLiteral(" as pol join ") +
            Tab_cenik +
            QStringLiteral(" as cen on cen.cvyr = pol.oznaceni and coalesce(cen.skupina, '') <> 'D' where pol.dodlist in (") +
            notesOfPeriod() +
            QStringLiteral(") and upper(pol.typ) = 'POL' and (cen.druh = '%' or upper(cen.druh) = 'K' or "
                           "lower(cen.mj) = ?) group by pol.dodlist"),
        {obdobi, QStringLiteral("sl%")});
    QHash<qint64, Money> vysledek;
    while (dotaz.next())
        vysledek.insert(dotaz.value(0).toLongLong(), Money::fromSql(dotaz.value(1)));
    return vysledek;
}
} // namespace

std::optional<VystupSestavy> deliveryNoteList(const QSqlDatabase &db, const QString &obdobi)
{
    // Text that is not a number becomes 0, so the queries then look for period 0.
    const qint64 cisloObdobi = obdobi.trimmed().toLongLong();
    // Component rows of kind "K" are left out of both value and quantity here; the other movement
    // table is read without such a condition.
    const QHash<qint64, Vydej> zbozi = vydeje(db, Tab_pohyby, QStringLiteral("polozka"), QStringLiteral("mnoz"),
                                              QStringLiteral(" and upper(coalesce(komponenta, '')) <> 'K'"), cisloObdobi);
    const QHash<qint64, Vydej> rezivo =
        vydeje(db, Tab_rpohyby, QStringLiteral("druh"), QStringLiteral("kubiky"), QString(), cisloObdobi);
    const QHash<qint64, Money> slevyListu = slevy(db, cisloObdobi);

    ReportTable radky({QStringLiteral("stred"), QStringLiteral("poh"), QStringLiteral("cisfa"), QStringLiteral("dodlist"),
                       QStringLiteral("naz"), QStringLiteral("kcvyr"), QStringLiteral("kcost"), QStringLiteral("kccel"),
                       QStringLiteral("sleva"), QStringLiteral("mnozstvi")});
    QSqlQuery listy = Sql::exec(db,
                                QStringLiteral("select stredisko, pohyb, cisfa, dodlist, prijemce, kc_celkem, kc_sleva, "
                                               "kc_vykon, upper(coalesce(druh, '')) from ") +
                                    Tab_faktury +
                                    QStringLiteral(" where obdobi = ? and coalesce(znak, '') <> '!' and "
                                                   "upper(coalesce(druh, '')) <> 'M' order by stredisko, pohyb, dodlist, id"),
                                {cisloObdobi});
    while (listy.next()) {
        const qint64 dodlist = listy.value(3).toLongLong();
        // The kind of the note decides which table's totals apply, even if movements under its
        // number exist in both. A note without movements gets zero value and quantity, because the
        // hash returns a default entry.
        const Vydej vydej = (listy.value(8).toString() == QLatin1String("R") ? rezivo : zbozi).value(dodlist);
        const Money sleva = slevyListu.value(dodlist);
        // The discount lines are moved out of kc_vykon into the discount column, leaving the sum
        // of the two unchanged. With kc_vykon 1000, kc_sleva 0 and discount lines of -50, the row
        // shows 1050 and -50. The values must follow the column order declared for the table.
        radky.appendRow({listy.value(0).toLongLong(), listy.value(1).toLongLong(), listy.value(2).toLongLong(), dodlist,
                         listy.value(4).toString().trimmed(), QVariant::fromValue(vydej.kcvyr),
                         QVariant::fromValue(Money::fromSql(listy.value(7)) - sleva),
                         QVariant::fromValue(Money::fromSql(listy.value(5))),
                         QVariant::fromValue(Money::fromSql(listy.value(6)) + sleva), vydej.mnozstvi});
    }
    // A period without listed notes yields no report at all, so callers have to handle the empty
    // optional.
    if (radky.rowCount() == 0)
        return std::nullopt;

    VystupSestavy vystup;
    vystup.JmSest = DeliveryNoteListReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.takeJakoFirma = true;
    vystup.NazSest = QStringLiteral("Soupis dodacích listů") + QString(16, u' ') + QStringLiteral("Období: ") + obdobi;
    vystup.tabulky.insert(DeliveryNoteListTable, std::move(radky));
    return vystup;
}
