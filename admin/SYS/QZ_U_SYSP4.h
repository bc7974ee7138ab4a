#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class TlacitkoProchazet;
class TWqEdit;
class TWqMemo;
class TWqStatusBar;

// "Korvatex - vložení kódů": customer numbers into the partners and cost
// units into the customer orders, from the text files of the external
// accounting, each run with its protocol. The protocol of every run stays in
// the window while it is open and is written beside each input file.
class TQZ_F_SYSP4 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYSP4(QWidget *parent = nullptr);

    // Shows the window modally when the user may view it.
    void KorvKodySpust();

    void ImportOdberatelu();
    void ImportNakladovychJednotek();

    TWqEdit *E_SouborOdb = nullptr;
    TWqEdit *E_SouborNakl = nullptr;
    QPushButton *ButtonOdb = nullptr;
    QPushButton *ButtonNakl = nullptr;
    QPushButton *ButtonZpet = nullptr;
    TWqMemo *M_Protokol = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Import = void (*)(const QStringList &radky, QStringList &protokol);
    void importuj(TWqEdit *soubor, const QString &nenalezen, const QString &otazka, Import import,
                  const QString &souborProtokolu);
    void povolOvladani(bool povolit);

    TlacitkoProchazet *B_SouborOdb = nullptr;
    TlacitkoProchazet *B_SouborNakl = nullptr;
    QStringList m_protokol;
};
