/*
 * Cancels a log issue by returning its logs to stock and deleting its movements. The shared
 * issue-document templates do the locking, reading and deleting; this code supplies the movement
 * table, the rule for refusing and the stock posting.
 */
#include "sawmill/logic/LogIssueCancellation.h"

#include "db/Session.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/SkladPily.h"

namespace logIssueCancellation
{
namespace
{
// Ties the movement table to its row reader and error text, so that reading and cancelling work on
// the same rows.
const IssueDocumentTable<TRec_PorezPol> Porezpol{Tab_porezpol, &NactiVetuPorezPol,
                                                 QStringLiteral("Pohyb kulatiny %1 nelze přečíst.")};
} // namespace
} // namespace logIssueCancellation

std::vector<TRec_PorezPol> logIssueDocumentOf(qint64 id)
{
    return readIssueDocument(logIssueCancellation::Porezpol, id);
}

QString logIssueCancellationRefusal(const std::vector<TRec_PorezPol> &doklad)
{
    // A single unsuitable movement refuses the whole document. This is tested first, so a document
    // of the wrong kind is named as such before its period or note is considered.
    for (const TRec_PorezPol &pohyb : doklad) {
        if (pohyb.pohyb < issueDocument::PrvniVydajovyPohyb || pohyb.porlist != 0 || pohyb.manlist != 0)
            return JenVydajovyPohyb;
    }
    return issuePeriodAndNoteRefusal(doklad, Relace().AktualniObdobi.toInt());
}

LogIssueSums logIssueSums(int doklad, int pohyb)
{
    return issueDocument::sums(Tab_porezpol, QStringLiteral("kc_celk"), doklad, pohyb);
}

LogIssueCancellation cancelLogIssue(qint64 id)
{
    // The rule is applied again to the rows read inside the transaction, because they may have
    // changed since the user was asked. A non-empty text ends the work before stock is touched.
    return cancelIssueDocument<TRec_PorezPol>(logIssueCancellation::Porezpol, id,
                                              [](const std::vector<TRec_PorezPol> &doklad) {
                                                  if (QString odmitnuti = logIssueCancellationRefusal(doklad);
                                                      !odmitnuti.isEmpty())
                                                      return odmitnuti;
                                                  // The issued logs come back to the rows they left.
                                                  ZapisSkladuKulatinyDokladu(doklad);
                                                  // Stored movements are positive while the issue
                                                  // posted them negated, so posting them unchanged
                                                  // reverses it: 3 pieces left as -3 and return as 3.
                                                  // The empty text means no refusal.
                                                  return QString();
                                              });
}
