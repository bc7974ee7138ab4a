#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "records/TSkladPrijem.h"
#include "warehouse/logic/ReceiptLineCheck.h"
#include "warehouse/logic/ReceiptLinePrices.h"
#include "warehouse/STA/ReceiptPriceFields.h"
#include "warehouse/STA/StockLineWindow.h"

class QAction;
class QLabel;
class QToolButton;
class TQZ_F_STA05;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Příjem na sklad": one line of a stock receipt entered, corrected or
// viewed, and with the first line the document's header. It proposes the
// line's prices from the price list and the stock card, checks the header
// and the line, and writes the line into the document window's lines;
// after a new line it stays open for the next one. Made with the document
// window and kept.
class TQZ_F_STA05D : public StockLineWindow
{
    Q_OBJECT

public:
    TQZ_F_STA05D(TQZ_F_STA05 &doklad, QWidget *parent);

    // The line being entered and the header of the document, kept between lines.
    TSkladPrijem Veta;
    // The search texts last typed into the code or the name before F1.
    QString cvyrf1;
    QString nvyrf1;
    // The name preset in the partner picker: the last partner picked.
    QString nadrf1 = QStringLiteral("a");
    // PRIJEM of the movement type.
    QString druhPrijmu;
    // The warehouses the user may receive into (pick list "Seznam středisek").
    SeznamKVyberu MD_Cis;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // Fills the line from the item: name, unit, the prices and the card.
    void NactiPolozkuZCeniku();
    void NactiStrediska();
    // "Nová položka ceníku", "Nový partner".
    void NovaPolozkaCeniku();
    void NovyPartner();
    // The price fields as the price routines take them, and back.
    ReceiptLinePrices ceny() const;
    void zobrazCeny(const ReceiptLinePrices &ceny);
    // The recomputation of leaving a price field.
    void poOpusteniCeny(ReceiptPriceField pole);

    TWqCurrencyEdit *EDITSTREDISKO = nullptr;
    QToolButton *ButtonSTREDISKO = nullptr;
    TWqEdit *EditSTREDISKO_N = nullptr;
    TWqCurrencyEdit *EditPOHYB = nullptr;
    TWqEdit *EditPOHYB_N = nullptr;
    TWqCurrencyEdit *EditD_ICO = nullptr;
    TWqCurrencyEdit *EditD_ORGJ = nullptr;
    TWqEdit *EditDODAVATEL = nullptr;
    TWqEdit *EditD_DOKLAD = nullptr;
    TWqEdit *EditOBDOBI = nullptr;
    TWqDateEdit *EditDAT_POH = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    TWqEdit *EditUCET_ZASOB_N = nullptr;
    TWqEdit *EditMJ = nullptr;
    QPushButton *ButtonKalkulacka = nullptr;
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
    QAction *ANovyVyr = nullptr;
    QAction *ANovyPart = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4616"); }
    QString titulekDetailu() const override;
    TWqEdit *poleKodu() const override { return EditCVYR; }
    TWqCurrencyEdit *poleMnozstvi() const override { return EditMNOZ; }

private:
    // Whether the document had no lines when this line was begun.
    bool prvniRadek() const;
    void f1(QObject *pole, bool ctrl) override;
    void poOpusteni(QObject *pole) override;
    void vyberCenik(const QString &sloupec, const QString &text);
    void nazevStrediska();
    void nazevPartnera();
    void nazevPohybu();
    void nazevZakazky();
    void nazevUctu();
    void ucetPohybu();
    ReceiptLineInput vstupKontroly() const;
    QWidget *poleKontroly(ReceiptCheckField pole) const;
    QList<QWidget *> poleHlavicky() const;
    QList<QWidget *> cenovaPole() const;

    TQZ_F_STA05 &m_doklad;
    // The price fields and the values behind them that no field shows.
    ReceiptPriceFields m_cenovaPole;
};
