#pragma once

#include "records/TSklad.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <compare>
#include <optional>
#include <utility>
#include <vector>

// Locks one key of a stock table (a card, a bundle's dimension, a log row)
// for the caller's open transaction on conn, also a key that has no row yet:
// PostgreSQL takes an advisory transaction lock on a hash of the key, SQLite
// its single write lock at once. A second session posting to the same key
// waits here until the first one's transaction ends, so no update is lost
// and no row is created twice. Outside a transaction it refuses.
void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic);
// Refuses (VelorError) outside a transaction on conn: stock changes only
// inside the transaction that saves a document.
void VyzadujTransakciSkladu(const QSqlDatabase &conn);

// Locks the keys a document changes in one table at once, before any of its
// movements is written, each once and in the order of the keys. Every
// session takes shared keys in this one order, so documents that list the
// same keys in different orders wait for each other instead of locking in a
// circle. A key type has a total order and text(), the text of its lock.
template <typename Klic> std::vector<Klic> KliceVPoradi(std::vector<Klic> klice)
{
    std::sort(klice.begin(), klice.end());
    klice.erase(std::unique(klice.begin(), klice.end()), klice.end());
    return klice;
}

// Locks the keys given by their texts, in the order given, as ZamkniKlicSkladu
// locks one; on PostgreSQL with one statement for many keys, which first
// takes the writers' lock of each of zapisovaneTabulky (as
// RowLock::lockTableForWriter does) when the document writes those too.
void ZamkniTextyKlicuSkladu(const QSqlDatabase &conn, const QString &tabulka, const QStringList &klice,
                            const QStringList &zapisovaneTabulky = {});

template <typename Klic>
void ZamkniKliceSkladu(const QSqlDatabase &conn, const QString &tabulka, std::vector<Klic> klice,
                       const QStringList &zapisovaneTabulky = {})
{
    QStringList texty;
    for (const Klic &klic : KliceVPoradi(std::move(klice)))
        texty << klic.text();
    ZamkniTextyKlicuSkladu(conn, tabulka, texty, zapisovaneTabulky);
}

// The key of a stock card, ordered by centre, item code and stock account.
struct KlicKarty {
    int stredisko = 0;
    QString cvyr;
    int ucetZasob = 0;

    QString text() const;
    friend bool operator==(const KlicKarty &, const KlicKarty &) = default;
    friend std::strong_ordering operator<=>(const KlicKarty &a, const KlicKarty &b)
    {
        if (const auto c = a.stredisko <=> b.stredisko; c != 0)
            return c;
        if (const int c = QString::compare(a.cvyr, b.cvyr); c != 0)
            return c <=> 0;
        return a.ucetZasob <=> b.ucetZasob;
    }
};

// The card's row on the session connection, read FOR UPDATE (PostgreSQL)
// when zamknout; nothing when the card does not exist.
std::optional<QSqlRecord> CtiSkladovouKartu(const KlicKarty &klic, bool zamknout);

// Locks the card to the end of the caller's transaction and reads it. On
// PostgreSQL the row lock of its FOR UPDATE read holds an existing card; a
// card without a row is locked by its key (ZamkniKlicSkladu) and read again,
// so that a session that was creating it has committed it and its row is
// locked too. On SQLite the write lock is taken first. Outside a transaction
// it refuses.
std::optional<QSqlRecord> ZamkniACtiSkladovouKartu(const KlicKarty &klic);

// The cards of a document, locked to the end of the caller's transaction
// and read in one statement per batch of keys, each key once and in the
// order of the keys, with its card (none for a card that does not exist).
// PostgreSQL takes every key's lock in the order of the keys first, as every
// writer of cards does, then reads the rows FOR UPDATE; SQLite takes its
// write lock once. Outside a transaction it refuses. The writers' locks of
// zapisovaneTabulky come with the keys' (ZamkniTextyKlicuSkladu).
std::vector<std::pair<KlicKarty, std::optional<TSklad>>>
ZamkniACtiKarty(std::vector<KlicKarty> klice, const QStringList &zapisovaneTabulky = {});
