#pragma once

#include "core/Money.h"
#include "db/RowLock.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The cancellation of a stock issue document of the current period: every
// movement of the document is taken back from its stock card and deleted.

// Why the document of the movement (its code, period and delivery note)
// cannot be cancelled, in the words of the information box, or empty when
// it can: only an issue of the current period whose delivery note no longer
// exists.
QString issueCancellationRefusal(int pohyb, int obdobi, int dodlist);

// Quantity and selling value over every movement of the document (a
// transfer counts its quantity on both sides).
struct IssueDocumentSums {
    double mnoz = 0;
    Money kc;
};
IssueDocumentSums issueDocumentSums(int doklad);

// The ids of the document's movements.
QList<qint64> documentMovementIds(int doklad);

// The row locks of the movements, taken without waiting; nothing when
// another window or session holds one of them (the ones taken are freed).
std::optional<std::vector<std::unique_ptr<RowLock>>> lockMovementRows(const QList<qint64> &ids);

// In one transaction on the session connection: the document's movements
// are read FOR UPDATE and must be exactly the ids the caller locked and
// still cancellable; the cards of the stock lines are locked through the
// stock posting and changed with today's date (an issue gives back its
// quantity and its value at the purchase price, the receiving side of a
// transfer takes its quantity and value out again); then those movements
// are deleted by their ids. Any failure throws VelorError and changes
// nothing.
void cancelIssueDocument(int doklad, const QList<qint64> &ids);
