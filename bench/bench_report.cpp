// A 5,000-row list report laid out and written to PDF by the report
// renderer, measured against a bare QPainter loop that writes the same texts
// at the same places into a PDF, in the same run. Prints both times and
// their ratio.

#include "bench/BenchMeasure.h"
#include "core/Money.h"
#include "output/ReportFont.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"
#include "output/ReportPainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr int RowCount = 5000;
constexpr int Repeats = 3;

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

ReportData benchData()
{
    ReportData data;
    data.parameters.insert(QStringLiteral("Zahlsest"), QStringLiteral("VELOR              IČO 12345678             Pila"));
    data.parameters.insert(QStringLiteral("NazSest"), QStringLiteral("Soupis řádků"));
    ReportTable rows({QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("DATUM"), QStringLiteral("MNOZSTVI"),
                      QStringLiteral("CASTKA")});
    for (int i = 1; i <= RowCount; ++i) {
        rows.appendRow({i, QStringLiteral("Řezivo smrkové %1 × %2 mm").arg(20 + i % 30).arg(100 + i % 7 * 25),
                        QDate(2026, 1, 1).addDays(i % 365), 1.0 + (i % 1000) / 7.0,
                        QVariant::fromValue(Money::fromRaw(1234567LL * (i % 97 + 1)))});
    }
    data.tables.insert(QStringLiteral("Radky"), rows);
    return data;
}

// The same texts at the same places, drawn by a bare loop.
void barePdf(const ReportDocument &document, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(reportPageLayout(document));
    QPainter painter(&writer);
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    const QFont normal = reportFont(9, false);
    const QFont bold = reportFont(9, true);
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        for (const PlacedItem &item : document.pages.at(p).items) {
            if (item.kind != PlacedItem::Text)
                continue;
            painter.setFont(item.bold ? bold : normal);
            painter.drawText(QPointF(item.rect.x() * dotsPerMm, (item.rect.y() + 3) * dotsPerMm), item.text);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const ReportLayout layout = ReportLayout::fromJson(Layout);
    const ReportData data = benchData();
    const ReportDocument sample = layOutReport(layout, data);

    const qint64 bare = bestOf(Repeats, [&] { barePdf(sample, folder.filePath(QStringLiteral("bare.pdf"))); });
    qint64 layoutOnly = 0;
    const qint64 renderer = bestOf(Repeats, [&] {
        QElapsedTimer timer;
        timer.start();
        const ReportDocument document = layOutReport(layout, data);
        layoutOnly = timer.elapsed();
        writeReportPdf(document, folder.filePath(QStringLiteral("report.pdf")));
    });

    QTextStream out(stdout);
    out << "rows: " << RowCount << ", pages: " << sample.pages.size() << '\n';
    out << "bare QPainter loop to PDF: " << bare / 1000000 << " ms\n";
    out << "renderer (layout + PDF): " << renderer / 1000000 << " ms (layout of the last run " << layoutOnly << " ms)\n";
    out << "ratio renderer / bare: " << QString::number(static_cast<double>(renderer) / std::max<qint64>(1, bare), 'f', 2)
        << Qt::endl;
    return 0;
}
