#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "orders/logic/PurchaseOrderLines.h"

#include <QDialog>
#include <vector>

class PolozkyZakazky;
class QAction;
class QPushButton;
class TWqEdit;
class TWqStatusBar;

// "Objednávka k zakázce": the marked stock items of the item tree summed
// per code, printed for the supplier entered as the report "R_ZAK06" or as
// a document from a purchase-order template. Made for one call.
class TQZ_F_ZAK06 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK06(QWidget *parent = nullptr);
    ~TQZ_F_ZAK06() override;

    // The entry: the view right of "ZAK06", the lines, then the window.
    void PolozkyObjednavkaSpust(const PolozkyZakazky &zdroj);
    // Collects the lines of the tree's rows and sets the caption, the
    // supplier field and the status line. A failure shows ERR4651 and leaves
    // the lines empty.
    void Priprav(const PolozkyZakazky &zdroj);
    // "F9 - Tisk": the checks, the document choice, then the report or the
    // document.
    void Tisk();
    // "Tiskárna": the printer the document is printed on.
    void VolbaTiskarny();
    // F1 in the supplier field: the partner picker; the IČO of the chosen
    // partner goes into the field.
    void VyberDodavatele();

    const QString JmenoFormu = QStringLiteral("ZAK06");
    int zakazka = 0;
    QString nazev;
    std::vector<PurchaseOrderLine> MemoryData; // the lines, sorted by name
    QString VystForm;                          // the kind chosen at the last print
    // The pick list of the document kinds (a test puts its own).
    UkazSeznam ukazSeznam;

    TWqEdit *EditPARTNER = nullptr;
    TWqEdit *EditPARTNER_N = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QPushButton *ButtonTiskarna = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The supplier's name shown beside the field.
    void obnovNazevDodavatele();
    // The status-line text of the first check that fails, else empty.
    QString kontrolaTisku();
    // The printer chosen with "Tiskárna", else the program's current one.
    QString tiskarna() const;

    QString m_tiskarna;
};
