/*
 * Builds the combo boxes of the code-list details, wired to the change flag.
 */
#include "masterdata/CIS/DetailCiselniku.h"

#include "frame/controls/TWqComboBox.h"

TWqComboBox *DetailCiselniku::novyComboBox(const QStringList &polozky)
{
    auto *combo = new TWqComboBox(this);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(polozky);
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo] {
        // A text set while Cteni() holds does not mark the row changed.
        if (!combo->Cteni())
            AZmena();
    });
    return combo;
}
