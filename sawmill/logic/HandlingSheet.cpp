/*
 * Keeps one sheet's header and lines in memory between entry, storage and printing. Either novy or
 * nacti replaces the whole content and sets the state, and the line edits then touch memory only.
 * Nothing reaches the database until uloz hands header and lines to ZapisManipulacnihoListu.
 */
#include "sawmill/logic/HandlingSheet.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "sawmill/logic/HandlingSheetPrint.h"
#include "sawmill/logic/HandlingSheetSave.h"

#include <QSqlQuery>

void HandlingSheet::novy(int stredisko, int ucetZasob, int pohyb, const QDateTime &dnes)
{
    // Starting from an empty record drops the values of the sheet held before.
    zahlavi = TRec_PorezList();
    zahlavi.manlist = DalsiCisloManipulacnihoListu();
    zahlavi.stredisko = stredisko;
    zahlavi.ucet_zasob = ucetZasob;
    zahlavi.pohyb = pohyb;
    zahlavi.kura = QStringLiteral("A");
    zahlavi.datum = dnes;
    zahlavi.dat_pohybu = dnes;
    m_radky.clear();
    m_stav = StavNova;
}

void HandlingSheet::nacti(const TRec_PorezList &ulozeny)
{
    zahlavi = ulozeny;
    m_radky.clear();
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + Tab_porezpol +
                                    QStringLiteral(" where manlist = ? order by id"),
                                {ulozeny.manlist});
    while (dotaz.next()) {
        if (!NactiVetuPorezPol(dotaz.record(), m_radky.emplace_back()))
            throw VelorError(QStringLiteral("Řádek manipulačního listu %1 nelze přečíst.").arg(ulozeny.manlist));
    }
    // Set only after each line was read; an unreadable one throws before this.
    m_stav = StavUlozena;
}

void HandlingSheet::pridej(const TRec_PorezPol &radek)
{
    m_radky.push_back(radek);
    // A quality already set is kept; only 0 becomes 1.
    if (zahlavi.jakost == 0)
        zahlavi.jakost = 1;
}

void HandlingSheet::nahrad(int index, const TRec_PorezPol &radek)
{
    // A negative index turns into a huge size_t, so at() throws for it too.
    m_radky.at(static_cast<std::size_t>(index)) = radek;
    if (zahlavi.jakost == 0)
        zahlavi.jakost = 1;
}

void HandlingSheet::vymaz(int index)
{
    // The index must lie within the lines, as erase checks nothing.
    m_radky.erase(m_radky.begin() + index);
}

void HandlingSheet::uloz(const std::function<void()> &krok)
{
    ZapisManipulacnihoListu(zahlavi, m_radky, krok);
    m_stav = StavUlozena;
}

VystupSestavy HandlingSheet::opis() const
{
    return HandlingSheetCopy(zahlavi, m_radky);
}
