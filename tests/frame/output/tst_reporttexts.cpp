/*
 * Compares two ways of drawing a text pixel by pixel: QPainter::drawText and ReportTextLayouts.
 * Both draw with the same font, box and flags into equal white images, so any shift or lost
 * character makes the images differ. One ReportTextLayouts object is used for several draws within
 * a test, because reusing a layout must not change the picture.
 */
#include "output/ReportFont.h"
#include "output/ReportTextLayouts.h"

#include <QImage>
#include <QTest>

// The report texts drawn through their kept layouts land exactly where
// QPainter::drawText puts them, the first time and when a layout is reused.
class TestReportTexts : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsDrawText_data();
    void drawsAsDrawText();
    void keepsLayoutsPerFont();
};

namespace ReportTextsTest {

// The fractions make the rounding of positions count. The box ends at 312.5 by 38.25, inside the
// 420 by 60 image, so text running a little past it still shows.
const QRectF Box(12.5, 8.25, 300, 30);

// Filling is needed because a new QImage has undefined content, which would make equal drawings
// compare as different.
QImage blank()
{
    QImage image(420, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// What QPainter::drawText draws.
QImage drawnByPainter(const QFont &font, int flags, const QString &text)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(Box, flags, text);
    return image;
}

// What the texts draw, on a painter whose layouts are already kept when
// warm (another image drawn with the same texts before).
QImage drawnByTexts(ReportTextLayouts &texts, const QFont &font, int flags, const QString &text)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(font);
    texts.draw(painter, Box, flags, text);
    return image;
}

} // namespace ReportTextsTest

using ReportTextsTest::drawnByPainter;
using ReportTextsTest::drawnByTexts;

// The rows pick texts where position or width is easily miscounted: blanks at either end,
// right-to-left script, a tab, a line break and wrapping.
void TestReportTexts::drawsAsDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("bold");
    const int line = Qt::AlignTop | Qt::TextDontClip;
    const int left = Qt::AlignLeft | line;
    const int right = Qt::AlignRight | line;
    const int centred = Qt::AlignHCenter | line;
    QTest::newRow("left, Czech") << QStringLiteral("Řezivo smrkové 25 × 150 mm") << left << false;
    QTest::newRow("right, number") << QStringLiteral("1 234 567,89") << right << false;
    QTest::newRow("centred, bold") << QStringLiteral("Strana 3 z 12") << centred << true;
    QTest::newRow("right, trailing spaces") << QStringLiteral("Celkem   ") << right << false;
    QTest::newRow("centred, leading spaces") << QStringLiteral("   Celkem") << centred << false;
    QTest::newRow("right, right-to-left text") << QStringLiteral("שלום עולם ") << right << false;
    QTest::newRow("ampersand") << QStringLiteral("Novák & syn") << left << false;
    QTest::newRow("tab") << QStringLiteral("Číslo\t12") << right << false;
    QTest::newRow("line break") << QStringLiteral("první\ndruhý") << left << false;
    QTest::newRow("wrapped") << QStringLiteral("Dlouhý text, který se zalomí do několika řádků podle šířky rámečku")
                             << static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) << false;
    QTest::newRow("empty") << QString() << left << false;
}

void TestReportTexts::drawsAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(bool, bold);
    const QFont font = reportFont(11, bold);
    const QImage expected = drawnByPainter(font, flags, text);
    ReportTextLayouts texts;
    QCOMPARE(drawnByTexts(texts, font, flags, text), expected);
    // The same call again, now with the layout kept from the first one.
    QCOMPARE(drawnByTexts(texts, font, flags, text), expected);
    // Two blank images would be equal too, so a text with visible characters must have left a
    // mark. The empty row is exempt.
    if (!text.trimmed().isEmpty())
        QVERIFY(expected != ReportTextsTest::blank());
}

// Draws one text in three fonts through the same object. A layout kept by text alone would come
// back in the wrong weight or size.
void TestReportTexts::keepsLayoutsPerFont()
{
    const int flags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    const QString text = QStringLiteral("Součet 1 250,00");
    ReportTextLayouts texts;
    // Result unused: this draw only stores the layout for the regular font of size 9.
    drawnByTexts(texts, reportFont(9, false), flags, text);
    QCOMPARE(drawnByTexts(texts, reportFont(9, true), flags, text), drawnByPainter(reportFont(9, true), flags, text));
    QCOMPARE(drawnByTexts(texts, reportFont(14, false), flags, text),
             drawnByPainter(reportFont(14, false), flags, text));
}

QTEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
