#pragma once

#include "frame/pattern/DokladOkno.h"
#include "invoicing/FAK/InvoicePrintChoice.h"
#include "invoicing/FAK/VolaniZahlavi.h"
#include "invoicing/FAK/ZauctovaniDokladu.h"
#include "invoicing/logic/RozpracovanaFaktura.h"

#include <functional>

class InvoiceItemModel;
class InvoiceRecapModel;
class QTableView;
struct TPolozkyMDData;

// Invoice entry "Prodej na fakturu": shows the invoice being entered
// (RozpracovanaFaktura: header, items, recap) until it is booked,
// recomputed after every change. Entered plain or from the marked items of
// an order; the header window comes first and the entry only after a
// header was saved.
class TQZ_F_FAK20 : public DokladOkno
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

    // The computation of the invoice; its failure shows ERR4609 and leaves
    // the last results, with booking disabled until a computation succeeds.
    void Vypocet();
    // The line actions: Detail, Nová, Oprava and Zrušení.
    void ProvedAkci(TTypAkce akce) override;
    // "Ulož": the booking; "Tisk": the print.
    void Uloz() override;
    void Tisk() override;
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

    // The question asked on closing with lines, by state.
    QString OtazkaZavreni() const override;

    // The header window (TQZ_F_FAK21, kept) on the invoice's header.
    static TStavFaktury ukazZahlavi(const VolaniZahlavi &volani);
    // The line window (TQZ_F_FAK20D, kept) on the invoice's items.
    static bool ukazPolozku(RozpracovanaFaktura &faktura, TTypAkce akce);

    // What the entry opens within invoicing: the real ones by default; a
    // test puts its own.
    struct Collaborators {
        // The header window; the invoice's state once it closed
        // (FakturaZadana after a header was saved).
        std::function<TStavFaktury(const VolaniZahlavi &volani)> zahlavi = ukazZahlavi;
        // The line window; true when a line was saved.
        std::function<bool(RozpracovanaFaktura &faktura, TTypAkce akce)> polozka = ukazPolozku;
        std::function<void(TQZ_F_FAK20 &okno)> zauctovani = ZauctovaniDokladu;
        std::function<void(TQZ_F_FAK20 &okno)> tisk = TiskFakturyZeZadani;
    };
    Collaborators collaborators;

    QTableView *DBGridRekap = nullptr;
    QPushButton *ButtonZahlavi = nullptr;
    QAction *AZahlavi = nullptr;
    QAction *ANahoru = nullptr;
    QAction *ADolu = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override { return !m_faktura.MemoryData.prazdna(); }
    QString kodChyby() const override;
    // The document's centre and the window's title.
    void priZobrazeni() override;
    void poZobrazeni() override { Vypocet(); }
    void poPosunu() override { NactiKlic(); }

private:
    // A new document (for the order zak, or 0), shown empty.
    void zacni(const QString &funkce, int zak);
    // The header window; true when a header was saved.
    bool zadejZahlavi(TTypAkce akce);
    void obnovMrizky();
    void prejdiNaKlic();
    void NactiKlic();

    RozpracovanaFaktura m_faktura;
    InvoiceItemModel *m_polozkyModel = nullptr;
    InvoiceRecapModel *m_rekapModel = nullptr;
};

// Makes the kept entry window when it is missing and registers the saving
// of its settings at shutdown.
void VytvorFAK20();
