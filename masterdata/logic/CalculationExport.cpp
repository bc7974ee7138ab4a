/*
 * Writes calculations as fixed-width text lines. exportCalculations loads the whole list from the
 * database and passes it to writeCalculationFile, which formats one line per record and commits
 * the file at the end.
 */
#include "masterdata/logic/CalculationExport.h"

#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/FixedWidth.h"
#include "core/NumberMask.h"
#include "output/TransferFile.h"
#include "records/TKalkulace.h"

#include <QSqlQuery>

namespace
{
const QString Oddelovac = QStringLiteral(" ");
const QString MaskaCeny = QStringLiteral("#0.00");
const QString MaskaKoeficientu = QStringLiteral("#0.00000");

QString radekKalkulace(const TKalkulace &k, bool namesOnly)
{
    // The order and widths are the format that the reading program relies on. The widths add up to
    // 63, and with one blank after each field to 65; the full line has 15 fields, 140 + 15 = 155.
    QList<FixedWidthField> pole{{k.kalkulace, 13}, {k.nazev, 50}};
    if (!namesOnly) {
        pole += {{QString::number(k.stredisko), 4},
                 {k.ucetni_kalkulace, 13},
                 {NumberMask::format(k.kc_vyrobni, MaskaCeny), 8},
                 {NumberMask::format(k.kc_naklady, MaskaCeny), 8},
                 {NumberMask::format(k.kc_vysledek, MaskaCeny), 8},
                 {NumberMask::format(k.kc_plan, MaskaCeny), 8},
                 {NumberMask::format(static_cast<long double>(k.koeficient), MaskaKoeficientu), 8},
                 // SPECIFIKACE as a number in its shortest form ("1,5").
                 {NumberMask::format(static_cast<long double>(k.specifikace), QString()), 2},
                 {QString::number(k.vykon), 2},
                 {QString::number(k.ucet_md_su), 5},
                 {QString::number(k.ucet_md_au), 3},
                 {QString::number(k.ucet_dal_su), 5},
                 {QString::number(k.ucet_dal_au), 3}};
    }
    return fixedWidthLine(pole, Oddelovac);
}
} // namespace

void writeCalculationFile(const QString &path, const QList<TKalkulace> &kalkulace, bool namesOnly)
{
    TransferFileWriter soubor(path);
    for (const TKalkulace &radek : kalkulace)
        soubor.writeLine(radekKalkulace(radek, namesOnly));
    // Comes after the last line, so a failure while writing leaves the file uncommitted.
    soubor.commit();
}

void exportCalculations(const QSqlDatabase &db, const QString &path, bool namesOnly)
{
    // The id settles the order of calculations that share a code, so that repeated exports list
    // them alike.
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select * from ") + Tab_kalkulace +
                                        QStringLiteral(" order by kalkulace, id"));
    // The list is complete before the writer is created, so a database failure leaves an existing
    // file untouched.
    QList<TKalkulace> kalkulace;
    while (dotaz.next()) {
        kalkulace.append(TKalkulace());
        kalkulace.last().NactiPole(dotaz.record());
    }
    writeCalculationFile(path, kalkulace, namesOnly);
}
