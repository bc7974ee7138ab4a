#pragma once

#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "masterdata/logic/PravidlaCiselniku.h"

class TWqEdit;
class TQZ_F_CIS99D;

// The list of a code list kept in the shared table cis99: its rows with a
// code, a name and a description. No right of its own is checked (the
// catalogue is the gate) and rows are written without a lock.
class TQZ_F_CIS99 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS99(QWidget *parent);

    QString ciselnik;
    QString ciselnik_naz;
    TQZ_F_CIS99D *Detail = nullptr;

    void Ciselnik99Spust();
    bool Priprav() override;
    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;

    // The code of the current row; empty when there is none.
    QString kodcis() const;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Chyba čtení číselníků"); }
    void nactiKlic(int) override {}
    qint64 idKlice() const override { return 0; }
    void najdiKlic() override {}
    QString kodKlice() const override { return kodcis(); }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar) override {}
};

// The detail of such a row; a deletion asks once the window is shown.
class TQZ_F_CIS99D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS99D(QWidget *parent);

    QString ciselnik;
    QString kodCis;
    VetaCis99 Veta;
    TWqEdit *E_kodcis = nullptr;
    TWqEdit *E_Obsah = nullptr;
    TWqEdit *E_popis = nullptr;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString titulekVymazani() const override { return QStringLiteral("Vymazání řádky"); }
    QString radkaVymazani() const override;
    void vymazVetu() override;
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nový"); }
};
