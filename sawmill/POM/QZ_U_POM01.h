#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "sawmill/POM/LogMovementQuery.h"
#include "warehouse/POP/QZ_U_POP09.h"

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class TWqEdit;

// What the log movements open: the store picker, the confirmation of a
// cancellation and the reprint of an issue slip. The real ones by default;
// tests replace them.
struct POM01Okna {
    std::function<int(int vychozi)> vyberSkladu;
    std::function<bool(const UdajeZruseniVydejky &)> potvrzeni;
    std::function<void(int doklad)> opisVydejky;
};

// "Přehled pohybů kulatiny": the log movements (porezpol) filtered by store
// and kind of document, in one of twelve orders with a search on its column;
// the reprint of an issue slip and the cancellation of an issue of the
// current period. A caller may show one delivery note's movements
// (vol_dodlist, reset on closing). Made once (VytvorPOM01); the sort, the
// filter and the store survive the program as "trideni", "filtr", "sklad".
class TQZ_F_POM01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_POM01(QWidget *parent);

    // With the view right of "POM01" the window modally.
    void PohybySpust();
    bool Priprav() override;

    LogMovementSort trideni_akt = LogMovementSort::DatPoh;
    LogMovementFilter filtr_akt = LogMovementFilter::Vses;
    int sklad_akt = 0;
    qint64 ID_akt = 0;
    int vol_dodlist = 0;
    POM01Okna okna;

    void NastavTrideni(LogMovementSort sort);
    void NastavFiltr(LogMovementFilter filter);
    void VyberSkladu();
    void OpisVydejky();
    void ZrusVydejku();
    void NastavTlacitka() override;
    LogMovementListFilter filtr() const;
    // The search field of a sort.
    TWqEdit *poleHledani(LogMovementSort sort) const;

    QLabel *LabelHledani = nullptr;
    QLabel *LabelVyrobek = nullptr;
    QLabel *LabelPohyb = nullptr;
    TWqEdit *E_Porlist = nullptr;
    TWqEdit *E_DruhKul = nullptr;
    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_Jakost = nullptr;
    TWqEdit *E_Manlist = nullptr;
    TWqEdit *E_Cvyr = nullptr;
    TWqEdit *E_Prumer = nullptr;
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
    QVariant hodnotaRadku(const QString &pole) const;

    std::vector<std::pair<QAction *, LogMovementSort>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, LogMovementFilter>> m_polozkyFiltru;
    std::vector<std::pair<TWqEdit *, LogMovementSort>> m_poleHledani;
    QString m_znackaMeny = QStringLiteral("Kč");
};

// Makes the kept window when it is missing; the shutdown then saves its settings.
TQZ_F_POM01 &VytvorPOM01();
