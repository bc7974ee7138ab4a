#pragma once

#include "frame/pattern/VyberOkno.h"

class TWqEdit;

// "Přehled kalkulačního ceníku": picks a calculation. The search field holds
// the code of the current row and is the result; made once and kept, so that
// it keeps the last code chosen.
class TQZ_F_CEN20P : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN20P(QWidget *parent);

    // The entry of VyberZKalkulace: the text into the search field, the
    // window modally, and the field: the code chosen, empty after "Esc - Zpět".
    QString Vyber(const QString &text);

    TWqEdit *EditKALKULACE = nullptr;
    QPushButton *ButtonNastav = nullptr;

    // "Nastav": the typed code padded to 8 characters and written back, then
    // the list on the first calculation at or after it (the first of all
    // when there is none).
    void Nastav();
    void Prevezmi() override;
    void reject() override;

protected:
    QString klicRadku(int radek) const override;
    void poPosunu() override;
    void znakDoHledani(QChar znak) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Makes the kept calculation picker when it is missing and returns it.
TQZ_F_CEN20P &VytvorCEN20P();
