#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

// The criteria of the XLSX exports of invoices, sheets and stocks, taken as
// numbers once the window has checked them: a centre or store code and a
// period or a range of periods.
struct ExcelExportCriteria {
    std::optional<qint64> stredisko;
    std::optional<qint64> obdobiOd;
    std::optional<qint64> obdobiDo; // none: the one period obdobiOd
};

// The criteria from the texts of the fields: an empty field gives none; a
// "do" period without an "od" period gives the range from period 0, a "do"
// equal to "od" the one period. Throws VelorError for a text that is no
// whole number.
ExcelExportCriteria excelExportCriteria(const QString &stredisko, const QString &obdobiOd, const QString &obdobiDo);

// "Chybná návaznost období!" when a "do" period is given and is not after
// the "od" period (compared as numbers); empty otherwise.
QString periodSequenceError(const QString &obdobiOd, const QString &obdobiDo);

// A condition of a select with its bound values.
struct SqlCondition {
    QString sql;
    QVariantList values;
};

// The conditions of the criteria joined by "and": the centre on
// centreColumn, the period or range on periodColumn (an empty periodColumn:
// the export ignores the periods). Empty without criteria.
SqlCondition excelExportCondition(const ExcelExportCriteria &kriteria, const QString &centreColumn,
                                  const QString &periodColumn);
