/*
 * Builds the printable slip of one stock document from its movement rows. A query reads the rows
 * of one movement code with their price-list names, and pridejRadek formats them into a text
 * table. The record of the last row then supplies the heading and the parameters, so these are
 * filled after the loop. The movement code also decides whether the slip is worded as a receipt or
 * an issue, and whether the stock account of the document's receipt rows is looked up.
 */
#include "sawmill/logic/SawnSlip.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/NumberMask.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "records/TRec_RPohyby.h"
#include "services/Meny.h"
#include "services/PriceListJoin.h"
#include "services/stock/VsechnyRadky.h"

namespace sawnSlip
{
namespace
{
// Codes below this limit are receipts, the rest issues. The query in ucetPrijmu has the same limit
// written as a literal, so both must change together.
constexpr int PrvniVydajovyPohyb = 50;

// Gives the code, two blanks and the OBSAH text of the code list.
QString kodANazev(int ciselnik, int kod)
{
    return QString::number(kod) + QStringLiteral("  ") +
           HodnotaCiselniku(ciselnik, QString::number(kod), QStringLiteral("OBSAH"), true);
}

// Appends the cells in the column order declared in VydejkaReziva; a column added in one place
// must be added in the other at the same position.
void pridejRadek(ReportTable &tabulka, const TRec_RPohyby &p, const QString &nvyr)
{
    // Side timber keeps its width in tenths of the unit it is shown in.
    const QString sirka = p.BOS == QLatin1String("B") ? NumberMask::format(static_cast<long double>(p.rozmsir) / 10,
                                                                           QStringLiteral("#0.0"))
                                                      : KratkeCisloSTeckou(p.rozmsir);
    // Here kc_prodej is the amount of the whole row, so the unit price is derived from it: 1500
    // for 0.6 m3 gives 2500. A row without volume gets a zero price instead of a division by zero.
    const Money cena = p.kubiky != 0 ? Money::fromLongDouble(RoundTo(p.kc_prodej.toLongDouble() / p.kubiky, 2))
                                     : Money();
    tabulka.appendRow({p.druh, QString::number(p.balik), QString::number(p.ucet_zasob), QString::number(p.drevina),
                       QString::number(p.jakost),
                       p.BOS + QStringLiteral("   ") + QString::number(p.drevina) + QStringLiteral("   ") +
                           QString::number(p.jakost),
                       QString::number(p.druhr), KratkeCisloSTeckou(p.rozmtlo), sirka,
                       NumberMask::format(static_cast<long double>(p.rozmdel), QStringLiteral("#0.00")),
                       CzechNumberText::writeDecimal(p.kusy, 3), CisloText(p.kubiky, 3), CzechNumberText::format(cena, 2),
                       CzechNumberText::format(p.kc_prodej, 2), p.cvyr, p.cvyr + QStringLiteral("  ") + nvyr});
}

// The stock account of the first receipt row of the document; 0 when none.
int ucetPrijmu(int doklad)
{
    // A document may hold receipt rows beside its issue rows; the lowest id decides which account
    // is shown.
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select ucet_zasob from ") + Tab_rpohyby +
                          QStringLiteral(" where doklad = ? and pohyb < 50 order by id limit 1"),
                      {doklad})
        .toInt();
}
} // namespace
} // namespace sawnSlip

std::optional<VystupSestavy> VydejkaReziva(int doklad, int pohyb)
{
    using namespace sawnSlip;
    ReportTable radky({QStringLiteral("druh"), QStringLiteral("balik"), QStringLiteral("ucet_zasob"),
                       QStringLiteral("drevina"), QStringLiteral("jakost"), QStringLiteral("BOS"),
                       QStringLiteral("druhR"), QStringLiteral("rozmTlo"), QStringLiteral("rozmSir"),
                       QStringLiteral("rozmDel"), QStringLiteral("kusy"), QStringLiteral("kubiky"),
                       QStringLiteral("cena"), QStringLiteral("celkem"), QStringLiteral("cvyr"),
                       QStringLiteral("nazev")});
    // Declared outside the loop because the record read last is used for the parameters below.
    TRec_RPohyby posledni;
    bool nalezen = false;
    // The left join keeps a row whose product is not in the price list; its name is then empty.
    // The order also decides which row is last and thus supplies the parameters.
    for (const QSqlRecord &zaznam :
         VsechnyRadky(RecordStore::spojeni(),
                      QStringLiteral("select por.*, cen.nvyr as nazev from ") + Tab_rpohyby +
                          QStringLiteral(" por left join ") + Tab_cenik + QStringLiteral(" cen on ") +
                          priceListJoin(QStringLiteral("cen"), QStringLiteral("por")) +
                          QStringLiteral(" where por.doklad = ? and por.pohyb = ? "
                                         "order by por.balik, por.cvyr, por.rozmtlo, por.id"),
                      {doklad, pohyb})) {
        // One unreadable row abandons the whole slip, so no slip with a row left out is returned.
        if (!NactiVetuRPohyby(zaznam, posledni))
            throw VelorError(QStringLiteral("Položku dokladu %1 nelze přečíst.").arg(doklad));
        pridejRadek(radky, posledni, zaznam.value(QStringLiteral("nazev")).toString());
        nalezen = true;
    }
    // Returning here also keeps the parameters from being read out of an unfilled record.
    if (!nalezen)
        return std::nullopt;

    const bool prijemka = pohyb < PrvniVydajovyPohyb;
    VystupSestavy vystup;
    vystup.JmSest = SawnSlipReport;
    vystup.mena = ZnackaAktualniMeny();
    vystup.NazSest = (prijemka ? QStringLiteral("Příjemka řeziva na sklad ") : QStringLiteral("Výdejka řeziva ze skladu ")) +
                     kodANazev(1, posledni.stredisko);
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                          QString(4, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    p.insert(QStringLiteral("pohyb"), kodANazev(9, posledni.pohyb));
    p.insert(QStringLiteral("vydstred"), QString::number(posledni.stredisko));
    p.insert(QStringLiteral("obdobi"), QString::number(posledni.obdobi));
    p.insert(QStringLiteral("datum"), DatumText(posledni.dat_poh.date()));
    p.insert(QStringLiteral("doklad"), QString::number(doklad));
    p.insert(QStringLiteral("zakazka"), QString::number(posledni.zakazka));
    QString stredPrij, uzasPrijem, textPStred, textUzas;
    // Caption and value are set together, so a document without another centre prints neither. The
    // caption names the opposite side: the issuing centre on a receipt, the receiving one on an
    // issue.
    if (posledni.stred_prij != 0) {
        textPStred = prijemka ? QStringLiteral("Vydávající středisko") : QStringLiteral("Přijímající středisko");
        stredPrij = QString::number(posledni.stred_prij);
    }
    // On a receipt both texts stay empty, as its own rows already carry the account.
    if (!prijemka) {
        if (const int ucet = ucetPrijmu(doklad); ucet != 0) {
            uzasPrijem = QString::number(ucet);
            textUzas = QStringLiteral("Účet zásob");
        }
    }
    // These four are inserted even when empty, so the report finds the same set of parameters for
    // any slip.
    p.insert(QStringLiteral("stred_prij"), stredPrij);
    p.insert(QStringLiteral("uzas_prijem"), uzasPrijem);
    p.insert(QStringLiteral("TextPStred"), textPStred);
    p.insert(QStringLiteral("TextUzas"), textUzas);
    vystup.tabulky.insert(SawnSlipTable, radky);
    return vystup;
}
