#pragma once

#include "frame/pattern/ReportWindow.h"

class QRadioButton;
class TWqEdit;

// "Předpoklad fakturace": the criteria of an invoicing forecast that makes no
// report; a run only checks them. The menus make and release it unseen.
class TQZ_F_SES05 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES05(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES05");

    // With the view right of "SES05": shows the window modally. No menu calls it.
    void Sestava005Spust();

    TWqEdit *EditICO = nullptr;
    TWqEdit *EditICO_N = nullptr;
    TWqEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;
    TWqEdit *EditOBDOBI = nullptr;
    QRadioButton *RBMesicni = nullptr;
    QRadioButton *RBNepravidelna = nullptr;
    QRadioButton *RBCtvrtletni = nullptr;
    QRadioButton *RBPololetni = nullptr;
    QRadioButton *RBRocni = nullptr;
    QRadioButton *RBFrekvenceUctovani = nullptr;
    QRadioButton *RBNeuctovat = nullptr;
    QRadioButton *RBUctovat = nullptr;
    QRadioButton *RBZpusobUhrady = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    // The forecast is not defined: a run that passed its checks makes nothing.
    std::optional<VystupSestavy> sestava() override { return std::nullopt; }
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void obnovNazvy();
};
