/*
 * Turns an invoice into one header record and one item record per movement of its delivery note,
 * and hands them to the CSV writer m_prevod. The writer repeats the header it received last, so
 * the header has to go in before the items. An invoice without movements leaves no row. radky()
 * empties the writer, so it belongs at the end of a run.
 */
#include "accounting/logic/HeliosTransfer.h"

#include "core/DecimalText.h"
#include "db/Sql.h"

#include <QSqlQuery>

void HeliosTransferFormat::pridejFakturu(const PrevadenaFaktura &faktura, const PartnerPrevodu &, qint64)
{
    TRec_UEDat_FV fv;
    fv.CisloFaktury = fv.VariabilniSymbol = QString::number(faktura.cisfa);
    // The number is held as an integer, so its leading zeros are put back: 1234567 becomes
    // "01234567".
    fv.Odberatel = QStringLiteral("%1").arg(faktura.ico, 8, 10, QLatin1Char('0'));
    fv.DatumVystaveni = fv.DatumPripadu = faktura.datVys;
    fv.DatumDUZP = faktura.datDph;
    fv.DatumSplatnosti = faktura.datSpla;
    fv.CenaCelkem = faktura.kcCelkem;
    fv.TypUhrady = QStringLiteral("P");
    m_prevod.ZpracujVetuFV(fv);

    QSqlQuery q = Sql::exec(
        m_db,
        QStringLiteral("select poh.cvyr, poh.mnoz, poh.kc_jedn, poh.stredisko, cen.dph, cen.nvyr, cen.mj, "
                       "poh.kc_prodej, kal.kalkulace, kal.ucet_dal_su, kal.ucet_dal_au") +
            pohybyDodacihoListuFrom() + QStringLiteral(" order by poh.poradi, poh.id"),
        {faktura.dodlist});
    qint64 poradi = 0;
    while (q.next()) {
        const double sazba = q.value(4).toDouble();
        const Money prodej = Money::fromSql(q.value(7));
        TRec_UEDat_POL pol;
        pol.CisloRadky = ++poradi;
        pol.CisloZbozi = q.value(0).toString();
        pol.NazevPolozky = q.value(5).toString();
        pol.Pocet = q.value(1).toDouble();
        pol.MJ = q.value(6).toString();
        pol.KodDPH = decimalCommaText(QString::number(sazba, 'f', 6));
        pol.JednotkovaCena = Money::fromSql(q.value(2));
        pol.CenaZaklad = prodej;
        // The tax comes from the selling value and the rate in per cent: 1000 at 21 gives 210 and
        // a total of 1210.
        pol.DPHCelkem = prodej * (static_cast<long double>(sazba) / 100);
        pol.CenaCelkemPolozka = pol.DPHCelkem + prodej;
        // The left joins give nulls when the price list row or the calculation is not found; the
        // account is then the bare separator.
        pol.KontaceUcet = q.value(8).isNull()
                              ? QStringLiteral("/")
                              : q.value(9).toString() + u'/' + q.value(10).toString();
        pol.Stredisko = QString::number(q.value(3).toLongLong());
        m_prevod.ZpracujVetuPol(pol);
    }
}

QStringList HeliosTransferFormat::radky()
{
    QStringList radky;
    m_prevod.Vysledek(radky);
    return radky;
}

QString prefixHelios(const QString &ico)
{
    const QString vlastni = ico.trimmed();
    if (vlastni == QLatin1String("47391856"))
        return QStringLiteral("PRLAXVT");
    if (vlastni == QLatin1String("03968514"))
        return QStringLiteral("PRLUZOVT");
    return {};
}
