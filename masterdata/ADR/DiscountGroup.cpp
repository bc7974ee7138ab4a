/*
 * Translates between a stored discount, a type text with a number, and three radio buttons with
 * two editors. load fills the controls, chosenKind reads the ticked button and store writes the
 * pair back. Neither load nor a click adjusts the editors, so the owner has to call
 * enableChosenEditor after both.
 */
#include "masterdata/ADR/DiscountGroup.h"

#include "frame/controls/TWqCurrencyEdit.h"

#include <QGridLayout>
#include <QRadioButton>

DiscountGroup::DiscountGroup(QWidget *parent, int percentLength, bool zeroEmpty)
    : QGroupBox(QStringLiteral("Sleva"), parent)
{
    auto *grid = new QGridLayout(this);
    RBBezSlevy = new QRadioButton(QStringLiteral("bez slevy"), this);
    RBSlevaP = new QRadioButton(QStringLiteral("sleva/přirážka % celkem"), this);
    RBSlevaS = new QRadioButton(QStringLiteral("skupina ceny"), this);
    EditSLEVAP = new TWqCurrencyEdit(this);
    EditSLEVAP->setDecimals(2);
    // Both signs are allowed because this one kind covers a discount and a surcharge.
    EditSLEVAP->setRange(Money::fromWhole(-100), Money::fromWhole(100));
    EditSLEVAP->setMaxCharacters(percentLength);
    EditSLEVAP->setZeroEmpty(zeroEmpty);
    EditSLEVAS = TWqCurrencyEdit::CeleCislo(this, 1, zeroEmpty);
    EditSLEVAS->setRange(Money(), Money::fromWhole(5));
    grid->addWidget(RBBezSlevy, 0, 0);
    grid->addWidget(RBSlevaP, 1, 0);
    grid->addWidget(EditSLEVAP, 1, 1);
    grid->addWidget(RBSlevaS, 2, 0);
    grid->addWidget(EditSLEVAS, 2, 1);
    // clicked comes only from the user, so the setChecked calls in load do not raise kindClicked.
    for (QRadioButton *button : {RBBezSlevy, RBSlevaP, RBSlevaS})
        connect(button, &QRadioButton::clicked, this, &DiscountGroup::kindClicked);
}

void DiscountGroup::load(const QString &typs, double sleva)
{
    // Both editors are emptied first, otherwise the one not filled below would still show the
    // previous record's number.
    EditSLEVAP->setValue(Money());
    EditSLEVAS->setValue(Money());
    switch (druhSlevy(typs.trimmed())) {
    case DruhSlevy::Procenta:
        RBSlevaP->setChecked(true);
        EditSLEVAP->setNumber(sleva);
        break;
    case DruhSlevy::SkupinaCeny:
        RBSlevaS->setChecked(true);
        EditSLEVAS->setNumber(sleva);
        break;
    case DruhSlevy::BezSlevy:
        RBBezSlevy->setChecked(true);
        break;
    }
}

DruhSlevy DiscountGroup::chosenKind() const
{
    if (RBSlevaP->isChecked())
        return DruhSlevy::Procenta;
    if (RBSlevaS->isChecked())
        return DruhSlevy::SkupinaCeny;
    // Also the answer while no button is ticked, as before the first load.
    return DruhSlevy::BezSlevy;
}

void DiscountGroup::store(QString &typs, double &sleva) const
{
    switch (chosenKind()) {
    case DruhSlevy::Procenta:
        typs = QStringLiteral("P");
        sleva = EditSLEVAP->number();
        break;
    case DruhSlevy::SkupinaCeny:
        typs = QStringLiteral("S");
        // A price group is a whole number: 3 in the editor is stored as "S" and 3.0.
        sleva = static_cast<double>(EditSLEVAS->asInteger());
        break;
    case DruhSlevy::BezSlevy:
        typs.clear();
        sleva = 0;
        break;
    }
}

void DiscountGroup::enableChosenEditor()
{
    const DruhSlevy chosen = chosenKind();
    for (const auto &[editor, kind] :
         {std::pair{EditSLEVAP, DruhSlevy::Procenta}, std::pair{EditSLEVAS, DruhSlevy::SkupinaCeny}}) {
        // With no discount chosen neither kind matches, so both editors become read-only and leave
        // the tab order.
        editor->setCteni(chosen != kind);
        editor->setFocusPolicy(chosen == kind ? Qt::StrongFocus : Qt::NoFocus);
    }
}
