#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TKalkulace.h"

class QAction;
class TWqEdit;

// "Kalkulační ceník": the calculations by code with a search by code, the
// detail (view, new, change), the deletion, the revaluation of the own price
// list by the calculations and the export of the list to a text file. Made on
// first use (VytvorCEN20) and kept.
class TQZ_F_CEN20 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN20(QWidget *parent);

    // The entry of the main menu: with the view right of "CEN20" the window modally.
    void KalkulaceSpust() { Spust(); }

    // The current calculation; the detail reads the row to show from it and
    // writes the saved row's id into it.
    TKalkulaceKlic Klic;

    TWqEdit *EditKALKULACE = nullptr;
    QAction *APreceneni = nullptr;
    QAction *Aexport = nullptr;
    QAction *AExportNazvy = nullptr;
    QAction *ANastaveniPrehledu = nullptr;

    void NastavTlacitka() override;
    // "Přecenění ceníku": after the question, the own stock items take the
    // prices of their calculations.
    void PreceneniCeniku();
    // "Export dat" (every field) and "Export- jen názvy" (code and name).
    void ExportKalkulaci(bool jenNazvy);

protected:
    QString titulek() const override { return QStringLiteral("Kalkulační ceník"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4668"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    // The typed code padded to 8 characters, written back, then the first
    // calculation at or after it.
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kalkulace; }
    QString obsahKlice() const override { return Klic.nazev; }
    QString otazkaVymazani() const override;
    QString titulekVymazani() const override { return QStringLiteral("Vymazání kalkulace"); }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    void poNacteni() override;

private:
    // The actions that a long run disables and enables again.
    void povolAkce(bool povolit);
    bool m_sirkyNastaveny = false;
};

// Makes the kept calculation list when it is missing and returns it; its
// settings are then saved at shutdown.
TQZ_F_CEN20 &VytvorCEN20();
