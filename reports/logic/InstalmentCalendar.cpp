/*
 * Builds a contract's instalment calendar: a row for each month of the validity, all with the same
 * amounts, plus the parameters of the heading. The amounts come from one recap of the contract's
 * monthly items, made with the VAT rates and the rounding parameter. dueDayError and oneYearError
 * return a message, or an empty text when the input is fine; instalmentCalendar does not call
 * them, so its caller has to.
 */
#include "reports/logic/InstalmentCalendar.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "orders/logic/OfferRecap.h"
#include "reports/logic/ContractParties.h"
#include "reports/logic/ContractRecap.h"

QString dueDayError(const QString &den)
{
    qint64 cislo = 0;
    try {
        cislo = CzechNumberText::wholeNumber(den);
    } catch (const VelorError &) {
        // A text that is no whole number gets the same message as a day out of range.
        return QStringLiteral("Zadejte splatnost v rozmezí 1-28!");
    }
    if (cislo == 0)
        return QStringLiteral("Zadejte splatnost!");
    // 28 is the last day that every month has, so the date printed for February exists too.
    return cislo < 1 || cislo > 28 ? QStringLiteral("Zadejte splatnost v rozmezí 1-28!") : QString();
}

QString oneYearError(const QDate &od, const QDate &doDne)
{
    // The calendar below counts month numbers within the year of "od", so it cannot show a range
    // across New Year.
    return od.year() != doDne.year() ? QStringLiteral("Zadejte rozmezí v jednom roce!") : QString();
}

VystupSestavy instalmentCalendar(const QSqlDatabase &db, const InstalmentCalendarCriteria &k)
{
    ContractItemFilter mesicni;
    mesicni.mesicni = true;
    const ContractRecap rekap = contractRecap(contractItems(db, k.zakazka, mesicni), vatRates(),
                                              HodnotaParametru(QStringLiteral("ZAOKROUHLENI"), db));

    ReportTable kalendar({QStringLiteral("MESIC"), QStringLiteral("SPLATKA"), QStringLiteral("PLNENI"),
                          QStringLiteral("ZAKLAD0"), QStringLiteral("ZAKLAD1"), QStringLiteral("DAN1"),
                          QStringLiteral("ZAKLAD2"), QStringLiteral("DAN2"), QStringLiteral("CELKEM")});
    const int rok = k.platnostOd.year();
    // March to May gives three rows; a start month after the end month gives none.
    for (int mesic = k.platnostOd.month(); mesic <= k.platnostDo.month(); ++mesic) {
        // Day 15 in month 3 gives "15.3.", which fills both SPLATKA and PLNENI.
        const QString den = QStringLiteral("%1.%2.").arg(k.splatnost).arg(mesic);
        kalendar.appendRow({QStringLiteral("%1/%2").arg(mesic).arg(rok), den, den,
                            QVariant::fromValue(recapBase(rekap, 0)), QVariant::fromValue(recapBase(rekap, 1)),
                            QVariant::fromValue(recapVat(rekap, 1)), QVariant::fromValue(recapBase(rekap, 2)),
                            QVariant::fromValue(recapVat(rekap, 2)), QVariant::fromValue(rekap.celkem)});
    }

    QSqlQuery zakazka = Sql::exec(db,
                                  QStringLiteral("select ico, orgj, objednavka from ") + Tab_zakazky +
                                      QStringLiteral(" where zakazka = ?"),
                                  {k.zakazka});
    if (!zakazka.next())
        throw VelorError(QStringLiteral("Zakázka %1 neexistuje.").arg(k.zakazka));
    const qint64 ico = zakazka.value(0).toLongLong();

    VystupSestavy vystup;
    vystup.JmSest = InstalmentCalendarReport;
    QHash<QString, QString> &p = vystup.parametry;
    // Replaces the whole hash, so it must come before the inserts. The DRC it brings is read again
    // below and put back with its label.
    p = contractParties(db, ico, zakazka.value(1).toInt());
    p.insert(QStringLiteral("Nazsest"), QStringLiteral("Splátkový kalendář"));
    p.insert(QStringLiteral("SMLOUVA"), QStringLiteral("Příloha ke smlouvě č: ") + QString::number(k.zakazka) +
                                            QStringLiteral(" / ") + zakazka.value(2).toString());
    p.insert(QStringLiteral("DATUMY"), QStringLiteral("Platnost od: ") + DatumText(k.platnostOd) +
                                           QStringLiteral("  do: ") + DatumText(k.platnostDo));
    p.insert(QStringLiteral("DOD_ICO"), labelled(QStringLiteral("IČO: "), HodnotaParametru(QStringLiteral("ICO"), db)));
    p.insert(QStringLiteral("DOD_DRC"), labelled(QStringLiteral("DIČ: "), HodnotaParametru(QStringLiteral("DRC"), db)));
    p.insert(QStringLiteral("DRC"), labelled(QStringLiteral("DRČ: "), p.value(QStringLiteral("DRC"))));
    p.insert(QStringLiteral("ROK"), QString::number(rok));
    p.insert(QStringLiteral("VMiste"), HodnotaParametru(QStringLiteral("VMESTE"), db) + QStringLiteral(" dne"));
    vystup.tabulky.insert(InstalmentCalendarTable, std::move(kalendar));
    return vystup;
}
