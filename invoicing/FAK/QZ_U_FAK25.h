#pragma once

#include "invoicing/FAK/InvoiceDocumentArchive.h"

#include <QDialog>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTableView;
class TWqCurrencyEdit;
class TWqStatusBar;
template <typename Radek> class ColumnTableModel;

// "Tisk dokumentu" of an invoice not yet booked: the invoice documents of
// the documents code list or the standard print, the copies and the printer.
class TQZ_F_FAK25 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK25(QWidget *parent);
    ~TQZ_F_FAK25() override;

    // Shows the dialog when the user may view FAK25. Navrat holds the code
    // chosen afterwards, empty when nothing is to be printed.
    void FakturaProdejTiskSpust();
    // "F9 - Tisk".
    void Tisk();
    // "Tiskárna": the printer of the print that follows.
    void VolbaTiskarny();

    // The copies typed.
    int kopie() const;
    // The printer chosen with "Tiskárna"; empty for the current printer.
    const QString &tiskarna() const { return m_tiskarna; }

    const QString JmenoFormu = QStringLiteral("FAK25");
    QString Navrat;
    std::vector<DokumentFaktury> MD_Seznam;

    QLabel *LabelVyber = nullptr;
    QTableView *DBGrid = nullptr;
    TWqCurrencyEdit *EditKOPIE = nullptr;
    QPushButton *ButtonTiskarna = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ColumnTableModel<DokumentFaktury> *m_model = nullptr;
    QString m_tiskarna;
};

// Makes the kept dialog when it is missing.
TQZ_F_FAK25 &VytvorFAK25();
