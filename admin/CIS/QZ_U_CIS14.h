#pragma once

#include "admin/CIS/SeznamPrav.h"
#include "records/TCiselnik14.h"

class TWqEdit;
class TQZ_F_CIS14D;

// The permissions ("Číselník 14 - Oprávnění"): what a permission grants on
// which program code. A permission that some group lists is not deleted.
class TQZ_F_CIS14 : public SeznamPrav
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS14(QWidget *parent);

    // The view right of "CIS14", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik14Spust() { return SpustCiselnik(); }

    TCiselnik14Klic Klic;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS14D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 14 - Oprávnění"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4624"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
    QString prekazkaVymazani() override;
};

void VytvorCIS14();
