#pragma once

#include "reports/SES/CriteriaListPicker.h"

class TWqComboEdit;

// The code fields of the sawn-timber stock reports.

// A field of a store code with the list of the stores holding sawn timber,
// its text the first of them.
TWqComboEdit *sawnStoreField(QWidget *parent, CriteriaListPicker &seznam);
// A field of a list of codes and ranges ("3,5-9") with the list of a code
// list, each chosen code appended.
TWqComboEdit *codeListField(QWidget *parent, CriteriaListPicker &seznam, int ciselnik, const QString &sloupec);
