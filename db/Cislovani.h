#pragma once

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

// Document numbers: the highest number in use + 1. A number is proposed
// when a document is begun (and shown to the user), and drawn again inside
// the transaction that saves the document, with its series locked until that
// transaction ends; unique indexes back the stored numbers.

enum class CiselnaRada {
    Zakazka,         // zakazky.ZAKAZKA
    Dodlist,         // faktury.DODLIST
    Doklad,          // pohyby.DOKLAD
    DokladReziva,    // rpohyby.DOKLAD
    DokladKulatiny,  // porezpol.DOKLAD
    PorezovyList,    // porezlist.PORLIST (0 on handling sheets)
    Protokol,        // protoktiskdok.porcis per protocol type
    Balik,           // rsklad.BALIK per centre
    PolozkaZakazky,  // polozky.POLOZKA per order
    ManipulacniList, // porezlist.MANLIST
};

// Proposals, read without waiting for other sessions.
int DalsiCisloZakazky();
int DalsiCisloDodlistu();
int DalsiCisloDokladu();
int DalsiCisloDokladuReziva();
int DalsiCisloDokladuKulatiny();
int DalsiCisloManipulacnihoListu();
int DalsiCisloPorezovehoListu();
int DalsiCisloProtokolu(const QString &typProtokolu);
int DalsiCisloBaliku(int stredisko);

// The one lock order of a saving transaction, so that sessions wait for each
// other instead of locking in a circle: first the invoice number it books
// (reserved without waiting, RezervaceCislaFaktury), then the bundle numbers
// of the centre it receives sawn timber into (they decide which bundle rows
// it changes), then the rows it changes (stock cards, and the sawmill's
// bundle and log rows, in the order of their keys, then price-list items in
// the order of their codes, then its other rows), and the series last, in
// the order delivery notes, sheets of logs, stock documents, the order's
// items. A posting or a booking therefore takes its numbers at the end and
// then writes the rows that carry them: only those inserts and the commit
// wait on another session's numbers.
// Locks a series for the caller's open transaction on conn (PostgreSQL: an
// advisory transaction lock; SQLite: the write lock of the database). Other
// sessions saving into the same series wait until the transaction ends.
// rozsah is the protocol type or the centre of the per-scope series.
void ZamkniCiselnouRadu(const QSqlDatabase &conn, CiselnaRada rada, const QVariant &rozsah = {});
// The number to store, inside the saving transaction on conn: locks the
// series, then gives the proposed number when it is still free, else the
// highest number in use + 1. Not for invoices (their booking asks the user).
int CisloKUlozeni(const QSqlDatabase &conn, CiselnaRada rada, int navrzene, const QVariant &rozsah = {});

// One number of a saving transaction that takes several.
struct RadaKUlozeni {
    CiselnaRada rada;
    int navrzene = 0; // kept while free; 0: the highest number in use + 1
    QVariant rozsah;
};
// Several numbers at once, each as CisloKUlozeni gives it: the series locked
// in one statement, in the order given (the lock order above), and the
// numbers read in one more, so that the series are held for as few round
// trips as possible.
std::vector<int> CislaKUlozeni(const QSqlDatabase &conn, const std::vector<RadaKUlozeni> &rady);

// The numbers of a saving transaction, each as CisloKUlozeni gives it, for
// the rows written after them. On PostgreSQL with the connection's writes
// joined (Sql::JoinedWrites) the server locks the series and reads the
// numbers in the round trip of the commit: the numbered rows are written
// meanwhile (RowIO::insertMany) with zaklad() in the columns listed, and the
// server adds the number there, so no session waits on this program between
// the locks and the commit. Elsewhere the numbers are taken now and zaklad()
// is the number itself, as it is when no column is listed. A column's number
// is given by its index into rady.
class CislovaneRadky
{
public:
    CislovaneRadky(const QSqlDatabase &conn, const std::vector<RadaKUlozeni> &rady,
                   const std::vector<Sql::NumberedColumn> &sloupce);
    // Numbers the caller already has: nothing is locked or read.
    explicit CislovaneRadky(std::vector<int> dana) : m_cisla(std::move(dana)) {}
    // What the numbered columns of that series are written with.
    int zaklad(std::size_t rada) const;
    // The number of that series, known once the rows are sent (after the
    // commit at the latest).
    int cislo(std::size_t rada) const;

private:
    std::vector<int> m_cisla;
    std::shared_ptr<const std::vector<qint64>> m_zeServeru;
};

// Invoice numbers. Cancelled documents (ZNAK "!") give their number back;
// under the transfer variants "UEKOR" and "DARER" numbers count per year of
// the current period. A number that another session is booking now counts
// as taken (PostgreSQL: its reservation, RezervaceCislaFaktury, is held), as
// a reader of uncommitted rows would see it.
bool ExistujeCisloFaktury(int cislo, const QSqlDatabase &conn = TQZ_F_DATA::instance().Connection_Unc());
// The counter CISFA when that number is free, else the highest used + 1,
// past the counter's number when another session is booking it.
int DalsiCisloFaktury(const QSqlDatabase &conn = TQZ_F_DATA::instance().Connection_Unc());
int NejvyssiCisloFaktury(const QSqlDatabase &conn = TQZ_F_DATA::instance().Connection_Unc());
// The reservation of the invoice number cislo by a booking: the selects that
// the booking's transaction runs first (Transakce's first selects, on
// PostgreSQL in the round trip of its begin), then whether they reserved the
// number. Not reserved is a number that another session is booking now
// (PostgreSQL: an advisory transaction lock of the number, tried without
// waiting) or that a stored invoice uses. A booking reserves its number first
// and holds it to its end, so bookings of different numbers run side by side
// and one of a number taken meanwhile stops before it writes anything. The
// number 0 (none asked) is always reserved.
class RezervaceCislaFaktury
{
public:
    RezervaceCislaFaktury(const QSqlDatabase &conn, int cislo);
    const std::vector<std::pair<QString, QVariantList>> &dotazy() const { return m_dotazy; }
    // From the selects' first rows, in their order.
    bool rezervovano(const std::vector<std::vector<qint64>> &radky) const;

private:
    std::vector<std::pair<QString, QVariantList>> m_dotazy;
};
// Sets the counter CISFA to the booked number + 1 (also when it was higher);
// a missing CISFA row is not created, a number "0" changes nothing.
void NastavDalsiCisloFaktury(const QString &cislo,
                             const QSqlDatabase &conn = TQZ_F_DATA::instance().Connection());
