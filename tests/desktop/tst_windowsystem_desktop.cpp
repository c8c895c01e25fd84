// Which window system the installed program shows its windows on in a GNOME Wayland session,
// where it can reach two: XWayland (DISPLAY) and the compositor itself (WAYLAND_DISPLAY, through
// Qt's Wayland plugin). The windows have stored places, and only X lets a program keep them,
// so started as the session's launcher starts it the program goes to XWayland, whether the
// Wayland plugin is installed or not. Natively only when the user names Wayland, or when there
// is no X server to reach. Each row starts the program afresh and ends it as the session does
// (SIGTERM), which must end it with exit code 0 on either system.

#include "DesktopTest.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Zumpel;

namespace {

enum class Shown
{
    OnX,      // on XWayland, at the stored place
    Natively, // through Qt's Wayland plugin
    Nowhere,  // the named window system is missing: the program cannot start
};

// Which of Qt's two platform plugins the process has loaded: "xcb", "wayland" or "".
QString loadedPlatform(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = maps.readAll();
    if (text.contains("/platforms/libqwayland")) {
        return QStringLiteral("wayland");
    }
    return text.contains("/platforms/libqxcb") ? QStringLiteral("xcb") : QString();
}

} // namespace

class WindowSystemDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    WindowSystemDesktopTest() : DesktopTest(Launch::ByTheTest) {}

private:
    void desktopReady() override;
    // The installed program as it is where Qt's Wayland plugin is not installed: a copy beside
    // a qt.conf that gives it a plugin folder with the X plugin alone.
    bool makeCopyWithoutWaylandPlugin();

    QTemporaryDir m_withoutWayland;

private slots:
    void windowsGoWhereTheyKeepTheirPlaces_data();
    void windowsGoWhereTheyKeepTheirPlaces();
};

void WindowSystemDesktopTest::desktopReady()
{
    QVERIFY2(m_session.isWayland(), "this test needs the Wayland session (mutter-wayland)");
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QVERIFY2(QFile::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")),
             "Qt's Wayland plugin (qt6-wayland) is not installed");
    QVERIFY(makeCopyWithoutWaylandPlugin());
}

bool WindowSystemDesktopTest::makeCopyWithoutWaylandPlugin()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QDir dir(m_withoutWayland.path());
    if (!m_withoutWayland.isValid() || !dir.mkpath(QStringLiteral("bin")) ||
        !dir.mkpath(QStringLiteral("plugins/platforms"))) {
        return false;
    }
    QFile conf(dir.filePath(QStringLiteral("bin/qt.conf")));
    return QFile::copy(m_installation.binary(), dir.filePath(QStringLiteral("bin/zumpel"))) &&
           QFile::link(plugins + QStringLiteral("/platforms/libqxcb.so"),
                       dir.filePath(QStringLiteral("plugins/platforms/libqxcb.so"))) &&
           QFile::link(plugins + QStringLiteral("/xcbglintegrations"),
                       dir.filePath(QStringLiteral("plugins/xcbglintegrations"))) &&
           conf.open(QIODevice::WriteOnly) &&
           conf.write(QStringLiteral("[Paths]\nPlugins=%1\n")
                          .arg(dir.filePath(QStringLiteral("plugins")))
                          .toUtf8()) > 0;
}

void WindowSystemDesktopTest::windowsGoWhereTheyKeepTheirPlaces_data()
{
    QTest::addColumn<bool>("waylandPluginInstalled");
    QTest::addColumn<QStringList>("environment"); // NAME=value, over the session's own
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Shown>("shown");

    const QStringList launcher;
    const QStringList noX{QStringLiteral("DISPLAY=")};
    const QStringList waylandNamed{QStringLiteral("QT_QPA_PLATFORM=wayland")};
    const QStringList platformWayland{QStringLiteral("-platform"), QStringLiteral("wayland")};

    QTest::newRow("from the launcher, Wayland plugin installed")
        << true << launcher << QStringList() << Shown::OnX;
    QTest::newRow("from the launcher, no Wayland plugin")
        << false << launcher << QStringList() << Shown::OnX;
    QTest::newRow("QT_QPA_PLATFORM=wayland")
        << true << waylandNamed << QStringList() << Shown::Natively;
    QTest::newRow("-platform wayland") << true << launcher << platformWayland << Shown::Natively;
    QTest::newRow("no X server, Wayland plugin installed")
        << true << noX << QStringList() << Shown::Natively;
    // The copy really lacks the plugin: asked for Wayland, it cannot start.
    QTest::newRow("-platform wayland, no Wayland plugin")
        << false << launcher << platformWayland << Shown::Nowhere;
}

void WindowSystemDesktopTest::windowsGoWhereTheyKeepTheirPlaces()
{
    QFETCH(bool, waylandPluginInstalled);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(Shown, shown);

    QProcessEnvironment extra;
    for (const QString& setting : environment) {
        extra.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    const QString binary =
        waylandPluginInstalled
            ? m_installation.binary()
            : QDir(m_withoutWayland.path()).filePath(QStringLiteral("bin/zumpel"));
    std::unique_ptr<QProcess> zumpel = m_session.launch(binary, arguments, extra);
    QVERIFY(zumpel->waitForStarted(10000));

    if (shown == Shown::Nowhere) {
        QVERIFY2(zumpel->waitForFinished(10000), "the program neither started nor ended");
        // With one line on stderr (tst_exit_desktop reads it), not Qt's abort.
        QCOMPARE(zumpel->exitStatus(), QProcess::NormalExit);
        QCOMPARE(zumpel->exitCode(), 1);
        return;
    }

    const qint64 pid = zumpel->processId();
    const QString expected =
        shown == Shown::OnX ? QStringLiteral("xcb") : QStringLiteral("wayland");
    QTRY_COMPARE_WITH_TIMEOUT(loadedPlatform(pid), expected, 10000);
    if (shown == Shown::OnX) {
        const quint64 window = m_session.waitForWindow(kMainTitle, 10000);
        QVERIFY2(window != 0, "no main window on XWayland");
        // A window manager that tells the frame only once the window is mapped (mutter 48)
        // has the program fit the window to it a moment later.
        QCOMPARE(settledFrame(window, kMainFrame), kMainFrame);
    } else {
        // A native window is the compositor's to place and out of the X tools' reach: none
        // shows on XWayland, and the program runs on.
        QCOMPARE(m_session.waitForWindow(kMainTitle, 2000), quint64(0));
        QCOMPARE(zumpel->state(), QProcess::Running);
    }

    zumpel->terminate();
    QVERIFY2(zumpel->waitForFinished(10000), "SIGTERM did not end the program");
    QCOMPARE(zumpel->exitStatus(), QProcess::NormalExit);
    QCOMPARE(zumpel->exitCode(), 0);
}

QTEST_GUILESS_MAIN(WindowSystemDesktopTest)
#include "tst_windowsystem_desktop.moc"
