#pragma once

#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"
#include "services/stock/StockDocumentPosting.h"
#include "warehouse/logic/ReceiptLineCheck.h"
#include "warehouse/logic/ReceiptLinePrices.h"
#include "warehouse/STA/ReceiptPriceFields.h"
#include "warehouse/STA/StockLineWindow.h"

class QAction;
class QLabel;
class QPushButton;
class TWqCurrencyEdit;
class TWqEdit;

// "Příjem na sklad" of a supplier invoice line: matches the imported line to
// a stock item of the price list, settles its quantity, prices, margin and
// sale price, checks it and hands it back to the caller to be marked
// prepared for posting; it writes nothing. Made once and kept.
class TQZ_F_STA06F : public StockLineWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_STA06F(QWidget *parent);

    // Shows the window modally on a line of the header, its prices proposed
    // as the invoice's posting will change them (naskladneni); true when
    // saved, the line then returned in radek.
    bool Polozka(const TRec_DodFak &hlavicka, TRec_DodFakPol &radek, const ParametryNaskladneni &naskladneni);

    // The invoice's header and the line exchanged with the caller, and the
    // price-list mode of the posting.
    TRec_DodFak Rec_dodfak;
    TRec_DodFakPol Rec_dodfakPol_ex;
    ParametryNaskladneni parametry;
    // PRIJEM of the header's movement code: "2" and "4" price the line at
    // the item's production price.
    QString druhPrijmu;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // The item of the code into the line: margin, name and unit, the
    // receipt kind, the card's state and the production prices.
    void NactiPolozkuZCeniku();
    // "Nová položka ceníku".
    void NovaPolozkaCeniku();
    // The price fields as the price routines take them, and back.
    ReceiptLinePrices ceny() const;
    void zobrazCeny(const ReceiptLinePrices &ceny);
    // The recomputation of leaving a price field.
    void poOpusteniCeny(ReceiptPriceField pole);

    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    TWqEdit *EditUCET_ZASOB_N = nullptr;
    TWqCurrencyEdit *EditMNOZ = nullptr;
    TWqCurrencyEdit *EditCENA = nullptr;
    TWqCurrencyEdit *EditCENA_CELK = nullptr;
    TWqCurrencyEdit *EditMNOZ_S = nullptr;
    TWqCurrencyEdit *EditCENA_S = nullptr;
    TWqCurrencyEdit *EditCENA_CELK_S = nullptr;
    TWqCurrencyEdit *EditCENA_C = nullptr;
    QLabel *LabelCena_Cu = nullptr;
    TWqCurrencyEdit *EditCena_Cu = nullptr;
    TWqCurrencyEdit *EditRABAT = nullptr;
    TWqCurrencyEdit *EditCENA_C_NOVA = nullptr;
    QPushButton *ButtonDoplnitCenik = nullptr;
    QPushButton *ButtonKalkulacka = nullptr;
    QAction *ANovyVyr = nullptr;

protected:
    bool zapisVetu() override;
    QString titulekDetailu() const override { return QStringLiteral("Příjem na sklad "); }
    TWqEdit *poleKodu() const override { return EditCVYR; }
    TWqCurrencyEdit *poleMnozstvi() const override { return EditMNOZ; }
    // The line is saved once: the window closes.
    bool dalsiRadekVOkne() const override { return false; }

private:
    void f1(QObject *pole, bool ctrl) override;
    void poOpusteni(QObject *pole) override;
    void vyberCenik(const QString &sloupec, const QString &text);
    void nazevUctu();
    QWidget *poleKontroly(ReceiptCheckField pole) const;
    QList<QWidget *> cenovaPole() const;

    // The price fields and the values behind them that no field shows.
    ReceiptPriceFields m_cenovaPole;
};

// The kept line window, made on first use.
TQZ_F_STA06F &VytvorSTA06F();
