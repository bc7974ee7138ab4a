#pragma once

#include "invoicing/logic/RozpracovanaFaktura.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>

class InvoiceItemModel;
class InvoiceRecapModel;
class QAction;
class QPushButton;
class QTableView;
class TWqDBGrid;
class TWqStatusBar;
struct TPolozkyMDData;

// Invoice entry "Prodej na fakturu": shows the invoice being entered
// (RozpracovanaFaktura: header, items, recap) until it is booked,
// recomputed after every change. Entered plain or from the marked items of
// an order; the header window comes first and the entry only after a
// header was saved.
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
    bool vypocetPlatny() const { return m_faktura.vypocetPlatny(); }
    // The invoice being entered; the line and header windows and the
    // booking work on it.
    RozpracovanaFaktura &faktura() { return m_faktura; }
    const RozpracovanaFaktura &faktura() const { return m_faktura; }

    // The rights the actions are enabled by (PravaProgramu, read when shown).
    void nastavPrava(const QString &prava) { m_prava = prava; }

    const QString JmenoFormu = QStringLiteral("FAK20");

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
    // A new document (for the order zak, or 0), shown empty.
    void zacni(const QString &funkce, int zak);
    // The header window; true when a header was saved.
    bool zadejZahlavi(TTypAkce akce);
    void obnovMrizky();
    void prejdiNaKlic();
    void NactiKlic();

    RozpracovanaFaktura m_faktura;
    QString m_prava;
    InvoiceItemModel *m_polozkyModel = nullptr;
    InvoiceRecapModel *m_rekapModel = nullptr;
    bool m_ovladaniVypnuto = false;
    bool m_nastaveniNactena = false;
};

// Makes the kept entry window when it is missing and registers the saving
// of its settings at shutdown.
void VytvorFAK20();
