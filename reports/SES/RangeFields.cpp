/*
 * Pairs two whole-number edits into one range and ties its check to the upper edit.
 */
#include "reports/SES/RangeFields.h"

#include "frame/controls/TWqEdit.h"
#include "frame/pattern/ReportCriteria.h"
#include "reports/SES/CriteriaFields.h"

#include <QHBoxLayout>
#include <QLabel>

int celeCislo(const TWqEdit *edit)
{
    // toInt() also gives 0 for text that is not a number or does not fit an int.
    return edit->text().trimmed().toInt();
}

RangeFields::RangeFields(QWidget *parent, int digits)
    : od(wholeNumberEdit(parent, digits)), doPole(wholeNumberEdit(parent, digits)), radek(new QHBoxLayout)
{
    radek->addWidget(od);
    radek->addWidget(new QLabel(QStringLiteral("-"), parent));
    radek->addWidget(doPole);
    radek->addStretch(1);
}

CeleRozmezi RangeFields::hodnota() const
{
    return {celeCislo(od), celeCislo(doPole)};
}

void RangeFields::pridejKontrolu(CriteriaCheck &kontrola) const
{
    kontrola.field(doPole, [this] {
        const CeleRozmezi rozmezi = hodnota();
        // With 5 and an empty upper field, the copy makes the next hodnota() return {5, 5}; two
        // empty fields stay empty.
        if (rozmezi.doHodnoty == 0 && rozmezi.od != 0)
            doPole->setText(od->text().trimmed());
        return jeChybneRozmezi(rozmezi) ? ChybaRozmezi : QString();
    });
}
