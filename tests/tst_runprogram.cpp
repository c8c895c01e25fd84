// The program's outer frame: what RunProgram returns, and the box it shows when the start-up
// sequence fails.

#include "support/FormInternals.h"
#include "vcl/platform/recording/ManualTimerService.h"
#include "support/MessageBoxProbe.h"

#include "ProgramWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "vcl/Application.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace Vcl;

namespace {

// main()'s sequence, with the menu's Выход chosen once the loop runs. Should the program not
// end, the loop is ended from outside and endedFromOutside says so.
void startAndQuit(bool& endedFromOutside)
{
    QTimer::singleShot(5000, qApp, [&] {
        endedFromOutside = true;
        QCoreApplication::exit(1);
    });
    CreateProgramWindows();
    QTimer::singleShot(0, FormInternals::window(*Form1), [] { Form1->N1->Click(); });
    Application->Run();
}

} // namespace

// RunProgram makes the Qt application itself, so this test runs without one of its own.
class RunProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void exitCode_data();
    void exitCode();
};

void RunProgramTest::exitCode_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("started and quit") << "" << 0 << "";
    QTest::newRow("out of resources")
        << "EOutOfResources" << 1 << "EOutOfResources: Not enough timers available";
    QTest::newRow("invalid operation after the windows")
        << "EInvalidOperation" << 1 << "EInvalidOperation: Cannot make a visible window modal";
    QTest::newRow("standard library error")
        << "std::runtime_error" << 1 << "std::runtime_error: disk on fire";
    QTest::newRow("no timer for the main window") << "no timers" << 1 << "";
}

void RunProgramTest::exitCode()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    QFETCH(QString, boxText);

    static char name[] = "tst_runprogram";
    static char* argv[] = {name, nullptr};
    static int argc = 1;

    // Set for the run that has every timer of the window system taken.
    std::optional<ManualClock> noTimers;
    // Made before the Qt application, started once there is one, read after it has gone.
    MessageBoxProbe probe;
    bool endedFromOutside = false;

    const auto startUp = [&] {
        probe.start();
        if (failure.isEmpty()) {
            startAndQuit(endedFromOutside);
        } else if (failure == QLatin1String("EOutOfResources")) {
            throw EOutOfResources("Not enough timers available");
        } else if (failure == QLatin1String("EInvalidOperation")) {
            CreateProgramWindows();
            AboutBox->Show();
            AboutBox->ShowModal();
        } else if (failure == QLatin1String("std::runtime_error")) {
            throw std::runtime_error("disk on fire");
        } else {
            noTimers.emplace();
            noTimers->service.setStartsFail(true);
            CreateProgramWindows();
        }
    };
    const int result = RunProgram(argc, argv, startUp);
    const bool windowsGone = !Application;
    noTimers.reset();
    Form1 = nullptr;
    AboutBox = nullptr;
    Form3 = nullptr;

    QVERIFY(!endedFromOutside);
    QCOMPARE(result, code);
    QVERIFY(windowsGone);
    QCOMPARE(probe.seen(), code != 0);
    if (code == 0)
        return;
    QCOMPARE(probe.title(), QStringLiteral("Application Error"));
    QCOMPARE(probe.icon(), QMessageBox::Critical);
    QVERIFY(probe.hadOkButton());
    if (boxText.isEmpty())
        QVERIFY2(probe.text().contains(QStringLiteral("Not enough timers available")),
                 qPrintable(probe.text()));
    else
        QCOMPARE(probe.text(), boxText);
}

QTEST_APPLESS_MAIN(RunProgramTest)
#include "tst_runprogram.moc"
