#pragma once

#include "records/Trec_opr_rez.h"
#include "sawmill/logic/SawnLineEntry.h"

#include <QDialog>

class QLabel;
class QWidget;
class TFakturaHlavicka;
class TWqEdit;
class TWqStatusBar;

// "Oprava vybrané řádky": one line of a sawmill sale corrected (price, rate,
// name), a new service line entered, or a discount or surcharge of the whole
// document; made for each call, exchanging its data through veta.
class TQZ_F_FAP20D : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAP20D(QWidget *parent);

    // Shows the dialog modally in vol_funkce over veta; true when saved.
    bool PolozkaSpust();
    // The edits shown, editable and captioned by the mode and druhSlevy.
    void NastavPolozky();
    // The chosen item (the code edit) taken over into the edits.
    void PrevezmiPolozku();
    // The amount of a service, the name of a percent discount.
    void Prepocet();
    // The checks, then the record; the dialog closes when they pass.
    void Uloz();

    bool zmena = false;
    QString druhSlevy;
    QString vol_funkce;
    bool vol_Navrat = false;
    double vol_CelkemBD = 0;
    Trec_opr_rez veta;
    const TFakturaHlavicka *vol_Hlav = nullptr;

    QWidget *P_kod = nullptr;
    QWidget *P_kc = nullptr;
    TWqEdit *E_Kod = nullptr;
    TWqEdit *E_nvyr = nullptr;
    TWqEdit *E_RozmAB = nullptr;
    TWqEdit *E_Cena = nullptr;
    TWqEdit *E_DPH = nullptr;
    TWqEdit *E_MJ = nullptr;
    TWqEdit *E_Mnozstvi = nullptr;
    TWqEdit *E_Kc = nullptr;
    QLabel *L_Cena = nullptr;
    QLabel *L_DPH = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SawnLineEntry::Pole pole() const;
    void nastavPole(const SawnLineEntry::Pole &pole);
    TWqEdit *edit(SawnLineEntry::Edit edit) const;
    void vyberKodu();
    void vyberSazby();
};
