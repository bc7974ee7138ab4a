/*
 * Reads and writes the register of delivery notes and invoices, table faktury. Both ways of saving
 * pass through pripravKUlozeni, which stamps the row and adjusts its two centres, and then send
 * the columns of pole(). Zapis takes back the row's ID, while VlozNovy only inserts. The key class
 * loads a subset of the columns from a query or a search.
 */
#include "records/TDodlist.h"

#include "db/Parametry.h"
#include "db/Tabulky.h"

int StrediskoKUlozeni(int stredisko)
{
    // Integer division drops the last three digits: 4321 / 1000 is 4, times 1000 gives 4000.
    // Centres up to 999, zero included, pass unchanged and the parameter is not even looked up. A
    // result such as 4000 maps to itself, so saving a row again does not move it.
    if (stredisko > 999 && HodnotaParametru(QStringLiteral("STREDSKLAD")).toLower() != QLatin1String("ano"))
        return stredisko / 1000 * 1000;
    return stredisko;
}

std::vector<Sql::NumberedColumn> CislovaneSloupceDodacihoListu(const QString &tabulkaPohybu)
{
    const QString dodlist = QStringLiteral("dodlist");
    // The movements table appears twice because its rows carry both numbers: dodlist from series 0
    // and doklad from series 1. The four dodlist entries share one index so that they all get the
    // same number.
    return {{Tab_faktury, dodlist, 0},
            {tabulkaPohybu, dodlist, 0},
            {tabulkaPohybu, QStringLiteral("doklad"), 1},
            {Tab_faktzahlavi, dodlist, 0},
            {Tab_faktpolozky, dodlist, 0}};
}

// The centre and the period are taken from the session again. The due and tax dates start equal to
// the issue date, which works because dat_vys is declared before them.
void TDodlist::Init()
{
    *this = TDodlist();
}

RowIO::Fields TDodlist::pole()
{
    // The third value marks a column the table may lack, here stredisko_prijem and mena.
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("stredisko_prijem"), &stredisko_prijem, true},
            {QStringLiteral("druh"), &druh},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("zakazka"), &zakazka},
            {QStringLiteral("cisfa"), &cisfa},
            {QStringLiteral("ico"), &ico},
            {QStringLiteral("orgj"), &orgj},
            {QStringLiteral("znak"), &znak},
            {QStringLiteral("konst"), &konst},
            {QStringLiteral("prikaz"), &prikaz},
            {QStringLiteral("pozn"), &pozn},
            {QStringLiteral("prijemce"), &prijemce},
            {QStringLiteral("obdobi"), &obdobi},
            {QStringLiteral("pohyb"), &pohyb},
            {QStringLiteral("dobropis"), &dobropis},
            {QStringLiteral("zaloha"), &zaloha},
            {QStringLiteral("kc_cvyr"), &kc_cvyr},
            {QStringLiteral("kc_vykon"), &kc_vykon},
            {QStringLiteral("kc0"), &kc0},
            {QStringLiteral("kc1"), &kc1},
            {QStringLiteral("kc2"), &kc2},
            {QStringLiteral("kc3"), &kc3},
            {QStringLiteral("kc_dph0"), &kc_dph0},
            {QStringLiteral("kc_dph1"), &kc_dph1},
            {QStringLiteral("kc_dph2"), &kc_dph2},
            {QStringLiteral("kc_dph3"), &kc_dph3},
            {QStringLiteral("dph0"), &dph0},
            {QStringLiteral("dph1"), &dph1},
            {QStringLiteral("dph2"), &dph2},
            {QStringLiteral("dph3"), &dph3},
            {QStringLiteral("kc_sleva"), &kc_sleva},
            {QStringLiteral("kc_skontro"), &kc_skontro},
            {QStringLiteral("kc_celkem"), &kc_celkem},
            {QStringLiteral("kc_zaokr"), &kc_zaokr},
            {QStringLiteral("dat_vys"), &dat_vys},
            {QStringLiteral("dat_spla"), &dat_spla},
            {QStringLiteral("dat_dph"), &dat_dph},
            {QStringLiteral("kc_uhrada"), &kc_uhrada},
            {QStringLiteral("kc_preplat"), &kc_preplat},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv},
            {QStringLiteral("mena"), &mena, true}};
}

void TDodlist::Nacti(qint64 idx)
{
    if (const std::optional<QSqlRecord> radek = RecordStore::radekPodleId(Tab_faktury, idx))
        NactiPole(*radek);
    else
        Init();
}

void TDodlist::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_faktury, pole(), RowIO::Matching::Strict);
}

void TDodlist::pripravKUlozeni(TTypAkce akce)
{
    // This changes the object itself, so after a save the caller sees the stored centres and
    // stamp, not the ones it had set.
    RecordStore::orazitkuj(akce, datum, uziv);
    stredisko = StrediskoKUlozeni(stredisko);
    stredisko_prijem = StrediskoKUlozeni(stredisko_prijem);
}

void TDodlist::Zapis(TTypAkce akce)
{
    pripravKUlozeni(akce);
    // For an insert the assignment gives the object its new ID, so a later Zapis with a changing
    // action finds the same row.
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_faktury, id, pole());
}

void TDodlist::VlozNovy()
{
    // The fixed AkceNew gives the stamp and centres exactly as Zapis would for a new row.
    pripravKUlozeni(AkceNew);
    // A batch of one row. The member id is left as it was, so it must not be used afterwards to
    // address the inserted row.
    RowIO::insertMany(RecordStore::spojeni(), RowIO::table(Tab_faktury), {pole()}, RowIO::Matching::Strict);
}

void TDodlistKlic::Init()
{
    *this = TDodlistKlic();
}

void TDodlistKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TDodlistKlic::Nacti(const QSqlRecord &radek)
{
    // A record without columns resets the key, including the period, which returns to the
    // session's current one.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_faktury,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("znak"), &znak},
                 {QStringLiteral("dodlist"), &dodlist},
                 {QStringLiteral("zakazka"), &zakazka},
                 {QStringLiteral("ico"), &ico},
                 {QStringLiteral("orgj"), &orgj},
                 {QStringLiteral("cisfa"), &cisfa},
                 {QStringLiteral("obdobi"), &obdobi},
                 {QStringLiteral("prijemce"), &prijemce},
                 {QStringLiteral("druh"), &druh}},
                RowIO::Matching::Strict);
}

void TDodlistKlic::Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak)
{
    // The list's filter and the position sought are handed over separately; the row passed back
    // goes through Nacti, so an empty record would reset the key.
    RecordStore::najdi(Tab_faktury, podm, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
