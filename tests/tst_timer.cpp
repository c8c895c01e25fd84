// The timer component: when it counts down, when its countdown is left alone,
// restarted or cancelled, what happens when no countdown can be had, and how an
// error in its handler is survived. A manual clock makes the ticks exact; one
// test runs on the event loop's own timers.

// Index of this file:
//   [SECTION] Fixture: a timer on a manual clock, an error box closer
//   [SECTION] Counting down: created, attached, held values, stop and start
//   [SECTION] New periods, a zero interval, no handler
//   [SECTION] No countdown to be had: raised, then tried again
//   [SECTION] A failing handler, and the event loop's own timers

#include "support/EventRecorder.h"
#include "vcl/platform/recording/ManualTimerService.h"

#include "vcl/Application.h"
#include "vcl/ClassInfo.h"
#include "vcl/Exceptions.h"
#include "vcl/Timer.h"
#include "vcl/platform/qt/QtString.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using Vcl::ManualClock;
using Vcl::TTimer;

// [SECTION] Fixture: a timer on a manual clock, an error box closer
namespace {

// A timer on the manual clock whose handler notes the time of every tick.
struct ClockedTimer
{
    ClockedTimer()
    {
        recorder.probe = [this](Vcl::TObject*) { ticks.append(clock.service.now()); };
    }

    void attach() { timer.setOnTimer(recorder.event()); }
    void advance(qint64 ms) { clock.service.advance(ms); }
    // Moves the clock to an absolute time.
    void advanceTo(qint64 time) { clock.service.advance(time - clock.service.now()); }

    ManualClock clock; // first: it outlives the timer
    EventRecorder recorder;
    TTimer timer{nullptr};
    QList<qint64> ticks;
};

// Raises EOutOfResources or nothing; gives the message of what was raised.
template <typename F> QString outOfResourcesMessage(F&& step)
{
    try {
        step();
    } catch (const Vcl::EOutOfResources& e) {
        return toQt(e.Message());
    }
    return QString();
}

// Clicks OK on the first message box that opens, noting its caption and text.
class ErrorBoxCloser : public QObject
{
public:
    ErrorBoxCloser()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            captions.append(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        });
        m_poll.start(10);
    }

    QStringList texts;
    QStringList captions;

private:
    QTimer m_poll;
};

} // namespace

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_app.setTitle("Зумпель"); }

    void createdEnabledWithOneSecondAndIdle();
    void attachingTheHandlerStartsAFullInterval();
    void assigningTheHeldValueLeavesTheCountdown_data();
    void assigningTheHeldValueLeavesTheCountdown();
    void stopCancelsAndStartBeginsAFullPeriod();
    void newPeriodWhileRunningRestartsFromTheChange_data();
    void newPeriodWhileRunningRestartsFromTheChange();
    void newPeriodWhileStoppedWaitsForTheStart();
    void zeroIntervalKeepsItSilent();
    void noHandlerNoCountdown();
    void failedArmingRaisesAfterStoringTheValue_data();
    void failedArmingRaisesAfterStoringTheValue();
    void armingIsTriedAgainAfterAFailure_data();
    void armingIsTriedAgainAfterAFailure();
    void handlerErrorIsReportedAndTicksGoOn();
    void realTimerTicksAndStops();

private:
    Vcl::TApplication m_app;
};

// [SECTION] Counting down: created, attached, held values, stop and start
void TimerTest::createdEnabledWithOneSecondAndIdle()
{
    ClockedTimer t;
    QCOMPARE(t.timer.Enabled(), true);
    QCOMPARE(t.timer.Interval(), 1000u);
    QVERIFY(!t.timer.Armed());
    QCOMPARE(t.clock.service.startAttempts(), 0);
    t.advance(5000);
    QCOMPARE(t.clock.service.countdownCount(), 0);
}

void TimerTest::attachingTheHandlerStartsAFullInterval()
{
    ClockedTimer t;
    t.advance(250);
    t.attach();
    QVERIFY(t.timer.Armed());
    QCOMPARE(t.clock.service.nextDue(), std::optional<qint64>(1250));

    t.advanceTo(1249);
    QVERIFY(t.ticks.isEmpty());
    t.advanceTo(1250);
    QCOMPARE(t.ticks, QList<qint64>({1250}));
    QCOMPARE(t.recorder.senders.first(), &t.timer);

    // It repeats every interval from its start, every tick delivered.
    t.advanceTo(4300);
    QCOMPARE(t.ticks, QList<qint64>({1250, 2250, 3250, 4250}));
}

void TimerTest::assigningTheHeldValueLeavesTheCountdown_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("Enabled true again") << QByteArray("Enabled") << QVariant(true);
    QTest::newRow("Interval 1000 again") << QByteArray("Interval") << QVariant(1000u);
}

void TimerTest::assigningTheHeldValueLeavesTheCountdown()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    ClockedTimer t;
    t.attach();
    t.advanceTo(600);
    const int attempts = t.clock.service.startAttempts();
    const Vcl::PropertyValue held = value.typeId() == QMetaType::Bool
                                        ? Vcl::PropertyValue(value.toBool())
                                        : Vcl::PropertyValue(value.toUInt());
    QVERIFY(Vcl::writeProperty(t.timer, property.toStdString(), held));
    QCOMPARE(t.clock.service.startAttempts(), attempts);

    t.advanceTo(2000);
    QCOMPARE(t.ticks, QList<qint64>({1000, 2000}));
}

void TimerTest::stopCancelsAndStartBeginsAFullPeriod()
{
    ClockedTimer t;
    t.timer.setInterval(300);
    t.attach();
    t.advanceTo(300);
    QCOMPARE(t.ticks, QList<qint64>({300}));

    t.advanceTo(550);
    t.timer.setEnabled(false);
    QVERIFY(!t.timer.Armed());
    t.advanceTo(2000);
    QCOMPARE(t.ticks, QList<qint64>({300}));

    t.timer.setEnabled(true);
    t.advanceTo(2299);
    QCOMPARE(t.ticks, QList<qint64>({300}));
    t.advanceTo(2600);
    QCOMPARE(t.ticks, QList<qint64>({300, 2300, 2600}));
}

// [SECTION] New periods, a zero interval, no handler
void TimerTest::newPeriodWhileRunningRestartsFromTheChange_data()
{
    QTest::addColumn<unsigned>("period");
    QTest::addColumn<qint64>("changeAt");
    QTest::addColumn<unsigned>("newPeriod");
    QTest::addColumn<QList<qint64>>("expectedTicks"); // up to 1000 ms

    // A tick at 100; the change comes 90 ms later.
    QTest::newRow("one shorter") << 100u << qint64(190) << 99u
                                 << QList<qint64>{100, 289, 388, 487, 586, 685, 784, 883, 982};
    QTest::newRow("longer, old tick due first")
        << 100u << qint64(190) << 400u << QList<qint64>{100, 590, 990};
    QTest::newRow("shorter than time since the tick")
        << 300u << qint64(500) << 100u << QList<qint64>{300, 600, 700, 800, 900, 1000};
}

void TimerTest::newPeriodWhileRunningRestartsFromTheChange()
{
    QFETCH(unsigned, period);
    QFETCH(qint64, changeAt);
    QFETCH(unsigned, newPeriod);
    QFETCH(QList<qint64>, expectedTicks);

    ClockedTimer t;
    t.timer.setInterval(period);
    t.attach();
    t.advanceTo(changeAt);
    t.timer.setInterval(newPeriod);
    QCOMPARE(t.timer.Interval(), newPeriod);
    t.advanceTo(1000);
    QCOMPARE(t.ticks, expectedTicks);
}

void TimerTest::newPeriodWhileStoppedWaitsForTheStart()
{
    ClockedTimer t;
    t.timer.setInterval(100);
    t.attach();
    t.timer.setEnabled(false);
    t.advanceTo(50);
    t.timer.setInterval(300);
    QCOMPARE(t.timer.Interval(), 300u);
    QVERIFY(!t.timer.Armed());
    t.advanceTo(1000);
    QVERIFY(t.ticks.isEmpty());

    t.timer.setEnabled(true);
    t.advanceTo(1700);
    QCOMPARE(t.ticks, QList<qint64>({1300, 1600}));
}

void TimerTest::zeroIntervalKeepsItSilent()
{
    ClockedTimer t;
    t.timer.setInterval(100);
    t.attach();
    t.advanceTo(150);
    t.timer.setInterval(0);
    QCOMPARE(t.timer.Enabled(), true);
    QVERIFY(!t.timer.Armed());
    QCOMPARE(t.clock.service.countdownCount(), 0);
    t.advanceTo(1000);
    QCOMPARE(t.ticks, QList<qint64>({100}));

    // A period again: it runs, since Enabled stayed true.
    t.timer.setInterval(50);
    t.advanceTo(1100);
    QCOMPARE(t.ticks, QList<qint64>({100, 1050, 1100}));
}

void TimerTest::noHandlerNoCountdown()
{
    ClockedTimer t;
    t.timer.setEnabled(false);
    t.timer.setEnabled(true);
    t.timer.setInterval(10);
    QVERIFY(!t.timer.Armed());
    QCOMPARE(t.clock.service.countdownCount(), 0);

    // Taking the handler away again stops the countdown.
    t.attach();
    t.advanceTo(20);
    t.timer.setOnTimer(Vcl::TNotifyEvent());
    QVERIFY(!t.timer.Armed());
    QCOMPARE(t.clock.service.countdownCount(), 0);
    t.advanceTo(100);
    QCOMPARE(t.ticks, QList<qint64>({10, 20}));
}

// [SECTION] No countdown to be had: raised, then tried again
void TimerTest::failedArmingRaisesAfterStoringTheValue_data()
{
    QTest::addColumn<QString>("step");

    QTest::newRow("attaching the handler") << QStringLiteral("attach");
    QTest::newRow("enabling") << QStringLiteral("enable");
    QTest::newRow("a new interval") << QStringLiteral("interval");
}

void TimerTest::failedArmingRaisesAfterStoringTheValue()
{
    QFETCH(QString, step);

    ClockedTimer t;
    if (step != u"attach")
        t.attach();
    if (step == u"enable")
        t.timer.setEnabled(false);
    t.advanceTo(100);
    t.clock.service.setStartsFail(true);

    const QString message = outOfResourcesMessage([&] {
        if (step == u"attach")
            t.attach();
        else if (step == u"enable")
            t.timer.setEnabled(true);
        else
            t.timer.setInterval(250);
    });
    QCOMPARE(message, QStringLiteral("Not enough timers available"));
    QCOMPARE(t.timer.Enabled(), true);
    QCOMPARE(t.timer.Interval(), step == u"interval" ? 250u : 1000u);
    QCOMPARE(t.timer.OnTimer(), t.recorder.event());
    QVERIFY(!t.timer.Armed());
    t.advanceTo(5000);
    QVERIFY(t.ticks.isEmpty());

    // Enabled is already true: nothing is tried, nothing raised.
    const int attempts = t.clock.service.startAttempts();
    t.timer.setEnabled(true);
    QCOMPARE(t.clock.service.startAttempts(), attempts);
    t.advanceTo(8000);
    QVERIFY(t.ticks.isEmpty());
}

void TimerTest::armingIsTriedAgainAfterAFailure_data()
{
    QTest::addColumn<QString>("retry");
    QTest::addColumn<QList<qint64>>("expectedTicks"); // up to 3000 ms

    QTest::newRow("stop, then start") << QStringLiteral("restart") << QList<qint64>{2000, 3000};
    QTest::newRow("a new interval")
        << QStringLiteral("interval") << QList<qint64>{1400, 1800, 2200, 2600, 3000};
}

void TimerTest::armingIsTriedAgainAfterAFailure()
{
    QFETCH(QString, retry);
    QFETCH(QList<qint64>, expectedTicks);

    ClockedTimer t;
    t.clock.service.setStartsFail(true);
    QCOMPARE(outOfResourcesMessage([&] { t.attach(); }),
             QStringLiteral("Not enough timers available"));
    t.advanceTo(1000);
    t.clock.service.setStartsFail(false);

    if (retry == u"restart") {
        t.timer.setEnabled(false);
        t.timer.setEnabled(true);
    } else {
        t.timer.setInterval(400);
    }
    QVERIFY(t.timer.Armed());
    t.advanceTo(3000);
    QCOMPARE(t.ticks, expectedTicks);
}

// [SECTION] A failing handler, and the event loop's own timers
void TimerTest::handlerErrorIsReportedAndTicksGoOn()
{
    ClockedTimer t;
    t.timer.setInterval(100);
    t.recorder.probe = [&t](Vcl::TObject*) {
        t.ticks.append(t.clock.service.now());
        if (t.ticks.size() == 2)
            throw Vcl::EInvalidOperation("Мяч улетел");
    };
    t.attach();

    ErrorBoxCloser closer;
    t.advanceTo(500);
    QCOMPARE(closer.texts, QStringList({QStringLiteral("Мяч улетел.")}));
    QCOMPARE(closer.captions, QStringList({QStringLiteral("Зумпель")}));
    QCOMPARE(t.ticks, QList<qint64>({100, 200, 300, 400, 500}));
    QVERIFY(t.timer.Armed());
}

void TimerTest::realTimerTicksAndStops()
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

QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
