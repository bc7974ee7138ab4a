#pragma once

#include <QSqlDatabase>
#include <QString>
#include <algorithm>
#include <compare>
#include <vector>

// Locks one key of a stock table (a card, a bundle's dimension, a log row)
// for the caller's open transaction on conn, also a key that has no row yet:
// PostgreSQL takes an advisory transaction lock on a hash of the key, SQLite
// its single write lock at once. A second session posting to the same key
// waits here until the first one's transaction ends, so no update is lost
// and no row is created twice. Outside a transaction it refuses.
void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic);

// The key of the stock card (STREDISKO, CVYR, UCET_ZASOB), on the session connection.
void ZamkniSkladovouKartu(int stredisko, const QString &cvyr, int ucetZasob);

// Locks the keys a document changes in one table at once, before any of its
// movements is written, each once and in the order of the keys. Every
// session takes shared keys in this one order, so documents that list the
// same keys in different orders wait for each other instead of locking in a
// circle. A key type has a total order and text(), the text of its lock.
template <typename Klic>
void ZamkniKliceSkladu(const QSqlDatabase &conn, const QString &tabulka, std::vector<Klic> klice)
{
    std::sort(klice.begin(), klice.end());
    klice.erase(std::unique(klice.begin(), klice.end()), klice.end());
    for (const Klic &klic : klice)
        ZamkniKlicSkladu(conn, tabulka, klic.text());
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

// Every card of a document, on the session connection (ZamkniKliceSkladu).
void ZamkniSkladoveKarty(std::vector<KlicKarty> karty);
