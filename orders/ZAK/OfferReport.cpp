#include "orders/ZAK/OfferReport.h"

#include "output/RecapText.h"
#include "services/DocumentPlaceholders.h"

namespace
{
ReportTable radkyNabidky(const OfferSource &zdroj)
{
    ReportTable radky({QStringLiteral("CVYR"), QStringLiteral("NVYR"), QStringLiteral("MJ"),
                       QStringLiteral("UJ"), QStringLiteral("DPH"), QStringLiteral("MNOZ"),
                       QStringLiteral("CENA"), QStringLiteral("CENA_CELK"), QStringLiteral("SKLAD")});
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
    p.insert(supplierReportParameters(banka));
    p.insert(QStringLiteral("P_ICO"), QString::number(o.ico));
    p.insert(QStringLiteral("P_DRC"), o.drc);
    p.insert(QStringLiteral("P_nazev1"), o.nazev1);
    p.insert(QStringLiteral("P_nazev2"), o.nazev2);
    p.insert(QStringLiteral("P_ulice"), o.ulice);
    p.insert(QStringLiteral("P_psc"), o.psc);
    p.insert(QStringLiteral("P_mesto"), o.mesto);
}

VystupSestavy offerReport(const OfferSource &zdroj)
{
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_ZAK05");
    vystup.NazSest = QStringLiteral("Nabídka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                     QStringLiteral("  ") + zdroj.nazev;
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("TxBezDph"), zdroj.mena + QStringLiteral(" bez DPH"));
    p.insert(QStringLiteral("TxNabCena"), QStringLiteral("Nabídková cena ") + zdroj.mena);
    insertFirmAndPartnerParameters(p, zdroj.banka, zdroj.odberatel);
    p.insert(QStringLiteral("Celkem_bd"), recapAmount(zdroj.rekap.celkembd));
    p.insert(QStringLiteral("Celkem"), recapAmount(zdroj.rekap.celkem));
    vystup.tabulky.insert(QStringLiteral("DS_Radky"), radkyNabidky(zdroj));
    vystup.tabulky.insert(QStringLiteral("DS_Rekap"), rekapitulaceNabidky(zdroj));
    return vystup;
}
