#pragma once

#include "masterdata/logic/PravidlaCeniku.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QStandardItemModel;
class TWqDBGrid;
class TWqEdit;

// "Výběr ceny": every price of one item (purchase, production, stock, sale
// and the five groups), of which the user takes one. Made once and kept.
class TQZ_F_CEN02 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN02(QWidget *parent);

    // The prices of the item shown modally; the taken price as its field
    // shows it, empty when the window was left without one.
    QString CenikSeznamCen(const QString &vyr);

    TWqEdit *EditKC_NAKUP = nullptr;
    TWqEdit *EditKc_Vyrob = nullptr;
    TWqEdit *EditKc_sklad = nullptr;
    TWqEdit *EditKC_PRODEJ = nullptr;
    TWqEdit *EditPROC[5] = {};
    TWqEdit *EditCENA[5] = {};
    QPushButton *ButtonNakup = nullptr;
    QGroupBox *GBSklad = nullptr;
    TWqDBGrid *GridSklad = nullptr;

    // Fills the window for the item (what showing it does).
    void Zobrazeni(const QString &vyr);
    // Takes the text of the price field and closes.
    void Prevezmi(TWqEdit *pole);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TWqEdit *cena(const QString &popis, int radek, QWidget *rodic, class QGridLayout *layout);
    QString vysledek;
    QList<SkladovaCena> m_sklad;
    QStandardItemModel *m_modelSkladu = nullptr;
    QList<TWqEdit *> m_ceny;
};

// Makes the kept price choice when it is missing.
void VytvorCEN02();
