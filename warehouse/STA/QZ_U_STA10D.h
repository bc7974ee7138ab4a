#pragma once

#include "warehouse/logic/IssueLine.h"
#include "warehouse/STA/StockLineWindow.h"

class QLabel;
class QPushButton;
class TQZ_F_STA10;
class TWqCurrencyEdit;
class TWqEdit;

// "Výdej ze skladu": one line of a stock issue entered, corrected or viewed,
// with the state of its card in the issuing warehouse. It proposes the
// price (the card's average for a stock item, the sale price otherwise),
// checks the line against the card and writes it, with the price that will
// value the issue, into the document window's lines; after a new line it
// stays open, emptied, for the next one. Made with the document window and kept.
class TQZ_F_STA10D : public StockLineWindow
{
    Q_OBJECT

public:
    TQZ_F_STA10D(TQZ_F_STA10 &doklad, QWidget *parent);

    // The issuing warehouse, given by the document window.
    int Akt_stred = 0;
    // The kind of the current line: "S" a stock item, "V" any other.
    QString DruhPol;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // The stock picker searching by code (pole "CVYR") or by name, within
    // the issuing warehouse.
    void VyberPolozky(const QString &pole, const QString &text);
    // Name, unit, kind and, for an empty price, the default price of the item.
    void DoplnPolozku();
    // "Stav na skladě:" from the card of the issuing warehouse.
    void NactiStavSkladu();

    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    TWqEdit *EditUCET_ZASOB_N = nullptr;
    TWqCurrencyEdit *EditMNOZ = nullptr;
    TWqCurrencyEdit *EditCENA = nullptr;
    TWqCurrencyEdit *EditCENA_CELK = nullptr;
    QPushButton *ButtonKalkulacka = nullptr;
    TWqCurrencyEdit *E_Mnoz_S = nullptr;
    TWqCurrencyEdit *E_Cena_S = nullptr;
    TWqCurrencyEdit *E_Celkem_S = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4677"); }
    QString titulekDetailu() const override;
    TWqEdit *poleKodu() const override { return EditCVYR; }
    TWqCurrencyEdit *poleMnozstvi() const override { return EditMNOZ; }

private:
    void f1(QObject *pole, bool ctrl) override;
    void poOpusteni(QObject *pole) override;
    void nazevUctu();
    // The default price while the unit price is empty.
    void doplnCenu();
    // Total from price × quantity ("CELKEM"), or price from total / quantity.
    void prepocetCeny(bool celkem);
    StavKartyRadku karta() const;
    QList<QWidget *> polePolozky() const;

    TQZ_F_STA10 &m_doklad;
};
