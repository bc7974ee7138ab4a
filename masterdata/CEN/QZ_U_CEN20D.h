#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TKalkulace.h"

class QLabel;
class TQZ_F_CEN20;
class TWqCurrencyEdit;
class TWqEdit;

// "Detail kalkulačního ceníku": one calculation viewed, entered or changed.
// The code is typed as a whole number and kept padded with zeros to 8
// characters; it cannot be changed once saved.
class TQZ_F_CEN20D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN20D(QWidget *parent);

    // The list whose key names the row shown and takes the saved row's id.
    TQZ_F_CEN20 *Seznam = nullptr;
    TKalkulace Veta;

    TWqCurrencyEdit *EditSTREDISKO = nullptr;
    QLabel *LabelSTREDISKO_N = nullptr;
    TWqCurrencyEdit *EditKALKULACE = nullptr;
    TWqEdit *EditNAZEV = nullptr;
    TWqEdit *EditUCETNI_KALKULACE = nullptr;
    TWqCurrencyEdit *EditKC_VYROBNI = nullptr;
    TWqCurrencyEdit *EditKC_NAKLADY = nullptr;
    TWqCurrencyEdit *EditKC_VYSLEDEK = nullptr;
    TWqCurrencyEdit *EditKC_PLAN = nullptr;
    TWqCurrencyEdit *EditMNOZ = nullptr;
    TWqEdit *EditKOEFICIENT = nullptr;
    TWqEdit *EditSPECIFIKACE = nullptr;
    TWqCurrencyEdit *EditVYKON = nullptr;
    TWqCurrencyEdit *EditUCET_MD_SU = nullptr;
    TWqCurrencyEdit *EditUCET_MD_AU = nullptr;
    TWqCurrencyEdit *EditUCET_DAL_SU = nullptr;
    TWqCurrencyEdit *EditUCET_DAL_AU = nullptr;

    void NactiVetu() override;
    // As the pattern, and a change starts in the name.
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4668"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nová"); }

private:
    TWqCurrencyEdit *castka(const QString &popis);
};

// Makes the kept calculation detail when it is missing and returns it.
TQZ_F_CEN20D &VytvorCEN20D();
