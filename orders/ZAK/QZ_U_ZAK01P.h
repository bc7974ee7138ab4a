#pragma once

#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/VyberOkno.h"

class TWqEdit;

// "Přehled zakázek": the order picker that other windows open with F1
// through VyberZakazky and VyberZakazkyPodleNazvu. It lists every order,
// order 0 included, narrowed by a quick filter, and returns the chosen
// order's number. Made on first use (VytvorZAK01P) and kept.
class TQZ_F_ZAK01P : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK01P(QWidget *parent);

    // Presets the number and name, shows the picker modally and returns the
    // chosen number (empty when the user left it with "Esc - Zpět").
    QString Vyber(const VstupyFrame::Vybery::PredvolbaZakazky &predvolba);

    // What showing the picker does: the quick filter emptied and the list.
    void Zobrazeni();
    // The list again with the quick filter.
    void NactiSeznam();
    void reject() override;

    TWqEdit *EditVyber = nullptr;
    // The current row's number and name (hidden).
    TWqEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditNAZEV = nullptr;

protected:
    QString klicRadku(int radek) const override;
    void poPosunu() override;
    void znakDoHledani(QChar znak) override;

private:
    bool m_sirkySloupcu = false;
};

// Makes the order picker when it is missing and returns it.
TQZ_F_ZAK01P &VytvorZAK01P();
