// The program's own start-up sequence, as main() runs it, when the window system has no timer
// for the main window's ball: the start-up failure box names the error's kind, no window is
// left behind and the exit code is 1.

#include "support/MessageBoxProbe.h"

#include "ProgramWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "vcl/Application.h"
#include "vcl/TimerService.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace Vcl;

namespace {

// A timer service that refuses its first `refusals` countdowns, then hands out real ones.
class RefusingTimers : public TimerService
{
public:
    explicit RefusingTimers(int refusals) : m_refusalsLeft(refusals) {}

    bool Start(TimerClient* client, unsigned intervalMs) override
    {
        if (m_refusalsLeft > 0) {
            --m_refusalsLeft;
            return false;
        }
        return m_real->Start(client, intervalMs);
    }
    void Stop(TimerClient* client) override { m_real->Stop(client); }

    void setReal(TimerService* real) { m_real = real; }

private:
    int m_refusalsLeft;
    TimerService* m_real = nullptr;
};

} // namespace

// RunProgram makes the Qt application itself, so this test runs without one of its own.
class FaultsStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void mainSequence_data();
    void mainSequence();
};

void FaultsStartupTest::mainSequence_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("code");
    QTest::newRow("no timer at start-up") << 1 << 1;
    QTest::newRow("timers to be had") << 0 << 0;
}

void FaultsStartupTest::mainSequence()
{
    QFETCH(int, refusals);
    QFETCH(int, code);

    static char name[] = "tst_faults_startup";
    static char* argv[] = {name, nullptr};
    static int argc = 1;

    RefusingTimers timers(refusals);
    TimerService* previous = nullptr;
    MessageBoxProbe probe;
    bool endedFromOutside = false;
    bool formsCreated = false;

    const int result = RunProgram(argc, argv, [&] {
        timers.setReal(&TimerService::Current());
        previous = TimerService::Install(&timers);
        probe.start();
        QTimer::singleShot(10000, qApp, [&] {
            endedFromOutside = true;
            QCoreApplication::exit(1);
        });
        // main()'s sequence; should it get as far as the event loop, Выход ends it.
        CreateProgramWindows();
        formsCreated = true;
        QTimer::singleShot(0, Form1->N1, [] { Form1->N1->Click(); });
        Application->Run();
    });
    const bool applicationGone = !Application;
    TimerService::Install(previous);
    Form1 = nullptr;
    AboutBox = nullptr;
    Form3 = nullptr;

    QVERIFY(!endedFromOutside);
    QCOMPARE(result, code);
    QVERIFY(applicationGone);
    QCOMPARE(formsCreated, code == 0);
    QCOMPARE(probe.seen(), code != 0);
    if (code == 0)
        return;
    QCOMPARE(probe.title(), QStringLiteral("Application Error"));
    QCOMPARE(probe.text(), QStringLiteral("EOutOfResources: Not enough timers available"));
    QCOMPARE(probe.icon(), QMessageBox::Critical);
    QVERIFY(probe.hadOkButton());
}

QTEST_APPLESS_MAIN(FaultsStartupTest)
#include "tst_faults_startup.moc"
