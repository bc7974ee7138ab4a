#include "sawmill/logic/SawnIssueCancellation.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace sawnIssueCancellation
{
namespace
{
constexpr int PrvniVydajovyPohyb = 50;

std::vector<TRec_RPohyby> nactiDoklad(qint64 id, const QString &zamykani)
{
    std::vector<TRec_RPohyby> radky;
    for (const QSqlRecord &zaznam :
         VsechnyRadky(RecordStore::spojeni(),
                      QStringLiteral("select * from ") + Tab_rpohyby +
                          QStringLiteral(" where doklad = (select doklad from ") + Tab_rpohyby +
                          QStringLiteral(" where id = ?) order by id") + zamykani,
                      {id})) {
        radky.emplace_back();
        if (!NactiVetuRPohyby(zaznam, radky.back()))
            throw VelorError(QStringLiteral("Pohyb řeziva %1 nelze přečíst.").arg(id));
    }
    return radky;
}

// Whether the bundle row of a receipt's key went below nothing: the receiving
// bundle no longer held what the cancellation takes out of it.
bool balikPodNulou(const TRec_RPohyby &prijem)
{
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_rsklad +
                           QStringLiteral(" where stredisko = ? and balik = ? and ucet_zasob = ? and cvyr = ? "
                                          "and abs(rozmtlo - ?) < 0.005 and abs(rozmsir - ?) < 0.005 "
                                          "and abs(rozmdel - ?) < 0.005 and (kusy < 0 or kubiky < -0.0005)"),
                       {prijem.stredisko, prijem.balik, prijem.ucet_zasob, prijem.cvyr, prijem.rozmtlo,
                        prijem.rozmsir, prijem.rozmdel});
}
} // namespace
} // namespace sawnIssueCancellation

std::vector<TRec_RPohyby> sawnIssueDocumentOf(qint64 id)
{
    return sawnIssueCancellation::nactiDoklad(id, QString());
}

QString sawnIssueCancellationRefusal(const std::vector<TRec_RPohyby> &doklad, qint64 id)
{
    using sawnIssueCancellation::PrvniVydajovyPohyb;
    const auto vybrany = std::find_if(doklad.begin(), doklad.end(), [id](const TRec_RPohyby &p) { return p.id == id; });
    if (vybrany == doklad.end() || vybrany->pohyb < PrvniVydajovyPohyb)
        return JenVydajovyPohyb;
    const int aktualni = Relace().AktualniObdobi.toInt();
    if (std::any_of(doklad.begin(), doklad.end(), [aktualni](const TRec_RPohyby &p) { return p.obdobi != aktualni; }))
        return JenVydejAktualnihoObdobi;
    for (const TRec_RPohyby &pohyb : doklad) {
        if (pohyb.dodlist != 0 &&
            Sql::exists(RecordStore::spojeni(),
                        QStringLiteral("select id from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                        {pohyb.dodlist}))
            return ZrusteDodaciList;
    }
    return {};
}

SawnIssueSums sawnIssueSums(int doklad, int pohyb)
{
    QSqlQuery soucty = Sql::exec(RecordStore::spojeni(),
                                 QStringLiteral("select sum(kubiky), sum(kc_prodej) from ") + Tab_rpohyby +
                                     QStringLiteral(" where doklad = ? and pohyb = ?"),
                                 {doklad, pohyb});
    SawnIssueSums sums;
    if (soucty.next()) {
        sums.kubiky = soucty.value(0).toDouble();
        sums.kc = Money::fromSql(soucty.value(1));
    }
    return sums;
}

SawnIssueCancellation cancelSawnIssue(qint64 id)
{
    using sawnIssueCancellation::PrvniVydajovyPohyb;
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);
    // The row the user stands on decides the document, read under its lock.
    std::vector<std::unique_ptr<RowLock>> zamky;
    if (auto zamek = RowLock::tryLock(conn, Tab_rpohyby, id))
        zamky.push_back(std::move(zamek));
    else
        return {SawnIssueCancellation::Locked, {}};
    const std::vector<TRec_RPohyby> doklad =
        sawnIssueCancellation::nactiDoklad(id, TQZ_F_DATA::instance().dialect().forUpdate());
    if (doklad.empty())
        return {SawnIssueCancellation::Locked, {}};
    for (const TRec_RPohyby &pohyb : doklad) {
        if (pohyb.id == id)
            continue;
        auto zamek = RowLock::tryLock(conn, Tab_rpohyby, pohyb.id);
        if (!zamek)
            return {SawnIssueCancellation::Locked, {}};
        zamky.push_back(std::move(zamek));
    }
    if (const QString odmitnuti = sawnIssueCancellationRefusal(doklad, id); !odmitnuti.isEmpty())
        return {SawnIssueCancellation::Refused, odmitnuti};

    // Issued pieces come back to their bundles; received ones leave theirs.
    std::vector<TRec_RPohyby> zpet = doklad;
    std::vector<TRec_RPohyby> prijmy;
    for (TRec_RPohyby &m : zpet) {
        if (m.pohyb >= PrvniVydajovyPohyb)
            continue;
        m.kusy = -m.kusy;
        m.kubiky = -m.kubiky;
        m.kc_nakup = m.kc_nakup * -1;
        prijmy.push_back(m);
    }
    ZapisSkladuRezivaDokladu(zpet);
    if (std::any_of(prijmy.begin(), prijmy.end(), sawnIssueCancellation::balikPodNulou))
        return {SawnIssueCancellation::Refused, PrevedeneRezivoNeniNaSklade};

    QStringList otazniky;
    QVariantList ids;
    for (const TRec_RPohyby &pohyb : doklad) {
        otazniky << QStringLiteral("?");
        ids << pohyb.id;
    }
    Sql::exec(conn,
              QStringLiteral("delete from ") + Tab_rpohyby + QStringLiteral(" where id in (") + otazniky.join(u',') +
                  u')',
              ids);
    transakce.commit();
    return {};
}
