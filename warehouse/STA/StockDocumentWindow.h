#pragma once

#include "frame/pattern/DokladOkno.h"
#include "warehouse/logic/StockDocument.h"

#include <functional>

class QLabel;
class StockLineModel;

// What a stock document window opens: the slip of the saved document (its
// number as text and its movement code). The real one by default; tests
// replace it.
struct StockDocumentWindows {
    std::function<void(const QString &doklad, int pohyb)> opis;
};

// The stock document window: the lines of one document (StockDocument) kept
// until the whole document is saved, a line window that enters and corrects
// them, the states new, saved and printed, the save in one transaction
// behind the progress window and the slip printed afterwards. A document
// window gives its line window, its posting and its texts.
class StockDocumentWindow : public DokladOkno
{
    Q_OBJECT

public:
    // sloupecDruhu: the grid also shows the kind of each line (DruhPol).
    StockDocumentWindow(QWidget *parent, const QString &jmenoFormu, const QString &titulek,
                        bool sloupecDruhu = false);
    ~StockDocumentWindow() override;

    // The entry of the main menu: with the view right a new document, shown
    // modally. True when shown.
    bool Spust();

    StockDocument &doklad() { return m_doklad; }
    const StockDocument &doklad() const { return m_doklad; }

    // A new document: no lines, the counter and the number cleared.
    void VycistiDoklad();
    // The totals, the actions and the grid standing on the key's line.
    void ObnovSeznam();
    // The line dispatcher: outside StavNova every action only views the line.
    void ProvedAkci(TTypAkce akce) override;
    // Saves and posts the document ("Ulož"); nothing without lines.
    void UlozDoklad();
    void Uloz() override { UlozDoklad(); }
    // Prints the slip of the saved document ("Tisk").
    void Tisk() override;

    QString OtazkaZavreni() const override;

    StockDocumentWindows okna;

    QLabel *LabelDoklad = nullptr;
    QLabel *LabelMnozstvi = nullptr;
    QLabel *LabelCena = nullptr;
    QAction *ANovyDoklad = nullptr;

protected:
    // Shows the line window for the action and returns its Navrat.
    virtual int ukazRadek(TTypAkce akce) = 0;
    // Posts the document's lines inside the open transaction: its number
    // and its movement code. A failed posting throws VelorError: the
    // transaction is rolled back and the error shown under kodChybyZapisu().
    virtual StockDocument::Zauctovani zapisDokladu(const TSkladPrijemData &radky) = 0;
    // The error code of a failed save.
    virtual QString kodChybyZapisu() const = 0;
    // What a new document clears besides its lines.
    virtual void vycistiZahlavi() {}
    // The check in StavNova before a line action or the save; false stops it.
    virtual bool kontrolaPredAkci() { return true; }
    // The enabling of a document's own actions and fields, after the common ones.
    virtual void nastavAkceDokladu() {}
    // The end of the closing question after the state's words.
    virtual QString konecOtazkyZavreni() const { return QStringLiteral(", chcete ukončit práci ?"); }

    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override { return !m_doklad.prazdny(); }
    QString kodChyby() const override { return kodChybyZapisu(); }
    void poZobrazeni() override { ObnovSeznam(); }
    void poPosunu() override { nactiKlic(); }

private:
    void obnovSoucty();
    void obnovMrizku();
    void prejdiNaKlic();
    void nactiKlic();
    int aktualniRadek() const;

    StockDocument m_doklad;
    StockLineModel *m_model = nullptr;
};
