#pragma once

#include "output/ReportRows.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogSheetLine.h"

#include <functional>
#include <vector>

// A handling sheet being entered or viewed: its header, its lines kept until
// the whole sheet is saved, and its state (new until saved).
class HandlingSheet
{
public:
    TRec_PorezList zahlavi;

    // A new sheet: no lines, the next free sheet number, the remembered
    // centre, stock account and movement, bark "A" and today's dates.
    void novy(int stredisko, int ucetZasob, int pohyb, const QDateTime &dnes);
    // A stored sheet for viewing: its header and its lines from porezpol.
    void nacti(const TRec_PorezList &ulozeny);

    const std::vector<TRec_PorezPol> &radky() const { return m_radky; }
    bool prazdny() const { return m_radky.empty(); }
    TStavPrijmuNaSklad stav() const { return m_stav; }

    void pridej(const TRec_PorezPol &radek);
    void nahrad(int index, const TRec_PorezPol &radek);
    void vymaz(int index);
    LogSheetTotals soucty() const { return souhrnyListu(m_radky); }

    // Saves the new sheet (ZapisManipulacnihoListu); krok runs after each
    // line. Throws VelorError and stays new when the save fails.
    void uloz(const std::function<void()> &krok = {});
    // The copy "Opis manipulačního listu".
    VystupSestavy opis() const;

private:
    std::vector<TRec_PorezPol> m_radky;
    TStavPrijmuNaSklad m_stav = StavNova;
};
