/*
 * Selects the orders that get a contract attachment and turns one of them into report data. The
 * selection already loads each order's items, so building an attachment reads no items again. One
 * recap is computed per attachment and feeds the printed lines, the VAT table and the totals,
 * which keeps them consistent with each other. Party data, contract details and bank details go
 * into the report's parameters, the rest into its two tables.
 */
#include "reports/logic/ContractAttachment.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "db/Parametry.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "orders/logic/OfferRecap.h"
#include "reports/logic/ContractParties.h"
#include "services/Meny.h"

#include <QHash>
#include <cmath>

namespace
{
const QString Odsazeni = QStringLiteral("   ");

// The names of the VAT rates of code list 2, by the rate in hundredths.
QHash<qint64, QString> nazvySazeb(const QSqlDatabase &db)
{
    QHash<qint64, QString> nazvy;
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select kod, obsah from ") + Tab_cis02);
    // Whole hundredths serve as keys because equal rates held as doubles may differ in their last
    // bits; a rate of 21 is stored under 2100. The lookup in rekapitulace must scale the same way.
    while (dotaz.next())
        nazvy.insert(std::llround(dotaz.value(0).toDouble() * 100), dotaz.value(1).toString());
    return nazvy;
}

QString castka(Money hodnota)
{
    return CzechNumberText::format(hodnota, 2);
}

ReportTable radkyPrilohy(const ContractOrder &zakazka, const ContractRecap &rekap)
{
    ReportTable radky({QStringLiteral("POPIS"), QStringLiteral("DPH"), QStringLiteral("MJ"), QStringLiteral("MNOZ"),
                       QStringLiteral("CENA"), QStringLiteral("CENA_CELK")});
    // The flags in rekap.pocitane are parallel to the items, so the recap must come from this same
    // order with its items unchanged.
    for (std::size_t i = 0; i < zakazka.polozky.size(); ++i) {
        const ContractItem &p = zakazka.polozky[i];
        const QString popis = (p.komponenta != 0 ? Odsazeni : QString()) + p.nvyr;
        // A product represented by its components prints only its description; showing its amounts
        // too would make the printed lines add up to more than the base.
        if (rekap.pocitane[i])
            radky.appendRow({popis, CisloText(p.dph, 2), p.mj, CisloText(p.mnoz, 3), castka(p.cena), castka(p.cenaCelk)});
        else
            radky.appendRow({popis, QString(), QString(), QString(), QString(), QString()});
    }
    return radky;
}

ReportTable rekapitulace(const QSqlDatabase &db, const ContractRecap &rekap)
{
    const QHash<qint64, QString> nazvy = nazvySazeb(db);
    ReportTable radky({QStringLiteral("POPIS"), QStringLiteral("DPH"), QStringLiteral("CZK"), QStringLiteral("DAN")});
    // Rates that no item uses still get a row, with zero amounts, since the recap starts from the
    // full list of rates. A rate absent from code list 2 gets an empty name.
    for (const RecapRow &r : rekap.sazby)
        radky.appendRow({nazvy.value(std::llround(r.DPH * 100)), r.DPH, QVariant::fromValue(r.CZK),
                         QVariant::fromValue(r.DAN)});
    return radky;
}
} // namespace

std::vector<ContractOrder> contractAttachmentOrders(const QSqlDatabase &db, const ContractAttachmentCriteria &k)
{
    // The period is optional; left unset, monthly items of every period qualify.
    ContractOrderCriteria vyber;
    vyber.ico = k.ico;
    vyber.zakazkaOd = k.zakazkaOd;
    vyber.zakazkaDo = k.zakazkaDo;
    vyber.polozky.mesicni = true;
    vyber.polozky.obdobi = k.obdobi;
    return contractOrders(db, vyber);
}

VystupSestavy contractAttachment(const QSqlDatabase &db, const ContractOrder &zakazka,
                                 const ContractAttachmentCriteria &k, const QDate &dnes)
{
    const ContractRecap rekap =
        contractRecap(zakazka.polozky, vatRates(), HodnotaParametru(QStringLiteral("ZAOKROUHLENI"), db));

    VystupSestavy vystup;
    vystup.JmSest = ContractAttachmentReport;
    vystup.NazSest = QStringLiteral("Příloha ke smlouvě č:  ");
    QHash<QString, QString> &p = vystup.parametry;
    // This assignment replaces the whole hash, so it has to come before the inserts below.
    p = contractParties(db, zakazka.ico, 0);
    p.insert(QStringLiteral("DOD_ICO"), labelled(QStringLiteral("IČ: "), HodnotaParametru(QStringLiteral("ICO"), db)));
    p.insert(QStringLiteral("DOD_DRC"), labelled(QStringLiteral("DIČ: "), HodnotaParametru(QStringLiteral("DRC"), db)));
    // Reads the stored customer value and writes it back under the same key with its label; an
    // empty value stays empty, without a label.
    p.insert(QStringLiteral("DRC"), labelled(QStringLiteral("DIČ: "), p.value(QStringLiteral("DRC"))));
    p.insert(QStringLiteral("MesicniUhradaCZK"), QStringLiteral("Měsíční úhrada ") + ZnackaMeny(AktualniMena()));
    p.insert(QStringLiteral("Smlouva"), QString::number(zakazka.zakazka) + QStringLiteral(" / ") + zakazka.smlouva);
    p.insert(QStringLiteral("DAT_OD"), DatumText(k.platnostOd));
    p.insert(QStringLiteral("DAT_DO"), DatumText(k.platnostDo));
    // The base is the plain sum of the counted lines, while the total below includes VAT and any
    // rounding placed in the last recap row.
    p.insert(QStringLiteral("KC_ZAKLAD"), castka(rekap.zaklad));
    p.insert(QStringLiteral("KC_CELKEM"), castka(rekap.celkem));
    p.insert(QStringLiteral("ZAKAZKA"), QString::number(zakazka.zakazka));
    p.insert(QStringLiteral("DATUM"), DatumText(dnes));
    QSqlQuery banka = Sql::exec(db, QStringLiteral("select obsah, banka, ucet from ") + Tab_cis07 +
                                        QStringLiteral(" where kod = ?"),
                                {HodnotaParametru(QStringLiteral("BANKA"), db)});
    // The query has to be advanced to its row before values are read; without a matching bank the
    // three parameters are still inserted, as empty texts.
    const bool maBanku = banka.next();
    p.insert(QStringLiteral("B_NAZEV"), maBanku ? banka.value(0).toString() : QString());
    p.insert(QStringLiteral("B_KOD"), maBanku ? banka.value(1).toString() : QString());
    p.insert(QStringLiteral("B_UCET"), maBanku ? banka.value(2).toString() : QString());

    vystup.tabulky.insert(ContractAttachmentLines, radkyPrilohy(zakazka, rekap));
    vystup.tabulky.insert(ContractAttachmentRecap, rekapitulace(db, rekap));
    return vystup;
}
