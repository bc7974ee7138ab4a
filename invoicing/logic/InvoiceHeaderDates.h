#pragma once

#include <QDate>
#include <QString>

// The date and payment rules of an invoice header, apart from the window so
// that they can be checked on their own. `typPohybu` is TYP of the movement
// (code list 9): "2" is a cash movement.

// A date that is no valid date becomes today.
QDate PlatneDatumNeboDnes(const QDate &datum, const QDate &dnes);
// The due date: today for a cash movement, else the issue date plus the
// partner's SPLAT days (15 when SPLAT is empty, "0" or no number).
QDate DatumSplatnosti(const QDate &vystaveni, const QString &typPohybu, const QString &splat,
                      const QDate &dnes);
// The tax date: the last day of the period ("yyyyMM") when today lies
// outside it, else the tax date unchanged.
QDate DatumDphVObdobi(const QDate &dph, const QString &obdobi, const QDate &dnes);
// Whether the date lies within the period ("yyyyMM").
bool DatumVObdobi(const QDate &datum, const QString &obdobi);
// Whether the issue date lies from the tax date up to the 15th day of the
// month after the tax date's month, both ends included.
bool VystaveniVPlatnemRozmezi(const QDate &dph, const QDate &vystaveni);
// The payment form by the movement's TYP.
QString FormaUhrady(const QString &typPohybu);
