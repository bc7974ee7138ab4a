#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "output/ReportRows.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogIssue.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class TWqDateEdit;
class TWqEdit;
class TWqStatusBar;

// What the issue window opens: the pick list of movement codes and the
// preview of its slip. The real ones by default; tests replace them.
struct FAM07Okna {
    UkazSeznam ukazSeznam;
    std::function<void(const VystupSestavy &)> nahled;
};

// "Výdej ze skladu kulatiny": the picked logs issued from the log stock under
// an issue movement code, and the slip printed. Each caller makes it for one
// call, fills MD_Vyber (or vol_stav and vol_doklad for a reprint), shows it
// or calls Tisk, and frees it.
class TQZ_F_FAM07 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAM07(QWidget *parent);

    // Shows the window modally.
    void VydejSpust();
    // "F2 - Potvrdit": checks the code and saves the issue once.
    void Uloz();
    // Prints the slip of vol_doklad once the issue is saved.
    void Tisk();

    std::vector<TRec_PorezPol> MD_Vyber; // the rows to issue, id = the stock row
    std::vector<LogIssueCode> MD_Pohyb;   // the issue codes offered
    QString vol_stav;                     // "ulozen" once saved
    int vol_doklad = 0;
    bool vol_zobrazSest = true;
    int zmena = 0;
    FAM07Okna okna;

    TWqEdit *E_Pohyb = nullptr;
    QLabel *E_NPohybu = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AUloz = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vyberPohyb();
    void ukazNazevPohybu();
};
