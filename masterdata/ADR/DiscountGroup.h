#pragma once

#include "masterdata/logic/PartnerChecks.h"

#include <QGroupBox>

class QRadioButton;
class TWqCurrencyEdit;

// The group "Sleva" of a partner or an order: no discount, a percentage over
// the whole document or a price group, the last two with their editors.
class DiscountGroup : public QGroupBox
{
    Q_OBJECT

public:
    // The percentage editor takes percentLength characters; with zeroEmpty
    // both editors show a zero as empty.
    DiscountGroup(QWidget *parent, int percentLength, bool zeroEmpty);

    // Both editors 0, the kind of TYPS ticked and SLEVA in its editor.
    void load(const QString &typs, double sleva);
    DruhSlevy chosenKind() const;
    // TYPS and SLEVA of the ticked kind; for no discount an empty TYPS and 0
    // whatever the editors hold.
    void store(QString &typs, double &sleva) const;
    // The editor of the ticked kind editable and in the tab order, the other not.
    void enableChosenEditor();

    QRadioButton *RBBezSlevy = nullptr;
    QRadioButton *RBSlevaP = nullptr;
    QRadioButton *RBSlevaS = nullptr;
    TWqCurrencyEdit *EditSLEVAP = nullptr;
    TWqCurrencyEdit *EditSLEVAS = nullptr;

signals:
    // The user clicked one of the kinds.
    void kindClicked();
};
