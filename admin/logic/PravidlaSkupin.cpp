/*
 * Keeps a permission group consistent while it is edited, checked, stored and deleted.
 * PridejOpravneni builds the list so that rights to data and program rights do not mix, and
 * KontrolaVetyCis13 relies on this when it judges the kind of the group by any one entry. The
 * check may rewrite the name, so it has to run before UlozSkupinu on the same record.
 */
#include "admin/logic/PravidlaSkupin.h"

#include "admin/logic/KontrolaRozsahuStredisek.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"

#include <algorithm>

bool JeOpravneniKDatum(const QString &kod)
{
    return kod.startsWith(u'#');
}

PridaniOpravneni PridejOpravneni(std::vector<TOpravneniSkupiny> &polozky, const QString &kod,
                                 const QString &popis)
{
    const auto stejnyKod = [&kod](const TOpravneniSkupiny &p) {
        return p.opravneni.compare(kod, Qt::CaseInsensitive) == 0;
    };
    // Duplicates are looked for first, so a listed code is reported as such and the list stays
    // unchanged.
    if (std::any_of(polozky.begin(), polozky.end(), stejnyKod))
        return PridaniOpravneni::UzJeVSeznamu;
    const bool kDatum = JeOpravneniKDatum(kod);
    const auto jinehoDruhu = [kDatum](const TOpravneniSkupiny &p) {
        return JeOpravneniKDatum(p.opravneni) != kDatum;
    };
    // In a list holding "#A", the code "B" is refused and "#C" accepted; an empty list has no
    // entry of the other kind, so either may start it.
    if (std::any_of(polozky.begin(), polozky.end(), jinehoDruhu))
        return PridaniOpravneni::NelzeKombinovat;
    polozky.push_back({kod, popis, QString(), QString()});
    std::stable_sort(polozky.begin(), polozky.end(),
                     [](const TOpravneniSkupiny &a, const TOpravneniSkupiny &b) {
                         return a.opravneni.compare(b.opravneni, Qt::CaseInsensitive) < 0;
                     });
    return PridaniOpravneni::Pridano;
}

ChybaSkupiny KontrolaVetyCis13(TTypAkce akce, TCiselnik13 &veta,
                               const std::vector<TOpravneniSkupiny> &polozky)
{
    if (akce == AkceNew) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadejte skupinu!"), PoleSkupiny::Kod};
        if (ExistujeKodCiselniku(CiselnikSkupin, veta.kod))
            return {QStringLiteral("Zadaná skupina již existuje!"), PoleSkupiny::Kod};
    }
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleSkupiny::Obsah};
    if (polozky.empty())
        return {QStringLiteral("Zadejte alespoň jedno oprávnění!"), PoleSkupiny::Opravneni};
    const bool kDatum = std::any_of(polozky.begin(), polozky.end(), [](const TOpravneniSkupiny &p) {
        return JeOpravneniKDatum(p.opravneni);
    });
    if (kDatum) {
        const RozsahStredisek rozsah = KontrolaRozsahuStredisek(veta.obsah);
        if (!rozsah.platny())
            return {rozsah.chyba, PoleSkupiny::Obsah};
        // Reached after the other checks have passed, so a refused record keeps its name as typed.
        veta.obsah = rozsah.rozsah;
    }
    return {};
}

void UlozSkupinu(TCiselnik13 &veta, const std::vector<TOpravneniSkupiny> &polozky, TTypAkce akce)
{
    // The work is done on a copy that is handed back after the commit; an exception before that
    // leaves the caller's record as it was.
    TCiselnik13 ukladana = veta;
    ukladana.kod = ukladana.kod.trimmed();
    Transakce transakce;
    ukladana.Zapis(polozky, akce);
    transakce.commit();
    veta = ukladana;
}

void VymazSkupinu(qint64 idHlavicky)
{
    Transakce transakce;
    TCiselnik13 hlavicka;
    // The header is read before anything is deleted, because its code is the key for removing the
    // permission rows.
    hlavicka.Nacti(idHlavicky);
    // An id of 0 after loading means no header was found, so there is no code to delete by.
    if (RecordStore::idZTextu(hlavicka.id) != 0) {
        TCiselnik13Klic skupina;
        skupina.kod = hlavicka.kod;
        skupina.Vymaz();
    }
    RecordStore::vymaz(Tab_cis13, {QStringLiteral(" where id = ?"), {idHlavicky}});
    transakce.commit();
}
