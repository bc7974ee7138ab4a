#pragma once

#include "frame/pattern/VyberOkno.h"
#include "services/PopisCiselniku.h"

class QLineEdit;
class QPushButton;
class TWqCurrencyEdit;
class TWqEdit;

// The lookup window "Přehled" of a numbered code list: the whole list sorted
// by code or by name, opened at the first row not below what was typed;
// returns the chosen code.
class TQZ_F_SYS07 : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS07(QWidget *parent);

    int Ciselnik = 0;
    QString Kod;
    PopisCiselniku Popis;

    TWqCurrencyEdit *EditKODN = nullptr;
    TWqEdit *EditKODZ = nullptr;
    TWqCurrencyEdit *EditKODF = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    QPushButton *ButtonNastavKod = nullptr;
    QPushButton *ButtonNastavObsah = nullptr;

    // What showing does: caption, the list's description, the code field of
    // its kind and the search by the code passed in. False when the list
    // cannot be read.
    bool Priprav();
    // Searches by code (KOD) or by name (OBSAH) with the field's value.
    void Hledej(const QString &sloupec, const QString &hodnota);
    void Prevezmi() override;
    // The shown code field.
    QLineEdit *editKodu() const;

protected:
    QString klicRadku(int radek) const override;
    void poPosunu() override { vyplnPole(); }
    void znakDoHledani(QChar znak) override;
    void reject() override;

private:
    void vyplnPole();
    QString kodRadku(int radek) const;
};

// The code chosen from the list, or the code passed in when none was chosen.
QString VyberZCiselniku(int ciselnik, const QString &kod);
