#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// Program rights of one form code or sub-right: view, update, new, delete.
struct PravaProgramuRadek {
    QString PROG;
    bool P = false;
    bool A = false;
    bool N = false;
    bool Z = false;
};

// Data rights on one centre or warehouse (or "*", all of them) for one data
// kind ("SKL", "ZAK", "FAK"); oprav is "P" (view) or "A" (update).
struct PravaDatRadek {
    QString data;
    QString stred;
    QString oprav;
    QString nazev;
};

// The centres or warehouses a user holds a data right on, for a filter of
// a list: every one of them, or the keys given (to be bound, never pasted).
struct StrediskaSPravem {
    QStringList seznam;   // a line per key: the key padded to 10 characters and the name
    bool vsechna = false; // the user holds the right on "*"
    QStringList klice;    // the keys of the lines
};

// The rights of the logged-in user, loaded once at log-in from code lists
// 12 to 14 and code list 1, and answered from memory afterwards.
class TabulkyOpravneni
{
public:
    // Fills both tables for the user; an administrator gets every right.
    void NactiOpravneni(const QSqlDatabase &db, const QString &uzivatel, bool jeSpravce);
    void vyprazdni();

    // "PANZ" with a blank for every right not granted.
    QString PravaProgramu(const QString &program) const;
    // The data-rights string of a centre or warehouse code: "P", "A" at
    // positions 1 and 2 (an administrator reads "PANZ").
    QString PravaDat(const QString &druh, const QString &kod) const;
    StrediskaSPravem SeznamStredisekSPravem(const QString &druh, const QString &pravo) const;

    // Adds the rows of a data right over a range of centres; uses the
    // centres and warehouses of code list 1 read by the last load.
    void PridejPravaDat(const QString &kod, const QString &rozsah, const QString &pravo);
    void ZapisPravoDat(const QString &druh, const QString &klic, const QString &pravo, const QString &nazev);

    const std::vector<PravaDatRadek> &TabSecurDat() const { return m_pravaDat; }
    const QHash<QString, PravaProgramuRadek> &TableSecurity() const { return m_pravaProgramu; }

private:
    struct Stredisko {
        QString kod;
        QString obsah;
    };
    void pridejPravoProgramu(const QString &program, bool p, bool a, bool n, bool z);
    void nactiGrupu(const QSqlDatabase &db, const QString &skupina);
    void setridPravaDat();

    QHash<QString, PravaProgramuRadek> m_pravaProgramu;
    std::vector<PravaDatRadek> m_pravaDat;
    std::vector<Stredisko> m_strediska;
    bool m_jeSpravce = false;
};

// Whether a centre code lies in a range: "*", or segments "a" and "a-b"
// separated by commas, blanks ignored. A segment that is not a whole number
// matches nothing.
bool KodVRozsahu(const QString &kod, const QString &rozsah);

// The rights of the session, loaded by the log-in.
TabulkyOpravneni &OpravneniRelace();

// The session's routines: the data module's connection, the session user
// and the administrator flag of Relace().
void NactiOpravneni();
QString PravaProgramu(const QString &program);
// Whether a rights string of PravaProgramu holds the letter at its place
// (P, A, N, Z from 0).
bool MaPravo(const QString &prava, int pozice, QChar pismeno);
QString PravaDat(const QString &druh, const QString &kod);
StrediskaSPravem SeznamStredisekSPravem(const QString &druh, const QString &pravo);
// For a list filter: vsechna, or the keys to bind in "stredisko in (...)".
StrediskaSPravem FiltrStredisekSPravem(const QString &druh, const QString &pravo);
void PridejPravaDat(const QString &kod, const QString &rozsah, const QString &pravo);
void ZapisPravoDat(const QString &druh, const QString &klic, const QString &pravo, const QString &nazev);
