#pragma once

#include "invoicing/logic/DeliveryNoteReprint.h"

#include <QDialog>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class TWqCurrencyEdit;
class TWqStatusBar;
template <typename Radek> class ColumnTableModel;

// "Tisk dokumentu": prints a booked delivery note again, either one of the
// documents archived with it or the standard print of its stored print
// image, in the copies and on the printer chosen.
class TQZ_F_FAK05 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK05(QWidget *parent);
    ~TQZ_F_FAK05() override;

    // Shows the window for vol_Dodlist with kopii in the copies field, when
    // the user may view FAK05; true when something was printed.
    bool DodaciListyTiskSpust(int kopii);
    // "F9 - Tisk".
    void Tisk();

    const QString JmenoFormu = QStringLiteral("FAK05");
    int vol_Dodlist = 0;
    // True: the standard print is shown once in the preview; false (the
    // entry window) it runs once per copy. Closing sets it back to true.
    bool zobrFak = true;
    bool Vytistena = false;
    std::vector<ReprintDocument> MemoryData;

    QLabel *LabelKopie = nullptr;
    TWqCurrencyEdit *EditKOPIE = nullptr;
    QComboBox *CB_Tiskarna = nullptr;
    QTableView *DBGrid = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;

private:
    void naplnTiskarny();
    const ReprintDocument *aktualniRadek() const;

    ColumnTableModel<ReprintDocument> *m_model = nullptr;
};

// Makes the kept window when it is missing.
TQZ_F_FAK05 &VytvorFAK05();
