#pragma once

#include "orders/logic/ItemImport.h"

#include <QDialog>
#include <vector>

class ImportListModel;
class PolozkyZakazky;
class QAction;
class QPushButton;
class TWqDBGrid;
class TWqEdit;
class TWqStatusBar;

// "Import položek ze zakázky": lists the products of another order; the user
// marks whole products or their components only, may type the quantity
// wanted, and the marked items are appended to the item tree of the current
// order. Made on first use (VytvorZAK04) and kept; its layout is saved under
// "ZAK04".
class TQZ_F_ZAK04 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK04(QWidget *parent);

    // The entry: empty list and fields, the window shown modally for the
    // tree of the current order. Returns vol_zmena (1: items appended).
    int ZakazkaImportSpust(PolozkyZakazky &strom);
    // Readies the window for the tree (what the entry does before showing).
    void Priprav(PolozkyZakazky &strom);
    void ZapisNastaveni();

    // Loads the order typed in the source field into the list; false when
    // it is no existing order (the status line says so).
    bool NactiZakazku();
    void OznacitVse();
    void ZrusitOznaceni();
    // The component view of the current list row.
    void SeznamKomponent();
    // "F2 - Provést": the checks, then the import; the window closes after it.
    void Provest();

    int vol_zakazka = 0;
    int vol_zmena = 0;
    int nactenaZakazka = 0;
    bool jenKomponenty = false;
    bool editSeznamu = false;
    std::vector<TSeznamVyrobku> MD_Seznam;

    TWqEdit *E_ZAKAZKA = nullptr;
    TWqEdit *E_ZAKAZKA_N = nullptr;
    TWqDBGrid *G_Seznam = nullptr;
    QPushButton *ButtonOznacitVse = nullptr;
    QPushButton *ButtonZrusitOznaceni = nullptr;
    QAction *AProvest = nullptr;
    QAction *ASeznamKomponent = nullptr;
    QAction *APrerusit = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    ImportListModel *Model = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void naRadek(qint64 id);
    void vyberZakazku();

    PolozkyZakazky *m_strom = nullptr;
    bool m_nastaveniNactena = false;
};

TQZ_F_ZAK04 &VytvorZAK04();
