// A 10,000-row list report laid out and written to PDF by the report
// renderer, measured against a bare QPainter loop that draws the same texts
// and lines at the same places into a PDF, in the same run; then the peak
// memory of a 100,000-row report written to PDF page by page, against the
// memory its data takes. Prints the times (and the laid-out pages drawn
// alone), the ratio and the memory.

#include "bench/BenchMeasure.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "output/FrameSide.h"
#include "output/ReportFont.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"
#include "output/ReportPainter.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int TimedRows = 10000;
constexpr int MemoryRows = 100000;
constexpr int Repeats = 5;

// A rect is x, y, width and height. The five columns leave a gap of 1 between them and end at 154
// + 36 = 190, the width of the page header. Names in brackets must match the parameters and
// columns that benchData() supplies. Only bottom frames are used, and barePdf() relies on that.
const QByteArray Layout = QByteArrayLiteral(R"({
  "name": "R_Bench",
  "parameters": ["Zahlsest", "NazSest"],
  "tables": [{"name": "Radky", "fields": [["CISLO", "integer"], ["NAZEV", "text"], ["DATUM", "date"],
                                          ["MNOZSTVI", "number"], ["CASTKA", "money"]]}],
  "pageHeader": {"height": 12, "items": [
      {"text": "[Zahlsest]", "rect": [0, 0, 190, 4], "size": 8},
      {"text": "[NazSest]", "rect": [0, 5, 150, 6], "bold": true, "size": 11},
      {"text": "[PrintDate]", "rect": [150, 5, 40, 5], "align": "right"}]},
  "sections": [{
    "table": "Radky",
    "columnHeader": {"height": 6, "items": [
        {"text": "Číslo", "rect": [0, 0, 15, 5], "bold": true, "frame": "b"},
        {"text": "Název", "rect": [16, 0, 80, 5], "bold": true, "frame": "b"},
        {"text": "Datum", "rect": [97, 0, 25, 5], "bold": true, "frame": "b"},
        {"text": "Množství", "rect": [123, 0, 30, 5], "bold": true, "align": "right", "frame": "b"},
        {"text": "Částka", "rect": [154, 0, 36, 5], "bold": true, "align": "right", "frame": "b"}]},
    "detail": {"height": 4.5, "items": [
        {"text": "[Radky.CISLO]", "rect": [0, 0, 15, 4]},
        {"text": "[Radky.NAZEV]", "rect": [16, 0, 80, 4]},
        {"text": "[Radky.DATUM]", "rect": [97, 0, 25, 4]},
        {"text": "[Radky.MNOZSTVI]", "rect": [123, 0, 30, 4], "align": "right", "mask": "### ##0.000"},
        {"text": "[Radky.CASTKA]", "rect": [154, 0, 36, 4], "align": "right", "mask": "### ### ##0.00"}]},
    "footer": {"height": 6, "items": [
        {"text": "Celkem [sum:Radky.CASTKA]", "rect": [100, 1, 90, 5], "bold": true, "align": "right", "mask": "### ### ##0.00"}]}
  }],
  "pageFooter": {"height": 8, "items": [{"text": "Strana [Page] z [PageCount]", "rect": [0, 2, 190, 5], "align": "center"}]}
})");

// Builds rows from the row number alone, so each run with the same count prints the same report.
ReportData benchData(int rowCount)
{
    ReportData data;
    data.parameters.insert(QStringLiteral("Zahlsest"), QStringLiteral("VELOR              IČO 12345678             Pila"));
    data.parameters.insert(QStringLiteral("NazSest"), QStringLiteral("Soupis řádků"));
    // Rows are appended by position, so the values below must keep this column order.
    ReportTable rows({QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("DATUM"), QStringLiteral("MNOZSTVI"),
                      QStringLiteral("CASTKA")});
    for (int i = 1; i <= rowCount; ++i) {
        // Row 8 reads 28 × 125 mm, since 20 + 8 = 28 and 8 % 7 = 1 adds one step of 25 to 100. Its
        // quantity is 1 + 8/7, an endless decimal that the mask has to shorten. Dates start over
        // after 365 rows and amounts after 97.
        rows.appendRow({i, QStringLiteral("Řezivo smrkové %1 × %2 mm").arg(20 + i % 30).arg(100 + i % 7 * 25),
                        QDate(2026, 1, 1).addDays(i % 365), 1.0 + (i % 1000) / 7.0,
                        QVariant::fromValue(Money::fromRaw(1234567LL * (i % 97 + 1)))});
    }
    data.tables.insert(QStringLiteral("Radky"), rows);
    return data;
}

// The same texts and lines at the same places, drawn by a bare loop with
// its fonts and pen made beforehand.
void barePdf(const ReportDocument &document, const QString &path)
{
    QPdfWriter writer(path);
    // The resolution has to be set before the scale is derived from it: 600 / 25.4 is about 23.6
    // dots per millimetre.
    writer.setResolution(600);
    // Set before the painter opens, so that the first page already has the right size and margins.
    writer.setPageLayout(reportPageLayout(document));
    // Declared after the writer, so it is destroyed first and finishes the PDF while the writer
    // still exists. Closing the document is thus part of the measured time.
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    // One font for each pair of size and weight, so a font is made once and not for each of the
    // many texts.
    QHash<QPair<double, bool>, QFont> fonts;
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * dotsPerMm);
    painter.setPen(pen);
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        // The writer starts with a page open; asking for one before the first page would leave a
        // blank sheet.
        if (p > 0)
            writer.newPage();
        for (const PlacedItem &item : document.pages.at(p).items) {
            // The layout's places are in millimetres and the painter works in dots.
            const QRectF rect(item.rect.x() * dotsPerMm, item.rect.y() * dotsPerMm, item.rect.width() * dotsPerMm,
                              item.rect.height() * dotsPerMm);
            // A line item has no text or font; its rect holds the two end points as opposite
            // corners.
            if (item.kind == PlacedItem::Line) {
                painter.drawLine(rect.topLeft(), rect.bottomRight());
                continue;
            }
            const QPair<double, bool> key(item.fontSize, item.bold);
            if (!fonts.contains(key))
                fonts.insert(key, reportFont(item.fontSize, item.bold));
            painter.setFont(fonts.value(key));
            // Without clipping, a text larger than its rect is drawn in full.
            painter.drawText(rect, static_cast<int>(item.alignment) | Qt::AlignTop | Qt::TextDontClip, item.text);
            // Only the bottom side is handled, which is enough for the frames in Layout. Another
            // side added there would need its own line here, or the bare loop would draw less than
            // the renderer.
            if (item.frame & SideBottom)
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
}

// Lays out without drawing.
class DiscardedPages : public ReportPageSink
{
public:
    void begin(const ReportDocument &, int) override {}
    void addPage(const ReportPage &) override {}
};

// The peak resident memory of the process so far, in MB.
double peakMegabytes()
{
    // Linux gives this value in kilobytes. It is a high-water mark that does not fall when memory
    // is released, so it also covers what the timed part used earlier.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The resident memory now, in MB.
double residentMegabytes()
{
    // The second number in statm is the count of resident pages: 25,600 pages of 4,096 bytes give
    // 100 MB. Where the file cannot be opened the result is 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0 : fields.at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    // Must come before QApplication is created, as that is when the platform is chosen. It lets
    // the bench run without a display and respects a platform the user has already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Removed with its PDFs when main() ends.
    QTemporaryDir folder;
    QTextStream out(stdout);
    const ReportLayout layout = ReportLayout::fromJson(Layout);
    {
        // The block around the timed part frees its data and pages before the memory is read
        // further down.
        const ReportData data = benchData(TimedRows);
        // Laid out once beforehand, so the bare loop and the drawing test get finished pages and
        // contain no layout time.
        const ReportDocument sample = layOutReport(layout, data);
        // Taken in turns, so that a change in the machine's load meets both.
        qint64 bare = std::numeric_limits<qint64>::max();
        qint64 renderer = bare;
        qint64 drawing = bare;
        for (int i = 0; i < Repeats; ++i) {
            // Each round times one run of each kind and keeps the shortest so far, since other
            // load on the machine can only lengthen a run.
            bare = std::min(bare, bestOf(1, [&] { barePdf(sample, folder.filePath(QStringLiteral("bare.pdf"))); }));
            drawing = std::min(drawing, bestOf(1, [&] {
                writeReportPdf(sample, folder.filePath(QStringLiteral("drawn.pdf")));
            }));
            // This overload gets the layout and the data, so unlike the drawing test it also pays
            // for laying out.
            renderer = std::min(renderer, bestOf(1, [&] {
                writeReportPdf(layout, data, folder.filePath(QStringLiteral("report.pdf")));
            }));
        }
        DiscardedPages discarded;
        // The sink throws each page away, which leaves only the cost of the layout.
        const qint64 layoutAlone = bestOf(Repeats, [&] { layOutReport(layout, data, QDate::currentDate(), discarded); });
        out << "rows: " << TimedRows << ", pages: " << sample.pages.size() << '\n';
        out << "bare QPainter loop to PDF: " << bare / 1000000 << " ms\n";
        out << "renderer (layout + PDF):   " << renderer / 1000000 << " ms (layout alone " << layoutAlone / 1000000
            << " ms, the laid-out pages drawn alone " << drawing / 1000000 << " ms)\n";
        // The lower limit of 1 keeps the division defined if the bare time were 0.
        out << "ratio renderer / bare: " << QString::number(static_cast<double>(renderer) / std::max<qint64>(1, bare), 'f', 2)
            << Qt::endl;
    }
    // The order of these readings matters: the difference between this one and the next is what
    // the data takes.
    const double before = residentMegabytes();
    const ReportData data = benchData(MemoryRows);
    const double withData = residentMegabytes();
    writeReportPdf(layout, data, folder.filePath(QStringLiteral("big.pdf")));
    out << "rows: " << MemoryRows << ", resident before the data " << QString::number(before, 'f', 0)
        << " MB, with the data " << QString::number(withData, 'f', 0) << " MB, peak after the PDF "
        << QString::number(peakMegabytes(), 'f', 0) << " MB" << Qt::endl;
    return 0;
}
