#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TRec_Cis25.h"

class TWqCurrencyEdit;
class TWqEdit;

// "Číselník 25 - …": one row of the cubing tables viewed, entered as new,
// changed (its length and volume only) or deleted after a question. Made
// with its list for the one call.
class TQZ_F_CIS25D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS25D(QWidget *parent);

    // The row shown; after a save the row saved, after a deletion idPoVymazani.
    qint64 idCis = 0;
    // The row the list stands on once this one is deleted (the row above it).
    qint64 idPoVymazani = 0;
    TRec_Cis25 Veta;

    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_Druh = nullptr;
    TWqEdit *E_Tabu = nullptr;
    TWqEdit *E_Kura = nullptr;
    TWqCurrencyEdit *E_Prumer = nullptr;
    TWqCurrencyEdit *E_Delka = nullptr;
    TWqCurrencyEdit *E_Kubiky = nullptr;

    // Reads the row (all but a new one); a row that is gone is told and the
    // window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("Chyba zápisu kubírovací tabulky"); }
    QString titulekVymazani() const override { return QStringLiteral("Vymazání řádky ze seznamu"); }
    QString radkaVymazani() const override;
    void vymazVetu() override;
    QString titulekDetailu() const override;
};
