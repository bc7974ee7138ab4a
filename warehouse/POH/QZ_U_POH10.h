#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TWqEdit;
class TWqStatusBar;

// "Přecenění skladu a pohybů": reprices the goods stock (and, with the
// sawmill on, the sawn timber) from the start of the period entered. In its
// period-only mode ("POH11", "Přecenění příjemek") it only checks the period
// for the revaluation of receipts. Made for one call.
class TQZ_F_POH10 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_POH10(QWidget *parent = nullptr);

    // With the view right shows the dialog modally; the period it was run
    // for, empty when it was left through "Zpět", its close box or without
    // the right.
    QString PreceneniSpust(const QString &jak);
    void Spustit();

    QLabel *LabelObdobi = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    QPushButton *B_Spustit = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

private:
    void povolTlacitka(bool povolit);

    bool m_jenKontrola = false;
    QString m_vysledek;
};
