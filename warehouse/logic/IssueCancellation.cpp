/*
 * Takes back a stock issue document by reversing its movements on the stock cards and deleting
 * them. The caller collects the ids with documentMovementIds, locks them with lockMovementRows and
 * passes the same ids to cancelIssueDocument. That method reads the rows again inside its
 * transaction and repeats the refusal test, so a change made in between is noticed.
 */
#include "warehouse/logic/IssueCancellation.h"

#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/TPohyby.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/VsechnyRadky.h"

#include <QSet>
#include <QStringList>

namespace
{
bool jeVydej(int pohyb)
{
    // Codes from 50 up are issues and lower ones receipts; a transfer document holds both, so the
    // test is made per movement.
    return pohyb >= 50;
}

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}
} // namespace

QString issueCancellationRefusal(int pohyb, int obdobi, int dodlist)
{
    if (!jeVydej(pohyb) || obdobi != Relace().AktualniObdobi.toInt())
        return QStringLiteral("Lze zpracovat pouze u výdeje aktuálního období");
    // A dodlist of 0 means no delivery note and skips the query.
    if (dodlist != 0 &&
        Sql::exists(spojeni(), QStringLiteral("select id from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                    {dodlist}))
        return QStringLiteral("Musíte zrušit příslušný dodací list");
    return {};
}

IssueDocumentSums issueDocumentSums(int doklad)
{
    QSqlQuery soucty = Sql::exec(spojeni(),
                                 QStringLiteral("select sum(mnoz) as kub, sum(kc_prodej) as kc from ") + Tab_pohyby +
                                     QStringLiteral(" where doklad = ?"),
                                 {doklad});
    IssueDocumentSums sums;
    // The aggregate gives one row even for a document without movements; its null sums then read
    // as zero.
    if (soucty.next()) {
        sums.mnoz = soucty.value(0).toDouble();
        sums.kc = Money::fromSql(soucty.value(1));
    }
    return sums;
}

QList<qint64> documentMovementIds(int doklad)
{
    QList<qint64> ids;
    QSqlQuery radky = Sql::exec(
        spojeni(), QStringLiteral("select id from ") + Tab_pohyby + QStringLiteral(" where doklad = ? order by id"),
        {doklad});
    while (radky.next())
        ids << radky.value(0).toLongLong();
    return ids;
}

std::optional<std::vector<std::unique_ptr<RowLock>>> lockMovementRows(const QList<qint64> &ids)
{
    std::vector<std::unique_ptr<RowLock>> zamky;
    for (const qint64 id : ids) {
        // The locks taken so far belong to the local vector, so the early return destroys and
        // frees them.
        std::unique_ptr<RowLock> zamek = RowLock::tryLock(spojeni(), Tab_pohyby, id);
        if (!zamek)
            return std::nullopt;
        zamky.push_back(std::move(zamek));
    }
    return zamky;
}

void cancelIssueDocument(int doklad, const QList<qint64> &ids)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    // Each throw below leaves before the commit, so neither cards nor movements change.
    Transakce transakce;
    std::vector<TPohyby> pohyby;
    for (const QSqlRecord &radek :
         VsechnyRadky(spojeni(),
                      QStringLiteral("select * from ") + Tab_pohyby +
                          QStringLiteral(" where doklad = ? order by poradi, id") + data.dialect().forUpdate(),
                      {doklad})) {
        pohyby.emplace_back();
        pohyby.back().NactiPole(radek);
    }
    // Exactly the rows the caller locked: none gone, none added meanwhile.
    QSet<qint64> precteno;
    for (const TPohyby &pohyb : pohyby)
        precteno.insert(pohyb.id);
    // Sets are compared because the two reads are ordered differently. Locked {11, 12} against
    // read {11, 12, 13} is refused; the empty test is needed because two empty sets would match.
    if (pohyby.empty() || precteno != QSet<qint64>(ids.begin(), ids.end()))
        throw VelorError(QStringLiteral("Pohyby dokladu %1 se mezitím změnily.").arg(doklad));
    // The first issue movement supplies the code, period and delivery note for the refusal test,
    // since a receiving line of a transfer would fail it.
    const auto vydej =
        std::find_if(pohyby.begin(), pohyby.end(), [](const TPohyby &pohyb) { return jeVydej(pohyb.pohyb); });
    if (vydej == pohyby.end())
        throw VelorError(QStringLiteral("Lze zpracovat pouze u výdeje aktuálního období"));
    if (const QString odmitnuti = issueCancellationRefusal(vydej->pohyb, vydej->obdobi, vydej->dodlist);
        !odmitnuti.isEmpty())
        throw VelorError(odmitnuti);

    // Only stock lines changed cards; their cards are locked first, in the one order.
    std::vector<KlicKarty> karty;
    for (const TPohyby &pohyb : pohyby)
        if (pohyb.polozka == QLatin1String("S"))
            karty.push_back({pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob});
    KartyDokladu zamcene(std::move(karty));
    for (const TPohyby &pohyb : pohyby) {
        if (pohyb.polozka != QLatin1String("S"))
            continue;
        const KlicKarty klic{pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob};
        if (jeVydej(pohyb.pohyb)) {
            // The issue's value at the purchase price, its residue included.
            Money hodnota = (pohyb.kc_prodej - pohyb.kc_rozdil).rounded(DesetinyCastky);
            zamcene.zmen(klic, pohyb.mnoz, hodnota, QDateTime());
        } else {
            // The receipt's value on the card, its revaluation of a card without stock included.
            Money hodnota = -(pohyb.kc_nakup + pohyb.kc_rozdil);
            zamcene.zmen(klic, -pohyb.mnoz, hodnota, QDateTime());
        }
    }
    zamcene.zapis();
    QStringList otazniky;
    QVariantList hodnoty;
    for (const TPohyby &pohyb : pohyby) {
        // One placeholder per movement, three rows giving "?,?,?". Deleting by id removes just the
        // rows reversed above, and the earlier check ensures that the list is not empty.
        otazniky << QStringLiteral("?");
        hodnoty << pohyb.id;
    }
    Sql::exec(spojeni(),
              QStringLiteral("delete from ") + Tab_pohyby + QStringLiteral(" where id in (") +
                  otazniky.join(QLatin1Char(',')) + u')',
              hodnoty);
    transakce.commit();
}
