#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "frame/pattern/DokladOkno.h"
#include "output/ReportRows.h"
#include "sawmill/logic/CuttingSheetCheck.h"
#include "sawmill/logic/LogSheet.h"

#include <functional>

class CodePickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TWqComboEdit;
class TWqEdit;

// What the cutting sheet opens: the preview of its print. The real one by
// default; tests replace it.
struct STK05Okna {
    std::function<void(const VystupSestavy &)> nahled;
};

// "Pořezový list": the logs that went into the saw at one centre on one
// day, a header describing the sheet and its sawing result, and the lines
// of logs, saved into porezlist and porezpol and taken out of the log stock.
// Made once (VytvorSTK05) and kept for the run.
class TQZ_F_STK05 : public DokladOkno
{
    Q_OBJECT

public:
    enum TFunkce { Prohlizeni, Porizeni, Pretrideni, ZeSkladu };
    enum TStavPrijmuNaSklad { StavNova, StavUlozena };
    enum TOblast { Zahlavi, Seznam, Detail };

    explicit TQZ_F_STK05(QWidget *parent);
    ~TQZ_F_STK05() override;

    // The entries: each needs the view right of "STK05" and shows the
    // window modally. ZeSkladuSpust takes the lines the log stock selected;
    // ProhlizeniSpust and PretrideniSpust load the lines of Rec_Vstupni.
    void PorizeniSpust();
    void ZeSkladuSpust(std::vector<TRec_PorezPol> radky);
    void ProhlizeniSpust();
    void PretrideniSpust();
    // Saves the window's settings when the last function entered sheets.
    void ZapisNastaveni();

    void ProvedAkci(TTypAkce akce) override;
    void Uloz() override;
    void Tisk() override;
    QString OtazkaZavreni() const override;

    // The sheet with its lines (the grid shows them).
    const LogSheet &list() const { return m_list; }
    // Checks a field or area by its key; the error goes to the status line
    // and its field takes the focus. True when it passes.
    bool KontrolaListu(const QString &klic);

    TRec_PorezList Rec_Vstupni;
    TFunkce Funkce = Porizeni;
    TStavPrijmuNaSklad Stav = StavUlozena;
    TOblast Oblast = Zahlavi;
    TTypAkce akce = AkceNew;
    int stred_akt = 0;
    int uzas_akt = 0;
    int pohyb_akt = 0;
    int druhpor_akt = 0;
    int druhkul_akt = 0;
    STK05Okna okna;

    // Header fields.
    QGroupBox *PanelZahlavi = nullptr;
    TWqEdit *E_Porlist = nullptr;
    TWqEdit *E_Datum = nullptr;
    TWqComboEdit *CB_Stredisko = nullptr;
    TWqComboEdit *CB_Pohyb = nullptr;
    QLabel *L_Pohyb = nullptr;
    TWqComboEdit *CB_Uzas = nullptr;
    QLabel *L_Uzas = nullptr;
    TWqComboEdit *CB_Kura = nullptr;
    TWqComboEdit *CB_DruhPor = nullptr;
    QLabel *L_DruhPor = nullptr;
    TWqComboEdit *CB_Pracoviste = nullptr;
    QLabel *L_Pracoviste = nullptr;
    TWqEdit *E_Zakazka = nullptr;
    QLabel *L_Zakazka = nullptr;
    TWqEdit *E_Smena = nullptr;
    TWqEdit *E_Zpracoval = nullptr;
    TWqComboEdit *CB_Kul_Drevina = nullptr;
    QLabel *L_Kul_Drevina = nullptr;
    TWqEdit *E_CepZ = nullptr;
    TWqEdit *E_DelkaZ = nullptr;
    QLabel *L_KcZakl = nullptr;
    TWqEdit *E_KcZakl = nullptr;
    TWqEdit *E_RozmRez_S = nullptr;
    TWqEdit *E_RozmRez_B = nullptr;
    TWqEdit *E_RozmKons_S = nullptr;
    TWqEdit *E_RozmKons_B = nullptr;
    TWqEdit *E_ZavesPriz_S = nullptr;
    TWqEdit *E_ZavesPriz_B = nullptr;
    TWqEdit *E_ZavesZpatk_S = nullptr;
    TWqEdit *E_ZavesZpatk_B = nullptr;
    TWqEdit *E_PlanVytez_S = nullptr;
    TWqEdit *E_PlanVytez_B = nullptr;
    TWqEdit *E_SkutVytez_S = nullptr;
    TWqEdit *E_SkutVytez_B = nullptr;
    TWqEdit *E_Vyrobeno_S = nullptr;
    TWqEdit *E_Vyrobeno_B = nullptr;
    QPushButton *B_Potvrzeni = nullptr;
    // Line detail.
    QGroupBox *PanelDetail = nullptr;
    TWqComboEdit *CB_DruhKulD = nullptr;
    TWqComboEdit *CB_DrevinaD = nullptr;
    TWqComboEdit *CB_Jakost = nullptr;
    TWqEdit *E_PrumerD = nullptr;
    TWqEdit *E_DelkaD = nullptr;
    TWqEdit *E_KusyD = nullptr;
    TWqEdit *E_KubikyD = nullptr;
    QPushButton *B_Potvrdit = nullptr;
    QPushButton *B_ZpetDetail = nullptr;
    QAction *APotvrdit = nullptr;
    QAction *AZpetDetail = nullptr;
    QAction *ANovyDoklad = nullptr;
    // Totals.
    TWqEdit *E_SumKub = nullptr;
    TWqEdit *E_SumMetry = nullptr;
    TWqEdit *E_SumKusy = nullptr;
    CodePickList *SeznamKodu = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override;
    QString volbyNastaveni() const override;
    QString kodChyby() const override { return QStringLiteral("STK05"); }
    void priZobrazeni() override;
    void poZobrazeni() override;
    void poPosunu() override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void postavZahlavi();
    void postavDetail();
    void spust(TFunkce funkce);
    // A stored sheet (Rec_Vstupni) opened with its lines.
    void spustUlozeny(TFunkce funkce);
    void NovyPorezovyList();
    void ZobrazZahlavi();
    void PrevezmiZahlavi();
    void PotvrzeniZahlaviListu();
    void NactiPolozkyListu();
    void ZobrazDetail(const TRec_PorezPol &radek);
    void PotvrzeniPolozkyListu();
    void PrevezmiPolozkuListu(TRec_PorezPol &radek);
    void ZpetZDetailu();
    void SpocitejSouhrnyListu();
    void SpocitejKubiky();
    void NastavOvladani();
    void otevriSeznam(QLineEdit *pole, bool tlacitkem);
    void poOpusteniPole(QObject *pole);
    PolePorezovehoListu poleListu() const;
    QWidget *polePodleKlice(const QString &klic) const;
    int aktualniRadek() const;

    LogSheet m_list;
    TFunkce m_posledniFunkce = Prohlizeni;
    int drevinad_s = 0;
    int jakost_s = 0;
    ColumnTableModel<TRec_PorezPol> *m_model = nullptr;
};

// The kept cutting-sheet window, made on first use.
TQZ_F_STK05 &VytvorSTK05();
