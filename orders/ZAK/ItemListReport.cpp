#include "orders/ZAK/ItemListReport.h"

#include "core/NumberMask.h"

VystupSestavy itemListReport(const QString &kod, int zakazka, const QString &nazev, const ItemListPrint &tisk)
{
    VystupSestavy vystup;
    vystup.JmSest = itemListReportName(kod);
    vystup.NazSest = QStringLiteral("Opis položek zakázky");
    vystup.parametry.insert(QStringLiteral("Zakazka"),
                            QString::number(zakazka).trimmed() + QStringLiteral("   ") + nazev);
    vystup.parametry.insert(QStringLiteral("Suma"),
                            NumberMask::format(tisk.suma, QStringLiteral("### ### ##0.00")));
    ReportTable radky({QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("mnoz"),
                       QStringLiteral("mj"), QStringLiteral("cena"), QStringLiteral("cena_celk"),
                       QStringLiteral("cvyr_p"), QStringLiteral("nvyr_p"), QStringLiteral("mnoz_p"),
                       QStringLiteral("mj_p"), QStringLiteral("cena_p"), QStringLiteral("cena_celk_p"),
                       QStringLiteral("poradi_p")});
    for (const ItemListPrintRow &r : tisk.radky)
        radky.appendRow({r.cvyr, r.nvyr, r.mnoz, r.mj, QVariant::fromValue(r.cena),
                         QVariant::fromValue(r.cenaCelk), r.cvyr_p, r.nvyr_p, r.mnoz_p, r.mj_p,
                         QVariant::fromValue(r.cena_p), QVariant::fromValue(r.cenaCelk_p), r.poradi_p});
    vystup.tabulky.insert(QStringLiteral("DS_Zak07"), radky);
    return vystup;
}
