/*
 * Lists the invoices of a span of periods, narrowed by issue date, document number or customer
 * number and then by kind. The typed periods are cleaned before use, and an end period of zero
 * falls back to the start. Checking the end period is a separate function that the report itself
 * does not call, so a caller has to run it first to get the message; a reversed span simply finds
 * no rows.
 */
#include "reports/logic/InvoiceList.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

namespace
{
// The amounts must stand in the same order as in the select of invoiceList, because they are
// copied by position.
const QStringList SloupceFaktur =
    InvoiceHeadFields + QStringList{QStringLiteral("kc_celkem"), QStringLiteral("kc0"),     QStringLiteral("kc_dph0"),
                                    QStringLiteral("kc1"),       QStringLiteral("kc_dph1"), QStringLiteral("kc2"),
                                    QStringLiteral("kc_dph2"),   QStringLiteral("kc_zaokr"), QStringLiteral("kc_sleva")};

// The "do" period of a run: the cleaned text, the "od" period when it is 0.
QString obdobiDoBehu(const QString &obdobiOd, const QString &obdobiDo)
{
    // The comparison is made on the cleaned text, so this and the period check below agree on when
    // the end period counts as not given.
    const QString cislo = OcistiCislo(obdobiDo);
    return cislo == QLatin1String("0") ? OcistiCislo(obdobiOd) : cislo;
}

QString popis(const InvoiceListCriteria &k)
{
    QString text;
    switch (k.rezim) {
    case InvoiceListMode::Datum:
        text = QStringLiteral("Vystavené: ") + k.datumOd.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" - ") +
               k.datumDo.toString(QStringLiteral("d.M.yyyy"));
        break;
    case InvoiceListMode::Doklad:
        text = QStringLiteral("Doklad: ") + k.dokladOd + QStringLiteral(" - ") + k.dokladDo;
        break;
    case InvoiceListMode::Ico:
        text = QStringLiteral("IČ: ") + QString::number(k.ico);
        break;
    }
    return text + invoiceKindSuffix(k.druh);
}
} // namespace

// Periods are compared as text, which orders year-and-month digits of equal length correctly:
// "202603" is above "202512". Validity is tested first, so the comparison is reached only for a
// real period. If either step throws VelorError, platne stays false and the usual message is
// returned.
QString invoiceListPeriodToError(const QString &obdobiOd, const QString &obdobiDo)
{
    const QString cislo = OcistiCislo(obdobiDo);
    if (cislo == QLatin1String("0"))
        return {};
    bool platne = false;
    try {
        platne = PlatneObdobi(cislo) && cislo >= OcistiCislo(obdobiOd);
    } catch (const VelorError &) {
        // A text that is no period fails as a lower one does.
    }
    return platne ? QString() : QStringLiteral("Chybně zadané období \"do\" !");
}

VystupSestavy invoiceList(const QSqlDatabase &db, const InvoiceListCriteria &k)
{
    const QString obdOd = OcistiCislo(k.obdobiOd);
    const QString obdDo = obdobiDoBehu(k.obdobiOd, k.obdobiDo);
    QString sql = QStringLiteral("select ") + InvoiceHeadSelect +
                  QStringLiteral(", kc_celkem, kc0, kc_dph0, kc1, kc_dph1, kc2, kc_dph2, kc_zaokr, kc_sleva from ") +
                  Tab_faktury +
                  QStringLiteral(" where obdobi >= ? and obdobi <= ? and coalesce(znak, '') <> '!'");
    // The two period values go in first because their placeholders lead the statement; the chosen
    // mode and the kind add theirs after them.
    QVariantList hodnoty{obdOd.toLongLong(), obdDo.toLongLong()};
    switch (k.rezim) {
    case InvoiceListMode::Datum:
        appendIssueDates(sql, hodnoty, db, k.datumOd, k.datumDo);
        break;
    case InvoiceListMode::Doklad:
        sql += QStringLiteral(" and cisfa >= ? and cisfa <= ?");
        hodnoty << CzechNumberText::wholeNumber(k.dokladOd) << CzechNumberText::wholeNumber(k.dokladDo);
        break;
    case InvoiceListMode::Ico:
        sql += QStringLiteral(" and ico = ?");
        hodnoty << k.ico;
        break;
    }
    appendInvoiceKind(sql, hodnoty, db, k.druh);
    // Both orders end with the id, so rows that are otherwise equal keep a fixed sequence between
    // runs.
    sql += k.poradi == InvoiceListOrder::CisloFaktury ? QStringLiteral(" order by cisfa, dodlist, id")
                                                       : QStringLiteral(" order by prijemce, dodlist, id");

    ReportTable faktury(SloupceFaktur);
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        QVariantList radek = invoiceHeadValues(dotaz);
        // Table and select share their positions, so one index serves both: it starts at 7, after
        // the head columns, and runs to 15.
        for (qsizetype sloupec = InvoiceHeadFields.size(); sloupec < SloupceFaktur.size(); ++sloupec)
            radek << QVariant::fromValue(Money::fromSql(dotaz.value(sloupec)));
        faktury.appendRow(std::move(radek));
    }

    VystupSestavy vystup;
    vystup.JmSest = InvoiceListReport;
    vystup.Zahlsest = reportFirmLine(db);
    // The end period is shown only when it differs: 202601 with no end gives "202601", with 202603
    // it gives "202601 - 202603".
    vystup.NazSest = QStringLiteral("Soupis faktur za období: ") + k.obdobiOd.trimmed() +
                     (obdDo != obdOd ? QStringLiteral(" - ") + obdDo : QString());
    vystup.PopisSest = popis(k);
    vystup.tabulky.insert(InvoiceListTable, std::move(faktury));
    return vystup;
}
