#pragma once

#include "output/FrameSide.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// A report layout: data only, read from a JSON document (see
// resources/layouts/README.md). Every reference in its texts is checked
// when it is read; nothing in it runs code.

enum class FieldType { Text, Integer, Number, Money, Date };

struct LayoutField {
    QString name;
    FieldType type = FieldType::Text;
};

// A named table of typed rows; a detail table names its master table and the
// key fields that link a detail row to its master row.
struct LayoutTable {
    QString name;
    QList<LayoutField> fields;
    QString master;
    QStringList masterKeys;
    QStringList detailKeys;

    const LayoutField *field(const QString &fieldName) const;
};

// The references of a text: plain text and [..] pieces in order.
struct TextPiece {
    bool reference = false;
    QString text; // the plain text or the reference's inside
};
QList<TextPiece> splitText(const QString &text);

// What an item draws.
struct LayoutItem {
    enum Kind { Text, Line, Box };
    Kind kind = Text;
    QRectF rect; // mm from the band's top left corner; for a line its two ends
    QString text; // with [parameter], [Table.field], [sum:Table.field] ...
    QList<TextPiece> pieces; // the text split once when it is read
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;
    double fontSize = 0; // points; 0 takes the layout's size
    bool wrap = false;   // long text breaks into lines and the band grows
    int frame = 0;       // FrameSide flags of a frame around a text
    double lineWidth = 0.2; // mm
    QString mask;        // number mask or date pattern of inserted values
    bool emptyWhenZero = false;
};

struct LayoutBand {
    double height = 0; // mm
    QList<LayoutItem> items;
    // A band printed only when a parameter has a value ("printWhen"): the
    // caller switches parts of a report on and off; empty prints always.
    QString printWhenParameter;
    QString printWhenValue;
    bool isEmpty() const { return items.isEmpty() && height <= 0; }
};

struct LayoutGroup {
    QStringList keys; // fields of the section's table
    LayoutBand header;
    LayoutBand footer; // may use [sum:...] over the group's rows
};

// Rows of a detail table printed under each row of the section's table.
struct LayoutSubDetail {
    QString table;
    LayoutBand header;
    LayoutBand detail;
    LayoutBand footer; // sums over the detail rows of one master row
};

// One data band run over the rows of a table, with its column header
// repeated on every page it reaches.
struct LayoutSection {
    QString table;
    LayoutBand columnHeader;
    QList<LayoutGroup> groups; // outermost first
    LayoutBand detail;
    QList<LayoutSubDetail> subDetails;
    LayoutBand footer; // after the last row, sums over all rows
    bool skipWhenEmpty = false; // no rows: not even the header and footer print
};

struct ReportLayout {
    QString name;
    QSizeF pageSize{210, 297}; // mm, portrait
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm
    double fontSize = 9;
    QStringList parameters;
    QList<LayoutTable> tables;
    LayoutBand pageHeader;
    LayoutBand title;
    QList<LayoutSection> sections;
    LayoutBand summary;
    LayoutBand pageFooter;

    // The sheet as printed: the page size turned for a landscape layout.
    QSizeF sheetSize() const;
    const LayoutTable *table(const QString &tableName) const;

    // Reads and checks a layout; a fault throws VelorError in Czech words.
    static ReportLayout fromJson(const QByteArray &json);
    // The layout of that name among the program's layouts; none when no
    // layout has the name.
    static std::optional<ReportLayout> fromResource(const QString &name);
    // The resource path of a layout's name (a plain name, no folders).
    static QString resourcePath(const QString &name);
};

// Names that texts may use besides parameters and fields.
namespace LayoutNames {
inline const QString Page = QStringLiteral("Page");
inline const QString PageCount = QStringLiteral("PageCount");
inline const QString PrintDate = QStringLiteral("PrintDate");
inline const QString SumPrefix = QStringLiteral("sum:");
inline const QString CountPrefix = QStringLiteral("count:");
} // namespace LayoutNames
