#pragma once

#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "masterdata/logic/PravidlaCiselniku.h"
#include "records/TCiselnik00.h"

class TWqCurrencyEdit;
class TWqEdit;

// The catalogue of code lists ("Číselníky"): lists the catalogue rows, opens
// the chosen list's window and lets an entitled user describe the lists.
// Closing it after a list that the program relies on was changed ends the
// program.
class TQZ_F_CIS00 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS00(QWidget *parent);

    void Ciselnik00Spust();

    TCiselnik00Klic Klic;
    bool Restart = false;
    TWqCurrencyEdit *EditKOD = nullptr;

    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;
    // Opens the current list's window (Obsah).
    void OtevriCiselnik();

protected:
    QString titulek() const override { return QStringLiteral("Číselníky"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4620"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    void done(int vysledek) override;
};

// The detail of a catalogue row.
class TQZ_F_CIS00D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS00D(QWidget *parent);

    int kodCis = 0;
    VetaCis00 Veta;
    TWqCurrencyEdit *E_Kod = nullptr;
    TWqEdit *E_Obsah = nullptr;
    TWqEdit *E_Typ = nullptr;
    TWqCurrencyEdit *E_Delka = nullptr;
    TWqCurrencyEdit *E_Min = nullptr;
    TWqCurrencyEdit *E_Max = nullptr;
    TWqEdit *E_Tabulka = nullptr;

    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4620"); }
    QString titulekVymazani() const override { return QStringLiteral("Vymazání řádky ze seznamu"); }
    QString radkaVymazani() const override;
    void vymazVetu() override;
    QString titulekDetailu() const override;

private:
    VetaCis00 zEditoru() const;
};

// The message after a change of code lists, the shutdown and the end of the program.
void UkonceniPoZmeneCiselniku();
