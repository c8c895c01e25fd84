// The program's own start-up sequence, as main() runs it, when the window system has no timer
// for the main window's ball: the start-up failure box names the error's kind, no window is
// left behind and the exit code is 1.

#include "support/FormInternals.h"
#include "vcl/platform/recording/ManualTimerService.h"
#include "support/MessageBoxProbe.h"

#include "ProgramWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Vcl;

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
    // Refused: every timer of the window system is taken; otherwise the real timers serve.
    QTest::addColumn<bool>("timersRefused");
    QTest::addColumn<int>("code");
    QTest::newRow("no timer at start-up") << true << 1;
    QTest::newRow("timers to be had") << false << 0;
}

void FaultsStartupTest::mainSequence()
{
    QFETCH(bool, timersRefused);
    QFETCH(int, code);

    static char name[] = "tst_faults_startup";
    static char* argv[] = {name, nullptr};
    static int argc = 1;

    std::optional<ManualClock> refusingClock;
    MessageBoxProbe probe;
    bool endedFromOutside = false;
    bool formsCreated = false;

    const int result = RunProgram(argc, argv, [&] {
        if (timersRefused) {
            refusingClock.emplace();
            refusingClock->service.setStartsFail(true);
        }
        probe.start();
        QTimer::singleShot(10000, qApp, [&] {
            endedFromOutside = true;
            QCoreApplication::exit(1);
        });
        // main()'s sequence; should it get as far as the event loop, Выход ends it.
        CreateProgramWindows();
        formsCreated = true;
        QTimer::singleShot(0, FormInternals::window(*Form1), [] { Form1->N1->Click(); });
        Application->Run();
    });
    const bool applicationGone = !Application;
    refusingClock.reset();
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
