#pragma once

#include "db/RowLock.h"
#include "frame/pattern/LazyTableModel.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;
class QToolBar;
class QWidget;
class TWqDBGrid;
class TWqStatusBar;
class VelorError;

// The list window: a lazily fetched grid over one table with a positioning
// search and the actions Detail (Enter), Nová (F5), Oprava (F6), Zrušení (F7)
// and Zpět (Esc). A window gives its table, columns, key and detail; the
// steps below are the same for every list.
class SeznamOkno : public QDialog
{
    Q_OBJECT

public:
    SeznamOkno(QWidget *parent, const QString &jmenoFormu);
    ~SeznamOkno() override;

    // The entry method: shows the window modally only with the view right
    // (the refusal says "K této činnosti nemáte oprávnění!"). True when shown.
    bool Spust();
    // What the entry does before showing: the view right, then the list
    // loaded; false when the window is not to be shown.
    virtual bool Priprav();

    QString JmenoFormu;
    // "PANZ" with blanks for the rights not held.
    QString Security;

    // Reads the rights, hides the error line and loads the list (what
    // showing the window does).
    void Zobrazeni();

    virtual void NactiSeznam();
    virtual void NastavTlacitka();
    virtual void NastavPozici();
    virtual void NactiKlic();
    virtual void Vyhledej();
    virtual void ProvedAkci(TTypAkce akce);
    // An action chosen in the window (menu, tool bar, Enter, double click):
    // every action but a new row first takes the highlighted row's key, so
    // that it acts on the row the user sees, whatever the search field holds.
    void spustAkci(TTypAkce akce);
    // Pessimistic: takes the row lock; false when the row is held or gone.
    bool OtevriVetu(bool pesimisticky, qint64 id);
    void ZavriVetu();

    // Saves the window's settings (geometry, grid columns and the window's
    // own items) per user.
    void ZapisNastaveni();

    LazyTableModel &model() { return *m_model; }
    const LazyTableModel &model() const { return *m_model; }
    TWqDBGrid *DBGridSeznam = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QWidget *PanelVYBER = nullptr;
    QPushButton *ButtonNastav = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *AZpet = nullptr;
    QAction *ADetail = nullptr;
    QAction *ANovy = nullptr;
    QAction *AOprava = nullptr;
    QAction *AZruseni = nullptr;
    QAction *AHelp = nullptr;
    QAction *AOAplikaci = nullptr;

    // The row of the grid that is current; -1 when none.
    int aktualniRadek() const;

protected:
    // What the window lists and how.
    virtual QString titulek() const = 0;
    virtual DotazSeznamu dotazSeznamu() const = 0;
    virtual QString kodChyby() const = 0;
    // The key: taken from a row of the list, or reset when there is none.
    virtual void nactiKlic(int radek) = 0;
    virtual qint64 idKlice() const = 0;
    // Positions the key at the first row at or after the search value.
    virtual void najdiKlic() = 0;
    // The text shown in the search edit and the deletion question's lines.
    virtual QString kodKlice() const = 0;
    virtual QString obsahKlice() const { return {}; }
    // Shows the detail for the action and returns its Navrat.
    virtual int ukazDetail(TTypAkce akce) = 0;
    // Removes the locked row.
    virtual void vymazVetu(qint64 id);
    // Runs after a detail returned Navrat 1.
    virtual void poZmene() {}
    // Hands a character typed in the grid to the search edit.
    virtual void znakDoHledani(QChar znak) = 0;
    // Whether the list keeps its settings (geometry, grid columns) per user.
    virtual bool drziNastaveni() const { return false; }
    // The window's own saved items ("trideni:ico;"), empty when none.
    virtual QString polozkyNastaveni() const { return {}; }
    // Runs once the list is loaded and before the stored settings apply
    // (designed column widths).
    virtual void poNacteni() {}
    // The grid whose columns the settings keep: the list's, unless the
    // window keeps another one's.
    virtual QTableView *mrizkaNastaveni() const;

    void NactiNastaveni();
    // Deletes the current row through vymaz with the list standing on the
    // row that follows it; on a failure the list returns to the row and the
    // error is shown under kodChyby. True when the row was deleted.
    bool vymazSPosunem(const std::function<void()> &vymaz, const QString &kodChyby);
    // The question of a deletion and its caption; empty means no question is asked.
    virtual QString otazkaVymazani() const;
    virtual QString titulekVymazani() const { return QStringLiteral("Vymazání položky"); }
    QHBoxLayout *layoutVYBER() const { return m_layoutVyber; }
    QToolBar *toolBar() const { return m_toolBar; }
    QMenuBar *nabidka() const { return m_nabidka; }
    // The menu "Položka", where a window adds its own actions.
    QMenu *menuPolozka() const { return m_menuPolozka; }
    QSqlDatabase db() const;
    void prejdiNaRadek(int radek);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;

    // While true the grid's moves do not take the key (reloads and moves made by code).
    bool m_ovladaniVypnuto = false;

private:
    std::unique_ptr<RowLock> m_zamek;
    LazyTableModel *m_model = nullptr;
    QHBoxLayout *m_layoutVyber = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenuBar *m_nabidka = nullptr;
    QMenu *m_menuPolozka = nullptr;
    bool m_nastaveniNactena = false;
};
