#pragma once

#include <QDataStream>
#include <QSaveFile>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What the renderer placed on the pages: texts, lines and boxes in mm from
// the sheet's top left corner. Laid out once, then drawn on any device.
struct PlacedItem {
    enum Kind { Text, Line, Box };
    Kind kind = Text;
    QRectF rect; // mm; for a line from its top left to its bottom right corner
    QString text;
    double fontSize = 9; // points
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
    int frame = 0; // FrameSide flags
    double lineWidth = 0.2; // mm
};

struct ReportPage {
    QList<PlacedItem> items;
};

struct ReportDocument {
    QString title;
    QSizeF sheetSize{210, 297}; // mm, as printed (landscape already turned)
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<ReportPage> pages;

    // One line per text of a page: "x y weight text", the position rounded
    // to the millimetre, the weight "B" for bold and "N" otherwise.
    QStringList dump(qsizetype page) const;
    // Every page's dump, each begun by "-- page n".
    QStringList dumpAll() const;

    // The page file: written and read by the output, preview and print windows.
    void save(const QString &path) const;
    static ReportDocument load(const QString &path);
};

// Receives the pages of a report one at a time, as soon as each is laid
// out, so that no report holds all its pages at once.
class ReportPageSink
{
public:
    virtual ~ReportPageSink() = default;
    // Once before the first page: the document's title, sheet and
    // orientation (no pages) and how many pages will follow.
    virtual void begin(const ReportDocument &document, int pageCount) = 0;
    // Each page in order, its page number and the page count filled in.
    virtual void addPage(const ReportPage &page) = 0;
};

// Writes the page file page by page; commit() when every page is written.
class ReportPageFileWriter : public ReportPageSink
{
public:
    explicit ReportPageFileWriter(const QString &path);
    void begin(const ReportDocument &document, int pageCount) override;
    void addPage(const ReportPage &page) override;
    void commit();

private:
    void checkWritten();

    QSaveFile m_file;
    QDataStream m_out;
};

QDataStream &operator<<(QDataStream &out, const PlacedItem &item);
QDataStream &operator>>(QDataStream &in, PlacedItem &item);
