#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "records/TRec_DodFak.h"
#include "warehouse/STA/StockFieldsWindow.h"
#include "records/QZ_U_DATA_Typy.h"
#include "warehouse/logic/SupplierInvoiceHeaderCheck.h"

#include <QString>

#include <functional>

// What the supplier invoice header window works on: the caller's action
// (AkceNew or AkceUpdate) and header; on saving the window returns the
// header there and, for a new invoice, the chosen import file (folder with
// a trailing separator and name, both empty when none was chosen) and
// whether its first line is a heading.
struct VolaniZahlaviDodFak {
    TTypAkce Akce;
    TRec_DodFak &Hlavicka;
    QString cesta;
    QString soubor;
    bool prvniRadekNadpis = false;
};

class QAction;
class QCheckBox;
class QToolButton;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Záhlaví dodavatelské faktury": the header of a new supplier invoice, with
// the choice of the file to import (F1 in the number), or the correction of
// one whose lines are not posted. It checks the header and hands it back to
// the caller; it writes nothing. Made once and kept.
class TQZ_F_STA06D : public StockFieldsWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_STA06D(QWidget *parent);

    // Shows the window modally on the caller's action and header; true when
    // saved: the call then holds the header, the chosen file and the check
    // box "1. řádka seznamu je nadpis".
    bool Zahlavi(VolaniZahlaviDodFak &volani);

    // The header being edited and the header exchanged with the caller.
    TRec_DodFak Veta;
    TRec_DodFak Rec_dodfak_ex;
    // The chosen import file: its folder (with a trailing separator) and name.
    QString cesta;
    QString soubor;
    // The name preset in the partner picker: the last supplier picked.
    QString nadrf1 = QStringLiteral("a");
    // The warehouses the user may receive into (pick list "Seznam středisek").
    SeznamKVyberu MD_Cis;
    // The dialog "Najděte soubor pro import" opened in the folder given: the
    // file chosen, empty when none. Tests put their answer here.
    std::function<QString(const QString &slozka)> VolbaSouboru;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // F1 in the number: the file to import, its name as the number and, from
    // an XML file, the supplier's IČO.
    void VyberSouboru();
    // "Nový partner".
    void NovyPartner();

    TWqEdit *EditD_DOKLAD = nullptr;
    TWqCurrencyEdit *EditD_ICO = nullptr;
    TWqCurrencyEdit *EditD_ORGJ = nullptr;
    TWqEdit *EditDODAVATEL = nullptr;
    TWqCurrencyEdit *EditPOHYB = nullptr;
    TWqEdit *EditPOHYB_N = nullptr;
    TWqCurrencyEdit *EDITSTREDISKO = nullptr;
    QToolButton *ButtonSTREDISKO = nullptr;
    TWqEdit *EditSTREDISKO_N = nullptr;
    TWqCurrencyEdit *EditOBDOBI = nullptr;
    TWqDateEdit *EditDAT_POH = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    QCheckBox *CheckZAPSANO = nullptr;
    QCheckBox *CheckNADPIS = nullptr;
    QAction *ANovyPart = nullptr;

protected:
    bool zapisVetu() override;
    QString titulekDetailu() const override;

private:
    void f1(QObject *pole, bool ctrl) override;
    void poOpusteni(QObject *pole) override;
    void nazevStrediska();
    void nazevPartnera();
    void nazevPohybu();
    void nazevZakazky();
    QWidget *poleKontroly(SupplierHeaderField pole) const;
    QList<QWidget *> vstupy() const;
};

// The kept header window, made on first use.
TQZ_F_STA06D &VytvorSTA06D();
