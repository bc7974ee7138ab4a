/*
 * Moves the lines of a log sheet between memory, table porezpol and the log stock. Both writing
 * functions first rebuild each line from the header through polozkaListu, so the header's number,
 * centre, period and account replace whatever the line carried. Posting applies the stock
 * direction to the quantities, while storing keeps them as entered; the two are separate calls
 * inside the caller's transaction.
 */
#include "sawmill/logic/LogSheetLines.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

namespace
{
// Only the two number columns of a sheet name its lines.
QString sloupecCislaListu(const QString &sloupec)
{
    // A column name cannot be bound as a parameter and is joined into the SQL text, so anything
    // but these two names is refused.
    if (sloupec != QLatin1String("porlist") && sloupec != QLatin1String("manlist"))
        throw VelorError(QStringLiteral("Neznámý druh listu kulatiny: %1").arg(sloupec));
    return sloupec;
}

// A line as a movement of the sheet's header, quantities as entered.
TRec_PorezPol polozkaListu(const TRec_PorezList &hlavicka, const TRec_PorezPol &radek)
{
    // The line's id and kc_prodej are not copied and keep the values of a new record.
    TRec_PorezPol pol;
    pol.porlist = hlavicka.porlist;
    pol.manlist = hlavicka.manlist;
    pol.doklad = hlavicka.doklad;
    pol.stredisko = hlavicka.stredisko;
    pol.pohyb = hlavicka.pohyb;
    pol.obdobi = hlavicka.obdobi;
    pol.ucet_zasob = hlavicka.ucet_zasob;
    pol.dat_poh = hlavicka.datum;
    pol.kalk = radek.kalk;
    pol.tabu = radek.tabu;
    pol.jakost = radek.jakost;
    pol.drevina = radek.drevina;
    pol.druhkul = radek.druhkul;
    pol.prumer = radek.prumer;
    pol.delka = radek.delka;
    pol.cvyr = radek.cvyr;
    pol.kusy = radek.kusy;
    pol.kubiky = radek.kubiky;
    pol.kc_dph = radek.kc_dph;
    pol.kc_celk = radek.kc_celk;
    return pol;
}
} // namespace

std::vector<TRec_PorezPol> NactiPolozkyListuKulatiny(const QString &sloupecListu, int cislo)
{
    std::vector<TRec_PorezPol> radky;
    for (const QSqlRecord &radek :
         VsechnyRadky(RecordStore::spojeni(),
                      QStringLiteral("select * from ") + Tab_porezpol + QStringLiteral(" where ") +
                          sloupecCislaListu(sloupecListu) + QStringLiteral(" = ? order by id"),
                      {cislo})) {
        // The record is read straight into its place in the vector; an unreadable row throws, so
        // no partial list is returned.
        radky.emplace_back();
        if (!NactiVetuPorezPol(radek, radky.back()))
            throw VelorError(QStringLiteral("Položku listu %1 nelze přečíst.").arg(cislo));
    }
    return radky;
}

void ZapisListuDoSkladuKulatiny(const TRec_PorezList &hlavicka, const std::vector<TRec_PorezPol> &radky,
                                int smerSkladu)
{
    std::vector<TRec_PorezPol> pohyby;
    pohyby.reserve(radky.size());
    for (const TRec_PorezPol &radek : radky) {
        TRec_PorezPol pol = polozkaListu(hlavicka, radek);
        // pol is a copy, so the caller's lines keep their signs. With -1, 4 pieces of 1.2 m3 are
        // posted as -4 and -1.2.
        pol.kusy *= smerSkladu;
        pol.kubiky *= smerSkladu;
        pol.kc_dph = pol.kc_dph * smerSkladu;
        pol.kc_celk = pol.kc_celk * smerSkladu;
        pohyby.push_back(pol);
    }
    // The whole sheet goes in one call, because locking the stock rows in key order needs all the
    // movements at once.
    ZapisSkladuKulatinyDokladu(pohyby);
}

void ZapisPolozekListuKulatiny(const QString &sloupecListu, const TRec_PorezList &hlavicka,
                               const std::vector<TRec_PorezPol> &radky, const std::function<void()> &krok)
{
    const QString sloupec = sloupecCislaListu(sloupecListu);
    const int cislo = sloupec == QLatin1String("porlist") ? hlavicka.porlist : hlavicka.manlist;
    // The old lines go first, so a line missing from radky disappears from the sheet and none is
    // stored twice.
    RecordStore::vymaz(Tab_porezpol, {QStringLiteral(" where ") + sloupec + QStringLiteral(" = ?"), {cislo}});
    for (const TRec_PorezPol &radek : radky) {
        TRec_PorezPol pol = polozkaListu(hlavicka, radek);
        RecordStore::zapis(true, Tab_porezpol, 0, PoleVety(pol));
        if (krok)
            krok();
    }
}
