#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TPohyby.h"
#include "warehouse/POH/MovementListQuery.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class TWqCurrencyEdit;
class TWqEdit;

// "Pohyby": the goods movements, read only, in one of four orders with a
// positioning search, filtered by direction, with the slip of the current
// document, the cancellation of an issue document and the supplier's
// document file. From the menu it shows one warehouse; a caller may ask for
// one delivery note ("DODLIST") or one stock card ("SKLAD"). Made once
// (VytvorPOH01) and kept; the order, the filter and the menu's warehouse
// survive the program as "trideni", "filtr" and "nastsklad".
class TQZ_F_POH01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_POH01(QWidget *parent);

    // With the view right of "POH01" the window modally; the caller's
    // fields are cleared afterwards in any case.
    void PohybySpust();
    bool Priprav() override;

    // Set by the caller before PohybySpust.
    QString vol_Funkce; // empty, "DODLIST" or "SKLAD"
    int vol_Dodlist = 0;
    QString vol_Cvyr;
    int vol_Ucet_zasob = 0;
    int vol_Sklad = 0;

    TPohybyKlic Klic;
    // The warehouse of the menu mode.
    int NastSklad = 0;
    // Only one warehouse has stock cards.
    bool JedenSklad = true;

    // Opens a file through the desktop; replaced by tests.
    std::function<void(const QString &soubor)> OtevriSoubor;

    // Checks the sort and the filter alone, shows the sort's search field,
    // sets the caption and loads the list.
    void NastavTrideniAFiltr();
    void NastavTrideni(MovementSort sort);
    void NastavFiltr(MovementDirection direction);
    // "Výběr skladu", "Výdejka/příjemka", "Zrušení výdejky", "Příjmový doklad".
    void VyberSkladu();
    void Vydejka();
    void ZrusVydejku();
    void PrijmovyDoklad();

    void NastavTlacitka() override;
    MovementSort trideni() const { return m_trideni; }
    MovementDirection filtrSmeru() const { return m_filtr; }
    MovementListFilter filtr() const;

    QLabel *LabelHledani = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqCurrencyEdit *EditDODLIST = nullptr;
    TWqCurrencyEdit *EditOBDOBI = nullptr;
    TWqCurrencyEdit *EditPOHYB = nullptr;
    QMenu *MTrideni = nullptr;
    QMenu *MFiltr = nullptr;
    QMenu *MSklad = nullptr;
    QAction *ASklad = nullptr;
    QAction *AVydejka = nullptr;
    QAction *AZrusVydej = nullptr;
    QAction *ADoklad = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4618"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.cvyr; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int vysledek) override;

private:
    void vytvorNabidky();
    // The checks of the menus, the warehouse choice and the search field, without loading.
    void ukazTrideniAFiltr();
    void vyprazdniVolani();
    // The search field of the sort.
    QWidget *poleHledani(MovementSort sort) const;
    MovementBrowserMode rezim() const;
    // A value of the current row; null when the list is empty.
    QVariant hodnotaRadku(const QString &pole) const;

    MovementSort m_trideni = MovementSort::DeliveryNote;
    MovementDirection m_filtr = MovementDirection::All;
    std::vector<std::pair<QAction *, MovementSort>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, MovementDirection>> m_polozkyFiltru;
    QString m_znackaMeny = QStringLiteral("Kč");
    QString m_nazevPolozky;
    bool m_sirkySloupcu = false;
};

// Makes the kept browser when it is missing; the shutdown then saves its settings.
TQZ_F_POH01 &VytvorPOH01();
