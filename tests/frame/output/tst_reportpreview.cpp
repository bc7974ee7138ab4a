/*
 * Operates the report preview through key, wheel, zoom and page field input and checks which page
 * is shown and how far it is scrolled. A three-page document is laid out and saved once; before
 * each test or data row a fresh window loads that file, and it is deleted afterwards. Most
 * expected offsets are read from the live scroll bar and viewport, because they depend on the
 * window and the zoom. The window must therefore be exposed before a test begins.
 */
#include "frame/output/PreviewNavigation.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

// The preview "Prohlížení sestavy" driven by keys, wheel, zoom box and page field.
class TestReportPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysCrossPages();
    void wheelScrollsLikeUpAndDown();
    void pageThatFitsIsLeftByOneKey();
    void zoomItemsSetTheScale_data();
    void zoomItemsSetTheScale();
    void magnifierStepsAndWritesTheBox();
    void pageFieldIgnoresWhatIsNoPage_data();
    void pageFieldIgnoresWhatIsNoPage();
    void pageFieldSpinButtons();

private:
    // Read anew on each call, because the range changes with the zoom.
    int maxScroll() const { return m_preview->ScrollBox->verticalScrollBar()->maximum(); }
    int viewport() const { return m_preview->ScrollBox->viewport()->height(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_preview->ScrollBox, static_cast<Qt::Key>(key), modifiers);
    }
    // The delta is in eighths of a degree: 120 is one notch of a common wheel, and a negative
    // value scrolls down. sendEvent delivers at once, so the new position can be checked straight
    // after the call.
    void wheel(int delta)
    {
        QWidget *viewportWidget = m_preview->ScrollBox->viewport();
        QWheelEvent event(QPointF(10, 10), viewportWidget->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewportWidget, &event);
    }
    // The page field is compared too, so each navigation step also proves that the field follows
    // the page shown. A failed QCOMPARE leaves only this helper; the calling test runs on but is
    // still reported as failed.
    void expect(int page, int scroll)
    {
        QCOMPARE(m_preview->strana(), page);
        QCOMPARE(m_preview->posunuti(), scroll);
        QCOMPARE(m_preview->JvSE_Strana->value(), page);
    }

    // Lives as long as the test object, so the saved pages remain available to each init().
    QTemporaryDir m_folder;
    QString m_pageFile;
    // Owned by the test: created in init(), deleted in cleanup().
    TQZ_F_Rep02 *m_preview = nullptr;
};

void TestReportPreview::initTestCase()
{
    // Three pages of two rows each.
    ReportTable rows({QStringLiteral("TEXT")});
    for (int i = 1; i <= 6; ++i)
        rows.appendRow({QStringLiteral("Řádek %1").arg(i)});
    ReportData data;
    data.tables.insert(QStringLiteral("Radky"), rows);
    const ReportDocument document = layOutReport(*ReportLayout::fromResource(QStringLiteral("R_Test")), data);
    // The navigation tests need a first, a middle and a last page, so the split of six rows into
    // three pages is checked here, before they run.
    QCOMPARE(document.pages.size(), 3);
    m_pageFile = m_folder.filePath(QStringLiteral("R_Test.NDR"));
    document.save(m_pageFile);
}

void TestReportPreview::init()
{
    m_preview = new TQZ_F_Rep02;
    m_preview->NactiSestavu(m_pageFile);
    m_preview->resize(900, 600);
    m_preview->show();
    // Layout has to be finished before the scroll range and the viewport height can be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(m_preview));
    QCOMPARE(m_preview->pocetStran(), 3);
    QCOMPARE(m_preview->zoom(), 100);
    QCOMPARE(m_preview->CB_Zoom->currentText(), QStringLiteral("100%"));
    // This also ensures that the first Page Down can move by a whole viewport without being cut
    // short by the end of the page.
    QVERIFY2(maxScroll() > viewport(), "an A4 page at 100 % is taller than the window");
}

void TestReportPreview::cleanup()
{
    delete m_preview;
    m_preview = nullptr;
}

void TestReportPreview::keysCrossPages()
{
    expect(1, 0);
    key(Qt::Key_PageDown);
    expect(1, viewport());
    // The second condition ends the loop if the view stays at the bottom of page 1; the check
    // below then fails instead of the test hanging.
    while (m_preview->strana() == 1 && m_preview->posunuti() < maxScroll())
        key(Qt::Key_PageDown);
    // Reaching the end of page 1 by Page Down shows page 2 from its top.
    expect(2, 0);
    // Going back shows the end of the previous page, so reading upwards continues where that page
    // stopped.
    key(Qt::Key_PageUp);
    expect(1, maxScroll());
    key(Qt::Key_Down);
    expect(2, 0);
    key(Qt::Key_Up);
    expect(1, maxScroll());
    // Inside a page, an arrow key moves by one single step of the scroll bar.
    key(Qt::Key_Up);
    expect(1, maxScroll() - m_preview->ScrollBox->verticalScrollBar()->singleStep());
    key(Qt::Key_Home);
    expect(1, 0);
    key(Qt::Key_Up); // top of the first page: nothing before it
    expect(1, 0);
    key(Qt::Key_PageUp);
    expect(1, 0);
    // Home and End stay within the current page; with Ctrl they go to the start of the first page
    // and the end of the last.
    key(Qt::Key_End);
    expect(1, maxScroll());
    key(Qt::Key_End, Qt::ControlModifier);
    expect(3, maxScroll());
    key(Qt::Key_PageDown); // the last page stays at its bottom
    expect(3, maxScroll());
    key(Qt::Key_Down);
    expect(3, maxScroll());
    key(Qt::Key_Home, Qt::ControlModifier);
    expect(1, 0);
}

void TestReportPreview::wheelScrollsLikeUpAndDown()
{
    const int step = m_preview->ScrollBox->verticalScrollBar()->singleStep();
    wheel(-120);
    expect(1, step);
    wheel(120);
    expect(1, 0);
    // At the bottom of a page, one notch down turns to the next page, and one notch up from its
    // top returns to the bottom of the previous one.
    key(Qt::Key_End);
    wheel(-120);
    expect(2, 0);
    wheel(120);
    expect(1, maxScroll());
}

void TestReportPreview::pageThatFitsIsLeftByOneKey()
{
    // The signal is emitted directly to act as a user's choice, because setting the index from
    // code does not emit activated.
    m_preview->CB_Zoom->activated(m_preview->CB_Zoom->findText(QStringLiteral("25%")));
    // The scroll range may follow the new zoom only after pending events are handled, so this
    // polls instead of comparing once. At 0 the top and the bottom of the page coincide, and any
    // key that moves down or up leaves the page at once.
    QTRY_COMPARE(maxScroll(), 0);
    key(Qt::Key_PageDown);
    expect(2, 0);
    key(Qt::Key_Down);
    expect(3, 0);
    key(Qt::Key_PageUp);
    expect(2, 0);
}

void TestReportPreview::zoomItemsSetTheScale_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("zoom");
    QTest::newRow("75%") << QStringLiteral("75%") << 75;
    QTest::newRow("500%") << QStringLiteral("500%") << 500;
    QTest::newRow("10%") << QStringLiteral("10%") << 10;
}

void TestReportPreview::zoomItemsSetTheScale()
{
    QFETCH(QString, item);
    QFETCH(int, zoom);
    const int index = m_preview->CB_Zoom->findText(item);
    // findText returns -1 for an item the box doesn't have.
    QVERIFY(index >= 0);
    const QSize before = m_preview->ScrollBox->widget()->size();
    m_preview->CB_Zoom->activated(index);
    QCOMPARE(m_preview->zoom(), zoom);
    // The page is drawn at that scale (within the rounding to whole pixels).
    const QSize after = m_preview->ScrollBox->widget()->size();
    // The size before is a whole-pixel size at 100 %, so its rounding grows with the zoom: half a
    // pixel becomes 2.5 at 500 %, plus half a pixel for the new size, which gives the tolerance of
    // 3.
    QVERIFY(std::abs(after.width() - before.width() * zoom / 100) <= 3);
    QVERIFY(std::abs(after.height() - before.height() * zoom / 100) <= 3);
}

void TestReportPreview::magnifierStepsAndWritesTheBox()
{
    m_preview->Act_LupaPlus->trigger();
    QCOMPARE(m_preview->zoom(), 100 + TQZ_F_Rep02::KrokLupy);
    QCOMPARE(m_preview->CB_Zoom->currentText(), QStringLiteral("110%"));
    // Two steps down from 110 pass 100 and end at 90.
    m_preview->Act_LupaMinus->trigger();
    m_preview->Act_LupaMinus->trigger();
    QCOMPARE(m_preview->CB_Zoom->currentText(), QStringLiteral("90%"));
    m_preview->CB_Zoom->activated(m_preview->CB_Zoom->findText(QStringLiteral("10%")));
    // A further step down from 10 % must stop at the smallest zoom and not reach zero.
    m_preview->Act_LupaMinus->trigger();
    QCOMPARE(m_preview->zoom(), TQZ_F_Rep02::NejmensiZoom);
}

void TestReportPreview::pageFieldIgnoresWhatIsNoPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("page 2") << QStringLiteral("2") << 2;
    QTest::newRow("last page") << QStringLiteral("3") << 3;
    // The preview opens on page 1, so an expected 1 means that the input left the page unchanged.
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("above the page count") << QStringLiteral("4") << 1;
    QTest::newRow("letters") << QStringLiteral("ab") << 1;
}

void TestReportPreview::pageFieldIgnoresWhatIsNoPage()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    // Keys go to the line edit inside the spin box, as real typing does. The old number is cleared
    // first; otherwise the new digits would be added to it.
    QLineEdit *edit = m_preview->JvSE_Strana->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(m_preview->strana(), page);
}

void TestReportPreview::pageFieldSpinButtons()
{
    m_preview->JvSE_Strana->stepUp();
    QCOMPARE(m_preview->strana(), 2);
    m_preview->JvSE_Strana->stepUp();
    // A step above the last page has no effect, so the view stays on page 3.
    m_preview->JvSE_Strana->stepUp();
    QCOMPARE(m_preview->strana(), 3);
    m_preview->JvSE_Strana->stepDown();
    QCOMPARE(m_preview->strana(), 2);
    // A page chosen through the field is shown from its top, unlike Page Up, which lands at the
    // bottom.
    QCOMPARE(m_preview->posunuti(), 0);
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
