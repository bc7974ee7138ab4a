/*
 * Loads a supplier's file whole and hands out its rows one by one, from a table or from
 * comma-separated text. openSupplierPriceSource picks the source by druh, and the source keeps its
 * own position, so next only moves forward and a source serves one pass. rowCount is known before
 * the first row is taken.
 */
#include "masterdata/logic/SupplierPriceSource.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "masterdata/logic/TableFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace
{

constexpr int TableColumns = 5;

class TableSource : public SupplierPriceSource
{
public:
    explicit TableSource(std::unique_ptr<TableFile> table) : m_table(std::move(table))
    {
        // TableFile::next gives no more values than the table has columns, so this check is what
        // lets next below read at(0) to at(4).
        if (m_table->columnCount() < TableColumns)
            throw VelorError(QStringLiteral("Tabulka má méně než %1 sloupců.").arg(TableColumns));
    }
    int rowCount() const override { return m_table->rowCount(); }
    bool next(SupplierRow &row) override
    {
        if (!m_table->next(m_values, TableColumns))
            return false;
        // The order must follow the members of SupplierRow: manufacturer, code, name, unit, price.
        row = {m_values.at(0), m_values.at(1), m_values.at(2), m_values.at(3), m_values.at(4)};
        return true;
    }

private:
    std::unique_ptr<TableFile> m_table;
    QStringList m_values;
};

class TextSource : public SupplierPriceSource
{
public:
    TextSource(const QByteArray &bytes, const QString &path)
    {
        // After a Windows line break a "\r" stays at the end of the line; hagardRow trims it off
        // with the field.
        m_lines = zWindows1250Presne(bytes, QDir::toNativeSeparators(path)).split(u'\n');
        // The line break after the last line ends it; it opens no line.
        if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
            m_lines.removeLast();
    }
    int rowCount() const override { return static_cast<int>(m_lines.size()); }
    bool next(SupplierRow &row) override
    {
        if (m_next >= m_lines.size())
            return false;
        row = hagardRow(m_lines.at(m_next++));
        return true;
    }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

QByteArray readSupplierFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got and reports no failure itself, so a partly read file shows
    // only here.
    if (file.error() != QFileDevice::NoError)
        throw VelorError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, file.errorString()));
    return bytes;
}

} // namespace

SupplierRow hagardRow(const QString &line)
{
    QStringList fields = line.split(u',');
    if (fields.size() > 1 && fields.constLast().trimmed().isEmpty())
        fields.removeLast();
    // A field the line does not have reads as empty, so a short or blank line still gives a row.
    const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i).trimmed() : QString(); };
    SupplierRow row;
    row.code = field(0);
    row.name = field(1);
    row.unit = field(2);
    row.price = field(3).replace(u'.', u',');
    return row;
}

std::unique_ptr<SupplierPriceSource> openSupplierPriceSource(const QString &druh, const QString &path)
{
    // A kind other than DruhHagard is opened as a table.
    if (druh == DruhHagard)
        return std::make_unique<TextSource>(readSupplierFile(path), path);
    return std::make_unique<TableSource>(TableFile::fromBytes(readSupplierFile(path)));
}
