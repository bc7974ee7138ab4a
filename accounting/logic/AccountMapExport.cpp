/*
 * Writes the account map to a text file, one fixed-width line per row. The rows are read in full
 * first, then each is completed with the name of its movement and written, and the file is
 * committed last. An exception on the way leaves the function before the commit.
 */
#include "accounting/logic/AccountMapExport.h"

#include "accounting/logic/AccountMapRules.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace
{
const QString Oddelovac = QStringLiteral("    ");

// A whole number as the file writes it; an empty column is 0.
QString cislo(const QSqlRecord &radek, const QString &sloupec)
{
    return QString::number(radek.value(sloupec).toLongLong());
}
} // namespace

void exportAccountMap(const QSqlDatabase &db, const QString &uePrevod, const QString &path)
{
    TransferFileWriter soubor(path);
    // The id comes last in the order, so rows that agree in all the other keys still come out in
    // the same order each time.
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select pohyb, ucet_zasob, md_su, md_au, md_znamenko, dal_su, "
                                                   "dal_au, dal_znamenko from ") +
                                        Tab_cis16 + QStringLiteral(" order by ") +
                                        (accountMapOrder(uePrevod) << QStringLiteral("id")).join(u", "));
    // The query is read to its end before the loop below looks up a name for each row, so the
    // lookups do not run in the middle of reading it.
    std::vector<QSqlRecord> radky;
    while (dotaz.next())
        radky.push_back(dotaz.record());
    for (const QSqlRecord &radek : radky) {
        const QString pohyb = cislo(radek, QStringLiteral("pohyb"));
        // The widths add up to 72 characters, and nine separators of four blanks make it 108.
        soubor.writeLine(fixedWidthLine({{pohyb, 2},
                                         {HodnotaCiselniku(9, pohyb, QString(), true), 50},
                                         {cislo(radek, QStringLiteral("ucet_zasob")), 2},
                                         {cislo(radek, QStringLiteral("md_su")), 4},
                                         {cislo(radek, QStringLiteral("md_au")), 4},
                                         {radek.value(QStringLiteral("md_znamenko")).toString(), 1},
                                         {cislo(radek, QStringLiteral("dal_su")), 4},
                                         {cislo(radek, QStringLiteral("dal_au")), 4},
                                         {radek.value(QStringLiteral("dal_znamenko")).toString(), 1}},
                                        Oddelovac));
    }
    soubor.commit();
}
