/*
 * Converts rows of code list 24 to text lines and back, and moves the whole table between the
 * database and a file. NumberFields drives both directions, so writer and reader share one order
 * of fields. Each transfer prepares everything in memory before it touches its target: the export
 * has all lines ready before it writes the file, and the import has parsed all rows before it
 * deletes the old ones.
 */
#include "sawmill/logic/DimensionTableFile.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"
#include "records/RecordStore.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <array>
#include <vector>

namespace
{
// The member pointer lets one loop reach every number of the record. The order of the entries
// below is the file's layout: if two are swapped, files written earlier load into the wrong
// columns.
struct NumberField {
    int TRec_Cis24::*value;
    int width;
    const char16_t *name;
};

// The eight numbers in the file's order, with their widths and the names a
// message gives them.
const std::array<NumberField, 8> NumberFields{{
    {&TRec_Cis24::tabRozm, DimensionFileTableWidth, u"číslo tabulky"},
    {&TRec_Cis24::kodTlo, DimensionFileCodeWidth, u"kód tloušťky"},
    {&TRec_Cis24::kodSir, DimensionFileCodeWidth, u"kód šířky"},
    {&TRec_Cis24::kodDel, DimensionFileCodeWidth, u"kód délky"},
    {&TRec_Cis24::rozmTlo, DimensionFileSizeWidth, u"tloušťka"},
    {&TRec_Cis24::rozmSir, DimensionFileSizeWidth, u"šířka"},
    {&TRec_Cis24::rozmDel, DimensionFileSizeWidth, u"délka"},
    {&TRec_Cis24::profil, DimensionFileSizeWidth, u"profil"},
}};

// The row as a message names it: its table number and codes.
QString rowName(const TRec_Cis24 &row)
{
    return QStringLiteral("tabulka %1, kódy %2, %3, %4").arg(row.tabRozm).arg(row.kodTlo).arg(row.kodSir).arg(row.kodDel);
}
} // namespace

QString dimensionTableLine(const TRec_Cis24 &row)
{
    QList<FixedWidthField> fields;
    for (const NumberField &field : NumberFields) {
        const QString number = QString::number(row.*field.value);
        // The sign counts as a character too: in a field of width 3, 999 and -99 fit, while 1000
        // and -100 are refused.
        if (number.size() > field.width)
            throw VelorError(QStringLiteral("Řádek číselníku 24 (%1) nelze zapsat: %2 %3 má víc než %4 znaky.")
                                 .arg(rowName(row), QString::fromUtf16(field.name), number)
                                 .arg(field.width));
        fields.append({number, field.width, FieldAlignment::Right});
    }
    fields.append({row.popis, DimensionFileDescriptionWidth, FieldAlignment::Right});
    return fixedWidthLine(fields, QStringLiteral(" "));
}

std::optional<TRec_Cis24> dimensionTableRow(const QString &line, int lineNumber)
{
    // Only an asterisk in the very first position makes a comment; after a leading blank it is
    // read as the first number and raises the error below.
    if (line.trimmed().isEmpty() || line.startsWith(u'*'))
        return std::nullopt;
    TRec_Cis24 row;
    qsizetype position = 0;
    for (const NumberField &field : NumberFields) {
        // Numbers are found by the blanks between them and not by their position, so a line edited
        // by hand loads even if its columns have shifted.
        while (position < line.size() && line.at(position) == u' ')
            ++position;
        // A short line is accepted: "1 10 20" sets the table number and the first two codes, and
        // the other fields keep the values of a new record.
        if (position >= line.size())
            break;
        qsizetype end = line.indexOf(u' ', position);
        if (end < 0)
            end = line.size();
        const QString token = line.mid(position, end - position);
        bool whole = false;
        row.*field.value = token.toInt(&whole);
        if (!whole)
            throw VelorError(QStringLiteral("Řádek %1 souboru: „%2“ není celé číslo (%3).")
                                 .arg(lineNumber)
                                 .arg(token, QString::fromUtf16(field.name)));
        position = end;
    }
    // The position now stands right behind the last number read, so blanks inside the description
    // survive. When the line ran out earlier, the description is empty.
    row.popis = line.mid(position).trimmed().left(DimensionFileDescriptionWidth);
    return row;
}

void exportDimensionTables(const QSqlDatabase &db, const QString &path)
{
    // The id comes last to give rows with the same table number and codes a fixed order, so
    // repeated exports of the same data match.
    QSqlQuery query = Sql::exec(db, QStringLiteral("select * from ") + Tab_cis24 +
                                        QStringLiteral(" order by tabrozm, kodtlo, kodsir, koddel, id"));
    QStringList lines;
    while (query.next()) {
        TRec_Cis24 row;
        if (!NactiVetuCis24(query.record(), row))
            throw VelorError(QStringLiteral("Chyba při čtení z tabulky číselníku"));
        lines << dimensionTableLine(row);
    }
    writeTransferFile(path, lines);
}

int importDimensionTables(const QSqlDatabase &db, const QString &path)
{
    // A folder is refused first, because the exists test below would accept it.
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir())
        throw VelorError(ChybaPrirazeniSouboru, path);
    if (!QFileInfo::exists(path))
        throw VelorError(ChybaNenalezenehoSouboru, path);
    std::vector<TRec_Cis24> rows;
    const QStringList lines = readTransferFile(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The number counts comments and empty lines too, so a message points to the line as a
        // text editor numbers it.
        if (std::optional<TRec_Cis24> row = dimensionTableRow(lines.at(i), static_cast<int>(i + 1))) {
            RecordStore::orazitkuj(AkceNew, row->datum, row->uziv);
            rows.push_back(std::move(*row));
        }
    }
    std::vector<RowIO::Fields> fields;
    fields.reserve(rows.size());
    for (TRec_Cis24 &row : rows)
        fields.push_back(PoleVety(row));

    // A file with nothing but comments or empty lines still empties the table: the insert is
    // skipped, the deletion is committed and 0 is returned.
    Transakce transakce(db);
    Sql::exec(db, QStringLiteral("delete from ") + Tab_cis24);
    if (!fields.empty())
        RowIO::insertMany(db, RowIO::table(Tab_cis24), fields, RowIO::Matching::Strict);
    transakce.commit();
    return static_cast<int>(rows.size());
}
