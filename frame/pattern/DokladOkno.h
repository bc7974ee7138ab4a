#pragma once

#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>
#include <QKeySequence>

#include <functional>

class QAbstractItemModel;
class QAction;
class QHBoxLayout;
class QLayout;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class TWqDBGrid;
class TWqStatusBar;

// A document window over a model: the document's lines in a grid, entered
// and corrected through the line actions, saved ("F2 - Ulož"), printed
// ("F9 - Tisk") and left ("Esc - Zpět"), its actions enabled by the
// document's state and the user's rights. The document itself lives in the
// derived window's model; this class holds the widgets every document window
// shares and the order in which they are set up.
//
// What it builds, in its constructor:
// - the actions Nová (F5), Oprava (F6), Zrušení (F7), Ulož (F2), Tisk (F9,
//   only when Popis::napovedaTisku is given), Nastavení přehledu, Nápověda,
//   O Aplikaci and Zpět (Esc);
// - the menu bar "&Aplikace" (Ulož, Tisk, Nastavení přehledu, a separator,
//   Zpět), "&Položka" (Nová, Oprava, Zrušení) and "&Nápověda" (Nápověda,
//   O Aplikaci); further menus go before "&Nápověda" (pridejNabidku), further
//   actions into MenuAplikace and MenuPolozka;
// - the tool bar Zpět, Nová, Oprava, Zrušení, Ulož, Tisk, Nápověda;
// - the button row: a stretch, then "F2 - Ulož", "F9 - Tisk" and
//   "Esc - Zpět" (RadaTlacitek: a window puts its own buttons before them);
// - the status bar, and the layout from top to bottom: menu bar, tool bar,
//   the panels above the grid (pridejNadMrizku), the grid (with a panel
//   below it behind a splitter: rozdelMrizku), the rows below it
//   (pridejPodMrizku), the button row and the status bar.
//
// What a derived window does in its constructor: nastavMrizku(model, ...)
// once, when its model exists; then its own actions, panels and buttons.
//
// What it does afterwards:
// - Nová, Oprava and Zrušení run ProvedAkci(AkceNew / AkceUpdate /
//   AkceDelete); Enter and a double click on the grid run
//   ProvedAkci(akceRadku()); Ulož runs Uloz() and Tisk runs Tisk();
// - NastavAkce() disables the line actions, Ulož and Tisk, sets "Nastavení
//   přehledu" by its right, lets nastavAkceStavu() enable what the state and
//   the rights allow, and makes the buttons follow their actions;
// - on every show: the window's settings on the first one, the rights of
//   JmenoFormu into Security, priZobrazeni() (a VelorError from either is
//   shown under kodChyby()), the status line cleared, the window placed over
//   its opener, then poZobrazeni();
// - closing asks OtazkaZavreni() when ptatSePriZavreni() and stays open
//   unless the answer is Yes;
// - poPosunu() runs when the grid's current row changes, except inside
//   bezSledovani(), where the window moves the grid itself.
class DokladOkno : public QDialog
{
    Q_OBJECT

public:
    struct Popis {
        // The window's rights and its settings' key; its help topic unless
        // napoveda names one.
        QString jmenoFormu;
        QString titulek;
        // The hints of Ulož and Tisk ("Uložení dokladu"); no Tisk when
        // napovedaTisku is empty.
        QString napovedaUlozeni;
        QString napovedaTisku;
        QString napoveda;
        QKeySequence klavesaNapovedy;
    };

    DokladOkno(QWidget *parent, const Popis &popis);
    ~DokladOkno() override;

    // Saves the geometry, the grid's layout and volbyNastaveni() (at shutdown).
    void ZapisNastaveni();
    // The enabling of the actions by state, lines and rights.
    void NastavAkce();

    // The line actions; a window decides what each does in its state.
    virtual void ProvedAkci(TTypAkce akce) = 0;
    // "Ulož" and "Tisk".
    virtual void Uloz() = 0;
    virtual void Tisk() {}
    // The question asked on closing a window whose document has lines.
    virtual QString OtazkaZavreni() const = 0;

    const QString JmenoFormu;
    QString Security;

    TWqDBGrid *DBGridSeznam = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QPushButton *ButtonUloz = nullptr;
    QPushButton *ButtonTisk = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AZpet = nullptr;
    QAction *ANovy = nullptr;
    QAction *AOprava = nullptr;
    QAction *AZruseni = nullptr;
    QAction *AUloz = nullptr;
    QAction *ATisk = nullptr;
    QAction *AHelp = nullptr;
    QAction *AOAplikaci = nullptr;
    QMenu *MenuAplikace = nullptr;
    QMenu *MenuPolozka = nullptr;
    QToolBar *Lista = nullptr;
    QHBoxLayout *RadaTlacitek = nullptr;

protected:
    // The grid over the document's lines, with kontextove on its context menu.
    void nastavMrizku(QAbstractItemModel *model, const QList<QAction *> &kontextove);
    // A menu of the menu bar before "&Nápověda".
    QMenu *pridejNabidku(const QString &titul);
    void pridejNadMrizku(QWidget *panel);
    // The grid and panel below it, divided by a splitter the user moves; of
    // the height the grid takes podilMrizky parts and the panel podilPanelu.
    // After nastavMrizku.
    void rozdelMrizku(QWidget *panel, int podilMrizky, int podilPanelu);
    void pridejPodMrizku(QLayout *radek);
    // Runs krok without poPosunu(): the window moves the grid itself.
    void bezSledovani(const std::function<void()> &krok);

    // The enabling the state allows, after everything was disabled.
    virtual void nastavAkceStavu() = 0;
    // The action of Enter and of a double click on a line.
    virtual TTypAkce akceRadku() const { return AkceUpdate; }
    virtual bool ptatSePriZavreni() const = 0;
    // The window's own choices saved with its settings ("klic:hodnota;..."),
    // none by default.
    virtual QString volbyNastaveni() const { return {}; }
    // The error code under which a failure of showing is told.
    virtual QString kodChyby() const = 0;
    virtual void priZobrazeni() {}
    virtual void poZobrazeni() {}
    virtual void poPosunu() {}

    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *m_menu = nullptr;
    QMenu *m_napoveda = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_poziceMrizky = 0;
    bool m_sledovaniVypnuto = false;
    bool m_nastaveniNactena = false;
};
