#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Přecenění skladu podle výrobních cen": revalues the cards that hold
// stock at the price list's production price, the goods and, with the
// sawmill on, the sawn timber, each difference recorded as a revaluation
// movement of the current period. Made for one call.
class TQZ_F_POH12 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_POH12(QWidget *parent = nullptr);

    // With the view right shows the dialog modally and gives the current
    // period; without it an empty text. jak is not used.
    QString PreceneniSpust(const QString &jak);
    void Spustit();

    QLabel *LabelObdobi = nullptr;
    QPushButton *B_Spustit = nullptr;
    QPushButton *B_Zpet = nullptr;
};
