#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QVBoxLayout;
class CriteriaCheck;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;
class TlacitkoProchazet;

// The frame of a transfer into the accounting: the period, the text file
// with its browse button, "Zapsat textový soubor" and "Zpracovat sestavu",
// "Provedení" and "Esc - Zpět", and the status line. "Provedení" checks the
// period, the file and that a function is chosen (the first failure goes on
// the status line with the focus on its field), then runs the transfer with
// the controls off and the hourglass shown. Enter in the file field moves to
// "Provedení". Each transfer adds its own controls, checks and run. Made for
// one call.
class PrevodDoUcetnictviOkno : public QDialog
{
    Q_OBJECT

public:
    explicit PrevodDoUcetnictviOkno(const QString &titulek, QWidget *parent = nullptr);

    // Shows the window modally when the user may view "DOUE".
    void PrevodSpust(const QString &funkce = {});
    // What opening the window does: the defaults of the transfer.
    virtual void Zobrazeni();
    // "Provedení": the checks, then the run.
    void Provedeni();

    TWqCurrencyEdit *E_Obdobi = nullptr;
    TWqEdit *E_Soubor = nullptr;
    QCheckBox *CB_txt = nullptr;
    QCheckBox *CB_Sest = nullptr;
    QPushButton *B_Provedeni = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

    inline static const QString JmenoFormu = QStringLiteral("DOUE");

protected:
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The layout below the two check boxes, for the transfer's own controls.
    QVBoxLayout *Volby = nullptr;
    // Whether a function is chosen: by default one of the two check boxes.
    virtual bool jeZvolenaFunkce() const;
    // The transfer's own checks after the common ones.
    virtual void dalsiKontroly(CriteriaCheck &) {}
    // The run, with the controls off; shows its own boxes.
    virtual void proved() = 0;
    // The file named in the field, without surrounding double quotes.
    QString cestaSouboru() const;
    // The period in the field.
    QString obdobi() const;

private:
    void povolOvladani(bool povolit);

    bool m_bezi = false;
    TlacitkoProchazet *B_Soubor = nullptr;
};
