#pragma once

#include "core/Money.h"
#include "core/VelorError.h"

#include <QSqlRecord>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

// The cancellation of an issue document of the current period, shared by the
// log and the sawn-timber movements: the movement tables, their records and
// the stock they post to are the callers'. The refusal texts of both:
inline const QString JenVydajovyPohyb = QStringLiteral("Lze zpracovat pouze u výdajového pohybu");
inline const QString JenVydejAktualnihoObdobi = QStringLiteral("Lze zpracovat pouze u výdeje aktuálního období");
inline const QString ZrusteDodaciList = QStringLiteral("Musíte zrušit příslušný dodací list");

struct IssueCancellation {
    enum Outcome { Cancelled, Locked, Refused };
    Outcome outcome = Cancelled;
    QString refusal; // the information text of Refused
};

// The volume and value of a document's movements under one code.
struct IssueSums {
    double kubiky = 0;
    Money kc;
};

// A movement table: its name, the reader of its records and the error text of
// an unreadable one (%1 is the movement id asked for).
template <class Pohyb>
struct IssueDocumentTable {
    QString tabulka;
    bool (*nacti)(const QSqlRecord &, Pohyb &);
    QString chybaCteni;
};

namespace issueDocument
{
// Movement codes from this one up are issues.
inline constexpr int PrvniVydajovyPohyb = 50;

// Every movement of the table's document of the movement id, by id, the
// select ending with zamykani (a row lock clause or nothing).
std::vector<QSqlRecord> records(const QString &tabulka, qint64 id, const QString &zamykani);

// The sums of kubiky and of the value column of the document's movements under that code.
IssueSums sums(const QString &tabulka, const QString &sloupecCastky, int doklad, int pohyb);

// Whether the delivery note of that number still exists.
bool deliveryNoteExists(int dodlist);

// In one transaction on the session connection: the movement id is locked
// (RowLock) and its document read under a row lock, the other movements
// locked too; then odmitnutiAZapis decides and posts (a non-empty text
// refuses the whole), and the movements are deleted by their ids. Locked
// when a movement is held elsewhere or gone; a database failure throws
// VelorError and changes nothing.
IssueCancellation cancel(const QString &tabulka, qint64 id,
                         const std::function<QString(const std::vector<QSqlRecord> &)> &odmitnutiAZapis);
} // namespace issueDocument

template <class Pohyb>
std::vector<Pohyb> issueDocumentRows(const IssueDocumentTable<Pohyb> &tabulka, const std::vector<QSqlRecord> &zaznamy,
                                     qint64 id)
{
    std::vector<Pohyb> radky(zaznamy.size());
    for (std::size_t i = 0; i < zaznamy.size(); ++i) {
        if (!tabulka.nacti(zaznamy[i], radky[i]))
            throw VelorError(tabulka.chybaCteni.arg(id));
    }
    return radky;
}

// The movement of that id and every other movement of its document, by id;
// empty when the movement is gone.
template <class Pohyb>
std::vector<Pohyb> readIssueDocument(const IssueDocumentTable<Pohyb> &tabulka, qint64 id)
{
    return issueDocumentRows(tabulka, issueDocument::records(tabulka.tabulka, id, QString()), id);
}

// JenVydejAktualnihoObdobi when a movement lies outside the current period
// aktualni, ZrusteDodaciList when one belongs to a delivery note that still
// exists, else empty.
template <class Pohyb>
QString issuePeriodAndNoteRefusal(const std::vector<Pohyb> &doklad, int aktualni)
{
    if (std::any_of(doklad.begin(), doklad.end(), [aktualni](const Pohyb &p) { return p.obdobi != aktualni; }))
        return JenVydejAktualnihoObdobi;
    for (const Pohyb &pohyb : doklad) {
        if (pohyb.dodlist != 0 && issueDocument::deliveryNoteExists(pohyb.dodlist))
            return ZrusteDodaciList;
    }
    return {};
}

// issueDocument::cancel on the table's records: odmitnutiAZapis gets the
// document as stored and answers the refusal, or posts it and answers empty.
template <class Pohyb>
IssueCancellation cancelIssueDocument(const IssueDocumentTable<Pohyb> &tabulka, qint64 id,
                                      const std::function<QString(const std::vector<Pohyb> &)> &odmitnutiAZapis)
{
    return issueDocument::cancel(tabulka.tabulka, id, [&](const std::vector<QSqlRecord> &zaznamy) {
        return odmitnutiAZapis(issueDocumentRows(tabulka, zaznamy, id));
    });
}
