/*
 * Turns the prepared sources of the offer, the purchase order and the item list into ReportData:
 * named text parameters and tables stored under the names the reports look up. The offer and the
 * purchase order share insertFirmAndPartnerParameters for the firm and the other party, while the
 * item list has no such block. Which lines an offer prints is decided by offerLines and
 * offerRecapRows, not here. Parameter, table and column names are the link to the report layouts,
 * so renaming one here breaks that link.
 */
#include "orders/logic/OrderReportRows.h"

#include "core/NumberMask.h"
#include "output/RecapText.h"
#include "services/DocumentPlaceholders.h"

namespace
{
ReportTable radkyNabidky(const OfferSource &zdroj)
{
    ReportTable radky({QStringLiteral("CVYR"), QStringLiteral("NVYR"), QStringLiteral("MJ"),
                       QStringLiteral("UJ"), QStringLiteral("DPH"), QStringLiteral("MNOZ"),
                       QStringLiteral("CENA"), QStringLiteral("CENA_CELK"), QStringLiteral("SKLAD")});
    // The values match the column names by position, so a column added to one list must be added
    // at the same place in the other.
    for (const TPolozkaMD *p : offerLines(zdroj))
        radky.appendRow({p->CVYR, p->NVYR, p->MJ, p->UJ, p->DPH, p->MNOZ, QVariant::fromValue(p->CENA),
                         QVariant::fromValue(p->CENA_CELK), QVariant::fromValue(p->SKLAD)});
    return radky;
}

ReportTable rekapitulaceNabidky(const OfferSource &zdroj)
{
    ReportTable radky({QStringLiteral("SL1"), QStringLiteral("SL2"), QStringLiteral("SL3"),
                       QStringLiteral("SL4"), QStringLiteral("DPH"), QStringLiteral("CZK"),
                       QStringLiteral("DAN"), QStringLiteral("TISK")});
    for (const RecapRow *r : offerRecapRows(zdroj))
        radky.appendRow({r->SL1, r->SL2, r->SL3, r->SL4, r->DPH, QVariant::fromValue(r->CZK),
                         QVariant::fromValue(r->DAN), r->TISK});
    return radky;
}
} // namespace

void insertFirmAndPartnerParameters(QHash<QString, QString> &p, const TCiselnik07 &banka,
                                    const OfferCustomer &o)
{
    // Merges the firm's values into p: an entry with the same key is replaced, others stay. The
    // partner's values are inserted after them.
    p.insert(supplierReportParameters(banka));
    p.insert(QStringLiteral("P_ICO"), QString::number(o.ico));
    p.insert(QStringLiteral("P_DRC"), o.drc);
    p.insert(QStringLiteral("P_nazev1"), o.nazev1);
    p.insert(QStringLiteral("P_nazev2"), o.nazev2);
    p.insert(QStringLiteral("P_ulice"), o.ulice);
    p.insert(QStringLiteral("P_psc"), o.psc);
    p.insert(QStringLiteral("P_mesto"), o.mesto);
}

ReportData offerReportData(const OfferSource &zdroj)
{
    ReportData data;
    QHash<QString, QString> &p = data.parameters;
    // With the currency "EUR" the two labels read "EUR bez DPH" and "Nabídková cena EUR".
    p.insert(QStringLiteral("TxBezDph"), zdroj.mena + QStringLiteral(" bez DPH"));
    p.insert(QStringLiteral("TxNabCena"), QStringLiteral("Nabídková cena ") + zdroj.mena);
    insertFirmAndPartnerParameters(p, zdroj.banka, zdroj.odberatel);
    // The totals go in as finished text, whereas the amounts in the tables stay values.
    p.insert(QStringLiteral("Celkem_bd"), recapAmount(zdroj.rekap.celkembd));
    p.insert(QStringLiteral("Celkem"), recapAmount(zdroj.rekap.celkem));
    data.tables.insert(QStringLiteral("DS_Radky"), radkyNabidky(zdroj));
    data.tables.insert(QStringLiteral("DS_Rekap"), rekapitulaceNabidky(zdroj));
    return data;
}

ReportData purchaseOrderReportData(const PurchaseOrderSource &zdroj)
{
    ReportData data;
    // The supplier takes the place the customer has in an offer, so the P_ parameters describe the
    // supplier here.
    insertFirmAndPartnerParameters(data.parameters, zdroj.banka, zdroj.dodavatel);
    ReportTable radky(
        {QStringLiteral("CVYR"), QStringLiteral("NVYR"), QStringLiteral("MNOZ"), QStringLiteral("MJ")});
    for (const PurchaseOrderLine &l : zdroj.radky)
        radky.appendRow({l.cvyr, l.nvyr, l.mnoz, l.mj});
    data.tables.insert(QStringLiteral("DS_ZAK06"), radky);
    return data;
}

ReportData itemListReportData(int zakazka, const QString &nazev, const ItemListPrint &tisk)
{
    ReportData data;
    // Order 125 named "Hala" gives "125", three blanks and "Hala" in a single parameter.
    data.parameters.insert(QStringLiteral("Zakazka"),
                           QString::number(zakazka).trimmed() + QStringLiteral("   ") + nazev);
    data.parameters.insert(QStringLiteral("Suma"), NumberMask::format(tisk.suma, QStringLiteral("### ### ##0.00")));
    // A row carries two sets of item values side by side, the second under names ending in _p,
    // with poradi_p after them. These names are in lower case, unlike those of the other tables.
    ReportTable radky({QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("mnoz"),
                       QStringLiteral("mj"), QStringLiteral("cena"), QStringLiteral("cena_celk"),
                       QStringLiteral("cvyr_p"), QStringLiteral("nvyr_p"), QStringLiteral("mnoz_p"),
                       QStringLiteral("mj_p"), QStringLiteral("cena_p"), QStringLiteral("cena_celk_p"),
                       QStringLiteral("poradi_p")});
    for (const ItemListPrintRow &r : tisk.radky)
        radky.appendRow({r.cvyr, r.nvyr, r.mnoz, r.mj, QVariant::fromValue(r.cena),
                         QVariant::fromValue(r.cenaCelk), r.cvyr_p, r.nvyr_p, r.mnoz_p, r.mj_p,
                         QVariant::fromValue(r.cena_p), QVariant::fromValue(r.cenaCelk_p), r.poradi_p});
    data.tables.insert(QStringLiteral("DS_Zak07"), radky);
    return data;
}
