/*
 * Reads goods movements joined with their invoice, item name and movement code name, and turns the
 * current row into a StockMovementRow. The select and the reader are tied together by column
 * position, and the reader builds the document reference from columns that the row itself does not
 * keep, such as the supplier's number and the invoice.
 */
#include "reports/logic/StockMovementQuery.h"

#include "db/Dialect.h"
#include "db/Tabulky.h"
#include "reports/logic/StockRollBack.h"
#include "services/PriceListJoin.h"

QString stockMovementSelect()
{
    // One price-list item per code, so that no movement is listed twice; the
    // delivery-note number is unique among the invoices.
    return QStringLiteral(
               "select poh.doklad, poh.d_doklad, poh.dodlist, poh.pohyb, poh.dat_poh, poh.cvyr, poh.mnoz, "
               "poh.kc_nakup, poh.ucet_zasob, poh.stredisko, poh.stred_prij, fak.cisfa, cen.nvyr, c09.obsah "
               "from ") +
           Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_faktury +
           QStringLiteral(" as fak on fak.dodlist = poh.dodlist left join ") + Tab_cenik +
           QStringLiteral(" as cen on cen.id = (select min(c.id) from ") + Tab_cenik +
           QStringLiteral(" as c where ") + priceListJoin(QStringLiteral("c"), QStringLiteral("poh")) +
           QStringLiteral(") left join ") + Tab_cis09 + QStringLiteral(" as c09 on c09.kod = poh.pohyb");
}

// Columns are read by index, so a new column in stockMovementSelect belongs at the end of its
// list.
StockMovementRow stockMovementRow(const QSqlQuery &dotaz)
{
    StockMovementRow r;
    r.doklad = dotaz.value(0).toLongLong();
    r.pohyb = dotaz.value(3).toInt();
    r.datPoh = Dialect::readDateTime(dotaz.value(4));
    r.cvyr = dotaz.value(5).toString();
    r.mnoz = dotaz.value(6).toDouble();
    r.kcNakup = Money::fromSql(dotaz.value(7));
    r.ucetZasob = dotaz.value(8).toInt();
    r.stredisko = dotaz.value(9).toInt();
    r.stredPrij = dotaz.value(10).toInt();
    r.nvyr = dotaz.value(12).toString();
    r.pohybNazev = dotaz.value(13).toString();
    r.pohybText = QString::number(r.pohyb) + QStringLiteral(" - ") + r.pohybNazev;
    // The invoice comes from a left join and is null when none carries the delivery note; it is
    // then passed on as an empty text.
    r.reference =
        stockMovementReference(r.pohyb, r.doklad, dotaz.value(1).toString(), dotaz.value(2).toLongLong(),
                               dotaz.value(11).isNull() ? QString() : dotaz.value(11).toString());
    return r;
}

// A receipt with document 15 and supplier's number "A7" gives "15/A7". An issue with delivery note
// 120 and no invoice gives "120/", and one whose delivery note is 0 gives its document, "15".
QString stockMovementReference(int pohyb, qint64 doklad, const QString &dDoklad, qint64 dodlist,
                               const QString &cisfa)
{
    if (isStockReceipt(pohyb))
        return QString::number(doklad) + u'/' + dDoklad;
    return dodlist != 0 ? QString::number(dodlist) + u'/' + cisfa : QString::number(doklad);
}
