/*
 * Checks, saves, deletes and looks up rows of code list 20. The check reports a problem as a
 * message with the field it belongs to, while the save throws. A caller is expected to run the
 * check first, since the save repeats just the range test of the product change, through
 * packProductChange. Database access goes through RecordStore.
 */
#include "sawmill/logic/ProductRules.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "sawmill/logic/DimensionTableRules.h"

#include <utility>

// The first failed test ends the check, so the user gets one message at a time; an empty result
// means that the row passed.
ChybaCis20 KontrolaVetyCis20(const TRec_Cis20 &veta, const ProductChange &zmena)
{
    if (veta.kod == 0)
        return {QStringLiteral("Chybí pořadové číslo!"), PoleCis20::Poradi};
    if (veta.vyrobek == 0)
        return {QStringLiteral("Chybí číslo výrobku!"), PoleCis20::Vyrobek};
    if (veta.nazev.trimmed().isEmpty())
        return {QStringLiteral("Chybí název!"), PoleCis20::Nazev};
    const QString bos = veta.BOS.trimmed();
    if (bos != QLatin1String("B") && bos != QLatin1String("S"))
        return {QStringLiteral("Je povoleno jen B, nebo S!"), PoleCis20::Bos};
    if (veta.tabRozm == 0)
        return {QStringLiteral("Chybí číslo tabulky rozměrů!"), PoleCis20::TabRozm};
    // Looked up after the test for 0, so a missing number gets its own message and needs no
    // lookup.
    if (!ExistujeTabulkaRozmeru(veta.tabRozm))
        return {QStringLiteral("Neexistuje číslo tabulky rozměrů!"), PoleCis20::TabRozm};
    const std::pair<int, PoleCis20> casti[] = {{zmena.movement, PoleCis20::ZmenaPohyb},
                                               {zmena.first, PoleCis20::ZmenaPrvni},
                                               {zmena.second, PoleCis20::ZmenaDruha},
                                               {zmena.third, PoleCis20::ZmenaTreti}};
    for (const auto &[hodnota, pole] : casti)
        if (!isProductChangePart(hodnota))
            return {QString::fromUtf16(ProductChangePartError), pole};
    return {};
}

void UlozVetuCis20(TRec_Cis20 &veta, const ProductChange &zmena, TTypAkce akce)
{
    // Packing comes first because it may throw, and then neither the stamp nor the table has been
    // touched. The stamp must precede PoleVety, which takes the field values to be written from
    // veta.
    veta.zmvyrobek = packProductChange(zmena);
    RecordStore::orazitkuj(akce, veta.datum, veta.uziv);
    veta.id = static_cast<int>(RecordStore::zapis(RecordStore::vklada(akce), Tab_cis20, veta.id, PoleVety(veta)));
}

void VymazVetuCis20(qint64 id)
{
    RecordStore::vymaz(Tab_cis20, {QStringLiteral(" where id = ?"), {id}});
}

// A missing row gives nothing, but a row that is there and can't be read into the record throws,
// so the caller can tell the two apart.
std::optional<TRec_Cis20> VetaCis20PodleId(qint64 id)
{
    const std::optional<QSqlRecord> radek = RecordStore::radekPodleId(Tab_cis20, id);
    if (!radek)
        return std::nullopt;
    TRec_Cis20 veta;
    if (!NactiVetuCis20(*radek, veta))
        throw VelorError(QStringLiteral("Chyba při čtení z tabulky číselníku"));
    return veta;
}

qint64 PrvniRadekPoradiCis20(int kod)
{
    // Several rows may share the order code, so product number and then id decide which one comes
    // first.
    const std::optional<QSqlRecord> radek = RecordStore::prvni(
        Tab_cis20, {QStringLiteral(" where kod = ? order by kod, vyrobek, id"), {kod}});
    return radek ? radek->value(QStringLiteral("id")).toLongLong() : 0;
}
