#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of one report table as the calling window computed them: named
// columns and rows of values (Money, numbers, QDate, text), in print order.
class ReportTable
{
public:
    ReportTable() = default;
    explicit ReportTable(QStringList columns) : m_columns(std::move(columns)) {}

    const QStringList &columns() const { return m_columns; }
    // A row with one value per column, in the order of the columns.
    void appendRow(QVariantList values);
    qsizetype rowCount() const { return m_rows.size(); }
    const QVariantList &row(qsizetype index) const { return m_rows.at(index); }
    qsizetype columnIndex(const QString &column) const { return m_columns.indexOf(column); }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

// Everything a layout is filled with: text parameters and tables by name.
struct ReportData {
    QHash<QString, QString> parameters;
    QHash<QString, ReportTable> tables;
};
