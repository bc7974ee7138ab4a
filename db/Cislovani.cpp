#include "db/Cislovani.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <algorithm>

namespace
{

struct PopisRady {
    QString tabulka;
    QString sloupec;
    QString rozsah; // column of the scope, empty for a whole-table series
};

PopisRady popis(CiselnaRada rada)
{
    switch (rada) {
    case CiselnaRada::Zakazka:
        return {QStringLiteral("zakazky"), QStringLiteral("zakazka"), {}};
    case CiselnaRada::Dodlist:
        return {Tab_faktury, QStringLiteral("dodlist"), {}};
    case CiselnaRada::Doklad:
        return {QStringLiteral("pohyby"), QStringLiteral("doklad"), {}};
    case CiselnaRada::DokladReziva:
        return {QStringLiteral("rpohyby"), QStringLiteral("doklad"), {}};
    case CiselnaRada::DokladKulatiny:
        return {QStringLiteral("porezpol"), QStringLiteral("doklad"), {}};
    case CiselnaRada::PorezovyList:
        return {QStringLiteral("porezlist"), QStringLiteral("porlist"), {}};
    case CiselnaRada::Protokol:
        return {QStringLiteral("protoktiskdok"), QStringLiteral("porcis"), QStringLiteral("typprotokolu")};
    case CiselnaRada::Balik:
        return {QStringLiteral("rsklad"), QStringLiteral("balik"), QStringLiteral("stredisko")};
    case CiselnaRada::PolozkaZakazky:
        return {Tab_polozky, QStringLiteral("polozka"), QStringLiteral("zakazka")};
    case CiselnaRada::ManipulacniList:
        return {Tab_porezlist, QStringLiteral("manlist"), {}};
    }
    throw VelorError(QStringLiteral("Neznámá číselná řada."));
}

QString scopeCondition(const PopisRady &rada, QVariantList &params, const QVariant &rozsah)
{
    if (rada.rozsah.isEmpty())
        return {};
    params << rozsah;
    return QStringLiteral(" where ") + rada.rozsah + QStringLiteral(" = ?");
}

// The number after the highest in use, read as a whole number: none in use
// reads as 0, so an empty series begins with 1.
int nextAfter(qint64 highest)
{
    return static_cast<int>(highest) + 1;
}

int highestPlusOne(const QSqlDatabase &conn, const PopisRady &rada, const QVariant &rozsah)
{
    QVariantList params;
    const QString where = scopeCondition(rada, params, rozsah);
    return nextAfter(Sql::numbers(conn,
                                  QStringLiteral("select max(") + rada.sloupec + QStringLiteral(") from ") +
                                      rada.tabulka + where,
                                  params)
                         .at(0));
}

// The series' keys: the numbering's own class and the series with its scope,
// the same in every process.
QVariantList seriesKeys(const PopisRady &rada, const QVariant &rozsah)
{
    return {RowLock::tableKey(QStringLiteral("velor.cislovani")),
            RowLock::tableKey(rada.tabulka + u'.' + rada.sloupec + u':' + rozsah.toString())};
}

// The locks of the series, in the order given (functions of one select list
// run from left to right), and each series' number as an expression read
// once they are held: the proposal while no row uses it, else the highest
// number in use + 1 (1 in an empty series).
struct ZamkyACteni {
    explicit ZamkyACteni(const std::vector<RadaKUlozeni> &rady)
    {
        for (const RadaKUlozeni &r : rady) {
            const PopisRady p = popis(r.rada);
            volani << QStringLiteral("pg_advisory_xact_lock(?, ?)");
            klice << seriesKeys(p, r.rozsah);
            QVariantList rozsah;
            const QString where = scopeCondition(p, rozsah, r.rozsah);
            const QString nejvyssi = QStringLiteral("coalesce((select max(") + p.sloupec +
                                     QStringLiteral(") from ") + p.tabulka + where +
                                     QStringLiteral("), 0) + 1");
            if (r.navrzene <= 0) {
                cisla << nejvyssi;
                hodnoty << rozsah;
                continue;
            }
            cisla << QStringLiteral("case when exists (select 1 from ") + p.tabulka + where +
                         (where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + p.sloupec +
                         QStringLiteral(" = ?) then ") + nejvyssi + QStringLiteral(" else ? end");
            hodnoty << rozsah << r.navrzene << rozsah << r.navrzene;
        }
    }
    QStringList volani;
    QVariantList klice;
    QStringList cisla;
    QVariantList hodnoty;
};

void requireTransaction(const QSqlDatabase &conn)
{
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Číslo dokladu lze přidělit jen v transakci, která doklad ukládá."));
}

// A write statement takes SQLite's single write lock now, at the start, so
// the highest number read next stays valid until commit, and a second
// writer waits here rather than failing later.
void takeSqliteWriteLock(const QSqlDatabase &conn, const PopisRady &rada)
{
    Sql::execCached(conn, QStringLiteral("update ") + rada.tabulka + QStringLiteral(" set ") + rada.sloupec +
                              QStringLiteral(" = ") + rada.sloupec + QStringLiteral(" where 0 = 1"));
}

// Cancelled delivery notes (ZNAK "!") give their invoice number back; a row
// without ZNAK is a valid one.
const QString NotCancelled = QStringLiteral(" coalesce(znak, '') <> '!'");

// The select of a stored invoice with that number, in any year or in the
// year of the current period.
struct DotazNaCislo {
    QString sql;
    QVariantList hodnoty;
};

DotazNaCislo dotazNaCisloFaktury(int cislo, bool letos)
{
    DotazNaCislo dotaz{QStringLiteral("select 1 from ") + Tab_faktury +
                           QStringLiteral(" where cisfa = ? and") + NotCancelled,
                       {cislo}};
    if (letos) {
        // OBDOBI is a number on some tables and text on others: compared as text.
        dotaz.sql += QStringLiteral(" and cast(obdobi as varchar(10)) like ?") + QLatin1String(LikeEscape);
        dotaz.hodnoty << likeStartsWith(Relace().AktualniObdobi.left(4));
    }
    return dotaz;
}

// A select giving 1 when the condition holds, else 0.
QString jednaKdyz(const QString &podminka)
{
    return QStringLiteral("select case when ") + podminka + QStringLiteral(" then 1 else 0 end");
}

// The select giving 1 when a stored invoice uses the number, else 0: in the
// year of the current period under the transfer variants "UEKOR" and
// "DARER", whose invoice numbers count per year, else in any year.
// PostgreSQL reads the variant in the same statement.
DotazNaCislo dotazNaPouziteCislo(const QSqlDatabase &conn, int cislo)
{
    const QString kod = QStringLiteral("UEPREVOD");
    const QStringList poRocich{QStringLiteral("UEKOR"), QStringLiteral("DARER")};
    const auto pouzite = [](const DotazNaCislo &dotaz) {
        return DotazNaCislo{jednaKdyz(QStringLiteral("exists (") + dotaz.sql + u')'), dotaz.hodnoty};
    };
    const DotazNaCislo kdykoli = pouzite(dotazNaCisloFaktury(cislo, false));
    const DotazNaCislo letos = pouzite(dotazNaCisloFaktury(cislo, true));
    if (!Dialect::of(conn).isPostgres())
        return poRocich.contains(HodnotaParametru(kod, conn).left(5)) ? letos : kdykoli;
    const SqlPodminka variantaPoRocich = ParametrZacina(kod, poRocich);
    return {QStringLiteral("select case when ") + variantaPoRocich.text + QStringLiteral(" then (") +
                letos.sql + QStringLiteral(") else (") + kdykoli.sql + QStringLiteral(") end"),
            variantaPoRocich.hodnoty + letos.hodnoty + kdykoli.hodnoty};
}

// The key of the advisory lock by which a booking reserves its invoice
// number (RezervaceCislaFaktury); the number is the second key.
qint32 klicRezervaceCisla()
{
    return RowLock::tableKey(QStringLiteral("velor.cislofaktury"));
}

// The select giving 1 when the number is used or, on PostgreSQL, another
// session is booking it now (holds its reservation): such a number counts
// as taken, as one written by a transaction still open does for a reader
// of uncommitted rows.
DotazNaCislo dotazNaObsazeneCislo(const QSqlDatabase &conn, int cislo)
{
    DotazNaCislo pouzite = dotazNaPouziteCislo(conn, cislo);
    if (!Dialect::of(conn).isPostgres())
        return pouzite;
    pouzite.hodnoty << klicRezervaceCisla() << cislo;
    return {jednaKdyz(u'(' + pouzite.sql +
                      QStringLiteral(") = 1 or exists (select 1 from pg_locks where locktype = 'advisory'"
                                     " and database = (select oid from pg_database where datname = "
                                     "current_database()) and classid = cast(cast(? as integer) as oid)"
                                     " and objid = cast(cast(? as integer) as oid) and objsubid = 2"
                                     " and pid <> pg_backend_pid())")),
            pouzite.hodnoty};
}

const QString NejvyssiCislo =
    QStringLiteral("select max(cisfa) from ") + Tab_faktury + QStringLiteral(" where") + NotCancelled;
} // namespace

int DalsiCisloZakazky()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::Zakazka), {});
}
int DalsiCisloDodlistu()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::Dodlist), {});
}
int DalsiCisloDokladu()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::Doklad), {});
}

int DalsiCisloDokladuReziva()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::DokladReziva), {});
}

int DalsiCisloDokladuKulatiny()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::DokladKulatiny), {});
}

int DalsiCisloManipulacnihoListu()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::ManipulacniList), {});
}

int DalsiCisloPorezovehoListu()
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::PorezovyList), {});
}

int DalsiCisloProtokolu(const QString &typProtokolu)
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::Protokol),
                          typProtokolu);
}

int DalsiCisloBaliku(int stredisko)
{
    return highestPlusOne(TQZ_F_DATA::instance().Connection_Unc(), popis(CiselnaRada::Balik), stredisko);
}

void ZamkniCiselnouRadu(const QSqlDatabase &conn, CiselnaRada rada, const QVariant &rozsah)
{
    requireTransaction(conn);
    const PopisRady popisRady = popis(rada);
    if (Dialect::of(conn).isPostgres())
        Sql::lockAfterWrites(conn, {QStringLiteral("pg_advisory_xact_lock(?, ?)")},
                             seriesKeys(popisRady, rozsah));
    else
        takeSqliteWriteLock(conn, popisRady);
}

int CisloKUlozeni(const QSqlDatabase &conn, CiselnaRada rada, int navrzene, const QVariant &rozsah)
{
    return CislaKUlozeni(conn, {{rada, navrzene, rozsah}}).front();
}

std::vector<int> CislaKUlozeni(const QSqlDatabase &conn, const std::vector<RadaKUlozeni> &rady)
{
    requireTransaction(conn);
    const ZamkyACteni zamky(rady);
    const QString cteni = QStringLiteral("select ") + zamky.cisla.join(QStringLiteral(", "));
    std::vector<qint64> prectene;
    if (Dialect::of(conn).isPostgres()) {
        prectene = Sql::lockAfterWritesThenRead(conn, zamky.volani, zamky.klice, cteni, zamky.hodnoty);
    } else {
        takeSqliteWriteLock(conn, popis(rady.front().rada));
        prectene = Sql::numbers(conn, cteni, zamky.hodnoty);
    }
    if (prectene.size() != rady.size())
        throw VelorError(QStringLiteral("Čísla dokladů se nepodařilo přečíst."));
    return std::vector<int>(prectene.cbegin(), prectene.cend());
}

CislovaneRadky::CislovaneRadky(const QSqlDatabase &conn, const std::vector<RadaKUlozeni> &rady,
                               const std::vector<Sql::NumberedColumn> &sloupce)
{
    requireTransaction(conn);
    if (!sloupce.empty() && Dialect::of(conn).isPostgres()) {
        const ZamkyACteni zamky(rady);
        m_zeServeru =
            Sql::lockThenNumberWrites(conn, zamky.volani, zamky.klice, zamky.cisla, zamky.hodnoty, sloupce);
    }
    if (!m_zeServeru)
        m_cisla = CislaKUlozeni(conn, rady);
}

int CislovaneRadky::zaklad(std::size_t rada) const
{
    return m_zeServeru ? 0 : m_cisla.at(rada);
}

int CislovaneRadky::cislo(std::size_t rada) const
{
    if (!m_zeServeru)
        return m_cisla.at(rada);
    if (rada >= m_zeServeru->size())
        throw VelorError(QStringLiteral("Čísla dokladů se nepodařilo přečíst."));
    return static_cast<int>(m_zeServeru->at(rada));
}

bool ExistujeCisloFaktury(int cislo, const QSqlDatabase &conn)
{
    if (cislo == 0)
        return false;
    const DotazNaCislo dotaz = dotazNaObsazeneCislo(conn, cislo);
    return Sql::value(conn, dotaz.sql, dotaz.hodnoty).toInt() == 1;
}

int DalsiCisloFaktury(const QSqlDatabase &conn)
{
    const int citac =
        static_cast<int>(CzechNumberText::wholeNumber(HodnotaParametru(QStringLiteral("CISFA"), conn)));
    if (citac == 0)
        return 0;
    if (!Dialect::of(conn).isPostgres())
        return ExistujeCisloFaktury(citac, conn) ? NejvyssiCisloFaktury(conn) + 1 : citac;
    // One statement: a number that another session is booking is still
    // missing from the highest stored one, so the proposal goes past both.
    DotazNaCislo obsazene = dotazNaObsazeneCislo(conn, citac);
    obsazene.hodnoty << citac << citac;
    return static_cast<int>(Sql::numbers(conn,
                                         QStringLiteral("select case when (") + obsazene.sql +
                                             QStringLiteral(") = 1 then greatest(coalesce((") +
                                             NejvyssiCislo + QStringLiteral("), 0), ?) + 1 else ? end"),
                                         obsazene.hodnoty)
                                .at(0));
}

int NejvyssiCisloFaktury(const QSqlDatabase &conn)
{
    return Sql::value(conn, NejvyssiCislo).toInt();
}

RezervaceCislaFaktury::RezervaceCislaFaktury(const QSqlDatabase &conn, int cislo)
{
    if (cislo == 0)
        return;
    // On PostgreSQL the number's lock first, then whether a stored invoice
    // uses it, seen once the lock is held. SQLite has one session: nobody
    // else books meanwhile.
    if (Dialect::of(conn).isPostgres())
        m_dotazy.push_back(
            {jednaKdyz(QStringLiteral("pg_try_advisory_xact_lock(?, ?)")), {klicRezervaceCisla(), cislo}});
    const DotazNaCislo pouzite = dotazNaPouziteCislo(conn, cislo);
    m_dotazy.push_back({pouzite.sql, pouzite.hodnoty});
}

bool RezervaceCislaFaktury::rezervovano(const std::vector<std::vector<qint64>> &radky) const
{
    if (radky.size() != m_dotazy.size() ||
        std::any_of(radky.begin(), radky.end(),
                    [](const std::vector<qint64> &radek) { return radek.empty(); }))
        throw VelorError(QStringLiteral("Čísla dokladů se nepodařilo přečíst."));
    if (radky.empty())
        return true;
    const bool zamceno = radky.size() == 1 || radky.front().front() == 1;
    return zamceno && radky.back().front() == 0;
}

void NastavDalsiCisloFaktury(const QString &cislo, const QSqlDatabase &conn)
{
    const QString cleaned = OcistiCislo(cislo);
    if (cleaned == QLatin1String("0"))
        return;
    const qint64 dalsi = CzechNumberText::wholeNumber(cleaned) + 1;
    const Dialect dialect = Dialect::of(conn);
    Sql::execWrite(conn, Tab_zaklparam,
                   QStringLiteral("update ") + Tab_zaklparam + QStringLiteral(" set hodnota = ? where ") +
                       dialect.caseFolded(QStringLiteral("kod")) + QStringLiteral(" = 'CISFA'"),
                   {QString::number(dalsi)});
}
