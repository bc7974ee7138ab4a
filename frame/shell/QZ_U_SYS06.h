#pragma once

#include <QDialog>

class TWqEdit;
class TWqStatusBar;

// The log-in window "Velor - Přihlášení": at most five attempts.
class TQZ_F_SYS06 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS06(QWidget *parent = nullptr);

    // Runs the window; true when the user logged in.
    bool Prihlas();
    // One press of "Přihlášení".
    void Prihlaseni();

    TWqEdit *EditUSERNAME;
    TWqEdit *EditPASSWORD;
    TWqStatusBar *StatusBar;
    int Error = 0;
    bool prihlasen = false;

    static constexpr int MaxPokusu = 5;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void NastaveniPripojeni();
};
