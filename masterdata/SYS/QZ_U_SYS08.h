#pragma once

#include "frame/pattern/DetailOkno.h"
#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnikXX.h"
#include "services/PopisCiselniku.h"

class QLineEdit;

class TWqCurrencyEdit;
class TWqEdit;
class TQZ_F_SYS08D;

// The list of a code list with a table of its own: codes of the kind, length
// and range its catalogue row gives, and a name. Rights are per list
// ("CIS" and the two-digit number).
class TQZ_F_SYS08 : public OknoCiselniku
{
    Q_OBJECT

public:
    TQZ_F_SYS08(QWidget *parent, int ciselnik);

    // The entry method: rights, the list's description, the search editor,
    // then the window modally. True when a row was saved or deleted.
    bool CiselnikXXSpust();
    // Everything the entry does before showing; false when it refuses.
    bool Priprav() override;

    int KlicCiselnik = 0;
    PopisCiselniku Popis;
    TCiselnikXXKlic Klic;

    TWqCurrencyEdit *EditKODN = nullptr;
    TWqEdit *EditKODZ = nullptr;
    TWqCurrencyEdit *EditKODF = nullptr;
    TQZ_F_SYS08D *Detail = nullptr;

    // The search editor of the list's kind.
    QLineEdit *editKodu() const;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return ChybaTabulkyCiselniku; }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }

    // The code column as wide as the code's length in font sizes.
    void poNacteni() override;
};

// The detail of a row of such a list.
class TQZ_F_SYS08D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS08D(TQZ_F_SYS08 *seznam);

    // Shapes the code editor by the list's kind, then fills and sets the mode.
    bool Zobrazeni() override;

    TCiselnikXX Veta;
    TWqCurrencyEdit *EditKODN = nullptr;
    TWqEdit *EditKODZ = nullptr;
    TWqCurrencyEdit *EditKODF = nullptr;
    TWqEdit *EditOBSAH = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nová"); }

private:
    QString kodText() const;
    QWidget *editKodu() const;
    TQZ_F_SYS08 *m_seznam;
};
