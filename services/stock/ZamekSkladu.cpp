#include "services/stock/ZamekSkladu.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"

#include <QStringList>
#include <map>

void VyzadujTransakciSkladu(const QSqlDatabase &conn)
{
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Sklad lze měnit jen v transakci, která ukládá doklad."));
}

void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic)
{
    VyzadujTransakciSkladu(conn);
    if (Dialect::of(conn).isPostgres()) {
        Sql::execCached(conn, QStringLiteral("select pg_advisory_xact_lock(?, ?)"),
                        {RowLock::tableKey(QStringLiteral("velor.") + tabulka), RowLock::tableKey(klic)});
    } else {
        // A write statement takes SQLite's write lock now; it is held to the end of the transaction.
        Sql::execCached(conn, QStringLiteral("update ") + tabulka + QStringLiteral(" set id = id where 0 = 1"));
    }
}

void ZamkniTextyKlicuSkladu(const QSqlDatabase &conn, const QString &tabulka, const QStringList &klice,
                            const QStringList &zapisovaneTabulky)
{
    if (!Dialect::of(conn).isPostgres()) {
        // The first key takes SQLite's one write lock, which covers them all
        // and keeps every other writer out.
        if (!klice.isEmpty())
            ZamkniKlicSkladu(conn, tabulka, klice.front());
        return;
    }
    if (klice.isEmpty() && zapisovaneTabulky.isEmpty())
        return;
    VyzadujTransakciSkladu(conn);
    // The locks of one statement are taken one after another, left to right,
    // so the keys keep their order; two bound values each. A writers' lock
    // waits for nothing a posting holds, so it may come first.
    constexpr qsizetype KliceNaDotaz = 400;
    const QVariant trida = RowLock::tableKey(QStringLiteral("velor.") + tabulka);
    qsizetype od = 0;
    do {
        const QStringList cast = klice.mid(od, KliceNaDotaz);
        QStringList volani;
        QVariantList hodnoty;
        if (od == 0)
            for (const QString &zapisovana : zapisovaneTabulky)
                volani << RowLock::writerLockCall(zapisovana, hodnoty);
        for (const QString &klic : cast) {
            volani << QStringLiteral("pg_advisory_xact_lock(?, ?)");
            hodnoty << trida << RowLock::tableKey(klic);
        }
        Sql::execCached(conn, QStringLiteral("select ") + volani.join(QStringLiteral(", ")), hodnoty);
        od += KliceNaDotaz;
    } while (od < klice.size());
}

namespace
{
// Cards per statement: three bound values each, within SQLite's oldest limit of 999.
constexpr std::size_t KaretNaDotaz = 300;

using NacteneKarty = std::map<KlicKarty, TSklad>;

// The select of the cards of count keys (three bound values each).
// PostgreSQL joins the cards to a list of the keys, searching the
// card index once per key (a list of row values would be planned anew as one
// index search per key, on every run); SQLite scans the whole card index for
// a list of row values, but searches it once per key for the same keys as a
// chain of "or".
QString vyberKaret(const Dialect &dialect, qsizetype pocet)
{
    if (!dialect.isPostgres())
        return QStringLiteral("select * from ") + Tab_sklad + QStringLiteral(" where ") +
               QStringList(pocet, QStringLiteral("(stredisko = ? and cvyr = ? and ucet_zasob = ?)"))
                   .join(QStringLiteral(" or "));
    const Schema::Table *sklad = Schema::table(Tab_sklad);
    QStringList typy;
    for (const char *sloupec : {"stredisko", "cvyr", "ucet_zasob"})
        typy << Schema::sqlType(*sklad->column(QLatin1String(sloupec)), dialect);
    return QStringLiteral("select t.* from ") + Tab_sklad + QStringLiteral(" as t join (values ") +
           Schema::valueRows(typy, pocet, dialect) +
           QStringLiteral(
               ") as k(stredisko, cvyr, ucet_zasob) on t.stredisko = k.stredisko and t.cvyr = k.cvyr "
               "and t.ucet_zasob = k.ucet_zasob");
}

// Reads the cards of the keys (in their order) in one statement per batch,
// FOR UPDATE on PostgreSQL when zamknout, the rows locked in the keys' order.
NacteneKarty ctiKarty(const QSqlDatabase &conn, const std::vector<KlicKarty> &klice, bool zamknout)
{
    const Dialect dialect = Dialect::of(conn);
    NacteneKarty karty;
    for (std::size_t od = 0; od < klice.size(); od += KaretNaDotaz) {
        const std::size_t pocet = std::min(KaretNaDotaz, klice.size() - od);
        QVariantList hodnoty;
        for (std::size_t i = od; i < od + pocet; ++i)
            hodnoty << klice[i].stredisko << klice[i].cvyr << klice[i].ucetZasob;
        const QString poradi =
            dialect.isPostgres() ? QStringLiteral(" order by t.stredisko, t.cvyr collate \"C\", t.ucet_zasob")
                                 : QStringLiteral(" order by stredisko, cvyr, ucet_zasob");
        const QString zamek =
            zamknout && dialect.isPostgres() ? dialect.forUpdate() + QStringLiteral(" of t") : QString();
        CachedStatement dotaz = Sql::execCached(
            conn, vyberKaret(dialect, static_cast<qsizetype>(pocet)) + poradi + zamek, hodnoty);
        // The columns are matched to the card's fields once per statement.
        TSklad karta;
        RowIO::ResultReader ctenar(Tab_sklad, karta.pole(), RowIO::Matching::Strict);
        while (dotaz->next()) {
            ctenar.read(*dotaz);
            karty.emplace(KlicKarty{karta.stredisko, karta.cvyr, karta.ucet_zasob}, karta);
        }
    }
    return karty;
}
} // namespace

QString KlicKarty::text() const
{
    return QString::number(stredisko) + u'|' + cvyr + u'|' + QString::number(ucetZasob);
}

std::optional<QSqlRecord> CtiSkladovouKartu(const KlicKarty &klic, bool zamknout)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    CachedStatement query =
        Sql::execCached(data.Connection(),
                        QStringLiteral("select * from ") + Tab_sklad +
                            QStringLiteral(" where stredisko = ? and cvyr = ? and ucet_zasob = ?") +
                            (zamknout ? data.dialect().forUpdate() : QString()),
                        {klic.stredisko, klic.cvyr, klic.ucetZasob});
    std::optional<QSqlRecord> radek;
    if (query->next())
        radek = query->record();
    return radek;
}

std::optional<QSqlRecord> ZamkniACtiSkladovouKartu(const KlicKarty &klic)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    if (!Dialect::of(conn).isPostgres()) {
        ZamkniKlicSkladu(conn, Tab_sklad, klic.text());
        return CtiSkladovouKartu(klic, false);
    }
    VyzadujTransakciSkladu(conn);
    if (std::optional<QSqlRecord> radek = CtiSkladovouKartu(klic, true))
        return radek;
    ZamkniKlicSkladu(conn, Tab_sklad, klic.text());
    return CtiSkladovouKartu(klic, true);
}

std::vector<std::pair<KlicKarty, std::optional<TSklad>>> ZamkniACtiKarty(std::vector<KlicKarty> klice,
                                                                         const QStringList &zapisovaneTabulky)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    VyzadujTransakciSkladu(conn);
    const std::vector<KlicKarty> vPoradi = KliceVPoradi(std::move(klice));
    const bool postgres = Dialect::of(conn).isPostgres();
    // Every writer of cards takes their key locks, in the order of the keys,
    // before it touches a card row; a row locked before its key would let
    // two documents wait for each other in a circle. On SQLite the first
    // key takes the database's one write lock.
    if (postgres)
        ZamkniKliceSkladu(conn, Tab_sklad, vPoradi, zapisovaneTabulky);
    else if (!vPoradi.empty())
        ZamkniKlicSkladu(conn, Tab_sklad, vPoradi.front().text());
    const NacteneKarty nactene = ctiKarty(conn, vPoradi, postgres);
    std::vector<std::pair<KlicKarty, std::optional<TSklad>>> karty;
    karty.reserve(vPoradi.size());
    for (const KlicKarty &klic : vPoradi) {
        const auto karta = nactene.find(klic);
        karty.emplace_back(klic,
                           karta == nactene.end() ? std::nullopt : std::optional<TSklad>(karta->second));
    }
    return karty;
}
