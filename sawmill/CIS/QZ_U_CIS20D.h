#pragma once

#include "records/TRec_Cis20.h"
#include "sawmill/CIS/SawmillDetail.h"
#include "sawmill/logic/ProductRules.h"

#include <map>

class TWqCurrencyEdit;
class TWqEdit;

// A sawmill product: viewed, entered as new, changed or deleted. The
// product change rule is shown and entered as its four parts.
class TQZ_F_CIS20D : public SawmillDetail
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS20D(QWidget *parent);

    // The order code the list stands on once the detail closes.
    qint64 kodCis = 0;
    // The id of the row shown; 0 for a new row.
    qint64 idCis = 0;
    TRec_Cis20 Veta;

    TWqCurrencyEdit *E_Poradi = nullptr;
    TWqCurrencyEdit *E_Vyrobek = nullptr;
    TWqEdit *E_Nazev = nullptr;
    TWqEdit *E_bos = nullptr;
    TWqCurrencyEdit *E_TabRozm = nullptr;
    TWqEdit *E_Omit = nullptr;
    TWqCurrencyEdit *E_zmvyr_poh = nullptr;
    TWqCurrencyEdit *E_zmvyr_v1 = nullptr;
    TWqCurrencyEdit *E_Zmvyr_v2 = nullptr;
    TWqCurrencyEdit *E_Zmvyr_v3 = nullptr;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4679"); }
    QString titulekCiselniku() const override { return QStringLiteral("Číselník 20 - "); }
    QString otazkaZruseni() const override;
    void zrusVetu() override;

private:
    TRec_Cis20 zEditoru() const;
    ProductChange zmenaZEditoru() const;
    std::map<PoleCis20, QWidget *> m_editory;
};
