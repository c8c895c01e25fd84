// The timer component on the real platform: the event loop's own timers tick at the period
// asked for, and stop when told. (The rules of the countdown, on a manual clock, are
// tst_timer's.)

#include "support/EventRecorder.h"

#include "vcl/Timer.h"

#include <QtTest>

using Vcl::TTimer;

class RealTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void realTimerTicksAndStops();
};

void RealTimerTest::realTimerTicksAndStops()
{
    // No manual clock here: the event loop's own timers.
    EventRecorder recorder;
    TTimer timer(nullptr);
    timer.setInterval(20);
    timer.setOnTimer(recorder.event());
    QVERIFY(timer.Armed());

    QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 3, 5000);
    QCOMPARE(recorder.senders.first(), &timer);

    timer.setEnabled(false);
    const int calls = recorder.calls();
    QTest::qWait(150);
    QCOMPARE(recorder.calls(), calls);
}

QTEST_MAIN(RealTimerTest)
#include "tst_real_timer.moc"
