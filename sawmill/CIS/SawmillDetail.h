#pragma once

#include "masterdata/CIS/DetailCiselniku.h"

// The detail of a sawmill code list: its caption is the list's title and
// the action's word; a deletion disables both buttons and, once the window
// is shown, asks its question and deletes the row on Yes only.
class SawmillDetail : public DetailCiselniku
{
    Q_OBJECT

public:
    using DetailCiselniku::DetailCiselniku;

    void NastavRezim() override;
    void reject() override;

protected:
    // "Číselník 24 - " and the like; the action's word follows.
    virtual QString titulekCiselniku() const = 0;
    // The question of a deletion, and the deletion of the row shown.
    virtual QString otazkaZruseni() const = 0;
    virtual void zrusVetu() = 0;

    QString titulekDetailu() const override;
    void showEvent(QShowEvent *event) override;

private:
    void zruseni();
};
