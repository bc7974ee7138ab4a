/*
 * Builds the printed slip of a document from its stored movements. One query reads the lines of
 * the chosen side with their price-list name and unit; a single pass over them fills the table and
 * the two totals. The loop loads each row into the same record, so afterwards that record holds
 * the last row read and supplies the heading and most parameters. For an issue, further queries
 * look up the receiving stock account and the invoice number, which also decide which captions the
 * slip gets.
 */
#include "warehouse/logic/StockSlipRows.h"

#include "core/Datumy.h"
#include "core/NumberMask.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/TPohyby.h"
#include "services/PriceListJoin.h"
#include "services/stock/VsechnyRadky.h"

namespace
{
// Component lines of an issue stand under their product, indented.
const QString OdsazeniKomponenty = QString(5, u' ');

QString cisloText(int cislo)
{
    return QString::number(cislo);
}
} // namespace

std::optional<StockSlipRows> stockSlipRows(int doklad, int pohyb)
{
    // The code picks just the side: 10 and 49 both select all receipt lines of the document, 50
    // and 99 all its issue lines. It is not compared with the stored code, and the slip prints the
    // code of the last line.
    const bool jeToPrijemka = pohyb < 50;
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    // The left join keeps a movement that has no price-list row; its name and unit then come out
    // empty. Ordering by poradi and then id fixes the printed order and puts repeated copies of
    // one movement next to each other.
    const std::vector<QSqlRecord> radky = VsechnyRadky(
        conn,
        QStringLiteral("select poh.*, cen.nvyr as nazev, cen.mj as mj from ") + Tab_pohyby +
            QStringLiteral(" poh left join ") + Tab_cenik + QStringLiteral(" cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) +
            QStringLiteral(") where poh.doklad = ? and ") +
            (jeToPrijemka ? QStringLiteral("poh.pohyb < 50") : QStringLiteral("poh.pohyb > 49")) +
            QStringLiteral(" and poh.polozka = 'S' order by poh.doklad, poh.poradi, poh.id"),
        {doklad});
    if (radky.empty())
        return std::nullopt;

    ReportTable tabulka({QStringLiteral("cvyr"), QStringLiteral("ucet_zasob"), QStringLiteral("nvyr"),
                         QStringLiteral("mnoz"), QStringLiteral("mj"), QStringLiteral("cena"),
                         QStringLiteral("cena_celk")});
    TPohyby veta;
    double sumMnoz = 0;
    Money sumCena;
    // Remembering one id is enough to drop repeats, because the query's order leaves no other
    // movement between two copies. With a different order the copies could be printed and added to
    // the totals twice.
    qint64 predchoziId = -1;
    for (const QSqlRecord &radek : radky) {
        veta.NactiPole(radek);
        // A price-list item joined twice repeats its movement.
        if (veta.id == predchoziId)
            continue;
        predchoziId = veta.id;
        const QString nazev = radek.value(QStringLiteral("nazev")).toString();
        const QString mj = radek.value(QStringLiteral("mj")).toString();
        // Components of an issue show their quantity without prices and skip the totals, since
        // their product's line already counts. A product of 2 pieces for 100 with a component of 6
        // pieces gives SumKs 2 and SumKc 100. On a receipt the same field changes nothing: the
        // line is printed and summed like the others.
        if (!jeToPrijemka && !veta.komponenta.trimmed().isEmpty()) {
            tabulka.appendRow({OdsazeniKomponenty + veta.cvyr, veta.ucet_zasob, nazev, veta.mnoz, mj, QVariant(),
                               QVariant()});
            continue;
        }
        // The amount is chosen line by line: druh "P" takes kc_nakup, any other kind takes
        // kc_prodej. The same value goes into the row and into SumKc, so the column adds up to the
        // printed total.
        const Money cenaCelk = veta.druh == QLatin1String("P") ? veta.kc_nakup : veta.kc_prodej;
        tabulka.appendRow({veta.cvyr, veta.ucet_zasob, nazev, veta.mnoz, mj, QVariant::fromValue(veta.kc_jedn),
                           QVariant::fromValue(cenaCelk)});
        sumMnoz += veta.mnoz;
        sumCena += cenaCelk;
    }

    // The header of the document is that of its last line.
    int uzasPrijem = 0;
    QString cisFakt;
    if (!jeToPrijemka) {
        // The receiving account is that of the first receipt line stored under the same document
        // number. When the result is 0, Dokl_Uzas is left out below.
        uzasPrijem = Sql::value(conn,
                                QStringLiteral("select ucet_zasob from ") + Tab_pohyby +
                                    QStringLiteral(" where doklad = ? and pohyb < 50 order by poradi, id limit 1"),
                                {doklad})
                         .toInt();
        // The delivery note is taken from the last line, and 0 means there is none to look up.
        // cisFakt stays empty without an invoice, and the captions below test just that.
        if (veta.dodlist != 0) {
            const QVariant cisfa = Sql::value(
                conn, QStringLiteral("select cisfa from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                {veta.dodlist});
            if (!cisfa.isNull())
                cisFakt = QString::number(cisfa.toLongLong());
        }
    }

    StockSlipRows vystup;
    vystup.zahlavi = QStringLiteral("Doklad:  ") + cisloText(veta.doklad);
    vystup.nazev = (jeToPrijemka ? QStringLiteral("Příjem na sklad ") : QStringLiteral("Výdej ze skladu ")) +
                     cisloText(veta.stredisko) + QStringLiteral("  ") +
                     HodnotaCiselniku(1, cisloText(veta.stredisko), QStringLiteral("OBSAH"), true);
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                          QString(4, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    p.insert(QStringLiteral("ZahlSest"), vystup.zahlavi);
    p.insert(QStringLiteral("pohyb"), cisloText(veta.pohyb) + QStringLiteral("  ") +
                                          HodnotaCiselniku(9, cisloText(veta.pohyb), QStringLiteral("OBSAH"), true));
    p.insert(QStringLiteral("vydStred"), cisloText(veta.stredisko));
    p.insert(QStringLiteral("obdobi"), cisloText(veta.obdobi));
    p.insert(QStringLiteral("datum"), DatumText(veta.dat_poh.date()));
    p.insert(QStringLiteral("SumKs"),
             NumberMask::format(static_cast<long double>(sumMnoz), QStringLiteral("### ### ##0.000")));
    p.insert(QStringLiteral("SumKc"), NumberMask::format(sumCena, QStringLiteral("### ### ##0.00")));
    // cisFakt is filled for issues alone, so a receipt has the plain caption here.
    p.insert(QStringLiteral("TextCelkem"), cisFakt.isEmpty() ? QStringLiteral("Celkem") : QStringLiteral("Celkem výrobky"));
    if (jeToPrijemka) {
        p.insert(QStringLiteral("Hlavt0"), QStringLiteral("Dodavatel : "));
        p.insert(QStringLiteral("Hlavt1"), QStringLiteral("IČ :"));
        p.insert(QStringLiteral("Hlavt2"), QStringLiteral("Doklad dod. :"));
        p.insert(QStringLiteral("nazDodavatele"),
                 PolePartneraText(veta.d_ico, veta.d_orgj, QStringLiteral("NAZEV1"), true));
        p.insert(QStringLiteral("ICO_Prijstred"), cisloText(veta.d_ico));
        p.insert(QStringLiteral("Dokl_Uzas"), veta.d_doklad);
    } else {
        if (veta.stred_prij != 0) {
            p.insert(QStringLiteral("Hlavt0"), QStringLiteral("Přijímající: "));
            p.insert(QStringLiteral("Hlavt1"), QStringLiteral("Středisko :"));
            p.insert(QStringLiteral("Hlavt2"), QStringLiteral("Účet zásob :"));
            p.insert(QStringLiteral("Hlavt3"), QStringLiteral("Zakázka :"));
            p.insert(QStringLiteral("ICO_Prijstred"), cisloText(veta.stred_prij));
        }
        if (uzasPrijem != 0)
            p.insert(QStringLiteral("Dokl_Uzas"), cisloText(uzasPrijem));
        if (veta.zakazka != 0)
            p.insert(QStringLiteral("Zakazka"), cisloText(veta.zakazka));
        // This must come after the inserts above: QHash::insert replaces the value of an existing
        // key, so the combined caption and text win over the plain ones. Order 12 with invoice 345
        // gives "12 / 345"; without an order it reads "0 / 345".
        if (!cisFakt.isEmpty()) {
            p.insert(QStringLiteral("Hlavt3"), QStringLiteral("Zakázka/Faktura :"));
            p.insert(QStringLiteral("Zakazka"), cisloText(veta.zakazka) + QStringLiteral(" / ") + cisFakt);
        }
    }
    vystup.radky = std::move(tabulka);
    return vystup;
}
