/*
 * Shows an error on the status bar and checks its text, the geometry of its box and the painted
 * pixels. init() builds a new window, bar and button before each test and cleanup() deletes them,
 * so settings such as a fixed size do not carry over. Tests that look at geometry or pixels show
 * the window first, so that the layout is settled. Colours are read from an image made by grab()
 * and compared with the bar's own ColorChyba.
 */
#include "frame/controls/TWqStatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>

using namespace Qt::StringLiterals;

// The error line of the status bar in a main window under the offscreen platform.
class TestTWqStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithoutError();
    void errorCoversPanelZeroOnly();
    void boxWithoutPanels_data();
    void boxWithoutPanels();
    void hideRemovesTheLine();
    void hintsDoNotReplaceTheError();

private:
    bool isErrorColour(const QImage &image, QPoint point) const;
    QMainWindow *m_window = nullptr;
    TWqStatusBar *m_bar = nullptr;
};

void TestTWqStatusBar::init()
{
    m_window = new QMainWindow;
    m_bar = new TWqStatusBar;
    m_window->setStatusBar(m_bar);
    m_window->setCentralWidget(new QPushButton(u"Uložit"_s));
    m_window->resize(400, 200);
}

void TestTWqStatusBar::cleanup()
{
    // The window owns the bar, the central button and the panels added to the bar, so this frees
    // them too; init() sets m_bar again.
    delete m_window;
    m_window = nullptr;
}

bool TestTWqStatusBar::isErrorColour(const QImage &image, QPoint point) const
{
    return image.pixelColor(point) == m_bar->ColorChyba();
}

void TestTWqStatusBar::startsWithoutError()
{
    QVERIFY(!m_bar->JeChyba());
    QVERIFY(m_bar->TextChyba().isEmpty());
    QCOMPARE(m_bar->property("ColorChyba").value<QColor>(), QColor(Qt::red));
}

void TestTWqStatusBar::errorCoversPanelZeroOnly()
{
    auto *panel0 = new QLabel(u"Položka"_s);
    panel0->setFixedWidth(150);
    auto *panel1 = new QLabel(u"Stav"_s);
    panel1->setFixedWidth(100);
    m_bar->addWidget(panel0);
    m_bar->addWidget(panel1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    m_bar->ZobrazChybu(u"Zadejte platné datum!"_s);
    QVERIFY(m_bar->JeChyba());
    QCOMPARE(m_bar->TextChyba(), u"Zadejte platné datum!"_s);
    const QRect box = m_bar->ObdelnikChyby();
    QCOMPARE(box.left(), 1);
    QCOMPARE(box.top(), 3);
    // QRect::right() and bottom() name the last pixel inside, so + 1 gives the edge after it. If
    // panel 0 ended at pixel 151, its edge would be 152, the box's edge 150 and box.right() 149.
    QCOMPARE(box.bottom() + 1, m_bar->height() - 1);
    QCOMPARE(box.right() + 1, panel0->geometry().right() + 1 - 2);

    const QImage image = m_bar->grab().toImage();
    const int middle = box.center().y();
    QVERIFY(isErrorColour(image, QPoint(box.right() - 1, middle)));
    QVERIFY(isErrorColour(image, QPoint(box.right() - 1, box.bottom())));
    QVERIFY(!isErrorColour(image, QPoint(panel1->geometry().center().x(), middle)));
    // box.right() is 2 px short of the panel's last pixel, so + 4 lands 2 px beyond panel 0.
    QVERIFY(!isErrorColour(image, QPoint(box.right() + 4, middle)));

    m_bar->ZobrazChybu(u"Zadejte kód!"_s);
    QCOMPARE(m_bar->TextChyba(), u"Zadejte kód!"_s);
}

void TestTWqStatusBar::boxWithoutPanels_data()
{
    QTest::addColumn<bool>("sizeGrip");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<int>("gapAtRight");
    // The 15 px are kept free only where the grip can resize the window; a fixed-size window gets
    // the 2 px gap even with the grip enabled.
    QTest::newRow("grip on a sizeable window") << true << true << 15;
    QTest::newRow("grip on a fixed-size window") << true << false << 2;
    QTest::newRow("no grip") << false << true << 2;
}

void TestTWqStatusBar::boxWithoutPanels()
{
    QFETCH(bool, sizeGrip);
    QFETCH(bool, sizeable);
    QFETCH(int, gapAtRight);
    m_bar->setSizeGripEnabled(sizeGrip);
    if (!sizeable)
        m_window->setFixedSize(400, 200);
    // Margins of 2 px move the box inwards: left 1 + 2 = 3, top 3 + 2 = 5. On a bar 400 px wide
    // the right edge is 400 - 2 - 15 = 383 beside a usable grip, otherwise 396.
    m_bar->setContentsMargins(2, 2, 2, 2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    m_bar->ZobrazChybu(u"Chyba"_s);
    const QRect box = m_bar->ObdelnikChyby();
    QCOMPARE(box.left(), 3);
    QCOMPARE(box.top(), 5);
    QCOMPARE(box.right() + 1, m_bar->width() - 2 - gapAtRight);
    const QImage image = m_bar->grab().toImage();
    QVERIFY(isErrorColour(image, QPoint(box.right() - 1, box.center().y())));
    // Beside the box toward the grip only the shape at the top is coloured.
    const int besideBox = box.right() + (gapAtRight == 15 ? 6 : 2);
    // Outside the image pixelColor() gives an invalid colour, which would pass as not coloured
    // without testing anything.
    QVERIFY(besideBox < m_bar->width());
    QCOMPARE(isErrorColour(image, QPoint(besideBox, box.top() + 1)), gapAtRight == 15);
}

void TestTWqStatusBar::hideRemovesTheLine()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_bar->SkryjChybu();
    QVERIFY(!m_bar->JeChyba());

    m_bar->ZobrazChybu(u"Chyba"_s);
    // Taken while the error shows, so the same pixel can be looked at again after SkryjChybu().
    const QPoint inside = m_bar->ObdelnikChyby().center() + QPoint(60, 0);
    QVERIFY(isErrorColour(m_bar->grab().toImage(), inside));
    m_bar->SkryjChybu();
    QVERIFY(!m_bar->JeChyba());
    QVERIFY(!isErrorColour(m_bar->grab().toImage(), inside));
}

void TestTWqStatusBar::hintsDoNotReplaceTheError()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget *control = m_window->centralWidget();
    // Sends the event that hovering over a control causes. Qt passes it up from the button to the
    // main window, which hands the tip to its status bar; sendEvent() returns after that, so the
    // message can be checked at once.
    const auto hint = [control](const QString &tip) {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(control, &event);
    };
    hint(u"Uloží záznam"_s);
    QCOMPARE(m_bar->currentMessage(), u"Uloží záznam"_s);

    m_bar->ZobrazChybu(u"Zadejte název!"_s);
    hint(u"Zavře okno"_s);
    // The hint sent during the error does not reach the message, which keeps the earlier hint.
    QCOMPARE(m_bar->currentMessage(), u"Uloží záznam"_s);
    QVERIFY(m_bar->JeChyba());

    m_bar->SkryjChybu();
    hint(u"Zavře okno"_s);
    QCOMPARE(m_bar->currentMessage(), u"Zavře okno"_s);
}

QTEST_MAIN(TestTWqStatusBar)
#include "tst_twqstatusbar.moc"
