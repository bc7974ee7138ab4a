#pragma once

#include "records/TRec_RPohyby.h"
#include "sawmill/logic/IssueDocumentCancellation.h"

#include <QString>
#include <vector>

// The cancellation of a sawn-timber issue document of the current period
// (a plain issue or a transfer with its receipt): its pieces go back to the
// bundles they left, the receipt's leave the receiving bundles, and its
// movements are deleted. The refusal texts are the log cancellation's
// (sawmill/logic/IssueDocumentCancellation.h) and this one:
inline const QString PrevedeneRezivoNeniNaSklade =
    QStringLiteral("Převedené řezivo už není na přijímajícím skladě, výdejku nelze zrušit");

// The movement of that id and every other movement of its document, by id;
// empty when the movement is gone.
std::vector<TRec_RPohyby> sawnIssueDocumentOf(qint64 id);

// Why the document cannot be cancelled from the movement of that id, in the
// words of the information box, or empty when it can: the movement is an
// issue (code above 49), every movement lies in the current period and none
// belongs to a delivery note that still exists.
QString sawnIssueCancellationRefusal(const std::vector<TRec_RPohyby> &doklad, qint64 id);

// The volume and sale value of the document's movements under that code.
using SawnIssueSums = IssueSums;
SawnIssueSums sawnIssueSums(int doklad, int pohyb);

using SawnIssueCancellation = IssueCancellation;

// In one transaction on the session connection: every movement of the
// document of the movement id is locked (RowLock) and read; the document as
// stored must still be cancellable. Every movement read is posted to the
// bundle stock (the receipt rows negated; the bundle rows locked in key
// order), a receiving bundle left short refuses the whole, and the movements
// are deleted by their ids. Locked when a movement is held elsewhere or
// gone, Refused with the reason and nothing changed; a database failure
// throws VelorError and changes nothing.
SawnIssueCancellation cancelSawnIssue(qint64 id);
