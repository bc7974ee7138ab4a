#pragma once

#include "records/TRec_PorezPol.h"
#include "sawmill/logic/IssueDocumentCancellation.h"

#include <QString>
#include <vector>

// The cancellation of a log issue slip of the current period: its logs go
// back to the log stock and its movements are deleted.

// The movement of that id and every other movement of its document, by id;
// empty when the movement is gone.
std::vector<TRec_PorezPol> logIssueDocumentOf(qint64 id);

// Why the document of these movements cannot be cancelled, in the words of
// the information box, or empty when it can: only an issue slip (every
// movement above 49 and of no handling or cutting sheet) of the current
// period whose delivery note no longer exists.
QString logIssueCancellationRefusal(const std::vector<TRec_PorezPol> &doklad);

// The volume and value of the document's movements under that code.
using LogIssueSums = IssueSums;
LogIssueSums logIssueSums(int doklad, int pohyb);

using LogIssueCancellation = IssueCancellation;

// In one transaction on the session connection: the movement of that id is
// locked (RowLock) and read with its document, whose other movements are
// locked as well; the document as stored must still be cancellable. Then
// every movement read is posted back to the log stock (its stock rows locked
// in key order) and deleted by its id. Locked when a movement is held
// elsewhere or gone, Refused with the reason; a database failure throws
// VelorError and changes nothing.
LogIssueCancellation cancelLogIssue(qint64 id);
