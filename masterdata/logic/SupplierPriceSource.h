#pragma once

#include <QString>
#include <memory>

// One item of a supplier's price list as the file gives it, all as text.
struct SupplierRow {
    QString manufacturer; // empty for HAGARD
    QString code;
    QString name;
    QString unit;
    QString price;
};

// The rows of a supplier's price-list file, in the file's order.
class SupplierPriceSource
{
public:
    virtual ~SupplierPriceSource() = default;
    virtual int rowCount() const = 0;
    // The next row; false after the last. Throws VelorError on data the
    // file cannot hold.
    virtual bool next(SupplierRow &row) = 0;
};

inline const QString DruhAspera = QStringLiteral("ASPERA");
inline const QString DruhHagard = QStringLiteral("HAGARD");

// Opens the file in the layout of the kind: ASPERA a dBASE or Paradox table
// whose columns 1 to 5 are manufacturer, code, name, unit and price;
// HAGARD a Windows-1250 text, one item a line, fields code, name, unit and
// price split at every comma. Throws VelorError when the file cannot be
// read or is not such a file (a text whose bytes are not Windows-1250 names
// the file and the line).
std::unique_ptr<SupplierPriceSource> openSupplierPriceSource(const QString &druh, const QString &path);

// The HAGARD fields of one line: split at every comma with no quoting, a
// field after the last comma counted only when not empty, each trimmed.
SupplierRow hagardRow(const QString &line);
