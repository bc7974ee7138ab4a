/*
 * Turns the rows of the price list on screen into a report table and shows it in the preview.
 * SpustitOpis lets Opis build the whole output first and displays it only if no error was thrown.
 */
#include "masterdata/CEN/QZ_U_CEN01O.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/LazyTableModel.h"

VystupSestavy TQZ_F_CEN01O::Opis(LazyTableModel &seznam)
{
    const QStringList pole = {QStringLiteral("cvyr"),      QStringLiteral("nvyr"),
                              QStringLiteral("mj"),        QStringLiteral("dph"),
                              QStringLiteral("kc_prodej"), QStringLiteral("kc_nakup"),
                              QStringLiteral("kc_vyrob")};
    // The same name list defines the columns and drives the reading of values, so each row's
    // values stay in column order.
    ReportTable radky(pole);
    // The listing takes every row of the list, counted or not yet.
    seznam.dopocitej();
    for (int radek = 0; radek < seznam.rowCount(); ++radek) {
        QVariantList hodnoty;
        for (const QString &nazev : pole) {
            const QVariant hodnota = seznam.hodnota(radek, nazev);
            // Columns starting with "kc_" are converted from their SQL form to Money; the others,
            // the VAT rate included, pass through unchanged.
            hodnoty << (nazev.startsWith(QLatin1String("kc_")) ? QVariant::fromValue(Money::fromSql(hodnota))
                                                               : hodnota);
        }
        radky.appendRow(hodnoty);
    }
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Cen01o");
    vystup.NazSest = QStringLiteral("Opis ceníku");
    vystup.Zahlsest =
        Zahlsest(HodnotaParametru(QStringLiteral("ICO")), HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.tabulky.insert(QStringLiteral("DS_Cen01o"), std::move(radky));
    return vystup;
}

void TQZ_F_CEN01O::SpustitOpis(LazyTableModel &seznam)
{
    VystupSestavy vystup;
    try {
        vystup = Opis(seznam);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
        return;
    }
    ZobrazSestavu(vystup);
}
