/*
 * Undoes a sawn-timber issue by giving the shared cancelIssueDocument the movement table and a
 * callback that works on the document's rows. The callback first asks sawnIssueCancellationRefusal
 * and, when that returns nothing, posts the rows back to stock; a returned text refuses, an empty
 * one lets the cancellation go on. The same check can be asked beforehand with the rows of
 * sawnIssueDocumentOf.
 */
#include "sawmill/logic/SawnIssueCancellation.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/SkladPily.h"

namespace sawnIssueCancellation
{
namespace
{
const IssueDocumentTable<TRec_RPohyby> Rpohyby{Tab_rpohyby, &NactiVetuRPohyby,
                                               QStringLiteral("Pohyb řeziva %1 nelze přečíst.")};

// Whether the bundle row of a receipt's key went below nothing: the receiving
// bundle no longer held what the cancellation takes out of it.
bool balikPodNulou(const TRec_RPohyby &prijem)
{
    // The tolerances absorb rounding of the decimals: -0.0003 in kubiky still passes as nothing,
    // -0.001 counts as short.
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_rsklad +
                           QStringLiteral(" where stredisko = ? and balik = ? and ucet_zasob = ? and cvyr = ? "
                                          "and abs(rozmtlo - ?) < 0.005 and abs(rozmsir - ?) < 0.005 "
                                          "and abs(rozmdel - ?) < 0.005 and (kusy < 0 or kubiky < -0.0005)"),
                       {prijem.stredisko, prijem.balik, prijem.ucet_zasob, prijem.cvyr, prijem.rozmtlo,
                        prijem.rozmsir, prijem.rozmdel});
}

// Issued pieces come back to their bundles; received ones leave theirs.
QString zapisZpetNaSklad(const std::vector<TRec_RPohyby> &doklad)
{
    std::vector<TRec_RPohyby> zpet = doklad;
    std::vector<TRec_RPohyby> prijmy;
    for (TRec_RPohyby &m : zpet) {
        // Issues keep their sign, because posting them as they stand is what returns the pieces.
        if (m.pohyb >= issueDocument::PrvniVydajovyPohyb)
            continue;
        m.kusy = -m.kusy;
        m.kubiky = -m.kubiky;
        m.kc_nakup = m.kc_nakup * -1;
        prijmy.push_back(m);
    }
    ZapisSkladuRezivaDokladu(zpet);
    // A shortage shows only after the posting, as a negative row, so this refusal relies on the
    // caller undoing the stock writes already made.
    if (std::any_of(prijmy.begin(), prijmy.end(), balikPodNulou))
        return PrevedeneRezivoNeniNaSklade;
    return {};
}
} // namespace
} // namespace sawnIssueCancellation

std::vector<TRec_RPohyby> sawnIssueDocumentOf(qint64 id)
{
    return readIssueDocument(sawnIssueCancellation::Rpohyby, id);
}

QString sawnIssueCancellationRefusal(const std::vector<TRec_RPohyby> &doklad, qint64 id)
{
    const auto vybrany = std::find_if(doklad.begin(), doklad.end(), [id](const TRec_RPohyby &p) { return p.id == id; });
    // The end test must come first, as it guards the dereference. A transfer's receipt is turned
    // down here too: the cancellation starts from the issue.
    if (vybrany == doklad.end() || vybrany->pohyb < issueDocument::PrvniVydajovyPohyb)
        return JenVydajovyPohyb;
    return issuePeriodAndNoteRefusal(doklad, Relace().AktualniObdobi.toInt());
}

SawnIssueSums sawnIssueSums(int doklad, int pohyb)
{
    return issueDocument::sums(Tab_rpohyby, QStringLiteral("kc_prodej"), doklad, pohyb);
}

SawnIssueCancellation cancelSawnIssue(qint64 id)
{
    return cancelIssueDocument<TRec_RPohyby>(sawnIssueCancellation::Rpohyby, id,
                                             [id](const std::vector<TRec_RPohyby> &doklad) {
                                                 // Asked again on the rows handed in here, which may
                                                 // differ from those an earlier check saw.
                                                 if (QString odmitnuti = sawnIssueCancellationRefusal(doklad, id);
                                                     !odmitnuti.isEmpty())
                                                     return odmitnuti;
                                                 return sawnIssueCancellation::zapisZpetNaSklad(doklad);
                                             });
}
