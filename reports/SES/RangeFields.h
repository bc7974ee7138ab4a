#pragma once

#include "reports/logic/SawnReportCriteria.h"

class CriteriaCheck;
class QHBoxLayout;
class QWidget;
class TWqEdit;

// The two edits of a whole-number range "od - do" of the criteria, empty
// for 0, side by side.
struct RangeFields {
    TWqEdit *od = nullptr;
    TWqEdit *doPole = nullptr;
    QHBoxLayout *radek = nullptr;

    RangeFields(QWidget *parent, int digits);
    CeleRozmezi hodnota() const;
    // The check of the range: an empty upper bound takes the lower one, an
    // upper bound below it is refused with the focus on the upper bound.
    void pridejKontrolu(CriteriaCheck &kontrola) const;
};

// A whole number typed in an edit; 0 when it is empty.
int celeCislo(const TWqEdit *edit);
