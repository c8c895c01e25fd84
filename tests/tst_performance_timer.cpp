// The timer source the program uses on Linux, on the real clock and the real event loop: it
// is the default source, its ticks arrive and stop, a restart begins a full interval, a busy
// thread gets one tick and no backlog, and a countdown that cannot be had is refused.

#include "support/EventRecorder.h"

#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/Timer.h"
#include "vcl/platform/qt/TimerFdService.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Vcl;

namespace {

// Notes when each tick arrives, in milliseconds of its clock.
class TickLog : public TimerClient
{
public:
    TickLog() { clock.start(); }
    void TimerExpired() override { ticks.append(clock.elapsed()); }

    QElapsedTimer clock;
    QList<qint64> ticks;
};

// Runs the event loop until the clock reads at least untilMs.
void runUntil(const QElapsedTimer& clock, qint64 untilMs)
{
    while (clock.elapsed() < untilMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(untilMs - clock.elapsed()));
}

// Uses up every file descriptor the process may open while it lives.
class DescriptorsExhausted
{
public:
    DescriptorsExhausted()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit low = m_saved;
        low.rlim_cur = qMin<rlim_t>(m_saved.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::dup(STDIN_FILENO)) >= 0;)
            m_taken.push_back(fd);
    }
    ~DescriptorsExhausted()
    {
        for (int fd : m_taken)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &m_saved);
    }
    DescriptorsExhausted(const DescriptorsExhausted&) = delete;
    DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;

private:
    rlimit m_saved{};
    std::vector<int> m_taken;
};

} // namespace

class TimerFdServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void isTheDefaultSource();
    void timerTicksAndStops();
    void restartBeginsAFullInterval();
    void busyThreadGetsOneTick();
    void noDescriptorNoCountdown();

private:
    TApplication m_app;
    TimerFdService m_service;
};

void TimerFdServiceTest::isTheDefaultSource()
{
    QVERIFY(dynamic_cast<TimerFdService*>(&TimerService::Current()));
}

void TimerFdServiceTest::timerTicksAndStops()
{
    // A component timer on the default source, as the program's Timer1.
    EventRecorder recorder;
    TTimer timer(nullptr);
    timer.setInterval(5);
    timer.setOnTimer(recorder.event());
    QVERIFY(timer.Armed());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 5, 5000);
    QCOMPARE(recorder.senders.first(), &timer);

    timer.setEnabled(false);
    const int calls = recorder.calls();
    QTest::qWait(100);
    QCOMPARE(recorder.calls(), calls);

    // Stopped from inside its own tick, and started again from inside one.
    recorder.clear();
    recorder.probe = [&](TObject*) { timer.setEnabled(false); };
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls(), 1, 5000);
    QTest::qWait(50);
    QCOMPARE(recorder.calls(), 1);
    recorder.probe = [&](TObject*) { timer.setInterval(timer.Interval() == 5 ? 6 : 5); };
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 4, 5000);
}

void TimerFdServiceTest::restartBeginsAFullInterval()
{
    TickLog log;
    QVERIFY(m_service.Start(&log, 100));
    const auto stop = qScopeGuard([&] { m_service.Stop(&log); });
    runUntil(log.clock, 60);
    const qint64 restartedAt = log.clock.elapsed();
    QVERIFY(m_service.Start(&log, 100));
    QTRY_VERIFY_WITH_TIMEOUT(!log.ticks.isEmpty(), 5000);
    // The first countdown would have ended at 100 ms; the new one ends 100 ms after the restart.
    QVERIFY2(log.ticks.first() >= restartedAt + 100,
             qPrintable(QStringLiteral("restarted at %1 ms, ticked at %2 ms")
                            .arg(restartedAt)
                            .arg(log.ticks.first())));
}

void TimerFdServiceTest::busyThreadGetsOneTick()
{
    const qint64 period = 40;
    TickLog log;
    QVERIFY(m_service.Start(&log, unsigned(period)));
    const auto stop = qScopeGuard([&] { m_service.Stop(&log); });
    // The thread is busy for ten and a half periods: ten ticks fall due meanwhile.
    QThread::msleep(unsigned(period * 21 / 2));
    // They arrive as one tick, in one pass of the event loop, however late the pass comes.
    QDeadlineTimer deadline(5000);
    while (log.ticks.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    QCOMPARE(log.ticks.size(), 1);
    // The period goes on from where it was: the next tick falls due on the eleventh, not at once.
    QTRY_VERIFY_WITH_TIMEOUT(log.ticks.size() >= 2, 5000);
    QVERIFY2(
        log.ticks.at(1) >= period * 11,
        qPrintable(
            QStringLiteral("ticks at %1 and %2 ms").arg(log.ticks.at(0)).arg(log.ticks.at(1))));
}

void TimerFdServiceTest::noDescriptorNoCountdown()
{
    TickLog log;
    TTimer timer(nullptr);
    timer.setEnabled(false);
    EventRecorder recorder;
    timer.setOnTimer(recorder.event());
    // The undefined-behaviour sanitizer's first check of an object's type opens a pipe and,
    // with no descriptor to be had, takes a sound object for a broken one. Let it meet the
    // error's type while descriptors are still free.
    try {
        throw EOutOfResources(Vcl::String());
    } catch (const EOutOfResources&) {
    }
    {
        DescriptorsExhausted exhausted;
        QVERIFY(!m_service.Start(&log, 10));
        QVERIFY_THROWS_EXCEPTION(EOutOfResources, timer.setEnabled(true));
        QVERIFY(!timer.Armed());
    }
    // With descriptors to be had again, both start.
    QVERIFY(m_service.Start(&log, 10));
    const auto stop = qScopeGuard([&] { m_service.Stop(&log); });
    QTRY_VERIFY_WITH_TIMEOUT(!log.ticks.isEmpty(), 5000);
    timer.setEnabled(false);
    timer.setEnabled(true);
    QVERIFY(timer.Armed());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 1, 5000);
}

QTEST_MAIN(TimerFdServiceTest)
#include "tst_performance_timer.moc"
