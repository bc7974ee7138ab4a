/*
 * Converts a report's computed output into the two forms its consumers need: parameters and tables
 * for the layouter, or an Excel workbook written with libxlsxwriter. The workbook path sends each
 * library result through check, which turns an error code into a VelorError naming the file. Cell
 * formats are chosen by the type held in each QVariant, so a rows function decides how a value
 * appears by the type it stores.
 */
#include "output/ReportRows.h"

#include "core/Money.h"
#include "core/VelorError.h"

#include <QDate>
#include <xlsxwriter.h>

#include <memory>

QString Zahlsest(const QString &ico, const QString &nazev1)
{
    return QStringLiteral("VELOR") + QString(14, u' ') + QStringLiteral("IČO ") + ico + QString(13, u' ') + nazev1;
}

ReportData reportData(const VystupSestavy &vystup)
{
    ReportData data;
    data.parameters.insert(QStringLiteral("Zahlsest"), vystup.Zahlsest);
    // The same firm line goes in under a second key for layouts that ask for it by that name.
    if (vystup.takeJakoFirma)
        data.parameters.insert(QStringLiteral("Firma"), vystup.Zahlsest);
    data.parameters.insert(QStringLiteral("NazSest"), vystup.NazSest);
    if (!vystup.PopisSest.isEmpty())
        data.parameters.insert(QStringLiteral("PopisSest"), vystup.PopisSest);
    if (!vystup.mena.isEmpty())
        data.parameters.insert(QStringLiteral("mena"), vystup.mena);
    // Inserted last, so a report's own parameter replaces a common one with the same key.
    for (auto it = vystup.parametry.begin(); it != vystup.parametry.end(); ++it)
        data.parameters.insert(it.key(), it.value());
    data.tables = vystup.tabulky;
    return data;
}

namespace
{
// Closes the workbook only when an exception leaves writeReportXlsx early; the normal path
// releases it first.
struct WorkbookClose {
    void operator()(lxw_workbook *workbook) const { workbook_close(workbook); }
};

void check(lxw_error error, const QString &path)
{
    if (error != LXW_NO_ERROR)
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, QString::fromUtf8(lxw_strerror(error))));
}

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, const QVariant &value, lxw_format *money,
               lxw_format *date, const QString &path)
{
    // A null value leaves its cell empty, and later values keep their columns.
    if (value.isNull())
        return;
    if (value.metaType() == QMetaType::fromType<Money>()) {
        check(worksheet_write_number(sheet, row, col, value.value<Money>().toDouble(), money), path);
    } else if (value.metaType() == QMetaType::fromType<QDate>() || value.metaType() == QMetaType::fromType<QDateTime>()) {
        // Only the day is kept; the time of a QDateTime is dropped.
        const QDate d = value.toDate();
        lxw_datetime cell{d.year(), d.month(), d.day(), 0, 0, 0};
        check(worksheet_write_datetime(sheet, row, col, &cell, date), path);
    } else if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Int ||
               value.metaType().id() == QMetaType::LongLong) {
        check(worksheet_write_number(sheet, row, col, value.toDouble(), nullptr), path);
    } else {
        // Whatever type is not named above, such as bool, is written as its text.
        check(worksheet_write_string(sheet, row, col, value.toString().toUtf8().constData(), nullptr), path);
    }
}
} // namespace

void writeReportXlsx(const VystupSestavy &vystup, const QString &path)
{
    const QByteArray file = path.toLocal8Bit();
    std::unique_ptr<lxw_workbook, WorkbookClose> workbook(workbook_new(file.constData()));
    if (!workbook)
        throw VelorError(QStringLiteral("Soubor %1 nelze vytvořit.").arg(path));
    // The formats belong to the workbook and are freed with it.
    lxw_format *money = workbook_add_format(workbook.get());
    format_set_num_format(money, "#,##0.00");
    lxw_format *date = workbook_add_format(workbook.get());
    format_set_num_format(date, "d.m.yyyy");
    QStringList names = vystup.tabulky.keys();
    // Hash keys come in no fixed order; sorting gives the sheets the same order in each run.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        const ReportTable &table = vystup.tabulky[name];
        // The library returns null for a name Excel does not accept, for example one longer than
        // 31 characters.
        lxw_worksheet *sheet = workbook_add_worksheet(workbook.get(), name.toUtf8().constData());
        if (!sheet)
            throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: list %2").arg(path, name));
        for (qsizetype c = 0; c < table.columns().size(); ++c)
            check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.columns().at(c).toUtf8().constData(),
                                         nullptr),
                  path);
        // Row 0 holds the column names, so table row 0 lands in sheet row 1.
        for (qsizetype r = 0; r < table.rowCount(); ++r)
            for (qsizetype c = 0; c < table.row(r).size(); ++c)
                writeCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), table.row(r).at(c), money,
                          date, path);
    }
    // Closing is what writes the file, so its result has to be checked. It also frees the
    // workbook, hence the release, without which the deleter would close it a second time.
    check(workbook_close(workbook.release()), path);
}

// Takes data by value so that its hashes can be moved out; the firm line, criteria and currency
// stay empty for the caller to fill.
VystupSestavy reportOfData(const QString &jmeno, const QString &nazev, ReportData data)
{
    VystupSestavy vystup;
    vystup.JmSest = jmeno;
    vystup.NazSest = nazev;
    vystup.parametry = std::move(data.parameters);
    vystup.tabulky = std::move(data.tables);
    return vystup;
}
