#pragma once

#include "frame/pattern/DokladOkno.h"
#include "orders/ZAK/ItemTreeWindows.h"
#include "orders/logic/OrderItems.h"
#include "records/QZ_U_DATA_Typy.h"

class OrderItemsModel;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Položky k zakázce": the item tree of one order (products, their
// components, their parts) held in memory, in browse ("PROHLIZENI") or
// change mode ("ZMENA", the order row held by the order list). Six sorts with
// their positioning search, the invoicing and tree filters, the item actions
// and their rules, the recalculation of a component or product, the save of
// the items with the order's totals, and the power balance of the current
// row's product. Made on first use (VytvorZAK02) and kept; the sort and the
// filters survive the program as "trideni", "filtr" and "polozky".
class TQZ_F_ZAK02 : public DokladOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK02(QWidget *parent);
    ~TQZ_F_ZAK02() override;

    // The entry: the view right of "ZAK02", the items loaded, the window
    // shown modally. 1 when the items were saved.
    int PolozkySpust(const QString &funkce, int zakazka, const QString &nazev);
    // What the entry does before showing; false when the window is not shown.
    bool Priprav(const QString &funkce, int zakazka, const QString &nazev);

    // A menu choice by its key (sort, invoicing filter or tree filter).
    void NastavKlic(const QString &klic);
    // The re-sort, totals, gating and cursor (ProvedSQLs of the tree).
    void ProvedSQLs();
    // The item actions with their rules; Oprava in browse mode with the
    // right to take items over corrects a marked item (AkceSpecial).
    void ProvedAkci(TTypAkce akce) override;
    void Prepocitani();
    // Saves the items with the order's totals and closes the window.
    void Uloz() override;
    QString OtazkaZavreni() const override;
    // Ctrl+F (ask) and Ctrl+F3 (repeat).
    void Hledej(bool zeptat);
    // The search edit of the sort ("Nastav", Enter).
    void Nastav();
    // The balance panel for the current row's product.
    void VyhledejInfoFnEle();
    void Dokumentace();

    PolozkyZakazky Polozky;
    ItemTreeWindows Okna = ItemTreeWindows::real();
    QString vol_Funkce;
    bool Zmena = false;
    int Navrat = 0;
    QString hledaSe;

    // The search panel above the grid: the sort's caption and its one visible edit.
    QWidget *PanelHledani = nullptr;
    QLabel *LabelHledani = nullptr;
    TWqEdit *EditPolozka = nullptr;
    TWqEdit *EditNazev = nullptr;
    TWqDateEdit *EditDatPoz = nullptr;
    TWqDateEdit *EditDatPln = nullptr;
    TWqCurrencyEdit *EditObdobi = nullptr;
    QPushButton *ButtonNastav = nullptr;
    // The totals and the power balance below the grid.
    QLabel *LabelProdejni = nullptr;
    QLabel *LabelVyrobni = nullptr;
    TWqCurrencyEdit *EditProdejni = nullptr;
    TWqCurrencyEdit *EditVyrobni = nullptr;
    TWqEdit *EditHlavniJistic = nullptr;
    TWqEdit *EditInstProud = nullptr;
    TWqEdit *EditSoudobost = nullptr;
    TWqEdit *EditZVykon = nullptr;
    TWqEdit *EditVVykon = nullptr;
    TWqEdit *EditUpravenyZVykon = nullptr;
    TWqEdit *EditBilance = nullptr;

    // The tree's own actions besides those of the document window.
    QAction *ADetail = nullptr;
    QAction *ANovaKomponenta = nullptr;
    QAction *ANovaSoucastka = nullptr;
    QAction *APrepocitani = nullptr;
    QAction *AKopie = nullptr;
    QAction *AImportZeZakazky = nullptr;
    QAction *AExport = nullptr;
    QAction *AImportZeSouboru = nullptr;
    QAction *ANahrada = nullptr;
    QAction *APrevzeti = nullptr;
    QAction *AObjednavka = nullptr;
    QAction *AOpis = nullptr;
    QAction *AOznacitVse = nullptr;
    QAction *AOznaceniZrusit = nullptr;
    QAction *AOznacit = nullptr;
    QAction *AOznacitVyrobek = nullptr;
    QAction *ADokumentace = nullptr;
    QAction *AHledat = nullptr;
    QAction *AHledatDalsi = nullptr;
    QMenu *MMTrideni = nullptr;
    QMenu *MMFiltr = nullptr;
    // The choices by their keys, in the menus' order.
    QList<QAction *> volbyTrideni() const;
    QList<QAction *> volbyFiltru() const;
    QList<QAction *> volbyStromu() const;

protected:
    void nastavAkceStavu() override;
    TTypAkce akceRadku() const override { return AkceDetail; }
    // Unsaved changes ask, except in the take-over browse mode.
    bool ptatSePriZavreni() const override;
    QString kodChyby() const override;
    QString volbyNastaveni() const override;
    void poZobrazeni() override;
    void poPosunu() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *volba(QActionGroup *skupina, const QString &text, const QString &klic);
    void zaskrtniVolby();
    void ukazHledani();
    void obnovMrizku();
    void naAktualni();
    bool zmenovyRezim() const;
    bool prevzetiPovoleno() const;
    // The rule of an item action before the detail opens; false stops it.
    bool pravidloAkce(TTypAkce akce, QString &akce1);
    // After an action on the items: marks the tree changed when it was, and refreshes.
    void poAkciPolozek(bool zmeneno);

    OrderItemsModel *m_model = nullptr;
    QActionGroup *m_trideni = nullptr;
    QActionGroup *m_filtr = nullptr;
    QActionGroup *m_strom = nullptr;
};

// Makes the item tree when it is missing (a second call does nothing) and
// returns it; the shutdown then saves its settings.
TQZ_F_ZAK02 &VytvorZAK02();
