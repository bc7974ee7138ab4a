#pragma once

#include "masterdata/CIS/DetailCiselniku.h"
#include "masterdata/logic/PravidlaSestav.h"
#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik17.h"

class QCheckBox;
class TWqCurrencyEdit;
class TWqEdit;
class TQZ_F_CIS17D;

// The report menu: group headings and their reports, in group order and
// order in group ("Číselník 17 - Seznam sestav").
class TQZ_F_CIS17 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS17(QWidget *parent);

    // The view right of "CIS17", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik17Spust() { return SpustCiselnik(); }

    TCiselnik17Klic Klic;
    // The search by group order.
    TWqCurrencyEdit *EditKOD = nullptr;
    TQZ_F_CIS17D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 17 - Seznam sestav"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4678"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    // The deletion question names the title only.
    QString kodKlice() const override { return Klic.nazev; }
};

// One row of the report menu. A new row starts from the current one.
class TQZ_F_CIS17D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS17D(TQZ_F_CIS17 *seznam);

    TCiselnik17 Veta;
    TWqEdit *E_Skupina = nullptr;
    TWqCurrencyEdit *E_Por_skup = nullptr;
    TWqEdit *E_Kod = nullptr;
    TWqEdit *E_Nazev = nullptr;
    TWqCurrencyEdit *E_Por_Det = nullptr;
    TWqEdit *E_Volani = nullptr;
    QCheckBox *CB_Expand = nullptr;
    QCheckBox *CB_Zapnuto = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4678"); }
    QString titulekDetailu() const override;

private:
    TCiselnik17 zEditoru() const;
    std::map<PoleSestavy, QWidget *> m_editory;
    TQZ_F_CIS17 *m_seznam;
};
