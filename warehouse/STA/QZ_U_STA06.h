#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"
#include "services/stock/StockDocumentPosting.h"
#include "warehouse/STA/QZ_U_STA06D.h"

#include <functional>

class QAction;
class QLabel;
class TWqCurrencyEdit;

// What the supplier invoice list opens: the header window (modal; true when
// saved, the call then holding what it returns), the line window on one
// line of a header (modal; true when saved, the line then returned), the
// receipt slip of a document (its number as text and its movement code)
// and the open dialog of an import file (its caption, starting folder and
// filters; the file chosen, empty when none). None of them writes to the
// database. The real ones by default; tests replace them.
struct SupplierInvoiceListWindows {
    std::function<bool(VolaniZahlaviDodFak &)> zahlavi;
    std::function<bool(const TRec_DodFak &, TRec_DodFakPol &)> polozka;
    std::function<void(const QString &doklad, int pohyb)> opis;
    std::function<QString(const QString &titulek, const QString &slozka, const QStringList &filtry)> vyberSouboru;
};

// "Přehled dodavatelských faktur": the supplier invoices imported from
// files, with the lines of the current one and their total; a new invoice
// by its header and the import of its file, the correction of the header
// and the deletion of an invoice, a line matched in the line window and so
// prepared (Space takes it back), the posting of the prepared lines to
// stock under the invoice's one document, and its receipt slip. Made once
// (VytvorSTA06) and kept; the placement and the line grid's columns survive
// the program.
class TQZ_F_STA06 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_STA06(QWidget *parent);

    // The entry of the main menu: with the view right of "STA06" the window modally.
    void SkladPrijemSpust() { Spust(); }
    // The view right, the receipt parameters, then the list on its last invoice.
    bool Priprav() override;

    // The current invoice.
    TRec_DodFak Rec_DodFak;

    SupplierInvoiceListWindows okna;

    void NactiSeznam() override;
    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;
    // The lines of the current invoice and their total.
    void NactiPolozky();
    // "Editace položky": the current line in the line window, saved as prepared.
    void EditacePolozky();
    // Space: a prepared line back to imported, then the next line.
    void ZrusPripraveni();
    // F2: the prepared lines to stock after the question.
    void ZapisDoSkladu();
    // F9: the receipt slip of the invoice's stock document.
    void Prijemka();
    // The invoice grid again on the current invoice.
    void ZpetNaSeznam();

    LazyTableModel &modelPolozek() { return *m_modelPolozek; }
    TWqDBGrid *DBGridPol = nullptr;
    QLabel *LabelPolozky = nullptr;
    TWqCurrencyEdit *EditCenaCelkem = nullptr;
    QAction *ATisk = nullptr;
    QAction *AUloz = nullptr;
    QAction *AEditacePolozky = nullptr;
    QAction *AZapisPolozky = nullptr;
    QAction *AZpetSeznam = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Přehled dodavatelských faktur"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Chyba dat"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Rec_DodFak.id; }
    // The list has no positioning search.
    void najdiKlic() override {}
    QString kodKlice() const override { return Rec_DodFak.cisfa; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar) override {}
    bool drziNastaveni() const override { return true; }
    QTableView *mrizkaNastaveni() const override;
    QString otazkaVymazani() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vytvorNabidky();
    void novaFaktura();
    void opravaZahlavi();
    void vymazaniFaktury();
    // The enabled state of the actions on the lines and the current invoice.
    void nastavAkcePolozek();
    bool muzeMenit() const;
    int aktualniPolozka() const;
    void naPolozku(int radek);
    // The list read again after the line grid was left, the focus kept.
    void obnovSeznam();

    LazyTableModel *m_modelPolozek = nullptr;
    // How a posting changes the price list, read as the window opens.
    ParametryNaskladneni m_parametry;
    bool m_nacitaSe = false;
};

// Makes the window when it is missing and returns it; the shutdown then saves its settings.
TQZ_F_STA06 &VytvorSTA06();
