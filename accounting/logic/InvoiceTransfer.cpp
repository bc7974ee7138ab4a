/*
 * Runs an invoice transfer and records that it took place. VypocetPrevoduFaktur loads partners and
 * invoices and offers each invoice to the given InvoiceTransferFormat, which builds the output
 * lines, while the run itself keeps the log and the sums. UlozPrevodFaktur is a separate step that
 * stores the variant, the number and the highest issue date in the parameter UEPREVOD. The other
 * public functions supply the client's settings, a proposed file name and an SQL part for reading
 * movements.
 */
#include "accounting/logic/InvoiceTransfer.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"
#include "services/PriceListJoin.h"

#include <QDir>
#include <QSqlQuery>
#include <cmath>

namespace
{
// A number typed into a text field (the partner's customer number); what
// does not read is 0.
qint64 numberInText(const QString &text)
{
    // The run takes 0 as "no customer number", so unreadable text leaves one invoice untransferred
    // instead of ending the run.
    try {
        return CzechNumberText::wholeNumber(text);
    } catch (const VelorError &) {
        return 0;
    }
}

QDate dateOf(const QVariant &value)
{
    return value.isNull() ? QDate() : Dialect::readDateTime(value).date();
}

// The partners are keyed by IČO and orgj, the pair an invoice carries. They are limited by the
// period only and not by the issue dates, so some may belong to no invoice of the run.
QHash<QPair<qint64, qint64>, PartnerPrevodu> readPartners(const QSqlDatabase &db, const QString &obdobi)
{
    QHash<QPair<qint64, qint64>, PartnerPrevodu> partneri;
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select ico, orgj, kategorie, nazev1, nazev2, ulice, psc, mesto, drc, tel, email, vazba, "
                       "platcedph from ") +
            Tab_partneri + QStringLiteral(" where ico in (select ico from ") + Tab_faktury +
            QStringLiteral(" where obdobi = ? and coalesce(znak, '') <> '!')"),
        {obdobi.toLongLong()});
    while (q.next())
        partneri.insert({q.value(0).toLongLong(), q.value(1).toLongLong()},
                        {q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                         q.value(6).toString(), q.value(7).toString(), q.value(8).toString(), q.value(9).toString(),
                         q.value(10).toString(), q.value(11).toString(), q.value(12).toInt() != 0});
    return partneri;
}

QList<PrevadenaFaktura> readInvoices(const QSqlDatabase &db, const KriteriaPrevodu &kriteria)
{
    const Dialect dialect = Dialect::of(db);
    // The upper bound is the day after the last one, so that an issue time
    // within the last day is still taken.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select fak.dodlist, fak.cisfa, fak.ico, fak.orgj, fak.obdobi, fak.pohyb, fak.dobropis, "
                       "fak.zakazka, fak.stredisko, fak.prijemce, zak.stred_nakl, fak.kc0, fak.kc1, fak.kc2, "
                       "fak.kc_dph1, fak.kc_dph2, fak.kc_dph3, fak.kc_celkem, fak.kc_zaokr, fak.dph1, fak.dph2, "
                       "fak.dat_vys, fak.dat_spla, fak.dat_dph from ") +
            Tab_faktury + QStringLiteral(" as fak left join ") + Tab_zakazky +
            QStringLiteral(" as zak on (fak.zakazka = zak.zakazka) where fak.obdobi = ? and fak.dat_vys >= ? and "
                           "fak.dat_vys < ? and coalesce(fak.znak, '') <> '!' order by fak.cisfa, fak.id"),
        {kriteria.obdobi.toLongLong(), dialect.dateTimeValue(QDateTime(kriteria.od, QTime(0, 0))),
         dialect.dateTimeValue(QDateTime(kriteria.doDne.addDays(1), QTime(0, 0)))});
    QList<PrevadenaFaktura> faktury;
    while (q.next()) {
        PrevadenaFaktura f;
        f.dodlist = q.value(0).toLongLong();
        f.cisfa = q.value(1).toLongLong();
        f.ico = q.value(2).toLongLong();
        f.orgj = q.value(3).toLongLong();
        f.obdobi = q.value(4).toLongLong();
        f.pohyb = q.value(5).toLongLong();
        f.dobropis = q.value(6).toLongLong();
        f.zakazka = q.value(7).toLongLong();
        f.stredisko = q.value(8).toLongLong();
        f.prijemce = q.value(9).toString();
        f.stredNakl = q.value(10).toString().trimmed();
        f.kc0 = Money::fromSql(q.value(11));
        f.kc1 = Money::fromSql(q.value(12));
        f.kc2 = Money::fromSql(q.value(13));
        f.kcDph1 = Money::fromSql(q.value(14));
        f.kcDph2 = Money::fromSql(q.value(15));
        f.kcDph3 = Money::fromSql(q.value(16));
        f.kcCelkem = Money::fromSql(q.value(17));
        f.kcZaokr = Money::fromSql(q.value(18));
        f.dph1 = q.value(19).toDouble();
        f.dph2 = q.value(20).toDouble();
        f.datVys = dateOf(q.value(21));
        f.datSpla = dateOf(q.value(22));
        f.datDph = dateOf(q.value(23));
        faktury.append(f);
    }
    return faktury;
}
} // namespace

KlientPrevodu klientPrevoduPodleIco(const QString &ico)
{
    // The number is compared as text, so leading zeros count. An unknown number gives a
    // KlientPrevodu with its default values.
    const QString vlastni = ico.trimmed();
    if (vlastni == QLatin1String("47391856"))
        return {QStringLiteral("FVP"), QStringLiteral("0010"), QStringLiteral("korvatex"), QStringLiteral("FVP"), {}};
    if (vlastni == QLatin1String("58164290"))
        return {QStringLiteral("FVP3"), QStringLiteral("0001"), QStringLiteral("perlanor"), QStringLiteral("FVP3"),
                QStringLiteral("KORVATEX")};
    if (vlastni == QLatin1String("03968514"))
        return {QStringLiteral("FVP3"), QStringLiteral("0026"), QStringLiteral("uzo"), QStringLiteral("FVP3"), {}};
    return {};
}

QString vychoziSouborPrevodu(const QString &adresarDokumentu, const QString &prefix, const QString &mandant,
                             const QString &obdobi, const QString &pripona)
{
    // Prefix "FVP", mandant "0010", period "202403" and ".csv" give "FVP_uct_0010_202403.csv";
    // without a prefix the name starts at "uct_".
    const QString nazev = (prefix.isEmpty() ? QString() : prefix + u'_') + QStringLiteral("uct_") + mandant + u'_' +
                          obdobi + pripona;
    return QDir(adresarDokumentu).filePath(nazev);
}

QString pohybyDodacihoListuFrom()
{
    // The text begins with a blank and ends in the where clause, so a caller puts its select list
    // in front, may add an order by behind and binds the delivery note number. The left joins keep
    // movements without a price list row or calculation, with nulls in cen and kal.
    return QStringLiteral(" from ") + Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_cenik +
           QStringLiteral(" as cen on (") + priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) +
           QStringLiteral(") left join ") + Tab_kalkulace +
           QStringLiteral(" as kal on (kal.kalkulace = cen.kalk) where poh.dodlist = ?");
}

VysledekPrevodu VypocetPrevoduFaktur(const QSqlDatabase &db, const KriteriaPrevodu &kriteria,
                                     InvoiceTransferFormat &format, const PrubehPrevodu &prubeh)
{
    const QHash<QPair<qint64, qint64>, PartnerPrevodu> partneri = readPartners(db, kriteria.obdobi);
    const QList<PrevadenaFaktura> faktury = readInvoices(db, kriteria);
    if (prubeh.zacatek)
        prubeh.zacatek(static_cast<int>(faktury.size()));

    VysledekPrevodu vysledek;
    for (const PrevadenaFaktura &f : faktury) {
        // This is called for every invoice, also one that is then left out for want of a customer
        // number; only pridejFakturu means that the invoice is taken.
        const bool formatJiBere = format.pripravFakturu(f);
        RadekProtokolu radek{f.cisfa, f.ico, 0, f.prijemce, f.datVys, f.stredNakl, f.kcCelkem, {}};
        vysledek.sumCelk += f.kcCelkem;
        if (!vysledek.datNejvyssi.isValid() || f.datVys > vysledek.datNejvyssi)
            vysledek.datNejvyssi = f.datVys;
        const auto partner = partneri.constFind({f.ico, f.orgj});
        if (partner != partneri.cend())
            radek.zakaznik = numberInText(partner->vazba);

        // A number other than 0 comes only from a partner found above, so *partner can be read in
        // the other branch. Invoices of 100, 200 and 50, the second without a number, end as
        // sumCelk 350, sumPrev 150 and sumNeprev 200.
        if (!formatJiBere || radek.zakaznik == 0) {
            radek.nahrat = QStringLiteral("***");
            vysledek.sumNeprev += f.kcCelkem;
        } else {
            vysledek.sumPrev += f.kcCelkem;
            format.pridejFakturu(f, *partner, radek.zakaznik);
        }
        // With jenChyby only the rows marked "***" reach the log; the sums still cover all
        // invoices.
        if (!(kriteria.jenChyby && radek.nahrat.isEmpty()))
            vysledek.protokol.append(radek);
        if (prubeh.krok)
            prubeh.krok();
    }
    vysledek.radky = format.radky();
    return vysledek;
}

bool UlozPrevodFaktur(const QSqlDatabase &db, const QString &varianta, qint64 cisloPrevodu,
                      const QDate &datNejvyssi)
{
    // A run that read no invoice keeps the zero date of the old system.
    const QDate datum = datNejvyssi.isValid() ? datNejvyssi : QDate(1899, 12, 30);
    QString ulozeneCislo;
    QString ulozeneDatum;
    if (NactiPosledniPrevod(ulozeneCislo, ulozeneDatum)) {
        const QDate ulozene = QDate::fromString(ulozeneDatum.trimmed(), QStringLiteral("d.M.yyyy"));
        // A stored date later than this run's stops the save, while an equal one is overwritten. A
        // stored text that does not read as a date does not stop it.
        if (ulozene.isValid() && ulozene > datum)
            return false;
    }
    // The last three digits, padded with zeros: 12 gives "012" and 1007 gives "007".
    const QString cislo = QStringLiteral("%1").arg(std::abs(cisloPrevodu) % 1000, 3, 10, QLatin1Char('0'));
    Transakce transakce(db);
    const QSqlQuery q = Sql::exec(db,
                                  QStringLiteral("update ") + Tab_zaklparam + QStringLiteral(" set hodnota = ? where ") +
                                      Dialect::of(db).caseFolded(QStringLiteral("kod")) +
                                      QStringLiteral(" = 'UEPREVOD'"),
                                  {varianta + u' ' + cislo + u' ' + transferDate(datum)});
    transakce.commit();
    // The result is false as well when there is no UEPREVOD row, since the update inserts none.
    return Sql::affected(q) > 0;
}
