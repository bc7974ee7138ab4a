#pragma once

#include "frame/pattern/DokladOkno.h"
#include "invoicing/FAK/VolaniZahlavi.h"
#include "records/TFakturaDetail.h"
#include "sawmill/logic/LogSaleDocument.h"

#include <functional>

class InvoiceRecapModel;
class LogSaleRowModel;
class QTableView;
class TQZ_F_FAP20D;

// "Prodej kulatiny": the logs picked in the log stock overview sold on an
// invoice. The rows come priced; a line's price, rate and name can be
// corrected, service lines and a discount added, and the document is
// computed after every change. The invoice header comes first and the
// window shows only after it was given.
class TQZ_F_FAM20 : public DokladOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_FAM20(QWidget *parent);
    ~TQZ_F_FAM20() override;

    // Starts a new document over the rows the caller put into
    // doklad().MD_Radky.
    void VydejFakturaSpust();

    // The document computed, its failure shown as ERR4609; the actions refreshed.
    void VypocetFaktury();
    void OpravaRadku();
    void ZruseniRadku();
    // A service line ("vykon") or a discount ("sleva").
    void NovaPolozka(const QString &funkce);
    // The header window again, then the computation.
    void ZahlaviDokladu();

    void ProvedAkci(TTypAkce akce) override;
    void Uloz() override;
    void Tisk() override;
    QString OtazkaZavreni() const override;

    LogSaleDocument &doklad() { return m_doklad; }
    const LogSaleDocument &doklad() const { return m_doklad; }

    // What the window opens; a test puts its own. Booking and print stay
    // unavailable (their actions disabled) until they are given.
    struct Collaborators {
        std::function<TStavFaktury(const VolaniZahlavi &volani)> zahlavi;
        std::function<bool(TQZ_F_FAP20D &okno)> polozka;
        std::function<void(TQZ_F_FAM20 &okno)> zauctovani;
        std::function<void(TQZ_F_FAM20 &okno)> tisk;
    };
    Collaborators collaborators;

    const QString vol_Funkce = QStringLiteral("KULATINA");
    double DphZakl = 0;

    QTableView *G_Rekap = nullptr;
    QPushButton *ButtonZahlavi = nullptr;
    QAction *ASleva = nullptr;
    QAction *AZahlavi = nullptr;
    QAction *AOpisDodlist = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override { return !m_doklad.MD_Radky.empty(); }
    QString kodChyby() const override;
    void priZobrazeni() override;
    void poZobrazeni() override { VypocetFaktury(); }
    void poPosunu() override;

private:
    TStavFaktury zadejZahlavi(TTypAkce akce);
    // Booking or print, when given; then the actions refreshed.
    void proved(const std::function<void(TQZ_F_FAM20 &okno)> &krok);
    void obnovMrizky();
    void naRadek(int radek);
    int aktualniRadek() const;

    LogSaleDocument m_doklad;
    TFakturaData m_bezPolozek; // the header window reads no items of a log document
    LogSaleRowModel *m_radkyModel = nullptr;
    InvoiceRecapModel *m_rekapModel = nullptr;
};

// Makes the kept window when it is missing, with its booking and print.
TQZ_F_FAM20 &VytvorFAM20();
