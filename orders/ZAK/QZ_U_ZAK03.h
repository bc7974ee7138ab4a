#pragma once

#include <QDialog>

class PolozkyZakazky;
class QPushButton;
class TWqEdit;
class TWqStatusBar;

// "Kopie položek zakázky": asks for the order into which the marked items of
// the item tree are copied; the copy runs after the window has closed. Made
// for each call and released afterwards.
class TQZ_F_ZAK03 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK03(QWidget *parent);

    // Shows the window for the source order zak; when the user confirmed and
    // the tree has rows, copies its marked items (errors in the error box).
    void ZakazkaKopiePolozekSpust(PolozkyZakazky &zdroj, int zak);
    // "Kopie": the checks of the target order; closes when they pass.
    void Kopie();
    // The copy into the confirmed target; false when it failed (shown).
    bool ProvedKopii(const PolozkyZakazky &zdroj);

    int ZakazkaPuvodni = 0;
    bool konec = true;
    TWqEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    QPushButton *ButtonKopie = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void obnovNazev();
};
