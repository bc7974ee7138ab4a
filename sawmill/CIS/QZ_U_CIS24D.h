#pragma once

#include "records/TRec_Cis24.h"
#include "sawmill/CIS/SawmillDetail.h"
#include "sawmill/logic/DimensionTableRules.h"

#include <map>

class TWqCurrencyEdit;
class TWqEdit;

// A row of the dimension tables: viewed, entered as new, changed or
// deleted. The table number and the three codes are entered for a new row
// only.
class TQZ_F_CIS24D : public SawmillDetail
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS24D(QWidget *parent);

    // The id of the row shown; after a save the saved row's id.
    qint64 kodCis = 0;
    TRec_Cis24 Veta;

    TWqCurrencyEdit *E_Tabrozm = nullptr;
    TWqCurrencyEdit *E_KodTlo = nullptr;
    TWqCurrencyEdit *E_KodSir = nullptr;
    TWqCurrencyEdit *E_KodDel = nullptr;
    TWqCurrencyEdit *E_Rozmtlo = nullptr;
    TWqCurrencyEdit *E_RozmSir = nullptr;
    TWqCurrencyEdit *E_RozmDel = nullptr;
    TWqCurrencyEdit *E_profil = nullptr;
    TWqEdit *E_popis = nullptr;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4680"); }
    QString titulekCiselniku() const override { return QStringLiteral("Číselník 24 - "); }
    QString otazkaZruseni() const override { return QStringLiteral("Chcete opravdu vymazat tuto řádku ?"); }
    void zrusVetu() override;

private:
    TRec_Cis24 zEditoru() const;
    std::map<PoleCis24, QWidget *> m_editory;
};
