#include "sawmill/logic/LogIssueCancellation.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace logIssueCancellation
{
namespace
{
constexpr int PrvniVydajovyPohyb = 50;

std::vector<TRec_PorezPol> nactiDoklad(qint64 id, const QString &zamykani)
{
    std::vector<TRec_PorezPol> radky;
    for (const QSqlRecord &zaznam :
         VsechnyRadky(RecordStore::spojeni(),
                      QStringLiteral("select * from ") + Tab_porezpol +
                          QStringLiteral(" where doklad = (select doklad from ") + Tab_porezpol +
                          QStringLiteral(" where id = ?) order by id") + zamykani,
                      {id})) {
        radky.emplace_back();
        if (!NactiVetuPorezPol(zaznam, radky.back()))
            throw VelorError(QStringLiteral("Pohyb kulatiny %1 nelze přečíst.").arg(id));
    }
    return radky;
}
} // namespace
} // namespace logIssueCancellation

std::vector<TRec_PorezPol> logIssueDocumentOf(qint64 id)
{
    return logIssueCancellation::nactiDoklad(id, QString());
}

QString logIssueCancellationRefusal(const std::vector<TRec_PorezPol> &doklad)
{
    const int aktualni = Relace().AktualniObdobi.toInt();
    for (const TRec_PorezPol &pohyb : doklad) {
        if (pohyb.pohyb < logIssueCancellation::PrvniVydajovyPohyb || pohyb.porlist != 0 || pohyb.manlist != 0)
            return JenVydajovyPohyb;
    }
    for (const TRec_PorezPol &pohyb : doklad) {
        if (pohyb.obdobi != aktualni)
            return JenVydejAktualnihoObdobi;
    }
    for (const TRec_PorezPol &pohyb : doklad) {
        if (pohyb.dodlist != 0 &&
            Sql::exists(RecordStore::spojeni(),
                        QStringLiteral("select id from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                        {pohyb.dodlist}))
            return ZrusteDodaciList;
    }
    return {};
}

LogIssueSums logIssueSums(int doklad, int pohyb)
{
    QSqlQuery soucty = Sql::exec(RecordStore::spojeni(),
                                 QStringLiteral("select sum(kubiky), sum(kc_celk) from ") + Tab_porezpol +
                                     QStringLiteral(" where doklad = ? and pohyb = ?"),
                                 {doklad, pohyb});
    LogIssueSums sums;
    if (soucty.next()) {
        sums.kubiky = soucty.value(0).toDouble();
        sums.kc = Money::fromSql(soucty.value(1));
    }
    return sums;
}

LogIssueCancellation cancelLogIssue(qint64 id)
{
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);
    // The row the user stands on decides the document, read under its lock.
    std::vector<std::unique_ptr<RowLock>> zamky;
    if (auto zamek = RowLock::tryLock(conn, Tab_porezpol, id))
        zamky.push_back(std::move(zamek));
    else
        return {LogIssueCancellation::Locked, {}};
    const std::vector<TRec_PorezPol> doklad =
        logIssueCancellation::nactiDoklad(id, TQZ_F_DATA::instance().dialect().forUpdate());
    if (doklad.empty())
        return {LogIssueCancellation::Locked, {}};
    for (const TRec_PorezPol &pohyb : doklad) {
        if (pohyb.id == id)
            continue;
        auto zamek = RowLock::tryLock(conn, Tab_porezpol, pohyb.id);
        if (!zamek)
            return {LogIssueCancellation::Locked, {}};
        zamky.push_back(std::move(zamek));
    }
    if (const QString odmitnuti = logIssueCancellationRefusal(doklad); !odmitnuti.isEmpty())
        return {LogIssueCancellation::Refused, odmitnuti};

    // The issued logs come back to the rows they left.
    ZapisSkladuKulatinyDokladu(doklad);
    QStringList otazniky;
    QVariantList ids;
    for (const TRec_PorezPol &pohyb : doklad) {
        otazniky << QStringLiteral("?");
        ids << pohyb.id;
    }
    Sql::exec(conn,
              QStringLiteral("delete from ") + Tab_porezpol + QStringLiteral(" where id in (") +
                  otazniky.join(u',') + u')',
              ids);
    transakce.commit();
    return {};
}
