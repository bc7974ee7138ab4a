#pragma once

#include "invoicing/logic/InvoiceComputation.h"
#include "invoicing/logic/OrderItemsToInvoice.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "records/TFakturaKlic.h"

#include <QDialog>
#include <vector>

class InvoiceItemModel;
class InvoiceRecapModel;
class QAction;
class QPushButton;
class QTableView;
class TWqDBGrid;
class TWqStatusBar;
struct TPolozkyMDData;

// Invoice entry "Prodej na fakturu": the invoice held in memory (header,
// items, recap) until it is booked, recomputed after every change. Entered
// plain or from the marked items of an order; the header window comes
// first and the entry only after a header was saved.
class TQZ_F_FAK20 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK20(QWidget *parent);
    ~TQZ_F_FAK20() override;

    // The entry of a plain invoice.
    void FakturaProdejSpust();
    // The entry from an order: the order's row stays locked while it lasts.
    // True when the invoice was booked.
    bool FakturaProdejZeZakazkySpust(int zak, TPolozkyMDData &PolozkyZakazka);
    // Saves the geometry and the item grid's layout (at shutdown).
    void ZapisNastaveni();

    // The computation of the invoice; its failure shows ERR4609 and leaves
    // the last results, with booking disabled until a computation succeeds.
    void Vypocet();
    // The enabling of the actions by state, rows and rights.
    void NastavAkce();
    // The line actions: Detail, Nová, Oprava and Zrušení.
    void ProvedAkci(TTypAkce akce);
    void PosunNahoru();
    void PosunDolu();
    // The header window again, then the computation.
    void Zahlavi();
    // Whether the last computation succeeded.
    bool vypocetPlatny() const { return m_vypocetPlatny; }
    // Rebuilds the archived document row ID from template formul, out of the
    // booked invoice that the caller put here (VetaHlavicka, the item and
    // recap rows) with the totals of its header; shows no window. False,
    // the error shown and the old row kept, when it could not be rebuilt.
    bool OpravaDokumentu(qint64 ID, const QString &formul);

    const QString JmenoFormu = QStringLiteral("FAK20");
    TFakturaHlavicka VetaHlavicka;
    TFakturaKlic Klic;
    QString vol_Funkce;
    int vol_Zakazka = 0;
    TStavFaktury vol_Stav = FakturaPrazdna;
    int vol_Pocitadlo = 0;
    bool konec = false;
    bool JenOpravaDokumentu = false;
    // Set by the invoice-number check of the booking: raised, and refused.
    bool zmena_cisfa = false;
    bool chyba_cisfa = false;
    double DphZakl = 0;
    std::vector<faktura_celkem> suma;
    rekapitulace rekap;
    QString Security;
    int Akt_Stredisko = 0;

    TFakturaData MemoryData;
    std::vector<RecapRow> MemoryDataRekap;
    std::vector<OtherLine> MD_Ostat;
    std::vector<KomponentaZakazky> MD_SeznKomp;

    TWqDBGrid *DBGridPolozky = nullptr;
    QTableView *DBGridRekap = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QPushButton *ButtonUloz = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZahlavi = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ANovy = nullptr;
    QAction *AOprava = nullptr;
    QAction *AZruseni = nullptr;
    QAction *AUloz = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZahlavi = nullptr;
    QAction *ANahoru = nullptr;
    QAction *ADolu = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AHelp = nullptr;
    QAction *AOAplikaci = nullptr;
    QAction *AZpet = nullptr;

    // The question asked on closing with lines, by state.
    static QString OtazkaZavreni(TStavFaktury stav);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A new document: empty items, the state and counter reset, the header
    // initialised (for the order zak, or 0).
    void zacni(const QString &funkce, int zak);
    // The header window; true when a header was saved.
    bool zadejZahlavi(TTypAkce akce);
    InvoiceInput vstupVypoctu();
    void obnovMrizky();
    void prejdiNaKlic();
    void NactiKlic();

    InvoiceItemModel *m_polozkyModel = nullptr;
    InvoiceRecapModel *m_rekapModel = nullptr;
    bool m_vypocetPlatny = false;
    bool m_ovladaniVypnuto = false;
    bool m_nastaveniNactena = false;
};

// Makes the kept entry window when it is missing and registers the saving
// of its settings at shutdown.
void VytvorFAK20();
