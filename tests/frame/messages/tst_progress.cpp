/*
 * Tests the progress display at three levels: the step counter that decides when waiting messages
 * are processed, the window TQZ_F_SYS00 driven directly, and the Prubeh routines that reach a
 * shared window. An operation goes through an Init call, a Posun per step whose true result means
 * stop, then Konec. A click on the button counts only once it is delivered, so the stop tests
 * depend on when the event queue is processed.
 */
#include "frame/messages/ProgressPacing.h"
#include "frame/messages/QZ_U_SYS00.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void pacing_data();
    void pacing();
    void kindOfWindow_data();
    void kindOfWindow();
    void barRange_data();
    void barRange();
    void stopNoticedWhenMessagesAreProcessed_data();
    void stopNoticedWhenMessagesAreProcessed();
    void stopHoldsUntilNextStart();
    void routinesUseTheSharedWindow();
};

void TestProgress::pacing_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<int>>("processedAt"); // steps 1..25 that process messages
    // The step that exceeds the interval processes messages and the count starts again: with 10
    // that is step 11, then 22, and 33 lies past the 25 steps tried.
    QTest::newRow("every eleventh step") << 10 << QList<int>{11, 22};
    QTest::newRow("every second step") << 1 << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    // Zero switches the processing off; it does not mean every step.
    QTest::newRow("never") << 0 << QList<int>{};
}

void TestProgress::pacing()
{
    QFETCH(int, interval);
    QFETCH(QList<int>, processedAt);
    ProgressPacing pacing;
    pacing.start(interval);
    QList<int> processed;
    for (int step = 1; step <= 25; ++step) {
        if (pacing.step())
            processed.append(step);
    }
    QCOMPARE(processed, processedAt);
}

void TestProgress::kindOfWindow_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("stopShown");
    QTest::addColumn<int>("height");
    QTest::newRow("STOP") << "STOP" << true << 145;
    // The type is compared with its case, so only the exact STOP brings the button and the taller
    // window.
    QTest::newRow("stop in lower case") << "stop" << false << 100;
    QTest::newRow("other") << "" << false << 100;
}

void TestProgress::kindOfWindow()
{
    QFETCH(QString, typ);
    QFETCH(bool, stopShown);
    QFETCH(int, height);
    TQZ_F_SYS00 okno;
    okno.IndikatorInit(typ, QStringLiteral("Import ceníku"), 10, 0);
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Čekejte ..."));
    QCOMPARE(okno.LabelPopis->text(), QStringLiteral("Import ceníku"));
    QCOMPARE(okno.ButtonStop->isVisible(), stopShown);
    QCOMPARE(okno.height(), height);
    okno.IndikatorKonec();
    QVERIFY(!okno.isVisible());
}

void TestProgress::barRange_data()
{
    QTest::addColumn<int>("maxim");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("steps counted") << 10 << 3 << 10 << 3;
    // Steps six to eight leave the bar at 5 instead of running past its maximum.
    QTest::newRow("more steps than expected stay full") << 5 << 8 << 5 << 5;
    // A negative count becomes a maximum of 1: the first step fills the bar and the second changes
    // nothing.
    QTest::newRow("negative maxim gives 0 to 1") << -3 << 2 << 1 << 1;
}

void TestProgress::barRange()
{
    QFETCH(int, maxim);
    QFETCH(int, steps);
    QFETCH(int, maximum);
    QFETCH(int, value);
    TQZ_F_SYS00 okno;
    okno.IndikatorInit(QStringLiteral("STOP"), QString(), maxim, 0);
    QCOMPARE(okno.ProgressBar->value(), 0);
    for (int i = 0; i < steps; ++i)
        QVERIFY(!okno.IndikatorPosun());
    QCOMPARE(okno.ProgressBar->minimum(), 0);
    QCOMPARE(okno.ProgressBar->maximum(), maximum);
    QCOMPARE(okno.ProgressBar->value(), value);
}

void TestProgress::stopNoticedWhenMessagesAreProcessed_data()
{
    QTest::addColumn<int>("refresh");
    QTest::addColumn<int>("noticedAtStep"); // 0: not during the 30 steps
    QTest::newRow("refresh 10: on the eleventh step") << 10 << 11;
    QTest::newRow("refresh 1: on the second step") << 1 << 2;
    QTest::newRow("refresh 0: only after the operation") << 0 << 0;
}

// The user's click waits in the event queue until the window processes
// messages; only then does stepping report it.
void TestProgress::stopNoticedWhenMessagesAreProcessed()
{
    QFETCH(int, refresh);
    QFETCH(int, noticedAtStep);
    TQZ_F_SYS00 okno;
    okno.IndikatorInit(QStringLiteral("STOP"), QString(), 100, refresh);
    // The click is queued, not made directly: a direct click would run its handler at once and the
    // first step would already report the stop, whatever the refresh.
    QMetaObject::invokeMethod(okno.ButtonStop, &QPushButton::click, Qt::QueuedConnection);

    int noticed = 0;
    for (int step = 1; step <= 30 && noticed == 0; ++step) {
        if (okno.IndikatorPosun())
            noticed = step;
    }
    QCOMPARE(noticed, noticedAtStep);
    if (noticedAtStep == 0) {
        // With refresh 0 the click is still waiting after 30 steps. Once it is delivered by hand
        // the very next step reports it, so refresh paces only the processing of messages, not the
        // look at the stop.
        QCoreApplication::processEvents();
        QVERIFY(okno.IndikatorPosun());
    }
}

void TestProgress::stopHoldsUntilNextStart()
{
    TQZ_F_SYS00 okno;
    okno.IndikatorInit(QStringLiteral("STOP"), QString(), 10, 0);
    QVERIFY(!okno.IndikatorPosun());
    QTest::mouseClick(okno.ButtonStop, Qt::LeftButton);
    QVERIFY(okno.IndikatorPosun());
    // Asking does not clear the stop: a further step reports it again, and it is gone only after
    // the next IndikatorInit below.
    QVERIFY(okno.IndikatorPosun());
    okno.IndikatorKonec();
    okno.IndikatorInit(QStringLiteral("STOP"), QString(), 10, 0);
    QVERIFY(!okno.IndikatorPosun());
}

void TestProgress::routinesUseTheSharedWindow()
{
    // Without the window an operation runs on and is never stopped.
    QVERIFY(!QZ_F_SYS00());
    PrubehInit(QStringLiteral("STOP"), QStringLiteral("Archivace"), 3, 0);
    QVERIFY(!PrubehPosun());
    PrubehKonec();

    QWidget hlavniOkno;
    hlavniOkno.setGeometry(100, 100, 800, 600);
    hlavniOkno.show();
    {
        // Creating the window makes it the shared one that QZ_F_SYS00 returns and the Prubeh
        // routines use. It is deleted by hand below, while its parent still lives, so that the
        // last check can see the pointer go back to null.
        auto *okno = new TQZ_F_SYS00(&hlavniOkno);
        QCOMPARE(QZ_F_SYS00(), okno);
        PrubehInit(QStringLiteral("STOP"), QStringLiteral("Archivace"), 3, 0);
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->LabelPopis->text(), QStringLiteral("Archivace"));
        // Centred over the main window, give or take the rounding of the frames.
        const QPoint offset = okno->frameGeometry().center() - hlavniOkno.frameGeometry().center();
        // The Manhattan length adds both distances: an offset of 2 and 2 passes, 3 and 2 fails.
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("offset %1, %2").arg(offset.x()).arg(offset.y())));
        QVERIFY(!PrubehPosun());
        okno->ButtonStop->click();
        QVERIFY(PrubehPosun());
        PrubehKonec();
        QVERIFY(!okno->isVisible());
        delete okno;
    }
    QVERIFY(!QZ_F_SYS00());
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
