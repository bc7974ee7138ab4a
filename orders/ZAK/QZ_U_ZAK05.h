#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "orders/logic/OfferRecap.h"
#include "records/TPolozkyMD.h"

#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QTableView;
class TWqListBox;
class TWqStatusBar;
struct OfferSource;

// "Nabídka": the VAT recap of the requested products of an order and the
// print of the offer, as the report "R_ZAK05" or as a document from an
// offer template. Made for one call.
class TQZ_F_ZAK05 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK05(QWidget *parent = nullptr);
    ~TQZ_F_ZAK05() override;

    // The entry: the view right of "ZAK05", then the window for the order.
    void ZakazkyNabidkaSpust(int zakazka);
    // Loads the order's items and computes the recap, the caption and the
    // state of "F9 - Tisk". A failure shows ERR4640 and leaves the recap empty.
    void Priprav(int zakazka);
    // "F9 - Tisk": the print choice, then the report or the document.
    void Tisk();

    const QString JmenoFormu = QStringLiteral("ZAK05");
    int zakazka = 0;
    QString nazev;
    std::vector<TPolozkaMD> polozky; // the items in the order of the offer
    OfferRecap rekap;                // MemoryDataRekap, celkem and celkembd
    QString VystForm;                // the kind chosen at the last print
    // The pick list of the document kinds (a test puts its own).
    UkazSeznam ukazSeznam;

    QTableView *DBGridRekap = nullptr;
    TWqListBox *ListBoxTiskarny = nullptr;
    QCheckBox *CheckBoxKomponenty = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

private:
    OfferSource zdrojTisku() const;
    // The printer chosen in the list, else the program's current one.
    QString tiskarna() const;

    class RecapModel;
    RecapModel *m_model = nullptr;
};
