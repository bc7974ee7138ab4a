#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "sawmill/POP/SawnMovementQuery.h"
#include "warehouse/POP/QZ_U_POP09.h"

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class TWqEdit;

// What the sawn-timber movements open: the store picker, the confirmation of
// a cancellation and the slip of a document. The real ones by default; tests
// replace them.
struct POP01Okna {
    std::function<int(int vychozi)> vyberSkladu;
    std::function<bool(const UdajeZruseniVydejky &)> potvrzeni;
    std::function<void(int doklad, int pohyb)> opisVydejky;
};

// "Přehled pohybů řeziva": the sawn-timber movements (rpohyby) of one store
// filtered by side/centre timber or receipts/issues, in one of twelve orders
// with a search on its column; the slip of the current document and the
// cancellation of an issue of the current period. A caller may show one
// delivery note's movements (vol_dodlist, reset on closing). Made once
// (VytvorPOP01); the sort, the filter and the store survive the program as
// "trideni", "filtr", "sklad".
class TQZ_F_POP01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_POP01(QWidget *parent);

    // With the view right of "POP01" the window modally.
    void SkladSpust();
    bool Priprav() override;

    SawnMovementSort trideni_akt = SawnMovementSort::Balik;
    SawnMovementFilter filtr_akt = SawnMovementFilter::Vse;
    int sklad_akt = 0;
    qint64 ID_akt = 0;
    int vol_dodlist = 0;
    POP01Okna okna;

    void NastavTrideni(SawnMovementSort sort);
    void NastavFiltr(SawnMovementFilter filter);
    void VyberSkladu();
    void OpisVydejky();
    void ZrusVydejku();
    void NastavTlacitka() override;
    SawnMovementListFilter filtr() const;
    // The search field of a sort.
    TWqEdit *poleHledani(SawnMovementSort sort) const;

    QLabel *LabelHledani = nullptr;
    QLabel *LabelVyrobek = nullptr;
    QLabel *LabelPohyb = nullptr;
    QLabel *LabelKalkulace = nullptr;
    QLabel *LabelUcetZasob = nullptr;
    TWqEdit *E_Balik = nullptr;
    TWqEdit *E_Uzas = nullptr;
    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_Jakost = nullptr;
    TWqEdit *E_Bos = nullptr;
    TWqEdit *E_Cvyr = nullptr;
    TWqEdit *E_Rozmery = nullptr;
    TWqEdit *E_Dat_poh = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    TWqEdit *E_Dodlist = nullptr;
    TWqEdit *E_Doklad = nullptr;
    TWqEdit *E_Pohyb = nullptr;
    QMenu *MTrideni = nullptr;
    QMenu *MFiltr = nullptr;
    QAction *ASklad = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AVydejka = nullptr;
    QAction *AZrusVydej = nullptr;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Ze souboru pohybů se nic nepřečetlo"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return ID_akt; }
    void najdiKlic() override;
    QString kodKlice() const override { return {}; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int vysledek) override;

private:
    void vytvorPanely();
    void nactiNastaveni();
    void ukazTrideniAFiltr();

    std::vector<std::pair<QAction *, SawnMovementSort>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, SawnMovementFilter>> m_polozkyFiltru;
    std::vector<std::pair<TWqEdit *, SawnMovementSort>> m_poleHledani;
    QString m_znackaMeny = QStringLiteral("Kč");
};

// Makes the kept window when it is missing; the shutdown then saves its settings.
TQZ_F_POP01 &VytvorPOP01();
