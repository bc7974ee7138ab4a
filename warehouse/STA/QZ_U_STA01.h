#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TSklad.h"
#include "warehouse/STA/StockOverviewQuery.h"

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TWqDateEdit;
class TWqEdit;

// The window the stock overview opens from a card: the movement browser of
// one card (warehouse, item code, stock account). The real one by default;
// tests replace it.
struct StockOverviewWindows {
    std::function<void(int stredisko, const QString &cvyr, int ucetZasob)> pohybyKarty;
};

// "Přehled zásob": the stock cards in one of six orders with the filter
// inputs of the order and one of four state filters; from a card its
// movements, the item's prices, and the deletion of an empty card without
// movements. Made once (VytvorSTA01) and kept; the order and the filter
// survive the program as "trideni" and "filtr".
class TQZ_F_STA01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_STA01(QWidget *parent);

    // The entry of the main menu: with the view right of "STA01" the window modally.
    void SkladSpust() { Spust(); }
    bool Priprav() override;

    // The current card.
    TSkladKlic Klic;
    StockOverviewWindows okna;
    const QString nazevObrazovky = QStringLiteral("Přehled zásob ");
    // Set by Ctrl+F1 for one load: the name matches anywhere.
    bool filtrRetezec = false;

    // The menu "Třídění": the order checked alone, its inputs shown and the
    // other orders' inputs emptied, the list loaded.
    void NastavTrideni(StockSortOrder order);
    // The menu "Filtr": the state filter checked alone, the list loaded.
    void NastavFiltr(StockStateFilter filter);
    // "Zobrazit vše": every input emptied, the date back to its default.
    void ZobrazitVse();
    // Ctrl+F1 in a name input.
    void HledejKdekoliv();
    // "Pohyby", "Přehled cen", "Zrušení prázdné skladové položky".
    void Pohyby();
    void PrehledCen();
    void ZrusPrazdnouKartu();

    void NactiSeznam() override;
    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;

    StockSortOrder trideni() const { return m_trideni; }
    StockStateFilter filtrStavu() const { return m_filtrStavu; }
    StockOverviewFilter filtr() const;

    QLabel *LabelFiltr = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditSTREDISKO = nullptr;
    TWqDateEdit *EditDAT_POH = nullptr;
    TWqEdit *EditUCET = nullptr;
    TWqEdit *EditUCCVYR = nullptr;
    TWqEdit *EditUCNVYR = nullptr;
    QPushButton *ButtonZobrazitVse = nullptr;
    QMenu *MTrideni = nullptr;
    QMenu *MFiltr = nullptr;
    QAction *APohyby = nullptr;
    QAction *APrehledCen = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4614"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    // The list filters by its inputs instead of positioning.
    void najdiKlic() override {}
    QString kodKlice() const override { return Klic.cvyr; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vytvorNabidky();
    // The label and inputs of the checked order.
    void ukazFiltr();
    // The date input checked when it is left or confirmed: a bad date stays
    // with its message on the status line, a good one loads the list.
    void potvrdDatum();
    QList<QWidget *> vstupyTrideni(StockSortOrder order) const;
    // The warehouse of the current row; 0 when the list is empty.
    int strediskoRadku() const;

    StockSortOrder m_trideni = StockSortOrder::Code;
    StockStateFilter m_filtrStavu = StockStateFilter::All;
    std::vector<std::pair<QAction *, StockSortOrder>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, StockStateFilter>> m_polozkyFiltru;
    QString m_znackaMeny = QStringLiteral("Kč");
    bool m_sirkySloupcu = false;
};

// Makes the kept overview when it is missing; the shutdown then saves its settings.
TQZ_F_STA01 &VytvorSTA01();
