#pragma once

#include "orders/ZAK/OrderListWindows.h"
#include "db/RowLock.h"
#include "frame/pattern/SeznamOkno.h"
#include "orders/ZAK/OrderListQuery.h"
#include "records/TZakazky.h"

#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TWqEdit;

// "Zakázky": the orders (never order 0) in one of three sorts, filtered by
// frequency and invoicing and by a quick filter, all or those of one
// partner; the header (detail, new, change, copy), the deletion of an order
// with its note and items, the update of its item prices from the price
// list, its documentation folder, and the windows of the current order
// (items, delivery notes, note, protocols, offer, bulk VAT change). Made on
// first use (VytvorZAK01) and kept; the sort and the filters survive the
// program as "trideni", "frekvence" and "filtr".
class TQZ_F_ZAK01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK01(QWidget *parent);
    ~TQZ_F_ZAK01() override;

    // The entry of the main menu and of the partner register ("PARTNER"
    // with vol_Ico and vol_Orgj: the orders of that partner); the presets
    // hold for this one call.
    void ZakazkySpust();
    // "Protokoly" only while the basic parameter MENU_PROTOKOLY is "ANO" (in
    // any case), then the view right of "ZAK01" and the list.
    bool Priprav() override;

    QString vol_Funkce;
    int vol_Ico = 0;
    int vol_Orgj = 0;

    // The current order; the header reads the row to show from it and
    // writes the saved row's id into it.
    TZakazkyKlic Klic;
    OrderListWindows Okna = OrderListWindows::real();
    OrderSort Trideni = OrderSort::Number;
    OrderFrequency Frekvence = OrderFrequency::All;
    OrderInvoicing Filtr = OrderInvoicing::All;

    // A menu choice by its key (of the sort, frequency or filter group; an
    // empty key changes nothing): the caption, the quick filter emptied and
    // the list again.
    void NastavKlic(const QString &klic);
    void NastavTlacitka() override;
    void NastavPozici() override;
    void ProvedAkci(TTypAkce akce) override;

    void Polozky();
    void DodaciListy();
    void Poznamka();
    void Protokoly();
    void Nabidka();
    void Dokumentace();
    // "NAK" or "VYR".
    void AktualizaceCen(const QString &rezim);
    void HromadnaZmenaDph();

    QLabel *LabelVyber = nullptr;
    TWqEdit *EditVyber = nullptr;
    QAction *AKopie = nullptr;
    QAction *AUpravaPolozek = nullptr;
    QAction *APolozky = nullptr;
    QAction *ADodaciListy = nullptr;
    QAction *APoznamka = nullptr;
    QAction *AProtokoly = nullptr;
    QAction *ANabidka = nullptr;
    QAction *ADokumentace = nullptr;
    QAction *AAktualizaceNak = nullptr;
    QAction *AAktualizaceVyr = nullptr;
    QAction *AHromZmenaDph = nullptr;
    QAction *AZrusitVyber = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QMenu *MMTrideni = nullptr;
    QMenu *MMFrekvence = nullptr;
    QMenu *MMFiltr = nullptr;

protected:
    QString titulek() const override { return m_titulek; }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4635"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    // The list has no positioning search: the quick filter narrows it.
    void najdiKlic() override {}
    QString kodKlice() const override { return QString::number(Klic.zakazka); }
    QString obsahKlice() const override { return Klic.nazev; }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;

private:
    void vytvorNabidky();
    // The choice of a key without the query (the show applies an empty key).
    void pripravKlic(const QString &klic);
    QAction *volba(QActionGroup *skupina, const QString &text, const QString &klic);
    void zaskrtniVolby();
    bool proPartnera() const;
    OrderListFilter filtrSeznamu() const;
    int vymazZakazku();
    int upravaPolozek();
    bool zamkni(qint64 id);

    QActionGroup *m_trideni = nullptr;
    QActionGroup *m_frekvence = nullptr;
    QActionGroup *m_filtr = nullptr;
    QString m_titulek;
    QString m_znackaMeny = QStringLiteral("Kč");
    std::unique_ptr<RowLock> m_zamek;
    bool m_sirkySloupcu = false;
};

// Makes the order list when it is missing (a second call does nothing) and
// returns it; the shutdown then saves its settings.
TQZ_F_ZAK01 &VytvorZAK01();
