#pragma once

#include "records/QZ_U_DATA_Typy.h"
#include "records/TSkladPrijem.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QPushButton;
class StockLineModel;
class TWqDBGrid;
class TWqStatusBar;

// What a stock document window opens: the slip of the saved document (its
// number as text and its movement code). The real one by default; tests
// replace it.
struct StockDocumentWindows {
    std::function<void(const QString &doklad, int pohyb)> opis;
};

// The stock document window: the lines of one document kept in a memory
// table until the whole document is saved, a line window that enters and
// corrects them, the states new, saved and printed, the save in one
// transaction behind the progress window and the slip printed afterwards.
// A document window gives its line window, its posting and its texts.
class StockDocumentWindow : public QDialog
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
    // Saves the geometry and the grid's layout (at shutdown).
    void ZapisNastaveni();

    // A new document: no lines, the counter and the number cleared.
    void VycistiDoklad();
    // The totals, the actions and the grid standing on the key's line.
    void ObnovSeznam();
    // The enabling of the actions by state, lines and rights.
    void NastavAkce();
    // The line dispatcher: outside StavNova every action only views the line.
    void ProvedAkci(TTypAkce akce);
    // Saves and posts the document ("Ulož"); nothing without lines.
    void UlozDoklad();
    // Prints the slip of the saved document ("Tisk").
    void Tisk();

    // The question asked on closing a window with lines.
    QString OtazkaZavreni() const;

    const QString JmenoFormu;
    StockDocumentWindows okna;
    QString Security;
    TStavPrijmuNaSklad Stav = StavNova;
    // The last PORADI given to a line of this document; never lowered.
    int Pocitadlo = 0;
    TSkladPrijemData MemoryData;
    TSkladPrijemKlic Klic;
    // The number and movement code of the saved document (0 before).
    int cisloDokladu = 0;
    int pomPoh = 0;

    TWqDBGrid *DBGridSeznam = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QLabel *LabelDoklad = nullptr;
    QLabel *LabelMnozstvi = nullptr;
    QLabel *LabelCena = nullptr;
    QPushButton *ButtonUloz = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AZpet = nullptr;
    QAction *ANovyDoklad = nullptr;
    QAction *ANovy = nullptr;
    QAction *AOprava = nullptr;
    QAction *AZruseni = nullptr;
    QAction *AUloz = nullptr;
    QAction *ATisk = nullptr;
    QAction *AHelp = nullptr;
    QAction *AOAplikaci = nullptr;
    QMenu *MenuAplikace = nullptr;
    QToolBar *Lista = nullptr;

protected:
    // Shows the line window for the action and returns its Navrat.
    virtual int ukazRadek(TTypAkce akce) = 0;
    // Posts the document inside the open transaction: its number, or 0 when
    // the posting failed and told the user why (the transaction is then
    // rolled back). A VelorError thrown is shown under kodChybyZapisu().
    virtual int zapisDokladu() = 0;
    // The error code of a failed save.
    virtual QString kodChybyZapisu() const = 0;
    // What showing the window reads afresh besides the rights.
    virtual void priZobrazeni() {}
    // What a new document clears besides its lines.
    virtual void vycistiZahlavi() {}
    // The check in StavNova before a line action or the save; false stops it.
    virtual bool kontrolaPredAkci() { return true; }
    // The enabling of a document's own actions and fields, after the common ones.
    virtual void nastavAkceDokladu() {}
    // The end of the closing question after the state's words.
    virtual QString konecOtazkyZavreni() const { return QStringLiteral(", chcete ukončit práci ?"); }

    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void obnovSoucty();
    void prejdiNaKlic();
    void nactiKlic();
    int aktualniRadek() const;

    StockLineModel *m_model = nullptr;
    bool m_ovladaniVypnuto = false;
    bool m_nastaveniNactena = false;
};
