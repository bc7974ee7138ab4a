/*
 * Turns a typed range into a condition on cvyr and writes the matching price-list rows to a text
 * file. priceListExportCondition only builds the condition, and exportPriceList runs it and sends
 * each record through priceListLine to the writer.
 */
#include "masterdata/logic/PriceListExport.h"

#include "core/Cisla.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"
#include "masterdata/logic/PriceListLine.h"
#include "records/RecordStore.h"
#include "records/TCenik.h"

namespace
{
// A code of the range: the typed number in 13 digits with leading zeros.
QString kodRozsahu(const QString &typed)
{
    // 1234 becomes "0000000001234"; of a longer number only the last 13 digits remain.
    return (QStringLiteral("0000000000000") + OcistiCislo(typed)).right(13);
}
} // namespace

SqlPodminka priceListExportCondition(const QString &od, const QString &po, const Dialect &dialect)
{
    if (!po.trimmed().isEmpty())
        return {QStringLiteral(" where cvyr >= ? and cvyr <= ?"), {kodRozsahu(od), kodRozsahu(po)}};
    if (!od.trimmed().isEmpty())
        return {QStringLiteral(" where ") + dialect.likeFolded(QStringLiteral("cvyr")),
                {likeStartsWith(od.trimmed())}};
    return {};
}

int exportPriceList(const QString &path, const SqlPodminka &podminka)
{
    TransferFileWriter soubor(path);
    // The id settles the order of rows with equal codes, so repeated exports list them alike.
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + Tab_cenik + podminka.text +
                                    QStringLiteral(" order by cvyr, id"),
                                podminka.hodnoty);
    int pocet = 0;
    TCenik veta;
    while (dotaz.next()) {
        veta.NactiPole(dotaz.record());
        soubor.writeLine(priceListLine(veta));
        ++pocet;
    }
    // The file takes effect only at commit, after the last row has been written.
    if (pocet > 0)
        soubor.commit();
    return pocet;
}
