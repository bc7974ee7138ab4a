#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "masterdata/logic/PartnerSortOrder.h"
#include "records/TPartner.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TWqCurrencyEdit;
class TWqEdit;

// "Partneři": the partner register in one of four orders with its search,
// the detail (view, new, change), the deletion of a partner without orders
// together with its note, the partner's notes, orders, delivery notes and
// protocols, and the change of a partner's IČO. Made on first use
// (VytvorADR01) and kept; the order survives the program as "trideni".
class TQZ_F_ADR01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ADR01(QWidget *parent);

    // The entry of the main menu: "Protokoly" only while the basic
    // parameter MENU_PROTOKOLY is "ANO" (in any case), then the list
    // modally with the view right of "ADR01".
    void PartneriSpust();
    // A new partner entered in the detail without the list (the invoice
    // header): the id of the partner saved, 0 when the detail was left
    // without saving or the user has no right "N".
    qint64 PartneriNovySpust();

    // The current partner; the detail reads the row to show from it and
    // writes the saved row's id into it.
    TPartnerKlic Klic;
    PartnerSortOrder Trideni = PartnerSortOrder::Ico;

    // The order chosen (a saved value, or empty to keep the current one),
    // its search field and the list again.
    void NastavTrideni(const QString &hodnota);
    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;
    // "Poznámky", "Zakázky", "Dodací listy", "Protokoly", "Změna IČO".
    void Poznamky();
    void Zakazky();
    void DodaciListy();
    void Protokoly();
    void ZmenIco();

    QLabel *LabelTrideni1 = nullptr;
    TWqCurrencyEdit *EditICO = nullptr;
    TWqEdit *EditNAZEV1 = nullptr;
    TWqEdit *EditZkratka = nullptr;
    TWqEdit *EditMESTO = nullptr;
    QAction *MMTIco = nullptr;
    QAction *MMTNazev1 = nullptr;
    QAction *MMTZkratka = nullptr;
    QAction *MMTMesto = nullptr;
    QMenu *MMTrideni = nullptr;
    QAction *AZakazky = nullptr;
    QAction *ADodaciListy = nullptr;
    QAction *APoznamky = nullptr;
    QAction *AProtokoly = nullptr;
    QAction *AZmenIco = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Partneři"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4602"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return QString::number(Klic.ico); }
    QString obsahKlice() const override { return Klic.nazev1; }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;

private:
    void vytvorNabidky();
    // The deletion: refused while the partner has orders, then the
    // question, the row lock and the partner with its note in one transaction.
    int vymazPartnera();
    // Only the search field of the order is shown, with its label.
    void ukazPoleHledani();
    QWidget *poleHledani() const;
    QAction *akceTrideni(PartnerSortOrder order) const;

    QActionGroup *m_trideni = nullptr;
    bool m_sirkySloupcu = false;
};

// Makes the partner list when it is missing (a second call does nothing)
// and returns it; the shutdown then saves its settings.
TQZ_F_ADR01 &VytvorADR01();
