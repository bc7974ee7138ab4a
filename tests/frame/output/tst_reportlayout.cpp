/*
 * Checks the report renderer on layouts written as JSON. ReportLayout::fromJson() reads a layout
 * or throws a VelorError, ReportData brings the parameters and tables that the layout names, and
 * layOutReport() places the bands on pages. Depending on its arguments it returns the finished
 * document, may be stopped by a callback asked at each page, or hands the pages to a sink one by
 * one. The dumps give positions from the corner of the sheet, so an expected number is the page
 * margin plus the top of the band plus the item's own offset.
 */
#include "core/Money.h"
#include "core/VelorError.h"
#include "output/ReportDocument.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the renderer places on each page, compared as a dump of the texts
// (position in mm, weight, text).
class TestReportLayout : public QObject
{
    Q_OBJECT
private slots:
    void threePageListRepeatsColumnHeader();
    void groupsWithSums();
    void bandSwitchedByParameter_data();
    void bandSwitchedByParameter();
    void masterWithDetails();
    void missingParameterPrintsEmpty();
    void wrappedTextGrowsItsBand();
    void severalSectionsInSequence();
    void refusedLayouts_data();
    void refusedLayouts();
    void tableWithoutDeclaredColumnRefused();
    void pageFileKeepsThePages();
    void stoppedRunGivesNoPages();
    void pagesHandedOnAsLaidOut_data();
    void pagesHandedOnAsLaidOut();
    void stoppedRunLeavesNoPageFile();
};

namespace {

// A fixed date, so that texts with [PrintDate] are the same on any day the tests run.
const QDate PrintDate(2026, 12, 14);

// A4 portrait, margins 10 mm: content from 10 to 287, the page footer's
// 10 mm leave 277 for the bands.
const QByteArray ListLayout = QByteArrayLiteral(R"({
  "name": "R_Seznam",
  "page": {"size": "A4", "orientation": "portrait", "margins": [10, 10, 10, 10]},
  "parameters": ["NazSest"],
  "tables": [{"name": "Radky", "fields": [["CISLO", "integer"], ["NAZEV", "text"], ["CASTKA", "money"]]}],
  "pageHeader": {"height": 10, "items": [
      {"text": "[NazSest]", "rect": [0, 0, 120, 5], "bold": true, "size": 12},
      {"text": "Tisk: [PrintDate]", "rect": [140, 0, 50, 5], "align": "right"}]},
  "title": {"height": 12, "items": [{"text": "Seznam řádků", "rect": [0, 2, 190, 6], "bold": true}]},
  "sections": [{
    "table": "Radky",
    "columnHeader": {"height": 8, "items": [
        {"text": "Číslo", "rect": [0, 0, 20, 5], "bold": true, "frame": "b"},
        {"text": "Částka", "rect": [150, 0, 40, 5], "bold": true, "align": "right"}]},
    "detail": {"height": 50, "items": [
        {"text": "[Radky.CISLO] [Radky.NAZEV]", "rect": [0, 0, 100, 5]},
        {"text": "[Radky.CASTKA]", "rect": [150, 0, 40, 5], "align": "right", "mask": "### ##0.00"}]},
    "footer": {"height": 8, "items": [
        {"text": "Celkem [sum:Radky.CASTKA]", "rect": [100, 0, 90, 5], "bold": true, "mask": "### ##0.00"}]}
  }],
  "pageFooter": {"height": 10, "items": [{"text": "Strana [Page] z [PageCount]", "rect": [0, 3, 190, 5], "align": "center"}]}
})");

// Row i carries the number i and the amount 1000 * i, so a sum shows which rows were counted: 9
// rows give 45 000, 6 rows give 21 000.
ReportTable rows(int count)
{
    // Has to contain each column that the layout declares for the table; a table without one of
    // them is refused.
    ReportTable table({QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("CASTKA")});
    for (int i = 1; i <= count; ++i)
        table.appendRow({i, QStringLiteral("Řádek"), QVariant::fromValue(Money::fromWhole(1000 * i))});
    return table;
}

// Notes what the renderer hands on and when: "begin <count>", "progress
// <page>" and "page <footer text>".
class RecordingPageSink : public ReportPageSink
{
public:
    // Notes the page count given before any page is handed over.
    void begin(const ReportDocument &, int pageCount) override { events.append(QStringLiteral("begin %1").arg(pageCount)); }
    void addPage(const ReportPage &page) override
    {
        // The page number is not passed on by itself, so the page is recognised by its footer
        // text. A page without such a text is noted as "page " with nothing behind it.
        QString footer;
        for (const PlacedItem &item : page.items) {
            if (item.text.startsWith(QStringLiteral("Strana")))
                footer = item.text;
        }
        events.append(QStringLiteral("page ") + footer);
    }
    // Public because the progress callback of a test writes into the same list, which puts both
    // kinds of events into one order.
    QStringList events;
};

} // namespace

void TestReportLayout::threePageListRepeatsColumnHeader()
{
    ReportData data;
    data.parameters.insert(QStringLiteral("NazSest"), QStringLiteral("Příliš žluťoučký kůň"));
    data.tables.insert(QStringLiteral("Radky"), rows(9));
    // Some positions of the dump traced: the title text stands at 20 + 2 = 22, the amounts at 10 +
    // 150 = 160 and the page footer at 277 + 3 = 280. The title appears on page 1 alone, so the
    // column header moves up from 32 to 20 on the later pages. Row 9 ends at 78, where the section
    // footer with the total follows directly.
    const ReportDocument document = layOutReport(ReportLayout::fromJson(ListLayout), data, PrintDate);

    // Page 1: header 10..20, title 20..32, column header 32..40, rows of 50 mm
    // at 40, 90, 140, 190; the next would end at 290 > 277.
    // Pages 2 and 3: header, column header 20..28, rows at 28, 78, 128, 178.
    const QStringList expected{
        QStringLiteral("-- page 1"),
        QStringLiteral("10 10 B Příliš žluťoučký kůň"),
        QStringLiteral("150 10 N Tisk: 14.12.2026"),
        QStringLiteral("10 22 B Seznam řádků"),
        QStringLiteral("10 32 B Číslo"),
        QStringLiteral("160 32 B Částka"),
        QStringLiteral("10 40 N 1 Řádek"),
        QStringLiteral("160 40 N 1 000,00"),
        QStringLiteral("10 90 N 2 Řádek"),
        QStringLiteral("160 90 N 2 000,00"),
        QStringLiteral("10 140 N 3 Řádek"),
        QStringLiteral("160 140 N 3 000,00"),
        QStringLiteral("10 190 N 4 Řádek"),
        QStringLiteral("160 190 N 4 000,00"),
        QStringLiteral("10 280 N Strana 1 z 3"),
        QStringLiteral("-- page 2"),
        QStringLiteral("10 10 B Příliš žluťoučký kůň"),
        QStringLiteral("150 10 N Tisk: 14.12.2026"),
        QStringLiteral("10 20 B Číslo"),
        QStringLiteral("160 20 B Částka"),
        QStringLiteral("10 28 N 5 Řádek"),
        QStringLiteral("160 28 N 5 000,00"),
        QStringLiteral("10 78 N 6 Řádek"),
        QStringLiteral("160 78 N 6 000,00"),
        QStringLiteral("10 128 N 7 Řádek"),
        QStringLiteral("160 128 N 7 000,00"),
        QStringLiteral("10 178 N 8 Řádek"),
        QStringLiteral("160 178 N 8 000,00"),
        QStringLiteral("10 280 N Strana 2 z 3"),
        QStringLiteral("-- page 3"),
        QStringLiteral("10 10 B Příliš žluťoučký kůň"),
        QStringLiteral("150 10 N Tisk: 14.12.2026"),
        QStringLiteral("10 20 B Číslo"),
        QStringLiteral("160 20 B Částka"),
        QStringLiteral("10 28 N 9 Řádek"),
        QStringLiteral("160 28 N 9 000,00"),
        QStringLiteral("110 78 B Celkem 45 000,00"),
        QStringLiteral("10 280 N Strana 3 z 3"),
    };
    QCOMPARE(document.dumpAll(), expected);
}

void TestReportLayout::groupsWithSums()
{
    // Two nested groups, the outer by STREDISKO with a header and footer, the inner by SKLAD with
    // a footer only. The layout has no page entry, and the expected positions rest on margins of
    // 10 mm.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Skupiny",
      "tables": [{"name": "Pohyby", "fields": [["STREDISKO", "integer"], ["SKLAD", "text"], ["MNOZSTVI", "number"], ["CASTKA", "money"]]}],
      "sections": [{
        "table": "Pohyby",
        "groups": [
          {"keys": ["STREDISKO"],
           "header": {"height": 6, "items": [{"text": "Středisko [Pohyby.STREDISKO]", "rect": [0, 0, 100, 5], "bold": true}]},
           "footer": {"height": 6, "items": [{"text": "Středisko celkem [sum:Pohyby.CASTKA]", "rect": [0, 0, 100, 5], "bold": true, "mask": "### ##0.00"}]}},
          {"keys": ["SKLAD"],
           "footer": {"height": 6, "items": [{"text": "Sklad [Pohyby.SKLAD]: [count:Pohyby] ř., [sum:Pohyby.MNOZSTVI]", "rect": [5, 0, 100, 5], "mask": "##0.000"}]}}
        ],
        "detail": {"height": 5, "items": [{"text": "[Pohyby.MNOZSTVI] [Pohyby.CASTKA]", "rect": [10, 0, 100, 5], "mask": "#0.00"}]}
      }],
      "summary": {"height": 6, "items": [{"text": "Celkem [sum:Pohyby.CASTKA]", "rect": [0, 0, 100, 5], "bold": true, "mask": "### ##0.00"}]}
    })");
    ReportTable pohyby({QStringLiteral("STREDISKO"), QStringLiteral("SKLAD"), QStringLiteral("MNOZSTVI"),
                        QStringLiteral("CASTKA")});
    // The result of fromDecimalText() is dereferenced unchecked, so the texts must be valid
    // decimal numbers with a point.
    const auto money = [](const char *text) { return QVariant::fromValue(*Money::fromDecimalText(QString::fromLatin1(text))); };
    pohyby.appendRow({1, QStringLiteral("A"), 1.5, money("100.10")});
    pohyby.appendRow({1, QStringLiteral("A"), 2.25, money("200.20")});
    pohyby.appendRow({1, QStringLiteral("B"), 1.0, money("0.05")});
    // Same store name under another centre: a new group all the same.
    pohyby.appendRow({2, QStringLiteral("B"), 4.0, money("1234.56")});
    ReportData data;
    data.tables.insert(QStringLiteral("Pohyby"), pohyby);
    // At the end of a group the inner footer comes before the outer one, and each sum starts again
    // with its own group: 100,10 + 200,20 + 0,05 = 300,35 for centre 1, then 1 234,56 for centre 2
    // and 1 534,91 in the summary.
    const ReportDocument document = layOutReport(ReportLayout::fromJson(layout), data, PrintDate);

    // The mask decides on the grouping of thousands: 1234.56 prints as "1234,56" under "#0.00" and
    // as "1 234,56" under "### ##0.00". The row count prints as "2" although its text has a mask
    // with three decimals.
    const QStringList expected{
        QStringLiteral("10 10 B Středisko 1"),
        QStringLiteral("20 16 N 1,50 100,10"),
        QStringLiteral("20 21 N 2,25 200,20"),
        QStringLiteral("15 26 N Sklad A: 2 ř., 3,750"),
        QStringLiteral("20 32 N 1,00 0,05"),
        QStringLiteral("15 37 N Sklad B: 1 ř., 1,000"),
        QStringLiteral("10 43 B Středisko celkem 300,35"),
        QStringLiteral("10 49 B Středisko 2"),
        QStringLiteral("20 55 N 4,00 1234,56"),
        QStringLiteral("15 60 N Sklad B: 1 ř., 4,000"),
        QStringLiteral("10 66 B Středisko celkem 1 234,56"),
        QStringLiteral("10 72 B Celkem 1 534,91"),
    };
    // Checked first because dump(0) shows the first page only and would miss bands moved to
    // another one.
    QCOMPARE(document.pages.size(), 1);
    QCOMPARE(document.dump(0), expected);
}

// A detail band switched by a parameter: left out, the group sums still
// count its rows and the next bands move up into its place.
void TestReportLayout::bandSwitchedByParameter_data()
{
    QTest::addColumn<QString>("soucet");
    QTest::addColumn<QStringList>("expected");
    // Without the detail bands the group footer stands at 0 and the summary at 6. Two printed rows
    // of 5 mm move them to 10 and 16, while the sum stays 1,50 + 2,00 = 3,50 in both cases.
    const QStringList sums{QStringLiteral("0 0 N Balík: 3,50"), QStringLiteral("0 6 N Celkem 3,50")};
    QTest::newRow("sums only") << QStringLiteral("a") << sums;
    QTest::newRow("with details") << QStringLiteral("n")
                                  << QStringList{QStringLiteral("5 0 N 1,50"), QStringLiteral("5 5 N 2,00"),
                                                 QStringLiteral("0 10 N Balík: 3,50"),
                                                 QStringLiteral("0 16 N Celkem 3,50")};
    // A null string means that the parameter is not passed at all. It then does not equal "n", so
    // the band is left out as with the value "a".
    QTest::newRow("parameter not set") << QString() << sums;
}

void TestReportLayout::bandSwitchedByParameter()
{
    QFETCH(QString, soucet);
    QFETCH(QStringList, expected);
    // Margins of 0 make the positions in the dump equal to the offsets of the bands.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Prepinac", "page": {"margins": [0, 0, 0, 0]}, "parameters": ["soucet"],
      "tables": [{"name": "T", "fields": [["BALIK", "integer"], ["KUBIKY", "number"]]}],
      "sections": [{
        "table": "T",
        "groups": [{"keys": ["BALIK"],
                    "footer": {"height": 6, "items": [{"text": "Balík: [sum:T.KUBIKY]", "rect": [0, 0, 90, 5], "mask": "#0.00"}]}}],
        "detail": {"height": 5, "printWhen": {"parameter": "soucet", "value": "n"},
                   "items": [{"text": "[T.KUBIKY]", "rect": [5, 0, 90, 5], "mask": "#0.00"}]}
      }],
      "summary": {"height": 6, "items": [{"text": "Celkem [sum:T.KUBIKY]", "rect": [0, 0, 90, 5], "mask": "#0.00"}]}
    })");
    // Both rows carry the same BALIK, so there is one group and one group footer.
    ReportTable radky({QStringLiteral("BALIK"), QStringLiteral("KUBIKY")});
    radky.appendRow({7, 1.5});
    radky.appendRow({7, 2.0});
    ReportData data;
    data.tables.insert(QStringLiteral("T"), radky);
    // Only a null string skips the insert, which keeps an unset parameter apart from one set to
    // some value.
    if (!soucet.isNull())
        data.parameters.insert(QStringLiteral("soucet"), soucet);
    QCOMPARE(layOutReport(ReportLayout::fromJson(layout), data, PrintDate).dump(0), expected);
}

void TestReportLayout::masterWithDetails()
{
    // The items are tied to an invoice by equal values in masterKeys and detailKeys, here CISFA on
    // both sides. The band under subDetails has its own header and footer, and the footer may
    // still use fields of the invoice.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Faktury",
      "tables": [
        {"name": "Faktury", "fields": [["CISFA", "text"], ["ODBERATEL", "text"], ["DATUM", "date"]]},
        {"name": "Polozky", "master": "Faktury", "masterKeys": ["CISFA"], "detailKeys": ["CISFA"],
         "fields": [["CISFA", "text"], ["NAZEV", "text"], ["CENA", "money"]]}
      ],
      "sections": [{
        "table": "Faktury",
        "detail": {"height": 6, "items": [{"text": "Faktura [Faktury.CISFA] ze dne [Faktury.DATUM] – [Faktury.ODBERATEL]", "rect": [0, 0, 190, 5], "bold": true}]},
        "subDetails": [{
          "table": "Polozky",
          "header": {"height": 5, "items": [{"text": "Položky:", "rect": [5, 0, 50, 5]}]},
          "detail": {"height": 5, "items": [{"text": "[Polozky.NAZEV]", "rect": [10, 0, 80, 5]},
                                            {"text": "[Polozky.CENA]", "rect": [150, 0, 40, 5], "align": "right", "mask": "### ##0.00"}]},
          "footer": {"height": 5, "items": [{"text": "Za fakturu [Faktury.CISFA]: [sum:Polozky.CENA]", "rect": [10, 0, 100, 5], "mask": "### ##0.00"}]}
        }]
      }]
    })");
    ReportTable faktury({QStringLiteral("CISFA"), QStringLiteral("ODBERATEL"), QStringLiteral("DATUM")});
    faktury.appendRow({QStringLiteral("260001"), QStringLiteral("Dřevo s.r.o."), QDate(2026, 1, 5)});
    // This invoice has no items, so neither the header "Položky:" nor the footer is printed for
    // it: its line stands at 31 and the next invoice follows at 37, just one band of 6 mm lower.
    faktury.appendRow({QStringLiteral("260002"), QStringLiteral("Bez položek"), QDate(2026, 1, 6)});
    faktury.appendRow({QStringLiteral("260003"), QStringLiteral("Pila a.s."), QDate(2026, 11, 30)});
    // Details come in any order; each master row takes its own, in their order.
    ReportTable polozky({QStringLiteral("CISFA"), QStringLiteral("NAZEV"), QStringLiteral("CENA")});
    polozky.appendRow({QStringLiteral("260003"), QStringLiteral("Prkna"), QVariant::fromValue(Money::fromWhole(5000))});
    polozky.appendRow({QStringLiteral("260001"), QStringLiteral("Trámy"), QVariant::fromValue(Money::fromWhole(1200))});
    // The raw amount counts ten-thousandths: 2505000 prints as 250,50.
    polozky.appendRow({QStringLiteral("260003"), QStringLiteral("Latě"), QVariant::fromValue(Money::fromRaw(2505000))});
    ReportData data;
    data.tables.insert(QStringLiteral("Faktury"), faktury);
    data.tables.insert(QStringLiteral("Polozky"), polozky);
    const ReportDocument document = layOutReport(ReportLayout::fromJson(layout), data, PrintDate);

    // The sum starts again for each invoice: the last footer gives 5 000,00 + 250,50 = 5 250,50
    // without the 1 200,00 of the first. The two items of invoice 260003 keep their order from the
    // table, although the item of another invoice lies between them.
    const QStringList expected{
        QStringLiteral("10 10 B Faktura 260001 ze dne 5.1.2026 – Dřevo s.r.o."),
        QStringLiteral("15 16 N Položky:"),
        QStringLiteral("20 21 N Trámy"),
        QStringLiteral("160 21 N 1 200,00"),
        QStringLiteral("20 26 N Za fakturu 260001: 1 200,00"),
        QStringLiteral("10 31 B Faktura 260002 ze dne 6.1.2026 – Bez položek"),
        QStringLiteral("10 37 B Faktura 260003 ze dne 30.11.2026 – Pila a.s."),
        QStringLiteral("15 43 N Položky:"),
        QStringLiteral("20 48 N Prkna"),
        QStringLiteral("160 48 N 5 000,00"),
        QStringLiteral("20 53 N Latě"),
        QStringLiteral("160 53 N 250,50"),
        QStringLiteral("20 58 N Za fakturu 260003: 5 250,50"),
    };
    QCOMPARE(document.dump(0), expected);
}

void TestReportLayout::missingParameterPrintsEmpty()
{
    // The bars mark the ends of both values, so an empty one can be seen in the dump and is told
    // apart from a text left out.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Param",
      "parameters": ["Zahlsest", "PopisSest"],
      "title": {"height": 10, "items": [{"text": "[Zahlsest]|[PopisSest]|", "rect": [0, 0, 190, 5]}]}
    })");
    ReportData data;
    data.parameters.insert(QStringLiteral("Zahlsest"), QStringLiteral("VELOR"));
    // The layout does not declare this parameter. Extra data is ignored, while a parameter used in
    // a layout without being declared is refused when the layout is read.
    data.parameters.insert(QStringLiteral("Nepouzity"), QStringLiteral("x"));
    const ReportDocument document = layOutReport(ReportLayout::fromJson(layout), data, PrintDate);
    QCOMPARE(document.dump(0), QStringList{QStringLiteral("10 10 N VELOR||")});
}

void TestReportLayout::wrappedTextGrowsItsBand()
{
    // With wrap the height of 5 mm is the least the band takes; the text may make it higher.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Zalom",
      "tables": [{"name": "T", "fields": [["NAZEV", "text"]]}],
      "sections": [{"table": "T", "detail": {"height": 5, "items": [{"text": "[T.NAZEV]", "rect": [0, 0, 40, 5], "wrap": true}]}}]
    })");
    ReportTable table({QStringLiteral("NAZEV")});
    table.appendRow({QStringLiteral("Dlouhý název položky, který se do čtyřiceti milimetrů nevejde na jeden řádek")});
    table.appendRow({QStringLiteral("Krátký")});
    ReportData data;
    data.tables.insert(QStringLiteral("T"), table);
    const ReportDocument document = layOutReport(ReportLayout::fromJson(layout), data, PrintDate);
    // The layout has no other bands, so the items are just the two rows, in their order.
    const QList<PlacedItem> &items = document.pages.at(0).items;
    QCOMPARE(items.size(), 2);
    // At 9 pt a line is about 3.7 mm: the long name takes several lines, and
    // the next row starts below them.
    QVERIFY2(items.at(0).rect.height() > 10, qPrintable(QString::number(items.at(0).rect.height())));
    // The second row starts exactly where the first text ends, so the band has grown together with
    // its text, without overlap or gap.
    QCOMPARE(items.at(1).rect.y(), items.at(0).rect.bottom());
    // A text that fits on one line keeps the height from the layout and is not shrunk to the
    // height of its line.
    QCOMPARE(items.at(1).rect.height(), 5.0);
}

void TestReportLayout::severalSectionsInSequence()
{
    // Sections are printed one after another on the same page, each with its own column header. A5
    // in landscape gives a sheet of 210 by 148 mm, and the margins of 5 mm are the first position
    // in the dump.
    const QByteArray layout = QByteArrayLiteral(R"({
      "name": "R_Dve",
      "page": {"size": "A5", "orientation": "landscape", "margins": [5, 5, 5, 5]},
      "tables": [{"name": "A", "fields": [["X", "text"]]}, {"name": "B", "fields": [["Y", "number"]]}],
      "sections": [
        {"table": "A", "columnHeader": {"height": 5, "items": [{"text": "Oddíl A", "rect": [0, 0, 50, 5], "bold": true}]},
         "detail": {"height": 5, "items": [{"text": "[A.X]", "rect": [0, 0, 50, 5]}]}},
        {"table": "B", "columnHeader": {"height": 5, "items": [{"text": "Oddíl B", "rect": [0, 0, 50, 5], "bold": true}]},
         "detail": {"height": 5, "items": [{"text": "[B.Y]", "rect": [100, 0, 50, 5], "mask": "#0.0"}]},
         "footer": {"height": 5, "items": [{"text": "[count:B] / [sum:B.Y] / [A.X]", "rect": [0, 0, 100, 5], "mask": "#0.0"}]}}
      ]
    })");
    ReportTable a({QStringLiteral("X")});
    a.appendRow({QStringLiteral("první")});
    ReportTable b({QStringLiteral("Y")});
    b.appendRow({1.25});
    b.appendRow({2.0});
    ReportData data;
    data.tables.insert(QStringLiteral("A"), a);
    data.tables.insert(QStringLiteral("B"), b);
    const ReportDocument document = layOutReport(ReportLayout::fromJson(layout), data, PrintDate);
    QCOMPARE(document.sheetSize, QSizeF(210, 148));
    QCOMPARE(document.orientation, QPageLayout::Landscape);
    // Under the mask "#0.0" the value 1.25 prints as "1,2" and the sum 3.25 as "3,2", so an exact
    // half is not rounded up here. The last line ends after its second slash: [A.X] belongs to the
    // section already finished and prints empty in the footer of section B.
    const QStringList expected{
        QStringLiteral("5 5 B Oddíl A"),  QStringLiteral("5 10 N první"),
        QStringLiteral("5 15 B Oddíl B"), QStringLiteral("105 20 N 1,2"),
        QStringLiteral("105 25 N 2,0"),   QStringLiteral("5 30 N 2 / 3,2 / "),
    };
    QCOMPARE(document.dump(0), expected);
}

void TestReportLayout::refusedLayouts_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // Puts one text into an otherwise valid layout, so a row built with it can fail only through
    // that text. The raw strings end and start again inside the JSON string, so the text must not
    // contain quotes.
    const auto withDetail = [](const char *text) {
        return QByteArrayLiteral(R"({"name": "R_Chyba", "parameters": ["NazSest"],
          "tables": [{"name": "Radky", "fields": [["NAZEV", "text"], ["CASTKA", "money"]]}],
          "sections": [{"table": "Radky", "detail": {"height": 5, "items": [{"text": ")")
               + text + QByteArrayLiteral(R"(", "rect": [0, 0, 50, 5]}]}}]})");
    };
    QTest::newRow("unknown field") << withDetail("[Radky.NAZEVX]")
                                   << QStringLiteral("Sestava „R_Chyba“: neznámé pole „Radky.NAZEVX“.");
    QTest::newRow("field of an unknown table") << withDetail("[Faktury.NAZEV]")
                                               << QStringLiteral("Sestava „R_Chyba“: neznámé pole „Faktury.NAZEV“.");
    QTest::newRow("unknown field in a sum") << withDetail("[sum:Radky.CENA]")
                                            << QStringLiteral("Sestava „R_Chyba“: neznámé pole „Radky.CENA“.");
    // The field exists, so the refusal comes from its declared type: a sum needs a numeric column,
    // and this one is text.
    QTest::newRow("sum of text") << withDetail("[sum:Radky.NAZEV]")
                                 << QStringLiteral("Sestava „R_Chyba“: pole „Radky.NAZEV“ není číslo a nelze je sčítat.");
    QTest::newRow("undeclared parameter") << withDetail("[Firma]")
                                          << QStringLiteral("Sestava „R_Chyba“: neznámý parametr „Firma“.");
    // The key is written without its table in the layout, but the message names it with the table
    // of the section, „T.B“.
    QTest::newRow("unknown group key")
        << QByteArrayLiteral(R"({"name": "R_Chyba", "tables": [{"name": "T", "fields": [["A", "text"]]}],
             "sections": [{"table": "T", "groups": [{"keys": ["B"]}]}]})")
        << QStringLiteral("Sestava „R_Chyba“: neznámé pole „T.B“.");
    QTest::newRow("unknown section table")
        << QByteArrayLiteral(R"({"name": "R_Chyba", "sections": [{"table": "T"}]})")
        << QStringLiteral("Sestava „R_Chyba“: neznámá tabulka „T“.");
    // Unknown entries are refused and not skipped, so a typing error does not silently change how
    // a report looks. The message names the entry and the part of the layout it stands in.
    QTest::newRow("misspelt attribute")
        << QByteArrayLiteral(R"({"name": "R_Chyba", "title": {"height": 5, "items": [{"text": "x", "rect": [0, 0, 5, 5], "blod": true}]}})")
        << QStringLiteral("Sestava „R_Chyba“: neznámá položka „blod“ v „title“.");
    // The parameter of printWhen falls under the same rule as one used in a text: it has to be
    // listed under parameters.
    QTest::newRow("band switched by an undeclared parameter")
        << QByteArrayLiteral(R"({"name": "R_Chyba", "title": {"height": 5, "printWhen": {"parameter": "soucet", "value": "a"}}})")
        << QStringLiteral("Sestava „R_Chyba“: neznámý parametr „soucet“.");
    // The name of the report cannot be read from broken JSON, so this message does not contain it.
    QTest::newRow("not JSON") << QByteArrayLiteral("{\"name\": ")
                              << QStringLiteral("Rozvržení sestavy nelze přečíst");
}

void TestReportLayout::refusedLayouts()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    try {
        // Only reading is tested, without any data: the fields, tables and parameters of a layout
        // are checked against its own declarations before anything is laid out.
        ReportLayout::fromJson(json);
        QFAIL("the layout was taken");
    } catch (const VelorError &error) {
        // Compares the beginning only, so a message may go on with details, as long as the
        // expected text opens it.
        QVERIFY2(error.zprava().startsWith(message), qPrintable(error.zprava()));
    }
}

void TestReportLayout::tableWithoutDeclaredColumnRefused()
{
    ReportData data;
    // The table lacks CASTKA, which the layout declares. The same layout is read without error in
    // other tests, so the exception comes from comparing it with the data.
    data.tables.insert(QStringLiteral("Radky"), ReportTable({QStringLiteral("CISLO"), QStringLiteral("NAZEV")}));
    QVERIFY_THROWS_EXCEPTION(VelorError, layOutReport(ReportLayout::fromJson(ListLayout), data, PrintDate));
}

void TestReportLayout::pageFileKeepsThePages()
{
    ReportData data;
    // Six rows fill two pages, four on the first and two on the second, so the file has to keep
    // more than one page in order.
    data.tables.insert(QStringLiteral("Radky"), rows(6));
    const ReportDocument document = layOutReport(ReportLayout::fromJson(ListLayout), data, PrintDate);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("R_Seznam.NDR"));
    document.save(path);
    const ReportDocument read = ReportDocument::load(path);
    QCOMPARE(read.dumpAll(), document.dumpAll());
    // The dump covers position, weight and text, so the sheet size and the number of items are
    // compared apart.
    QCOMPARE(read.sheetSize, document.sheetSize);
    QCOMPARE(read.pages.at(0).items.size(), document.pages.at(0).items.size());
}

void TestReportLayout::stoppedRunGivesNoPages()
{
    ReportData data;
    data.tables.insert(QStringLiteral("Radky"), rows(9));
    QList<int> pagesBegun;
    // Called with the number of each page as it is begun; returning false stops the run. Here page
    // 1 is let through and page 2 refused.
    const auto stopAtSecondPage = [&pagesBegun](int page) {
        pagesBegun.append(page);
        return page < 2;
    };
    // With a callback the result is optional: a stopped run gives no value at all, not the pages
    // finished so far.
    QVERIFY(!layOutReport(ReportLayout::fromJson(ListLayout), data, PrintDate, stopAtSecondPage).has_value());
    // The data would fill three pages. Page 3 missing from the list shows that the callback is not
    // asked again after it has refused.
    QCOMPARE(pagesBegun, (QList<int>{1, 2}));
}

void TestReportLayout::pagesHandedOnAsLaidOut_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<ReportData>("data");
    QTest::addColumn<int>("pages");

    ReportData list;
    list.tables.insert(QStringLiteral("Radky"), rows(9));
    // Nine rows of 50 mm, four to a page, make three pages, as in the test of the repeated column
    // header.
    QTest::newRow("fixed bands") << ListLayout << list << 3;

    // Only the wrapped texts' heights break these pages: 30 rows of one
    // line would fit on one page, of several lines they need two.
    const QByteArray wrapped = QByteArrayLiteral(R"({
      "name": "R_Zalom",
      "tables": [{"name": "T", "fields": [["NAZEV", "text"]]}],
      "sections": [{"table": "T", "detail": {"height": 5, "items": [{"text": "[T.NAZEV]", "rect": [0, 0, 40, 5], "wrap": true}]}}],
      "pageFooter": {"height": 10, "items": [{"text": "Strana [Page] z [PageCount]", "rect": [0, 3, 190, 5], "wrap": true}]}
    })");
    ReportTable names({QStringLiteral("NAZEV")});
    // wrappedTextGrowsItsBand() finds this text higher than 10 mm at the same width, so 30 rows
    // need more than 300 mm, against 150 mm for single lines of 5 mm. Shortening the text or the
    // number of rows may change the expected count of pages.
    for (int i = 0; i < 30; ++i)
        names.appendRow({QStringLiteral("Dlouhý název položky, který se do čtyřiceti milimetrů nevejde na jeden řádek")});
    ReportData wrappedData;
    wrappedData.tables.insert(QStringLiteral("T"), names);
    QTest::newRow("wrapped texts") << wrapped << wrappedData << 2;
}

void TestReportLayout::pagesHandedOnAsLaidOut()
{
    QFETCH(QByteArray, layout);
    QFETCH(ReportData, data);
    QFETCH(int, pages);
    // The sink and the progress callback write into one list, because the test is about the order
    // between the two.
    RecordingPageSink sink;
    // Returns true each time, so the run is only watched and never stopped.
    const auto noteProgress = [&sink](int page) {
        sink.events.append(QStringLiteral("progress %1").arg(page));
        return true;
    };
    QVERIFY(layOutReport(ReportLayout::fromJson(layout), data, PrintDate, sink, noteProgress));

    // The count is known before the first page; each page is handed on,
    // with its number and the count, before the next one is begun.
    QStringList expected{QStringLiteral("begin %1").arg(pages)};
    for (int page = 1; page <= pages; ++page)
        expected << QStringLiteral("progress %1").arg(page) << QStringLiteral("page Strana %1 z %2").arg(page).arg(pages);
    QCOMPARE(sink.events, expected);
}

void TestReportLayout::stoppedRunLeavesNoPageFile()
{
    ReportData data;
    data.tables.insert(QStringLiteral("Radky"), rows(9));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("R_Seznam.NDR"));
    {
        // The inner block ends the life of the writer before the file is looked for, so the check
        // sees the state it leaves behind for good.
        ReportPageFileWriter file(path);
        // The callback refuses page 2. By then page 1 has been handed to the writer, since each
        // page is passed on before the next is begun.
        QVERIFY(!layOutReport(ReportLayout::fromJson(ListLayout), data, PrintDate, file,
                              [](int page) { return page < 2; }));
    }
    // The first page was written, but a stopped run leaves no page file.
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
