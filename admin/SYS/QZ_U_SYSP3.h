#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TlacitkoProchazet;
class TWqEdit;
class TWqMemo;
class TWqStatusBar;

// "Ceník - textový soubor Kalen": new names and prices from a price proposal
// text file, the calculation price list made from the price list, both price
// lists exported as fixed-width text files, and the stock account of order
// components corrected.
class TQZ_F_SYSP3 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYSP3(QWidget *parent = nullptr);

    // Shows the window modally when the user may view it.
    void spust();

    // "Provedení": the import of the proposal.
    void Provedeni();
    void ZalozeniKalkulaci();
    void ExportCeniku();
    void ExportKalkulaci();
    void OpravaDuv();

    TWqEdit *E_Soubor = nullptr;
    TlacitkoProchazet *B_Soubor = nullptr;
    QPushButton *ButtonProved = nullptr;
    QPushButton *ButtonZpet = nullptr;
    TWqMemo *M_Protokol = nullptr;
    QPushButton *B_Kalkulace = nullptr;
    QPushButton *B_ExpCenik = nullptr;
    QPushButton *B_ExportKalk = nullptr;
    QPushButton *B_OPravaDuv = nullptr;
    QLabel *vysledek = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void povolImport(bool povolit);
    // An export: the file-name prompt proposing the name in the documents
    // folder, the file written, the closing box with its name.
    void exportuj(const QString &navrh, int (*zapis)(const QString &), const QString &hotovo);
};
