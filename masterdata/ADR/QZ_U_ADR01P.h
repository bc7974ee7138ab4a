#pragma once

#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/VyberOkno.h"

class QLabel;
class QPushButton;
class TWqCurrencyEdit;
class TWqEdit;

// "Přehled partnerů": the partner picker that other windows open with F1
// through VyberPartnera. It searches by IČO (the preset ORGJ bounds the
// first search only) or by name, among the partners whose name contains
// the name filter, and returns the chosen partner's key text: IČO
// right-aligned in 8 characters and ORGJ in 3. Made on first use
// (VytvorADR01P) and kept.
class TQZ_F_ADR01P : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ADR01P(QWidget *parent);

    // Presets the picker, shows it modally and returns Vysledek (empty when
    // the user left it with "Esc - Zpět").
    QString Vyber(const VstupyFrame::Vybery::PredvolbaPartnera &predvolba);

    int Orgj = 0;
    QString vol_naz1;
    bool spusteni = false;
    bool filtrovat = false;

    // What showing the picker does: the filter from a preset name, then
    // the search by name or by IČO.
    void Zobrazeni();
    // The preset name with "%" at its start or end becomes the name filter.
    void NastavFiltrNazvu(const QString &text);
    void HledejPodleIco();
    void HledejPodleNazvu();
    void reject() override;

    TWqCurrencyEdit *EditICO = nullptr;
    TWqEdit *EditNAZEV1 = nullptr;
    TWqEdit *E_Filtr_Nazev1 = nullptr;
    QLabel *L_Filtr = nullptr;
    QPushButton *ButtonNastav1 = nullptr;
    QPushButton *ButtonNastav2 = nullptr;

protected:
    QString klicRadku(int radek) const override;
    void poPosunu() override;
    void znakDoHledani(QChar znak) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lists the partners in the search's order and stands on the partner
    // the search finds (the first row when it finds none).
    void Vyhledej(bool podleNazvu);
    void NastavTlacitka();

    bool m_sirkySloupcu = false;
};

// Makes the partner picker when it is missing and returns it.
TQZ_F_ADR01P &VytvorADR01P();
