#pragma once

#include "db/RowLock.h"
#include "frame/pattern/SeznamOkno.h"
#include "masterdata/CEN/SeznamCeniku.h"
#include "records/TCenik.h"

class QActionGroup;
class QLabel;
class QMenu;
class ManufacturerList;
class TWqComboBox;
class TWqEdit;

// "Ceník": the price list with its ordering, group, kind and run-out
// filters, the manufacturer and a search field per ordering; the items are
// listed once per stock row.
class TQZ_F_CEN01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN01(QWidget *parent);

    // The entry of the menu item "Ceník": with the view right of "CEN01"
    // the window modally.
    void CenikSpust() { Spust(); }

    TCenikKlic Klic;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditDODAVATEL = nullptr;
    QLabel *LabelFiltr = nullptr;
    TWqComboBox *CB_Vyrobce = nullptr;
    ManufacturerList *m_vyrobci = nullptr; // fills CB_Vyrobce when it is first reached
    QPushButton *ButtonZobrazitVse = nullptr;

    QMenu *MTrideni = nullptr;
    QAction *MMTCvyr = nullptr;
    QAction *MMTNvyr = nullptr;
    QAction *MMTDodavatel = nullptr;
    QAction *MMFSDodavatelskyCenik = nullptr;
    QAction *MMFSVlastniCenik = nullptr;
    QAction *MMFSSlevaPrirazka = nullptr;
    QAction *MMFSVsechny = nullptr;
    QAction *MMFDSkladovePolozky = nullptr;
    QAction *MMFDVykonovePolozky = nullptr;
    QAction *MMFDPSlevyPrirazky = nullptr;
    QAction *MMFDKcSlevyPrirazky = nullptr;
    QAction *MMFDVsechny = nullptr;
    QAction *MMFVVsechny = nullptr;
    QAction *MMFVBezVybeh = nullptr;

    QAction *APrevzeti = nullptr;
    QAction *AHromadneZmeny = nullptr;
    QAction *ANulove = nullptr;
    QAction *AOpis = nullptr;
    QAction *AExport = nullptr;
    QAction *AImport = nullptr;
    QAction *APrecenStavy = nullptr;
    QAction *APreceneni = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

    // The menu routine: the key of a ticked item (empty when the window is
    // shown) ticks it, and the list is queried again.
    void Volba(const QString &klic);
    // Showing the window runs the menu routine with an empty key.
    bool Priprav() override;
    // Queries the list with the current filters.
    void NactiSeznam() override;
    void NastavTlacitka() override;
    void NastavPozici() override;
    void ProvedAkci(TTypAkce akce) override;
    // The search fields as the detail leaves them after a new item, without
    // a query for each.
    void NastavHledani(const QString &cvyr, const QString &nvyr, const QString &dodavatel);
    // Ctrl+F1 in the name field: the next query searches the name anywhere.
    void HledejKdekoliv();
    // "Opis seznamu": the rows of the list, in its order, to the preview.
    void Opis();

    // The filters as the menu items and fields hold them.
    FiltrCeniku filtr() const;
    // Set while the next query searches the name anywhere.
    bool filtrRetezec = false;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4601"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    // The list filters by its search fields instead of positioning.
    void najdiKlic() override {}
    QString kodKlice() const override { return Klic.cvyr; }
    QString obsahKlice() const override { return Klic.nvyr; }
    QString otazkaVymazani() const override;
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    void vymazVetu(qint64 id) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The menu routine up to the query: manufacturers, the ticked item,
    // the search field of the ordering and its label.
    void pripravVolbu(const QString &klic);
    // The row of the price list read again for a change or a deletion: its
    // lock, held until the detail returns; false when another user holds it.
    bool zamkniVetu(qint64 id);
    QAction *volba(QActionGroup *skupina, QMenu *menu, const QString &text, const QString &klic);
    TWqEdit *hledani(int delka, bool velka);
    void spustNastroj(const std::function<bool()> &nastroj);
    TWqEdit *viditelneHledani() const;
    std::vector<std::pair<QAction *, QString>> m_volby;
    QActionGroup *m_trideni = nullptr;
    QActionGroup *m_skupina = nullptr;
    QActionGroup *m_druh = nullptr;
    QActionGroup *m_vybeh = nullptr;
    bool m_sirkyNastaveny = false;
    std::unique_ptr<RowLock> m_zamek;
};

// Makes the kept price list when it is missing; its settings are then saved
// at shutdown.
void VytvorCEN01();
