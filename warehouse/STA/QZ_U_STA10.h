#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "warehouse/logic/IssueHeaderCheck.h"
#include "warehouse/STA/StockDocumentWindow.h"

class QGroupBox;
class QToolButton;
class TQZ_F_STA10D;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Výdej ze skladu": goods taken out of the issuing warehouse as one
// document, its header in the panel above the lines. A movement type that
// names a transfer movement also takes every line into the receiving
// warehouse. Made once with its line window (VytvorSTA10) and kept.
class TQZ_F_STA10 : public StockDocumentWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_STA10(QWidget *parent);

    // The entry of the main menu: the issuing warehouse is the user's centre.
    void SkladVydejSpust();
    // "Výdej ze skladu " + the issuing warehouse + its name.
    void NastavTitulek();
    // The movement types of an issue (pick list "Vyberte pohyb").
    void NactiPohyby();
    // The checks of the header; the first failure on the status-bar line.
    bool KontrolaZahlavi();
    // "Změna vydávajícího skladu": the warehouses with stock cards offered
    // through ukaz until one with the data right A is taken or none is.
    void ZmenaSkladu(const UkazSeznam &ukaz);

    TQZ_F_STA10D &radek() { return *m_radek; }

    // The issuing warehouse.
    int Akt_Stredisko = 0;
    // The transfer movement code of the movement type; 0 none.
    int MZSpresun = 0;
    SeznamKVyberu MD_Pohyb;

    QGroupBox *PanelZahlavi = nullptr;
    TWqEdit *E_VydSklad = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    TWqCurrencyEdit *E_Stredisko = nullptr;
    QToolButton *ButtonStredisko = nullptr;
    TWqCurrencyEdit *E_Pohyb = nullptr;
    QToolButton *ButtonPohyb = nullptr;
    TWqEdit *E_PohybN = nullptr;
    TWqCurrencyEdit *E_Zakazka = nullptr;
    TWqEdit *E_OBDOBI = nullptr;
    QAction *AZmenaSkladu = nullptr;

protected:
    int ukazRadek(TTypAkce akce) override;
    StockDocument::Zauctovani zapisDokladu(const TSkladPrijemData &radky) override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4677"); }
    void vycistiZahlavi() override;
    bool kontrolaPredAkci() override { return KontrolaZahlavi(); }
    void nastavAkceDokladu() override;
    QString konecOtazkyZavreni() const override { return QStringLiteral(", chcete odejít ?"); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void f1(QObject *pole);
    void nazevPohybu();
    QList<QWidget *> poleZahlavi() const;
    QWidget *poleKontroly(IssueHeaderField pole) const;

    TQZ_F_STA10D *m_radek = nullptr;
};

// Makes the kept issue window with its line window when missing; the
// shutdown then saves its settings.
TQZ_F_STA10 &VytvorSTA10();
