#pragma once

#include "frame/pattern/DokladOkno.h"
#include "sawmill/logic/BundleReceipt.h"
#include "sawmill/logic/SawnTimberDimensionClasses.h"

#include <optional>

class QGroupBox;
class QLabel;
class QGridLayout;
class TWqComboEdit;
class TWqCurrencyEdit;
class TWqEdit;
class TWqListBox;
class BundleLineModel;
class CodeFieldPicker;

// "Příjem na sklad": sawn timber received into one bundle. The header fixes
// movement, centre, bundle, stock account, species, kind and product; the
// lines are dimension classes with pieces, volume and value; the save
// writes one movement per line and adds the lines to the bundle stock.
// Made once (VytvorSTP05) and kept, so its fields keep their values.
class TQZ_F_STP05 : public DokladOkno
{
    Q_OBJECT

public:
    enum TFunkce { Porizeni, Pretrideni };
    enum TOblast { Zahlavi, Seznam, Detail };

    explicit TQZ_F_STP05(QWidget *parent);
    ~TQZ_F_STP05() override;

    // The main menu's entry: with the view right of "STP05" a new receipt, modally.
    void SkladPrijemSpust();
    // The stock overview's re-sort of a bundle: with the view right of
    // "STP05" the bundle's stock rows, preset as the lines with Rec_Vstupni
    // as the header, re-sorted modally. Afterwards pohyb_akt is 0.
    void SkladPretrideniSpust();
    // At shutdown, after a receipt: geometry, grid and the current codes.
    void ZapisNastaveni();

    void NovyDoklad();
    void InitPretrideni();
    void PotvrzeniZahlavi();
    void PotvrzeniPolozky();
    void UlozDoklad();
    void TiskVymernice();

    void ProvedAkci(TTypAkce akce) override;
    void Uloz() override { UlozDoklad(); }
    void Tisk() override { TiskVymernice(); }
    QString OtazkaZavreni() const override;
    void reject() override;

    BundleReceipt &doklad() { return m_doklad; }
    // The bundle handed over for a re-sort; its header.
    TRec_RPohyby Rec_Vstupni;

    TFunkce Funkce = Porizeni;
    TStavPrijmuNaSklad Stav = StavNova;
    TOblast Oblast = Zahlavi;
    TTypAkce akce = AkceDetail;
    int vyrob_akt = 0;
    int stred_akt = 0;
    int uzas_akt = 0;
    int pohyb_akt = 0;
    int balik_uziv = 0;
    bool porizovatKc = false;

    // Header.
    QGroupBox *P_Zahlavi = nullptr;
    TWqComboEdit *CB_Pohyb = nullptr;
    TWqCurrencyEdit *E_Dodlist = nullptr;
    TWqComboEdit *E_Zakazka = nullptr;
    TWqCurrencyEdit *E_Balik = nullptr;
    TWqComboEdit *CB_Drevina = nullptr;
    TWqComboEdit *CB_Druh = nullptr;
    TWqComboEdit *CB_Vyrobek = nullptr;
    TWqComboEdit *CB_Stredisko = nullptr;
    TWqComboEdit *CB_Uzas = nullptr;
    TWqCurrencyEdit *E_PorezList = nullptr;
    QLabel *L_PorezList = nullptr;
    QLabel *N_Pohyb = nullptr;
    QLabel *N_Drevina = nullptr;
    QLabel *N_Vyrobek = nullptr;
    QPushButton *B_Potvrzeni = nullptr;
    TWqListBox *LB_Vyber = nullptr;

    // Line detail.
    QGroupBox *P_Detail = nullptr;
    TWqCurrencyEdit *E_Tloustka = nullptr;
    TWqCurrencyEdit *E_Sirka = nullptr;
    TWqComboEdit *CB_Jakost = nullptr;
    TWqCurrencyEdit *E_Delka = nullptr;
    TWqCurrencyEdit *E_Kusy = nullptr;
    TWqCurrencyEdit *E_Kubiky = nullptr;
    TWqCurrencyEdit *E_Kc = nullptr;
    QLabel *L_Det2 = nullptr;
    QLabel *L_Det3 = nullptr;
    QLabel *L_Det4 = nullptr;
    QLabel *L_Nazev = nullptr;
    QLabel *L_KcRadku = nullptr;
    QPushButton *B_Potvrdit = nullptr;
    QPushButton *B_ZpetDetail = nullptr;

    // Sums.
    TWqCurrencyEdit *E_KubikyCelkem = nullptr;
    TWqCurrencyEdit *E_KcCelkem = nullptr;
    TWqCurrencyEdit *E_ProdejniCena = nullptr;
    QLabel *L_KcCelkem = nullptr;
    QLabel *L_ProdejniCena = nullptr;

    QAction *ANovyDoklad = nullptr;
    QAction *APotvrdit = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override;
    QString volbyNastaveni() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4650"); }
    void poZobrazeni() override;
    void poPosunu() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vytvorZahlavi();
    void vytvorDetail();
    void vytvorSoucty();
    void NastavOvladani();
    void NastavRozmery();
    void NastavTitulek();
    bool kontrolaPole(QWidget *pole);
    bool KontrolaCislaBaliku();
    bool KontrolaExistujicihoBaliku(int balik, int stredisko);
    bool prevezmiDetail();
    void novyRadek();
    void zobrazDetail();
    void SpocitejSouhrny();
    void RozpocitejCenu(bool nakup, Money castka);
    void ukazVyber(QWidget *pole, bool zTlacitka);
    void chyba(const QString &text, QWidget *pole);
    void dalsiPole(QWidget *pole);
    int aktualniRadek() const;

    BundleReceipt m_doklad;
    std::optional<TabulkaRozmeru> m_tabulkaRozmeru;
    BundleLineModel *m_model = nullptr;
    QGridLayout *m_detailLayout = nullptr;
    QString m_zaklCaption;
    QString m_cvyrAkt = QStringLiteral("0");
    CodeFieldPicker *m_vyber = nullptr;
    QList<QWidget *> m_poradiZahlavi;
    QList<QWidget *> m_poradiDetailu;
};

TQZ_F_STP05 &VytvorSTP05();
