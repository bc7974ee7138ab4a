#pragma once

#include "orders/ZAK/ItemTreeWindows.h"
#include "frame/pattern/DetailOkno.h"
#include "records/TPolozkyMD.h"

#include <functional>

class PolozkyZakazky;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Detail položky zakázky": one item of an order's item tree in memory — a
// product, a component under a product or a part under a component — for
// viewing, entry of a series of new items, a change, or a change of only the
// quantity and unit price. Filled from the price list or the stock, checked
// and written into the tree's table; the database is written only by the
// price change in the price list. Made on first use (VytvorZAK02D) and kept.
class TQZ_F_ZAK02D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK02D(QWidget *parent);

    // Shows the window modally on the tree for the action; akce1
    // "vymenakomponenty" when the new component replaces the current one.
    // 1 when something was saved into the tree's table.
    int PolozkaSpust(TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky);
    // Takes the tree, the action and akce1 without showing the window.
    void Nastav(TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky);

    ItemDetailWindows Okna = ItemDetailWindows::real();

    // Fills the fields and sets their states; a failed read is told in the
    // error box and the window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    // Saves the item; a new item (not a replacing component) leaves the
    // window open for the next one of the same kind.
    void UlozVetu() override;

    // The editable and read-only value fields for the item's kind.
    void NastavHodnotovaPole();
    // Leaving the code: the item filled from the price list when the code changed.
    void OdchodKod();
    // Name, kind, units, VAT rate, stock account and price from the price list.
    void VyplnZCeniku();
    // Leaving the quantity or the unit price: the total; leaving the total: the unit price.
    void PrepocitejCastku();
    void PrepocitejCenu();
    // Leaving the completion date: the period follows a changed valid date.
    void OdchodDatumPlneni();
    // F1 in a code or a name field (anywhere in the name with Ctrl): the
    // stock picker when NABIDKA is "S", else the price list; the item is
    // taken only into the editable code of the item's kind.
    void VyberPolozky(TWqEdit *pole, bool podleNazvu, bool kdekoli);
    void Kalkulacka();
    // "Doplnit ceník": the typed item into the price list.
    void DoplnitCenik();
    // "F8 - Změna ceny": the unit price as the price list's production price.
    void ZmenaCeny();
    // The purchases of the item's component.
    void PrehledNakupu();
    // "Ctrl+F8 Import ze zakázky".
    void ImportZeZakazky();

    TPolozkyMD Veta;
    QString akce1;
    bool zmena_mnozstvi = false;
    bool zmena_dat_pln = false;
    // The text typed into a code or a name field before the last F1 there,
    // offered again to the next new item.
    QString cvyrf1;
    QString nvyrf1;
    // The basic parameter NABIDKA, read when the window is made: "S" offers
    // the stock to the item pickers, anything else the price list.
    QString typ_menu;

    TWqCurrencyEdit *EditSTREDISKO = nullptr;
    TWqEdit *EditSTREDISKO_N = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    TWqCurrencyEdit *EditPUVODNI_ZAKAZKA = nullptr;
    TWqDateEdit *EditDAT_POZ = nullptr;
    TWqDateEdit *EditDAT_PLN = nullptr;
    TWqCurrencyEdit *EditOBDOBI = nullptr;
    TWqEdit *EditPOLOZKA = nullptr;
    TWqEdit *EditPOLOZKA_N = nullptr;
    TWqEdit *EditKOMPONENTA = nullptr;
    TWqEdit *EditKOMPONENTA_N = nullptr;
    TWqEdit *EditSOUCASTKA = nullptr;
    TWqEdit *EditSOUCASTKA_N = nullptr;
    TWqEdit *EditDodak = nullptr;
    TWqEdit *EditPozn = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    TWqEdit *EditUCETZASOB_N = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqEdit *EditUJ = nullptr;
    TWqCurrencyEdit *EditDPH = nullptr;
    TWqCurrencyEdit *EditMNOZ = nullptr;
    TWqCurrencyEdit *EditCENA = nullptr;
    TWqCurrencyEdit *EditCENA_CELK = nullptr;
    QGroupBox *GroupFrekvence = nullptr;
    QGroupBox *GroupUhrada = nullptr;
    QGroupBox *GroupPuvod = nullptr;
    QRadioButton *RBFakturovat = nullptr;
    QRadioButton *RBNefakturovat = nullptr;
    QRadioButton *RBPozadovano = nullptr;
    QRadioButton *RBSkutecnost = nullptr;
    QGroupBox *GroupElektro = nullptr;
    TWqCurrencyEdit *EditHLAVNIJISTIC = nullptr;
    TWqCurrencyEdit *EditZVYKON = nullptr;
    TWqCurrencyEdit *EditVVYKON = nullptr;
    TWqCurrencyEdit *EditSOUDOBOST = nullptr;
    QCheckBox *CheckPocitatBilanci = nullptr;
    QGroupBox *GroupRozmery = nullptr;
    TWqCurrencyEdit *EditROZ_X = nullptr;
    TWqCurrencyEdit *EditROZ_Y = nullptr;
    TWqCurrencyEdit *EditROZ_Z = nullptr;
    QPushButton *ButtonKalkulacka = nullptr;
    QAction *AZmenaCeny = nullptr;
    QAction *ADoplnitCenik = nullptr;
    QAction *APrehledNakupu = nullptr;
    QAction *AImportZeZakazky = nullptr;

    // The frequency as its letter (N, M, C, P, R) and back.
    QString frekvence() const;
    void nastavFrekvenci(const QString &frekvence);

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override;
    QString titulekDetailu() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The code and name fields of the item's kind (product, component, part).
    TWqEdit *poleKodu() const;
    TWqEdit *poleNazvu() const;
    QString kod() const;
    bool sklad() const;
    bool skladNeboVykon() const;
    void nazevStrediska();
    void nazevUctu();
    void nastavKalkulacku();
    double mnozstvi() const;
    // Prepares the window for the next new item after a save.
    void dalsiNovaPolozka();
    // Runs an action's body, telling a failed database read in the error box.
    void proved(const std::function<void()> &telo);

    PolozkyZakazky *m_polozky = nullptr;
    // The action the tree asked for (the three new kinds before they become AkceNew).
    TTypAkce m_akceStromu = AkceDetail;
    // The code the item was last filled for, so that leaving an unchanged
    // code keeps what was typed since.
    QString m_vyplnenyKod;
    QButtonGroup *m_frekvence = nullptr;
};

// Makes the kept item detail when it is missing.
TQZ_F_ZAK02D &VytvorZAK02D();
