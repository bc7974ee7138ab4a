#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TFakturaDetail.h"

class RozpracovanaFaktura;

class QAction;
class QPushButton;
class TWqCurrencyEdit;
class TWqEdit;

// "Položka faktury": one line of the invoice being entered (goods or a
// service from the price list or the stock, a free line, a text line, or a
// discount of one VAT rate as an amount or a percentage), filled from the
// price list and the stock card, checked and written into the entry
// invoice's items. Nothing is written to the database here. While the
// window is open the session's current centre is the line's warehouse.
class TQZ_F_FAK20D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK20D(QWidget *parent);

    // Shows the window modally on the invoice's items for the action;
    // true when a line was saved. The current centre is the line's warehouse
    // meanwhile and the one before afterwards, whatever way the window ends.
    bool PolozkaSpust(RozpracovanaFaktura &zadani, TTypAkce akce);
    // Takes the invoice and the action without showing the window.
    void Nastav(RozpracovanaFaktura &zadani, TTypAkce akce);

    // Fills the fields and sets their states; a failed read is told in the
    // error box and the window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    // Saves the line; a new line leaves the window open for the next one.
    void UlozVetu() override;

    // Leaving the code: the line filled from the price list when the code
    // changed, and the stock state read again.
    void OdchodKod();
    // The line's description, units, rate, kind and amounts from its price-list item.
    void VyplnZCeniku();
    // Leaving the quantity or the price: the amount computed again.
    void PrepocitejCastku();
    // Leaving the amount: the unit price computed again.
    void PrepocitejCenu();
    // "Kalkulačka": the quantity from the unit calculator.
    void Kalkulacka();
    // The stock card of the current centre, code and account in the stock fields.
    void NactiStavSkladu();
    // The read-only and editable amount fields by the line's kind.
    void NastavPoleCastek();
    // F1 in the code or the description: the stock picker when NABIDKA is
    // "S", otherwise the price-list picker; anywhere in the text with Ctrl.
    void VyberPolozky(bool podleNazvu, bool kdekoli);
    // The warehouse picker; a warehouse chosen becomes the current centre.
    void VyberSkladu();
    // "Obecný text do názvu": the first line of a chosen standard text.
    void ObecnyText();

    TFakturaDetail Veta;
    // The text typed into the code or the description before the last F1,
    // offered again for the next new line.
    QString cvyrf1;
    QString nvyrf1;
    // The basic parameter NABIDKA, read when the window is made.
    QString typ_menu;

    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqEdit *EditUJ = nullptr;
    TWqCurrencyEdit *EditDPH = nullptr;
    TWqCurrencyEdit *EditMNOZ = nullptr;
    TWqCurrencyEdit *EditCENA = nullptr;
    TWqCurrencyEdit *EditCENA_CELK = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    TWqEdit *EditUCETZASOB_N = nullptr;
    TWqEdit *EditPDodak = nullptr;
    TWqEdit *EditPPozn = nullptr;
    TWqCurrencyEdit *EditZCISFA = nullptr;
    TWqCurrencyEdit *EDITSTREDISKO = nullptr;
    TWqEdit *EditSTREDISKO_N = nullptr;
    QPushButton *ButtonStredisko = nullptr;
    TWqCurrencyEdit *EditSMNOZ = nullptr;
    TWqCurrencyEdit *EditSCENA = nullptr;
    TWqCurrencyEdit *EditSCENA_CELK = nullptr;
    QPushButton *ButtonKalkulacka = nullptr;
    QAction *ANazev = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4609"); }
    QString titulekDetailu() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The line's kind as the price list or the loaded line gave it.
    const QString &druh() const { return Veta.druh; }
    bool editovatelne(const TWqEdit *pole) const;
    void nazevUctu();
    void nazevSkladu();
    // Leaving the warehouse: the typed warehouse becomes the current centre.
    void odchodSklad();
    // A description "#n#" becomes the first line of standard text n.
    void rozvinStandardniText();
    // Takes a code from a picker; the account too when the picker gave one.
    void prevezmiKod(const QString &kod, int ucet);
    double mnozstvi() const;
    // The line's rate, as the field holds it.
    double sazba() const;
    QString vydejPohybu() const;

    RozpracovanaFaktura *m_zadani = nullptr;
    // The code the line was last filled for, so that leaving an unchanged
    // code keeps what was typed since.
    QString m_vyplnenyKod;
};

// Makes the kept item window when it is missing.
TQZ_F_FAK20D &VytvorFAK20D();
