// The ways out of the installed program on a private X desktop: «Выход» in the menu bar, the
// title bar's close box (WM_DELETE_WINDOW) and Alt+F4, each with the ball running or not; the
// end of the session (SIGTERM, SIGHUP, SIGINT), whatever window is open. Each ends the process
// with exit code 0. And its command line: --help and --version answer and exit, Qt's options
// besides -platform and -display change nothing; with no display to be had it says so in one
// line and ends with exit code 1. Every data row starts the program afresh.

#include "DesktopTest.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace Zumpel;

namespace {

// A display number on which no X server runs: neither its socket nor its lock file exists.
QString displayWithoutServer()
{
    for (int number = 917;; ++number) {
        const QString n = QString::number(number);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + n) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X") + n + QStringLiteral("-lock"))) {
            return u':' + n;
        }
    }
}

enum class Road
{
    Menu,
    CloseBox,
    AltF4
};

} // namespace

class ExitDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ExitDesktopTest() : DesktopTest(Launch::ByTheTest) {}

private slots:
    void everyRoadOutEndsWithExitCodeZero_data();
    void everyRoadOutEndsWithExitCodeZero();
    void endOfSessionEndsWithExitCodeZero_data();
    void endOfSessionEndsWithExitCodeZero();
    void helpAndVersionAnswerWithoutWindow_data();
    void helpAndVersionAnswerWithoutWindow();
    void noDisplaySaysSoAndEndsWithCodeOne_data();
    void noDisplaySaysSoAndEndsWithCodeOne();
    void qtOptionsChangeNothing();
};

void ExitDesktopTest::everyRoadOutEndsWithExitCodeZero_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("ballRunning");
    QTest::newRow("menu «Выход»") << Road::Menu << false;
    QTest::newRow("close box") << Road::CloseBox << false;
    QTest::newRow("Alt+F4") << Road::AltF4 << false;
    QTest::newRow("menu «Выход», ball running") << Road::Menu << true;
    QTest::newRow("close box, ball running") << Road::CloseBox << true;
    QTest::newRow("Alt+F4, ball running") << Road::AltF4 << true;
}

void ExitDesktopTest::everyRoadOutEndsWithExitCodeZero()
{
    QFETCH(Road, road);
    QFETCH(bool, ballRunning);
    QVERIFY(startProgram());
    if (ballRunning) {
        // Diagonally with a period of 2 ms: ticks keep coming while the program ends.
        QVERIFY(m_zumpel->clickArrow(kStepXBar, true, 2));
        QVERIFY(m_zumpel->clickArrow(kStepYBar, true, 2));
        QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));
        Program::Scene scene;
        QVERIFY2(m_zumpel->waitFor([](const Program::Scene& s) { return !s.ballAtStart(); }, 5000,
                                   &scene),
                 qPrintable("the ball does not move: " + scene.describe()));
    }

    switch (road) {
    case Road::Menu:
        QVERIFY(m_zumpel->clickMenu(ExitItem));
        break;
    case Road::CloseBox:
        QVERIFY(m_session.closeViaWindowManager(m_zumpel->window()));
        break;
    case Road::AltF4:
        QVERIFY(m_zumpel->keys({QStringLiteral("alt+F4")}));
        break;
    }
    QVERIFY2(m_zumpel->waitForExit(10000), "the program is still running 10 s later");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

void ExitDesktopTest::endOfSessionEndsWithExitCodeZero_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("openWindow"); // empty: only the main window
    QTest::newRow("SIGTERM") << SIGTERM << QString();
    QTest::newRow("SIGTERM, About box open") << SIGTERM << kAboutTitle;
    QTest::newRow("SIGTERM, help window open") << SIGTERM << kHelpTitle;
    QTest::newRow("SIGHUP, About box open") << SIGHUP << kAboutTitle;
    QTest::newRow("SIGINT, help window open") << SIGINT << kHelpTitle;
}

// A logout, a task manager's End or Ctrl+C in the terminal: the program's quit request.
void ExitDesktopTest::endOfSessionEndsWithExitCodeZero()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, openWindow);
    QVERIFY(startProgram());
    if (!openWindow.isEmpty()) {
        QVERIFY(m_zumpel->clickMenu(openWindow == kAboutTitle ? AboutItem : HelpItem));
        QVERIFY2(m_session.waitForWindow(openWindow, 10000) != 0,
                 qPrintable("no window \"" + openWindow + "\" opened"));
    }
    QVERIFY(::kill(pid_t(m_zumpel->process().processId()), signalNumber) == 0);
    QVERIFY2(m_zumpel->waitForExit(10000), "the program is still running 10 s later");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

void ExitDesktopTest::helpAndVersionAnswerWithoutWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answerStart");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: zumpel\n");
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("zumpel 1.1\n");
    QTest::newRow("--version among others")
        << QStringLiteral("-reverse --version") << QStringLiteral("zumpel 1.1\n");
}

void ExitDesktopTest::helpAndVersionAnswerWithoutWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, answerStart);
    // No display at all: the answer must not need one.
    QProcess zumpel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    zumpel.setProcessEnvironment(env);
    zumpel.start(m_installation.binary(), option.split(u' '));
    QVERIFY2(zumpel.waitForFinished(10000), "the program did not end by itself");
    QCOMPARE(zumpel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zumpel.exitCode(), 0);
    const QString answer = QString::fromUtf8(zumpel.readAllStandardOutput());
    QVERIFY2(answer.startsWith(answerStart), qPrintable(answer));
    QVERIFY2(zumpel.readAllStandardError().isEmpty(), "it complained on stderr");
}

void ExitDesktopTest::noDisplaySaysSoAndEndsWithCodeOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: unset
    QTest::addColumn<QString>("display");  // DISPLAY; empty: unset
    QTest::addColumn<QString>("named");    // what the line names as the display tried
    const QString noServer = displayWithoutServer();
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY")
        << QStringList{} << QString() << QString() << QStringLiteral("DISPLAY");
    QTest::newRow("-display where no server runs")
        << QStringList{QStringLiteral("-display"), noServer} << QString() << QString() << noServer;
    QTest::newRow("DISPLAY where no server runs")
        << QStringList{} << QString() << noServer << noServer;
    QTest::newRow("-platform xcb, no DISPLAY")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << QString() << QString()
        << QStringLiteral("DISPLAY");
    QTest::newRow("QT_QPA_PLATFORM=wayland, no WAYLAND_DISPLAY")
        << QStringList{} << QStringLiteral("wayland") << QString()
        << QStringLiteral("WAYLAND_DISPLAY");
}

// Started outside a desktop session (from a console, over ssh without X forwarding, by a
// service): one line on stderr that names the display it tried, and exit code 1, no abort.
void ExitDesktopTest::noDisplaySaysSoAndEndsWithCodeOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, named);
    QProcess zumpel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    if (!platform.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    // A runtime folder with no Wayland compositor's socket in it.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    zumpel.setProcessEnvironment(env);
    // No core file, should it abort after all.
    zumpel.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    zumpel.start(m_installation.binary(), arguments);
    QVERIFY2(zumpel.waitForFinished(10000), "the program did not end by itself");
    const QString err = QString::fromUtf8(zumpel.readAllStandardError());
    QVERIFY2(zumpel.exitStatus() == QProcess::NormalExit,
             qPrintable("the program crashed or aborted: " + err));
    QCOMPARE(zumpel.exitCode(), 1);
    QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1,
             qPrintable("not one line: \"" + err + u'"'));
    QVERIFY2(err.contains(named), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("desktop session")), qPrintable(err));
    QVERIFY(zumpel.readAllStandardOutput().isEmpty());
}

// Qt's own options that would change what the program shows are ignored like any other
// argument: the window keeps its title, and the layout is not mirrored (Program::start finds
// the field at the client area's left edge and the window titled exactly «Зумпель»).
void ExitDesktopTest::qtOptionsChangeNothing()
{
    QVERIFY(startProgram({QStringLiteral("-reverse"), QStringLiteral("-qwindowtitle"),
                          QStringLiteral("Fremd"), QStringLiteral("-qwindowgeometry"),
                          QStringLiteral("300x200+0+0"), QStringLiteral("unknown")}));
    QCOMPARE(m_session.windowTitle(m_zumpel->window()), kMainTitle);
    QCOMPARE(m_zumpel->firstLook().geometry.outer(), kMainFrame);
    QVERIFY(m_zumpel->clickMenu(ExitItem));
    QVERIFY2(m_zumpel->waitForExit(10000), "the program is still running 10 s later");
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(ExitDesktopTest)
#include "tst_exit_desktop.moc"
