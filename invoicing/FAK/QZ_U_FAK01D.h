#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TDodlist.h"

class QLabel;
class TQZ_F_FAK01;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Detail dodacího listu": one booked delivery note of the register, shown
// read-only, or with its remark and payment open for the payment correction
// (AkceUpdate; the register holds the row locked meanwhile). Made on first
// use (VytvorFAK01D) and kept.
class TQZ_F_FAK01D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK01D(QWidget *parent);

    TDodlist Veta;
    // The register: the row comes from its key and the saved row's id goes back into it.
    TQZ_F_FAK01 *Seznam = nullptr;
    // The currency of the row ("CZK" when it has none) and its sign.
    QString kodMeny;
    QString znakMeny;

    // Loads the row and sets the mode; a row that cannot be read is told in
    // the error box and the window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override { return true; }
    // The overpayment of the payment typed: KC_UHRADA − KC_CELKEM.
    void PrepocitejPreplatek();

    TWqCurrencyEdit *EditCISFA = nullptr;
    TWqCurrencyEdit *EditDODLIST = nullptr;
    TWqCurrencyEdit *EditOBDOBI = nullptr;
    TWqCurrencyEdit *EditSTREDISKO = nullptr;
    QLabel *LabelNazevStrediska = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    QLabel *LabelNazevZakazky = nullptr;
    TWqEdit *EditDruh = nullptr;
    TWqEdit *EditStav = nullptr;
    TWqCurrencyEdit *EditICO = nullptr;
    TWqEdit *EditPRIJEMCE = nullptr;
    TWqCurrencyEdit *EditDOBROPIS = nullptr;
    TWqCurrencyEdit *EditZALOHA = nullptr;
    TWqCurrencyEdit *EditPOHYB = nullptr;
    QLabel *LabelNazevPohybu = nullptr;
    TWqEdit *EditPRIKAZ = nullptr;
    TWqEdit *EditKONST = nullptr;
    TWqDateEdit *EditDAT_VYS = nullptr;
    TWqDateEdit *EditDAT_SPLA = nullptr;
    TWqDateEdit *EditDAT_DPH = nullptr;
    TWqEdit *EditPOZN = nullptr;

    QLabel *LabelKC_CVYR = nullptr;
    QLabel *LabelKC_VYKON = nullptr;
    QLabel *LabelKC_SLEVA = nullptr;
    QLabel *LabelKC_SKONTRO = nullptr;
    QLabel *LabelKC_UHRADA = nullptr;
    QLabel *LabelKC_PREPLAT = nullptr;
    TWqCurrencyEdit *EditKC_CVYR = nullptr;
    TWqCurrencyEdit *EditKC_VYKON = nullptr;
    TWqCurrencyEdit *EditKC_SLEVA = nullptr;
    TWqCurrencyEdit *EditKC_SKONTRO = nullptr;
    TWqCurrencyEdit *EditKC_UHRADA = nullptr;
    TWqCurrencyEdit *EditKC_PREPLAT = nullptr;
    TWqCurrencyEdit *EditKC_CELKEM = nullptr;
    TWqCurrencyEdit *EditKC_ZAOKR = nullptr;

    // The VAT block: the base of rate 0, and base and VAT of rates 1 (with
    // rate 3 added) and 2, each shown only when its rate is not 0.
    QLabel *LabelKC0 = nullptr;
    TWqCurrencyEdit *EditKC0 = nullptr;
    QLabel *LabelKC1 = nullptr;
    TWqCurrencyEdit *EditKC1 = nullptr;
    QLabel *LabelKC_DPH1 = nullptr;
    TWqCurrencyEdit *EditKC_DPH1 = nullptr;
    QLabel *LabelKC2 = nullptr;
    TWqCurrencyEdit *EditKC2 = nullptr;
    QLabel *LabelKC_DPH2 = nullptr;
    TWqCurrencyEdit *EditKC_DPH2 = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4611"); }
    QString titulekDetailu() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ukazSazbu(QLabel *popisZakladu, TWqCurrencyEdit *zaklad, QLabel *popisDane, TWqCurrencyEdit *dan,
                   double sazba, const Money &kcZaklad, const Money &kcDane);
};

// Makes the detail when it is missing and returns it.
TQZ_F_FAK01D &VytvorFAK01D();
