#pragma once

#include "core/Money.h"

#include <QDialog>
#include <QString>

// The figures of an issue document that the cancellation dialog shows for
// the user to confirm.
struct UdajeZruseniVydejky {
    int pohyb = 0;
    int obdobi = 0;
    int doklad = 0;
    QString den;       // the movement date as text
    int vydSklad = 0;  // the issuing warehouse
    int prijSklad = 0; // the receiving warehouse or centre, 0 when none
    double mnoz = 0;
    Money kc;
};

class QLabel;
class QLineEdit;
class QPushButton;

// "Zrušení výdejky": the figures of one issue document, read only, and the
// question whether to cancel it. The caller fills the fields, shows the
// dialog and reads zrusit; the cancellation itself is the caller's.
class TQZ_F_POP09 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_POP09(QWidget *parent = nullptr);

    // Fills the fields from the document's figures.
    void Nastav(const UdajeZruseniVydejky &udaje);

    // True once " Zrušit" was chosen.
    bool zrusit = false;

    QLineEdit *E_Pohyb = nullptr;
    QLineEdit *E_PohybN = nullptr;
    QLineEdit *E_Obdobi = nullptr;
    QLineEdit *E_Doklad = nullptr;
    QLineEdit *E_Den = nullptr;
    QLineEdit *E_VSklad = nullptr;
    QLineEdit *E_PSklad = nullptr;
    QLineEdit *E_Mnoz = nullptr;
    QLineEdit *E_Kc = nullptr;
    QLabel *L_Otazka = nullptr;
    QPushButton *B_Zrusit = nullptr;
    QPushButton *B_Nezrusit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// Shows the dialog with the figures; true when the user chose " Zrušit".
bool PotvrzeniZruseniVydejky(const UdajeZruseniVydejky &udaje);
