/*
 * Selects the invoices of a month or a whole year in one statement and turns the rows into the
 * balance table, working out for each whether it is overdue on the day passed in. The leading
 * columns, the date range and the kind condition come from the shared invoice query helpers.
 * Conditions and their values must be appended in the same order, because the placeholders are
 * bound by position.
 */
#include "reports/logic/InvoiceBalance.h"

#include "core/Money.h"
#include "core/Texty.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

namespace
{
const QStringList SloupceSalda = InvoiceHeadFields + QStringList{QStringLiteral("kc_celkem"), QStringLiteral("kc_uhrada"),
                                                                 QStringLiteral("kc_preplat"),
                                                                 QStringLiteral("posplatnosti")};
} // namespace

QString invoiceBalancePeriod(const QString &rok, const QString &mesic)
{
    return DoplnNulyZleva(rok.trimmed(), 4) + DoplnNulyZleva(mesic.trimmed(), 2);
}

VystupSestavy invoiceBalance(const QSqlDatabase &db, const InvoiceBalanceCriteria &k, QDate dnes)
{
    const bool mesic = !k.mesic.trimmed().isEmpty();
    // Needed for a single month; with the month empty neither the condition nor the description
    // uses it.
    const QString obdobi = invoiceBalancePeriod(k.rok, k.mesic);
    QString sql = QStringLiteral("select ") + InvoiceHeadSelect +
                  QStringLiteral(", kc_celkem, kc_uhrada, kc_preplat from ") + Tab_faktury +
                  QStringLiteral(" where coalesce(znak, '') <> '!'");
    QVariantList hodnoty;
    if (mesic) {
        sql += QStringLiteral(" and obdobi = ?");
        hodnoty << obdobi.toLongLong();
        appendIssueDates(sql, hodnoty, db, k.datumOd, k.datumDo);
    } else {
        // A year is the span of its twelve periods: 2026 becomes 202601 to 202612. The issue dates
        // are not applied here.
        sql += QStringLiteral(" and obdobi >= ? and obdobi <= ?");
        hodnoty << (k.rok.trimmed() + QStringLiteral("01")).toLongLong()
                << (k.rok.trimmed() + QStringLiteral("12")).toLongLong();
    }
    if (!k.pohyb.trimmed().isEmpty()) {
        sql += QStringLiteral(" and pohyb = ?");
        hodnoty << k.pohyb.trimmed().toInt();
    }
    // The sign of kc_preplat tells the sides apart: negative is owed, positive is overpaid. A
    // settled invoice with zero matches neither and is listed only when no side is chosen.
    if (k.strana == InvoiceBalanceSide::Pohledavky)
        sql += QStringLiteral(" and kc_preplat < 0");
    else if (k.strana == InvoiceBalanceSide::Naroky)
        sql += QStringLiteral(" and kc_preplat > 0");
    appendInvoiceKind(sql, hodnoty, db, k.druh);
    sql += QStringLiteral(" order by cisfa, dodlist, id");

    ReportTable faktury(SloupceSalda);
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    // The amounts follow the seven head columns, so the total is at 7, the payment at 8 and the
    // overpayment at 9.
    const int prvniCastka = static_cast<int>(InvoiceHeadFields.size());
    while (dotaz.next()) {
        QVariantList radek = invoiceHeadValues(dotaz);
        const Money celkem = Money::fromSql(dotaz.value(prvniCastka));
        const Money uhrada = Money::fromSql(dotaz.value(prvniCastka + 1));
        const QDateTime splatnost = Dialect::readDateTime(dotaz.value(6));
        // With 1000 invoiced, 400 paid and the due date 10 March, the flag appears from 11 March;
        // on the due day itself the invoice is not late. Without a valid due date it is never
        // flagged.
        const bool poSplatnosti = splatnost.isValid() && dnes > splatnost.date() && celkem > uhrada;
        radek << QVariant::fromValue(celkem) << QVariant::fromValue(uhrada)
              << QVariant::fromValue(Money::fromSql(dotaz.value(prvniCastka + 2)))
              << (poSplatnosti ? QStringLiteral("po splatnosti") : QString());
        faktury.appendRow(std::move(radek));
    }

    VystupSestavy vystup;
    vystup.JmSest = InvoiceBalanceReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Saldo faktur ");
    // The plus signs bind tighter than the conditional, so the whole chain with the dates belongs
    // to the month branch.
    vystup.PopisSest = mesic ? QStringLiteral("Období: ") + obdobi + QStringLiteral(" - vystavené: ") +
                                   k.datumOd.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" - ") +
                                   k.datumDo.toString(QStringLiteral("d.M.yyyy"))
                             : QStringLiteral("Rok: ") + k.rok;
    if (!k.pohyb.trimmed().isEmpty())
        vystup.PopisSest += QStringLiteral(" - pohyb: ") + k.pohyb.trimmed() + QStringLiteral(" ") +
                            HodnotaCiselniku(9, k.pohyb.trimmed(), QString(), true);
    vystup.tabulky.insert(InvoiceBalanceTable, std::move(faktury));
    return vystup;
}
