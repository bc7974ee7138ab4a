#include "records/TCiselnik12.h"

#include "db/Sql.h"
#include "records/RecordStore.h"
#include "records/Tabulky.h"

namespace
{
// The group's name from its header row.
QString groupName(const QString &skupina)
{
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select obsah from ") + Tab_cis13 +
                          QStringLiteral(" where kod = ? and coalesce(opravneni, '') = ''"),
                      {skupina})
        .toString();
}
} // namespace

void TCiselnik12::Init()
{
    *this = TCiselnik12();
}

RowIO::Fields TCiselnik12::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("prijmeni"), &prijmeni},
            {QStringLiteral("jmeno"), &jmeno},
            {QStringLiteral("telefon"), &telefon},
            {QStringLiteral("email"), &email},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik12::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis12, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik12::Nacti(const QString &kodx, std::vector<TSkupinaUzivatele> &polozky)
{
    const auto radek = RecordStore::prvni(Tab_cis12, {QStringLiteral(" where KOD = ?"), {kodx}});
    if (!radek) {
        Init();
        return;
    }
    NactiPole(*radek);
    QSqlQuery links = Sql::exec(
        RecordStore::spojeni(),
        QStringLiteral("select * from ") + Tab_cis12d + QStringLiteral(" where KOD = ? order by ID"), {kodx});
    std::vector<TSkupinaUzivatele> found;
    while (links.next()) {
        TSkupinaUzivatele polozka;
        RowIO::read(links.record(), Tab_cis12d,
                    {{QStringLiteral("skupina"), &polozka.skupina},
                     {QStringLiteral("datum"), &polozka.datum},
                     {QStringLiteral("uziv"), &polozka.uziv}},
                    RowIO::Matching::Strict);
        found.push_back(polozka);
    }
    links.finish();
    for (TSkupinaUzivatele &polozka : found) {
        polozka.popis = groupName(polozka.skupina);
        polozky.push_back(polozka);
    }
}

void TCiselnik12::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis12, pole(), RowIO::Matching::Strict);
    heslo.clear();
    heslo_old.clear();
}

void TCiselnik12::ZapisPole(TTypAkce akce)
{
    stredisko = OcistiCislo(stredisko);
    RecordStore::orazitkuj(akce, datum, uziv);
    obsah = prijmeni + u' ' + jmeno;
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis12, RecordStore::idZTextu(id), pole()));
}

void TCiselnik12Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    najdiV(Tab_cis12, {}, co, jak);
}

void TCiselnik12Klic::Vymaz()
{
    RecordStore::vymaz(Tab_cis12d, {QStringLiteral(" where KOD = ?"), {kod}});
}
