#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TCenik.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TQZ_F_CEN01;
class TWqCurrencyEdit;
class TWqEdit;

// "Detail ceníku": one price-list item viewed, entered, changed or taken
// over from a supplier's price list into the own one, with its prices, the
// margin that links the production price to the sale price and the prices
// of the five price groups.
class TQZ_F_CEN01D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN01D(QWidget *parent);

    // The price list's entry: the item of the list's key for the action
    // (AkceDetail, AkceNew, AkceUpdate, AkcePrevzeti), shown with the view
    // right of "CEN01D". Returns Navrat.
    int CenikDetailSpust(TQZ_F_CEN01 *seznam, TTypAkce akce);
    // A new item preset with the code and the name, for windows that know
    // them (the caller has made sure the code is free).
    void CenikVlozit(const QString &cislo, const QString &nazev);

    bool vkladani = false;
    TCenik Veta;

    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    TWqEdit *EditVYROBCE = nullptr;
    TWqEdit *EditVYROBCE_N = nullptr;
    TWqEdit *EditDODAVATEL = nullptr;
    TWqEdit *EditDODAVATEL_N = nullptr;
    QGroupBox *GBSkupina = nullptr;
    QRadioButton *RBVlastniCenik = nullptr;
    QRadioButton *RBDodavatelskyCenik = nullptr;
    QRadioButton *RBSlevaPrirazka = nullptr;
    QGroupBox *GBDruh = nullptr;
    QRadioButton *RBVykonova = nullptr;
    QRadioButton *RBSkladova = nullptr;
    QRadioButton *RBSlevaPrirazkaProcento = nullptr;
    QRadioButton *RBSlevaPrirazkaKc = nullptr;
    TWqEdit *EditMJ = nullptr;
    TWqEdit *EditUJ = nullptr;
    TWqEdit *EditDPH = nullptr;
    TWqCurrencyEdit *EditSPDAN = nullptr;
    TWqEdit *EditKALK = nullptr;
    TWqCurrencyEdit *EditKOEFICIENT = nullptr;
    TWqCurrencyEdit *EditHMOTNOST = nullptr;
    TWqCurrencyEdit *EditODPAD = nullptr;
    TWqCurrencyEdit *EditKC_NAKUP = nullptr;
    TWqCurrencyEdit *EditKC_VYROB = nullptr;
    TWqCurrencyEdit *EditRABAT = nullptr;
    TWqCurrencyEdit *EditKC_PRODEJ = nullptr;
    QCheckBox *EditVybeh = nullptr;
    TWqCurrencyEdit *EditCENA[5] = {};
    TWqEdit *EditCZK[5] = {};
    TWqCurrencyEdit *EditZVYKON = nullptr;
    TWqCurrencyEdit *EditVVYKON = nullptr;
    TWqCurrencyEdit *EditFPROUD = nullptr;
    QPushButton *ButtonVzor = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    // The prices of the five groups from the sale price and the percentages.
    void PrepoctiSkupiny();
    // Leaving the margin field: purchase, production and sale prices.
    void PoMarzi();
    void PoCenach();
    // "Vyhledat vzor": a new item copies everything but its code from an item picked by name.
    void VyhledatVzor();

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4601"); }
    QString titulekDetailu() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TWqCurrencyEdit *castka(const QString &popis, int desetin, const char *minimum, const char *maximum);
    void naplnEditory();
    void obnovPartnera(TWqEdit *pole, TWqEdit *nazev);
    void vyberPartnera(TWqEdit *pole, TWqEdit *nazev);
    void pravidloSkupiny();
    QString skupina() const;
    QString druh() const;
    TQZ_F_CEN01 *m_seznam = nullptr;
    QString V_Cislo;
    QString V_Nazev;
    QButtonGroup *m_skupiny = nullptr;
    QButtonGroup *m_druhy = nullptr;
};

// Makes the kept price-list detail when it is missing.
void VytvorCEN01D();
// The entry of other windows for a new item of a code and name they know:
// makes the detail if needed and opens it for a new item preset with them.
void CenikVlozit(const QString &cislo, const QString &nazev);
