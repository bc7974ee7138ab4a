#pragma once

#include "frame/pickers/VypocetKalkulacky.h"

#include <QDialog>
#include <map>

class QPushButton;
class TWqEdit;
class TWqStatusBar;

// The quantity calculator "Kalkulačka": converts a required quantity from
// one unit of measure into another. Made on first use (VytvorSYS12) and kept;
// every use starts afresh from the units handed in.
class TQZ_F_SYS12 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS12(QWidget *parent = nullptr);

    // Presets the units, the coefficient and the waste and shows the window modally.
    void KalkulackaSpust(const QString &zceho, const QString &naco, double koef, double odp);
    // The result shown (0 after "Esc - Zpět").
    double vysledek() const;

    TWqEdit *EditNACO = nullptr;
    TWqEdit *EditZCEHO = nullptr;
    TWqEdit *EditD = nullptr;
    TWqEdit *EditS = nullptr;
    TWqEdit *EditT = nullptr;
    TWqEdit *EditO = nullptr;
    TWqEdit *EditP = nullptr;
    TWqEdit *EditK = nullptr;
    TWqEdit *EditODPAD = nullptr;
    TWqEdit *EditTJ = nullptr;
    QPushButton *BtnPrevzeti = nullptr;
    QPushButton *BtnZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void NastavVstupy();
    void Vypocti();
    void ukazHodnoty();
    void nastavPristup();
    void vyberJednotku(TWqEdit *edit);
    void zpet();
    TWqEdit *edit(PoleKalkulacky pole) const;

    VypocetKalkulacky m_vypocet;
    std::map<PoleKalkulacky, TWqEdit *> m_pole;
    double koeficient = 0;
    double odpad = 0;
    QString p_in;
    QString p_out;
    // Set by "Esc - Zpět": the fields losing the focus as the window closes compute nothing.
    bool m_zpet = false;
};

void VytvorSYS12();
// Creates the calculator if needed, runs it and returns its result (0 when
// the user left with "Esc - Zpět").
double Kalkulacka(const QString &zceho, const QString &naco, double koef, double odp);
