/*
 * Guards and stores the rows of Tab_cis24, with every database call going through RecordStore. The
 * window's path is KontrolaVetyCis24 first, then UlozVetuCis24, because the save itself runs no
 * check. The lookups report a missing row as nullopt, 0 or false, while a row that exists but
 * can't be read raises VelorError.
 */
#include "sawmill/logic/DimensionTableRules.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

namespace
{
const QString ChybaCteni = QStringLiteral("Chyba při čtení z tabulky číselníku");
// Ending in id gives rows with equal codes a fixed order, so PrvniRadekTabulkyCis24 has one
// definite answer.
const QString PoradiSeznamu = QStringLiteral(" order by tabrozm, kodtlo, kodsir, koddel, id");
} // namespace

ChybaCis24 KontrolaVetyCis24(TTypAkce akce, const TRec_Cis24 &veta)
{
    if (veta.tabRozm == 0)
        return {QStringLiteral("Chybí číslo tabulky!"), PoleCis24::Tabulka};
    if (veta.rozmDel == 0)
        return {QStringLiteral("Chybí délka!"), PoleCis24::Delka};
    // A nonzero profil waives both this check and the width check, but not the length.
    if (veta.rozmTlo == 0 && veta.profil == 0)
        return {QStringLiteral("Chybí tloušťka!"), PoleCis24::Tloustka};
    if (veta.rozmSir == 0 && veta.profil == 0)
        return {QStringLiteral("Chybí šířka!"), PoleCis24::Sirka};
    // Only an insert is compared with stored rows, since a changed row would match its own record.
    if (akce == AkceNew &&
        RecordStore::existuje(Tab_cis24, {QStringLiteral(" where tabrozm = ? and kodtlo = ? and kodsir = ? and koddel = ?"),
                                          {veta.tabRozm, veta.kodTlo, veta.kodSir, veta.kodDel}}))
        return {QStringLiteral("Už existuje záznam s uvedeným číslem tabulky a kódy rozměrů!"), PoleCis24::Tabulka};
    return {};
}

void UlozVetuCis24(TRec_Cis24 &veta, TTypAkce akce)
{
    // The stamp comes before PoleVety(veta) collects the values to write.
    RecordStore::orazitkuj(akce, veta.datum, veta.uziv);
    veta.id = static_cast<int>(RecordStore::zapis(RecordStore::vklada(akce), Tab_cis24, veta.id, PoleVety(veta)));
}

void VymazVetuCis24(qint64 id)
{
    RecordStore::vymaz(Tab_cis24, {QStringLiteral(" where id = ?"), {id}});
}

std::optional<TRec_Cis24> VetaCis24PodleId(qint64 id)
{
    const std::optional<QSqlRecord> radek = RecordStore::radekPodleId(Tab_cis24, id);
    if (!radek)
        return std::nullopt;
    TRec_Cis24 veta;
    if (!NactiVetuCis24(*radek, veta))
        throw VelorError(ChybaCteni);
    return veta;
}

qint64 PrvniRadekTabulkyCis24(int tabrozm)
{
    const std::optional<QSqlRecord> radek =
        RecordStore::prvni(Tab_cis24, {QStringLiteral(" where tabrozm = ?") + PoradiSeznamu, {tabrozm}});
    return radek ? radek->value(QStringLiteral("id")).toLongLong() : 0;
}

bool ExistujeTabulkaRozmeru(int tabrozm)
{
    return RecordStore::existuje(Tab_cis24, {QStringLiteral(" where tabrozm = ?"), {tabrozm}});
}
