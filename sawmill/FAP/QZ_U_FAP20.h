#pragma once

#include "frame/pattern/DokladOkno.h"
#include "invoicing/FAK/VolaniZahlavi.h"
#include "records/TFakturaDetail.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <functional>

class InvoiceRecapModel;
class QTableView;
class SawnSaleLineModel;
class TQZ_F_FAP20D;
class TQZ_F_FAP20N;

// "Prodej řeziva" / "Výdej ze skladu řeziva": the bundles selected in the
// sawn-timber stock overview sold on an invoice or issued to another centre
// or to consumption. The rows are grouped into invoice lines, corrected and
// completed by service lines and discounts, and computed after every change;
// the header comes first (the invoice header for a sale, the transfer header
// for a transfer) and the window shows only after it was given.
class TQZ_F_FAP20 : public DokladOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_FAP20(QWidget *parent);
    ~TQZ_F_FAP20() override;

    // Starts a new document over the rows the caller put into
    // doklad().MD_Polozky with MZSpresun and scitatBaliky set.
    void VydejFakturaSpust();

    // The lines built anew from the rows; the document computed, its
    // failure shown as ERR4609; the actions refreshed.
    void SestavRadky();
    void VypocetFaktury();
    // The line actions: correction, deletion, a service line ("vykon") or
    // a discount ("sleva").
    void OpravaRadku();
    void ZruseniRadku();
    void NovaPolozka(const QString &funkce);
    // The header window again, then the computation.
    void ZahlaviDokladu();
    // "Sčítat balíky" toggled.
    void SumBal();
    // The transfer header; true when confirmed.
    bool ZahlaviPrevodu();

    void ProvedAkci(TTypAkce akce) override;
    void Uloz() override;
    void Tisk() override;
    QString OtazkaZavreni() const override;

    SawnSaleDocument &doklad() { return m_doklad; }
    const SawnSaleDocument &doklad() const { return m_doklad; }
    // The invoice line of the current display row; 0 when none.
    int aktualniSpoj() const;

    // The header window (TQZ_F_FAK21, kept) on the document's header.
    static TStavFaktury ukazZahlavi(const VolaniZahlavi &volani);
    // The transfer header and the line window shown modally; true when
    // confirmed or saved.
    static bool ukazPrevod(TQZ_F_FAP20N &okno);
    static bool ukazPolozku(TQZ_F_FAP20D &okno);

    // What the window opens; a test puts its own. The booking, the print and
    // the package list stay unavailable (their actions disabled) until they
    // are given.
    struct Collaborators {
        std::function<TStavFaktury(const VolaniZahlavi &volani)> zahlavi = ukazZahlavi;
        std::function<bool(TQZ_F_FAP20N &okno)> prevod = ukazPrevod;
        std::function<bool(TQZ_F_FAP20D &okno)> polozka = ukazPolozku;
        std::function<void(TQZ_F_FAP20 &okno)> zauctovani;
        std::function<void(TQZ_F_FAP20 &okno)> tisk;
        std::function<void(TQZ_F_FAP20 &okno)> opisDodacihoListu;
    };
    Collaborators collaborators;

    const QString vol_Funkce = QStringLiteral("REZIVO");
    const int vol_Zakazka = 0;
    double DphZakl = 0;

    QTableView *G_Rekap = nullptr;
    QPushButton *ButtonZahlavi = nullptr;
    QAction *ASleva = nullptr;
    QAction *AZahlavi = nullptr;
    QAction *ASumBal = nullptr;
    QAction *AOpisDodlist = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override { return !m_doklad.MD_Polozky.empty(); }
    QString kodChyby() const override;
    void priZobrazeni() override;
    void poZobrazeni() override { VypocetFaktury(); }
    void poPosunu() override;

private:
    TStavFaktury zadejZahlavi(TTypAkce akce);
    void obnovMrizky();
    // The cursor on that display row, or on the last when there is none such.
    void naRadek(int radek);
    int aktualniRadek() const;

    SawnSaleDocument m_doklad;
    TFakturaData m_bezPolozek; // the header window reads no items of a sawn-timber document
    SawnSaleLineModel *m_radkyModel = nullptr;
    InvoiceRecapModel *m_rekapModel = nullptr;
};

// Makes the kept window when it is missing and registers the saving of its
// settings at shutdown.
TQZ_F_FAP20 &VytvorFAP20();
