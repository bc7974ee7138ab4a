#pragma once

#include "admin/CIS/SeznamPrav.h"
#include "records/TCiselnik13.h"

class TWqEdit;
class TQZ_F_CIS13D;

// The permission groups ("Číselník 13 - Skupiny oprávnění"): the header rows
// of the groups. A group that some user belongs to is not deleted; otherwise
// it goes with its permissions at once.
class TQZ_F_CIS13 : public SeznamPrav
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS13(QWidget *parent);

    // The view right of "CIS13", then the window modally; true when a group
    // was saved or deleted.
    bool Ciselnik13Spust() { return SpustCiselnik(); }

    TCiselnik13Klic Klic;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS13D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 13 - Skupiny oprávnění"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4625"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
    QString prekazkaVymazani() override;
    void vymazVetu(qint64 id) override;
};

void VytvorCIS13();
