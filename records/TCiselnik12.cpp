/*
 * Loads and saves a user together with the login and the links to permission groups. Zapis checks
 * the input, then within one WholeSave writes the cis12 row, creates the login or changes its
 * password, and replaces the links in cis12d. Loading fills the fields from cis12 and can append
 * the groups with their names, but leaves the passwords empty.
 */
#include "records/TCiselnik12.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "records/RecordStore.h"
#include "records/TCiselnik12D.h"
#include "db/Tabulky.h"

#include <memory>

namespace
{
// The first code reports a login that cannot be created, the second a password that cannot be
// changed.
const QString ChybaZalozeni = QStringLiteral("ERR4648");
const QString ChybaHesla = QStringLiteral("ERR4649");

// Writes that belong together: a savepoint inside the caller's transaction,
// else a transaction of their own.
class WholeSave
{
public:
    WholeSave()
    {
        // Exactly one of the two pointers gets set, and done() relies on it. With a savepoint the
        // caller still decides whether the outer transaction is kept.
        const QSqlDatabase conn = RecordStore::spojeni();
        if (isInTransaction(conn))
            m_savepoint = std::make_unique<Savepoint>(conn);
        else
            m_transaction = std::make_unique<Transakce>(conn);
    }
    void done()
    {
        if (m_savepoint)
            m_savepoint->release();
        else
            m_transaction->commit();
    }

private:
    std::unique_ptr<Savepoint> m_savepoint;
    std::unique_ptr<Transakce> m_transaction;
};
} // namespace

QString NazevSkupiny(const QString &skupina)
{
    const Dialect &dialect = TQZ_F_DATA::instance().dialect();
    // A null opravneni counts as empty, so it too marks the header row. Both sides are folded, so
    // "abc" finds "ABC"; with no match the null value becomes an empty text.
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select obsah from ") + Tab_cis13 + QStringLiteral(" where ") +
                          dialect.caseFolded(QStringLiteral("kod")) + QStringLiteral(" = ") +
                          dialect.caseFolded(QStringLiteral("?")) +
                          QStringLiteral(" and coalesce(opravneni, '') = ''"),
                      {skupina})
        .toString();
}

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
    // The links are collected and the query finished before NazevSkupiny runs its own query on the
    // connection, as some drivers allow no second statement while a result is open.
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
        polozka.popis = NazevSkupiny(polozka.skupina);
        // Appended without clearing, so a caller reusing a list must empty it first.
        polozky.push_back(polozka);
    }
}

void TCiselnik12::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis12, pole(), RowIO::Matching::Strict);
    // Both are emptied, so they compare equal and a later AkceUpdate leaves the login alone until
    // a password is typed.
    heslo.clear();
    heslo_old.clear();
}

void TCiselnik12::Zapis(const std::vector<TSkupinaUzivatele> &polozky, TTypAkce akce)
{
    const bool novyLogin = akce == AkceNew;
    // After loading, both passwords are empty; typing "x" into heslo makes them differ and asks
    // for a change. Actions other than AkceNew and AkceUpdate skip the login step.
    const bool noveHeslo = akce == AkceUpdate && heslo != heslo_old;
    if (novyLogin && kod.trimmed().isEmpty())
        throw VelorError(ChybaZalozeni, QStringLiteral("Zadejte uživatele!"));
    if (novyLogin && heslo.isEmpty())
        throw VelorError(ChybaZalozeni, QStringLiteral("Zadejte heslo!"));
    if (noveHeslo && heslo.isEmpty())
        throw VelorError(ChybaHesla, QStringLiteral("Zadejte heslo!"));

    // Opened only after the checks, so refused input starts no transaction. An error before done()
    // leaves none of the writes below in place.
    WholeSave save;
    // The row first: an embedded login keeps its hash in it.
    ZapisPole(akce);
    if (novyLogin)
        ZalozUzivateleSQL(kod, heslo);
    else if (noveHeslo)
        ZmenHesloSQL(kod, heslo_old, heslo);
    // The old links go first, so a group dropped from polozky loses its link and a kept one is not
    // doubled.
    RecordStore::vymaz(Tab_cis12d, {QStringLiteral(" where KOD = ?"), {kod}});
    for (const TSkupinaUzivatele &polozka : polozky) {
        TCiselnik12D link;
        link.kod = kod;
        link.skupina = polozka.skupina;
        // A filled date marks a group kept from before; one with an empty date takes the stamp
        // ZapisPole has just put on the user.
        const bool drivejsi = !polozka.datum.isEmpty();
        link.datum = drivejsi ? polozka.datum : datum;
        link.uziv = drivejsi ? polozka.uziv : uziv;
        link.ZapisPole();
    }
    save.done();
    // Set only once the save is done: repeating it with the same heslo changes no password, while
    // a failed save still has the old one to hand over.
    heslo_old = heslo;
}

void TCiselnik12::ZapisPole(TTypAkce akce)
{
    stredisko = OcistiCislo(stredisko);
    RecordStore::orazitkuj(akce, datum, uziv);
    // Overwrites any obsah set before; with an empty jmeno the text ends in the blank.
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
