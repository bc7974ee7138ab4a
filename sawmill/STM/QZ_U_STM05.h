#pragma once

#include "frame/pattern/DokladOkno.h"
#include "sawmill/logic/HandlingSheet.h"

#include <functional>

class QLabel;
class TWqComboEdit;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;
template <typename Radek> class ColumnTableModel;

// What the handling sheet opens: the preview of its copy. The real one by
// default; tests replace it.
struct HandlingSheetWindows {
    std::function<void(const VystupSestavy &opis, QWidget *okno)> nahled;
};

// "Manipulační list": logs received into the log stock. A new sheet's
// header is entered and confirmed once, then its lines one by one in the
// line fields (the volume from the cubing tables unless typed); the whole
// sheet is saved in one transaction and can be printed. A stored sheet is
// shown for viewing and printing only. Made once (VytvorSTM05) and kept.
class TQZ_F_STM05 : public DokladOkno
{
    Q_OBJECT

public:
    enum TFunkce { Prohlizeni, Porizeni };
    enum TOblast { Zahlavi, Seznam, Detail };

    explicit TQZ_F_STM05(QWidget *parent);
    ~TQZ_F_STM05() override;

    // The main menu: a new sheet, with the view right.
    void PorizeniSpust();
    // The sheet register: the stored sheet in Rec_Vstupni, for viewing.
    void ProhlizeniSpust();
    // Saves the layout and the remembered defaults, after Porizeni only.
    void ZapisNastaveni();

    void ProvedAkci(TTypAkce akce) override;
    void Uloz() override;
    void Tisk() override;
    QString OtazkaZavreni() const override;

    // Confirms the header ("Potvrzení") and the line ("Potvrdit").
    void PotvrzeniZahlavi();
    void PotvrzeniRadku();
    void ZpetZRadku();
    void NovyDoklad();
    // The volume of the line in the line fields from the cubing tables.
    void VypocetKubiku();

    const HandlingSheet &list() const { return m_list; }
    TFunkce Funkce = Porizeni;
    TOblast Oblast = Zahlavi;
    TTypAkce akce = AkceNew;
    TRec_PorezList Rec_Vstupni;
    HandlingSheetWindows okna;

    TWqComboEdit *CB_Stredisko = nullptr;
    TWqEdit *E_Porlist = nullptr;
    TWqComboEdit *CB_Pohyb = nullptr;
    QLabel *L_NPohyb = nullptr;
    TWqComboEdit *CB_Uzas = nullptr;
    QLabel *L_NUzas = nullptr;
    TWqComboEdit *E_Zakazka = nullptr;
    QLabel *L_NZakazka = nullptr;
    TWqComboEdit *CB_Kura = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    TWqCurrencyEdit *E_KcZakl = nullptr;
    TWqComboEdit *CB_Pracoviste = nullptr;
    QLabel *L_NPracoviste = nullptr;
    TWqEdit *E_Smena = nullptr;
    TWqEdit *E_Zpracoval = nullptr;

    TWqComboEdit *CB_DruhKulD = nullptr;
    TWqComboEdit *CB_DrevinaD = nullptr;
    TWqComboEdit *CB_Jakost = nullptr;
    TWqEdit *E_PrumerD = nullptr;
    TWqEdit *E_DelkaD = nullptr;
    TWqEdit *E_KusyD = nullptr;
    TWqEdit *E_KubikyD = nullptr;
    TWqEdit *E_SumKub = nullptr;
    TWqEdit *E_SumMetry = nullptr;

    QAction *AZahPotvr = nullptr;
    QAction *ANovyDoklad = nullptr;
    QAction *ADetUloz = nullptr;
    QAction *ADetZpet = nullptr;

protected:
    void nastavAkceStavu() override;
    bool ptatSePriZavreni() const override { return Funkce == Porizeni && !m_list.prazdny(); }
    QString kodChyby() const override { return QStringLiteral("ERR4616"); }
    void poPosunu() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sestavZahlavi();
    void sestavRadek();
    void novyList();
    void zobrazZahlavi();
    void zobrazRadek(int index);
    void novyRadek();
    void obnovSeznam();
    void chybaPole(QWidget *pole, const QString &zprava);
    bool kontrolaPole(QWidget *pole);
    void vyberKodu(QWidget *pole);
    void obnovNazvy();
    void ukazNazvy();
    void nactiZahlavi();
    int aktualniRadek() const;

    HandlingSheet m_list;
    ColumnTableModel<TRec_PorezPol> *m_model = nullptr;
    int stred_akt = 0;
    int uzas_akt = 0;
    int pohyb_akt = 0;
    int druhkul_akt = 0;
    int drevinad_s = 0;
    int jakost_s = 0;
    bool m_pocitaniKubiku = false;
};

// Makes the kept handling-sheet window when missing; the shutdown then
// saves its settings.
TQZ_F_STM05 &VytvorSTM05();
