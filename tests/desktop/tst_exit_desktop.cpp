// The ways out of the installed program on a private X desktop: «Выход» in the menu bar, the
// title bar's close box (WM_DELETE_WINDOW) and Alt+F4, each with the ball running or not; the
// end of the session (SIGTERM, SIGHUP, SIGINT), whatever window is open. Each ends the process
// with exit code 0. And its command line: --help and --version answer and exit, Qt's options
// besides -platform and -display change nothing; with no display to be had, or no Qt platform
// plugin it can load, it says so in one line and ends with exit code 1. Every data row starts
// the program afresh.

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
    void noWindowSystemSaysSoAndEndsWithCodeOne_data();
    void noWindowSystemSaysSoAndEndsWithCodeOne();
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
    if (underWine()) {
        QSKIP("Wine leaves SIGTERM, SIGHUP and SIGINT to a Windows program without a console at "
              "their default action, which kills it before it runs another instruction");
    }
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
    QString answer = QString::fromUtf8(zumpel.readAllStandardOutput());
    if (underWine()) {
        // The Windows C runtime ends its text lines with CR LF, as a Windows console wants.
        answer.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QVERIFY2(answer.startsWith(answerStart), qPrintable(answer));
    QVERIFY2(zumpel.readAllStandardError().isEmpty(), "it complained on stderr");
}

void ExitDesktopTest::noWindowSystemSaysSoAndEndsWithCodeOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value; DISPLAY, QT_QPA_PLATFORM and
                                                  // the like are unset unless named here
    QTest::addColumn<QString>("named");  // what the line names as the display or plugin tried
    QTest::addColumn<QString>("reason"); // what the line says is lacking
    const QString noServer = displayWithoutServer();
    const QString session = QStringLiteral("desktop session");
    if (underWine()) {
        // The Windows program knows no X display and no Qt: with none to be had, Wine gives it
        // a desktop that takes no window.
        const QString noWindow = QStringLiteral("no window can be made");
        QTest::newRow("Wine: DISPLAY not set")
            << QStringList{} << QStringList{} << noWindow << session;
        QTest::newRow("Wine: DISPLAY where no server runs")
            << QStringList{} << QStringList{QStringLiteral("DISPLAY=") + noServer} << noWindow
            << session;
        return;
    }
    const QString plugin = QStringLiteral("Qt platform plugin");
    // A folder with a platform plugin that Qt finds but cannot load (zumpelunloadable), and a
    // file named like one that is none (zumpelbroken).
    const QString testPlatforms =
        QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + QStringLiteral(ZUMPEL_TEST_PLATFORMS);
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY")
        << QStringList{} << QStringList{} << QStringLiteral("DISPLAY is not set") << session;
    QTest::newRow("DISPLAY set but empty")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=")}
        << QStringLiteral("DISPLAY is set but empty") << session;
    QTest::newRow("-display where no server runs")
        << QStringList{QStringLiteral("-display"), noServer} << QStringList{} << noServer
        << session;
    QTest::newRow("DISPLAY where no server runs")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=") + noServer} << noServer
        << session;
    QTest::newRow("-platform xcb, no DISPLAY")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << QStringList{}
        << QStringLiteral("DISPLAY") << session;
    QTest::newRow("QT_QPA_PLATFORM=wayland, no WAYLAND_DISPLAY")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << QStringLiteral("WAYLAND_DISPLAY") << session;
    QTest::newRow("QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY set but empty")
        << QStringList{}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                       QStringLiteral("WAYLAND_DISPLAY=")}
        << QStringLiteral("WAYLAND_DISPLAY is set but empty") << session;
    QTest::newRow("-platform of a plugin Qt does not have")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("foo")} << QStringList{}
        << QStringLiteral("\"foo\" can be loaded (-platform foo)") << plugin;
    QTest::newRow("QT_QPA_PLATFORM of a plugin Qt does not have")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=foo:size=100x100")}
        << QStringLiteral("\"foo\" can be loaded (QT_QPA_PLATFORM=foo:size=100x100)") << plugin;
    QTest::newRow("QT_QPA_PLATFORM of two plugins Qt does not have")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=foo;bar")}
        << QStringLiteral("\"foo\", \"bar\" can be loaded") << plugin;
    QTest::newRow("-platform of a file named like a plugin that is none")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("zumpelbroken")}
        << QStringList{testPlatforms} << QStringLiteral("\"zumpelbroken\"") << plugin;
    QTest::newRow("QT_QPA_PLATFORM of a plugin that does not load")
        << QStringList{}
        << QStringList{testPlatforms, QStringLiteral("QT_QPA_PLATFORM=zumpelunloadable")}
        << QStringLiteral("\"zumpelunloadable\"") << plugin;
}

// Started outside a desktop session (from a console, over ssh without X forwarding, by a
// service), or with a Qt platform plugin that is not there or does not load: one line on
// stderr that names the display or plugin it tried, and exit code 1, no abort.
void ExitDesktopTest::noWindowSystemSaysSoAndEndsWithCodeOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QProcess zumpel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
          "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_DEBUG_PLUGINS"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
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
    QVERIFY2(err.startsWith(QStringLiteral("zumpel: ")), qPrintable(err));
    QVERIFY2(err.contains(named), qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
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
