/*
 * Issues logs from stock as a numbered slip and later rebuilds that slip for printing.
 * UlozVydejKulatiny checks the movement code, then in one transaction lowers the stock, draws a
 * number and inserts the movements. VydejkaKulatiny reads the movements back by that number. The
 * stock is posted from negated copies while the stored movements keep positive values, and the
 * print relies on that.
 */
#include "sawmill/logic/LogIssue.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "services/Meny.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlQuery>
#include <algorithm>

namespace logIssue
{
namespace
{
constexpr int DelkaNazvu = 20;

// Gives the code, two spaces and the code list's text, so the number still shows when the text is
// empty.
QString kodANazev(int ciselnik, int kod)
{
    return QString::number(kod) + QStringLiteral("  ") +
           HodnotaCiselniku(ciselnik, QString::number(kod), QStringLiteral("OBSAH"), true);
}

// Cells follow the column list by position. The item name is looked up by cvyr when the slip is
// printed, not taken from the movement.
ReportTable radkyVydejky(const std::vector<TRec_PorezPol> &pohyby)
{
    ReportTable tabulka({QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("druhkul"),
                         QStringLiteral("drevina"), QStringLiteral("jakost"), QStringLiteral("prumer"),
                         QStringLiteral("delka"), QStringLiteral("kusy"), QStringLiteral("kubiky"),
                         QStringLiteral("kc_celk")});
    for (const TRec_PorezPol &p : pohyby)
        tabulka.appendRow({p.cvyr, PoleCenikuText(p.cvyr, QStringLiteral("nvyr"), true).left(DelkaNazvu),
                           QString::number(p.druhkul), QString::number(p.drevina), QString::number(p.jakost),
                           CzechNumberText::writeDecimal(p.prumer, 2), CzechNumberText::writeDecimal(p.delka, 2),
                           QString::number(p.kusy), CisloText(p.kubiky, 3), CzechNumberText::format(p.kc_celk, 2)});
    return tabulka;
}
} // namespace
} // namespace logIssue

std::vector<LogIssueCode> logIssueCodes()
{
    std::vector<LogIssueCode> kody;
    // The coalesce matters: a null vydej would make "not in (1, 2)" null, and the code would
    // silently drop out of the offer. As 0 it is offered.
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select kod, obsah from ") + Tab_cis09 +
                                    QStringLiteral(" where kod > 49 and coalesce(vydej, 0) not in (1, 2) "
                                                   "order by kod"));
    while (dotaz.next())
        kody.push_back({dotaz.value(0).toInt(), dotaz.value(1).toString()});
    return kody;
}

int UlozVydejKulatiny(const std::vector<TRec_PorezPol> &radky, int pohyb, const QDate &datum,
                      const std::function<void()> &krok)
{
    const std::vector<LogIssueCode> kody = logIssueCodes();
    // The code is tested against the same query that fills the offer, before the transaction
    // opens, so a refused code locks nothing and uses up no number. Code 49, for example, is
    // refused and 50 passes if its vydej allows it.
    if (std::none_of(kody.begin(), kody.end(), [pohyb](const LogIssueCode &k) { return k.kod == pohyb; }))
        throw VelorError(SpatnyPohybVydeje);
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);

    std::vector<TRec_PorezPol> pohyby;
    pohyby.reserve(radky.size());
    for (const TRec_PorezPol &radek : radky) {
        // The picked row's logs and values under this issue; nothing of a sheet.
        TRec_PorezPol pol = radek;
        // The links to sheets and notes have to be zero for more than tidiness:
        // logIssueCancellationRefusal turns down a slip in which any movement still has a porlist
        // or manlist.
        pol.id = pol.porlist = pol.manlist = pol.dodlist = pol.tabu = 0;
        pol.kalk.clear();
        pol.kc_dph = Money();
        pol.pohyb = pohyb;
        pol.obdobi = Relace().AktualniObdobi.toInt();
        pol.dat_poh = datum.startOfDay();
        pol.kc_prodej = pol.kc_celk;
        pohyby.push_back(pol);
    }
    // The stock rows first, then the number series, as every saving transaction locks.
    std::vector<TRec_PorezPol> zeSkladu = pohyby;
    // Stock is changed by the signed amount, so an issue of 3 pieces and 0.450 of volume is posted
    // as -3 and -0.450. The copies keep pohyby positive for the insert below.
    for (TRec_PorezPol &p : zeSkladu) {
        p.kusy = -p.kusy;
        p.kubiky = -p.kubiky;
        p.kc_celk = p.kc_celk * -1;
        p.kc_prodej = p.kc_prodej * -1;
    }
    ZapisSkladuKulatinyDokladu(zeSkladu);

    // One number covers the whole slip. It is also the returned value, which VydejkaKulatiny takes
    // to find the rows.
    const int doklad = CisloKUlozeni(conn, CiselnaRada::DokladKulatiny, DalsiCisloDokladuKulatiny());
    for (TRec_PorezPol &pol : pohyby) {
        pol.doklad = doklad;
        RecordStore::zapis(true, Tab_porezpol, 0, PoleVety(pol));
        // The callback runs while the transaction is still open, so an exception thrown from it
        // abandons the whole issue. An empty std::function would throw when called, hence the
        // test.
        if (krok)
            krok();
    }
    transakce.commit();
    return doklad;
}

std::optional<VystupSestavy> VydejkaKulatiny(int doklad)
{
    // The condition on pohyb keeps other kinds of movement with the same document number off the
    // slip. Ordering by id keeps the printed order stable and makes the last row a definite one.
    std::vector<TRec_PorezPol> pohyby;
    for (const QSqlRecord &zaznam :
         VsechnyRadky(RecordStore::spojeni(),
                      QStringLiteral("select * from ") + Tab_porezpol +
                          QStringLiteral(" where doklad = ? and pohyb > 49 order by id"),
                      {doklad})) {
        pohyby.emplace_back();
        // One unreadable row stops the print, since leaving it out would give a slip with too few
        // logs.
        if (!NactiVetuPorezPol(zaznam, pohyby.back()))
            throw VelorError(QStringLiteral("Položku výdejky %1 nelze přečíst.").arg(doklad));
    }
    // This must come before back(), which is undefined on an empty vector.
    if (pohyby.empty())
        return std::nullopt;
    // UlozVydejKulatiny gives all rows of a slip the same movement code, period and date, so one
    // row can speak for them. The stredisko is each picked row's own, and the last one is printed.
    const TRec_PorezPol &posledni = pohyby.back();
    VystupSestavy vystup;
    vystup.JmSest = LogIssueReport;
    vystup.mena = ZnackaAktualniMeny();
    vystup.NazSest = QStringLiteral("Výdejka kulatiny ze skladu ") + logIssue::kodANazev(1, posledni.stredisko);
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                          QString(4, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    p.insert(QStringLiteral("pohyb"), logIssue::kodANazev(9, posledni.pohyb));
    p.insert(QStringLiteral("vydstred"), QString::number(posledni.stredisko));
    p.insert(QStringLiteral("obdobi"), QString::number(posledni.obdobi));
    p.insert(QStringLiteral("datum"), DatumText(posledni.dat_poh.date()));
    p.insert(QStringLiteral("doklad"), QString::number(doklad));
    vystup.tabulky.insert(LogIssuePrintTable, logIssue::radkyVydejky(pohyby));
    return vystup;
}
