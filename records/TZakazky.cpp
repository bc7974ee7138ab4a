/*
 * Loads and saves customer orders, proposes their numbers, and offers a short key class for the
 * order list. TZakazky goes through the full column list of pole(), while TZakazkyKlic reads five
 * columns and checks or deletes the rows that belong to an order. An order has two identifiers: id
 * selects its row for loading and saving, and the number zakazka links it to movements and items.
 */
#include "records/TZakazky.h"

#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/Tabulky.h"

void TZakazky::Init()
{
    *this = TZakazky();
    // The number is set after the reset, which would otherwise wipe it. It is only a proposal,
    // since nothing here reserves it.
    zakazka = DalsiCisloZakazky();
}

RowIO::Fields TZakazky::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("zakazka"), &zakazka},
            {QStringLiteral("puvodni_zakazka"), &puvodni_zakazka},
            {QStringLiteral("nazev"), &nazev},
            {QStringLiteral("ico"), &ico},
            {QStringLiteral("orgj"), &orgj},
            {QStringLiteral("dat_zal"), &dat_zal},
            {QStringLiteral("dat_uko"), &dat_uko},
            {QStringLiteral("objednavka"), &objednavka},
            {QStringLiteral("typs"), &typs},
            {QStringLiteral("sleva"), &sleva},
            {QStringLiteral("frekvence"), &frekvence},
            {QStringLiteral("ceny"), &ceny},
            {QStringLiteral("kc_sklad"), &kc_sklad},
            {QStringLiteral("kc_prodej"), &kc_prodej},
            {QStringLiteral("p_nazev1"), &p_nazev1},
            {QStringLiteral("p_nazev2"), &p_nazev2},
            {QStringLiteral("p_ulice"), &p_ulice},
            {QStringLiteral("p_psc"), &p_psc},
            {QStringLiteral("p_mesto"), &p_mesto},
            {QStringLiteral("stred_nakl"), &stred_nakl},
            {QStringLiteral("pozn"), &pozn},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TZakazky::Nacti(qint64 idx)
{
    // An id without a row gives a blank order with a newly proposed number and not an error, so a
    // caller can tell the two apart by id being 0.
    if (const auto radek = RecordStore::radekPodleId(Tab_zakazky, idx))
        NactiPole(*radek);
    else
        Init();
}

void TZakazky::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_zakazky, pole(), RowIO::Matching::Tolerant);
}

void TZakazky::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // AkceCopy is passed as an additional inserting action, so a copied order gets a row of its
    // own although id still holds that of its source.
    const bool vlozit = RecordStore::vklada(akce, {AkceCopy});
    // A new order inside the saving transaction takes its number again, so
    // that a number another user took meanwhile becomes the next free one;
    // the unique index refuses a taken number in any case.
    const QSqlDatabase db = RecordStore::spojeni();
    // Imported orders keep the number they came with, and changed orders are not renumbered.
    // Outside a transaction the proposal is saved as it stands. Because zakazka may change here, a
    // caller must read the number after Zapis and not before.
    if (vlozit && akce != AkceImportDat && isInTransaction(db))
        zakazka = CisloKUlozeni(db, CiselnaRada::Zakazka, zakazka);
    id = RecordStore::zapis(vlozit, Tab_zakazky, id, pole());
}

void TZakazkyKlic::Init()
{
    *this = TZakazkyKlic();
}

void TZakazkyKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TZakazkyKlic::Nacti(const QSqlRecord &radek)
{
    // A record without columns would fail the strict read below, so it is treated as no row.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_zakazky,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("zakazka"), &zakazka},
                 {QStringLiteral("nazev"), &nazev},
                 {QStringLiteral("dat_zal"), &dat_zal},
                 {QStringLiteral("dat_uko"), &dat_uko}},
                RowIO::Matching::Strict);
}

void TZakazkyKlic::Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak)
{
    // The callback writes into this object, so a row that is found replaces the whole key.
    RecordStore::najdi(Tab_zakazky, podm, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}

bool TZakazkyKlic::ExistujiPohyby()
{
    // The link is the order number and not id, so the key must be loaded first; after Init the
    // condition would look for number 0.
    return RecordStore::existuje(Tab_pohyby, {QStringLiteral(" where ZAKAZKA = ?"), {zakazka}});
}

bool TZakazkyKlic::ExistujiPolozky()
{
    return RecordStore::existuje(Tab_polozky, {QStringLiteral(" where ZAKAZKA = ?"), {zakazka}});
}

void TZakazkyKlic::VymazPolozek()
{
    // Neither of the checks above is consulted here; whether the items may go is for the caller to
    // decide before the call.
    RecordStore::vymaz(Tab_polozky, {QStringLiteral(" where ZAKAZKA = ?"), {zakazka}});
}
