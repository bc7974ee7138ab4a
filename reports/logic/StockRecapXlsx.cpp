/*
 * Turns the finished recapitulation table into a one-sheet workbook. The sheet's columns are
 * declared first, then each table row is read cell by cell through its column names and laid out
 * in the sheet's own order, which differs from that of the table. A separate function builds the
 * proposed file name.
 */
#include "reports/logic/StockRecapXlsx.h"

#include "output/XlsxTableWriter.h"
#include "reports/logic/StockMovementRecap.h"

#include <QDate>

namespace
{
const QString Koruny = QStringLiteral("Kč");

XlsxColumn text(const QString &nazev, int sirka)
{
    return {nazev, sirka, XlsxColumnKind::Text, {}};
}

XlsxColumn castka(const QString &nazev)
{
    return {nazev, 100, XlsxColumnKind::Currency, Koruny};
}
} // namespace

void writeStockRecapXlsx(const VystupSestavy &vystup, const QString &cesta)
{
    // The order here has to match the cells put together in the loop below: eight texts, the
    // quantity, then five amounts.
    const QList<XlsxColumn> sloupce{text(QStringLiteral("Středisko"), 70),
                                    text(QStringLiteral("Název střediska"), 250),
                                    text(QStringLiteral("Pohyb"), 50),
                                    text(QStringLiteral("Název pohybu"), 150),
                                    text(QStringLiteral("Účet zásob"), 80),
                                    text(QStringLiteral("Název účtu zásob"), 150),
                                    text(QStringLiteral("Výrobek"), 80),
                                    text(QStringLiteral("Název výrobku"), 250),
                                    {QStringLiteral("Množství"), 70, XlsxColumnKind::Decimal3, {}},
                                    castka(QStringLiteral("Prodej (Kč)")),
                                    castka(QStringLiteral("Rozdíl (Kč)")),
                                    castka(QStringLiteral("Sleva (Kč)")),
                                    castka(QStringLiteral("Sklad (Kč)")),
                                    castka(QStringLiteral("Rabat (Kč)"))};
    XlsxTableWriter sesit(cesta, QStringLiteral("Rekapitulace pohybů"), sloupce);
    // value() returns a copy, or a default-made table when the result holds none under this name.
    // The reference keeps that copy alive for the lambda.
    const ReportTable &t = vystup.tabulky.value(StockRecapTableName);
    // Going by name keeps the sheet independent of the table's column order, but the names must
    // stay in step with stockRecapColumns().
    const auto pole = [&t](qsizetype radek, const QString &sloupec) {
        return t.row(radek).at(t.columnIndex(sloupec));
    };
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        // Centre, code and account are turned into text to suit their text columns. The code is
        // padded to two digits, so 1 becomes "01" and sorts before "10" as text.
        QVariantList radek{pole(i, QStringLiteral("STREDISKO")).toString(),
                           pole(i, QStringLiteral("StredNazev")).toString(),
                           QStringLiteral("%1").arg(pole(i, QStringLiteral("POHYB")).toInt(), 2, 10, QChar(u'0')),
                           pole(i, QStringLiteral("POPIS")).toString(),
                           QString::number(pole(i, QStringLiteral("ucet_zasob")).toInt()),
                           pole(i, QStringLiteral("Uzas_Nazev")).toString(),
                           pole(i, QStringLiteral("vyrobek")).toString(),
                           pole(i, QStringLiteral("VyrNazev")).toString(),
                           pole(i, QStringLiteral("MNOZ"))};
        // The amounts are passed on as they are, without conversion to text, in the order of the
        // last five headings.
        for (const QString &sloupec : {QStringLiteral("KC_PRODEJ"), QStringLiteral("KC_ROZDIL"),
                                       QStringLiteral("KC_SLEVA"), QStringLiteral("KC_SKLAD"), QStringLiteral("KC_Rabat")})
            radek << pole(i, sloupec);
        sesit.addRow(radek);
    }
    sesit.close();
}

// Day and month carry no leading zeros, so these names do not sort by date. An invalid date leaves
// the words alone with a trailing blank.
QString stockRecapXlsxName(const QDate &den)
{
    return QStringLiteral("Rekapitulace pohybů ") + den.toString(QStringLiteral("d.M.yyyy"));
}
