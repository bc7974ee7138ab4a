/*
 * Works out and checks the dates of an invoice header as pure functions: today and the period are
 * passed in, so the results do not depend on the clock or the session.
 */
#include "invoicing/logic/InvoiceHeaderDates.h"

#include "core/Datumy.h"

namespace
{
constexpr int VychoziSplatnost = 15;
constexpr int DenVeNasledujicimMesici = 15;
const QString Hotovost = QStringLiteral("2");

QDate prvniDenObdobi(const QString &obdobi)
{
    // "202403" gives 1 March 2024. Text without a usable year and month gives an invalid date,
    // which the callers test for.
    return QDate(obdobi.left(4).toInt(), obdobi.mid(4, 2).toInt(), 1);
}
} // namespace

QDate PlatneDatumNeboDnes(const QDate &datum, const QDate &dnes)
{
    return datum.isValid() ? datum : dnes;
}

QDate DatumSplatnosti(const QDate &vystaveni, const QString &typPohybu, const QString &splat,
                      const QDate &dnes)
{
    if (typPohybu.trimmed() == Hotovost || !vystaveni.isValid())
        return dnes;
    bool cislo = false;
    const int dny = splat.trimmed().toInt(&cislo);
    // A negative number of days is accepted and counts back from the issue date.
    return vystaveni.addDays(cislo && dny != 0 ? dny : VychoziSplatnost);
}

bool DatumVObdobi(const QDate &datum, const QString &obdobi)
{
    const QDate od = prvniDenObdobi(obdobi);
    if (!od.isValid() || !datum.isValid())
        return false;
    return datum >= od && datum <= od.addMonths(1).addDays(-1);
}

QDate DatumDphVObdobi(const QDate &dph, const QString &obdobi, const QDate &dnes)
{
    const QDate od = prvniDenObdobi(obdobi);
    // An unusable period leaves the tax date as it is.
    if (!od.isValid() || DatumVObdobi(dnes, obdobi))
        return dph;
    return od.addMonths(1).addDays(-1);
}

bool VystaveniVPlatnemRozmezi(const QDate &dph, const QDate &vystaveni)
{
    if (!dph.isValid() || !vystaveni.isValid())
        return false;
    // Starting from the first of the month carries the year over: a tax date of 20 December 2024
    // allows issue up to 15 January 2025.
    const QDate nasledujici = QDate(dph.year(), dph.month(), 1).addMonths(1);
    const QDate mez(nasledujici.year(), nasledujici.month(), DenVeNasledujicimMesici);
    return vystaveni >= dph && vystaveni <= mez;
}

QString FormaUhrady(const QString &typPohybu)
{
    return typPohybu.trimmed() == Hotovost ? QStringLiteral("hotově") : QStringLiteral("převodním příkazem");
}
