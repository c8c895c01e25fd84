// The installed program on two monitors side by side: where the main window and the help window
// first show, and that the About box first shows centred on the monitor that holds the main
// window, after the player has dragged the main window by its title bar within the first monitor
// or onto the second. Every test function (and data row) starts the program afresh.
//
// The two monitors are one X screen twice the usual width, divided into two RandR monitors as
// `xrandr --setmonitor` does. Xvfb's +xinerama would not do: it stacks all its screens at the
// same origin, and Qt's xcb platform builds its screens from RandR alone, which then knows of
// one. The window managers see the monitors each their own way: openbox asks Xinerama, which
// RandR answers with both; mutter counts RandR outputs, and Xvfb has one, so it sees one wide
// monitor; xfwm4 takes GTK's monitors, which leave out a monitor without an output, so it knows
// only the first (see aboutBoxCentresOnTheMainWindowsMonitor). Each of them places a window
// where the program asks. In the GNOME and KDE Wayland sessions the monitors are the
// compositor's own, two virtual monitors side by side, and XWayland shows each as a RandR output.

#include "DesktopTest.h"

#include <QRegularExpression>
#include <QTest>

using namespace Zumpel;

namespace {

// Side by side on the one wide screen; the first is the primary.
constexpr QRect kFirstMonitor(QPoint(0, 0), kScreenSize);
constexpr QRect kSecondMonitor(QPoint(kScreenSize.width(), 0), kScreenSize);
// Xvfb's one RandR output.
const QString kOutput = QStringLiteral("screen");

// xrandr's monitor geometry, "W/mmWxH/mmH+X+Y", with the millimetres of the server's 96 dpi.
QString monitorGeometry(const QRect& monitor)
{
    const auto millimetres = [](int pixels) { return qRound(pixels * 25.4 / 96); };
    return QStringLiteral("%1/%2x%3/%4+%5+%6")
        .arg(monitor.width())
        .arg(millimetres(monitor.width()))
        .arg(monitor.height())
        .arg(millimetres(monitor.height()))
        .arg(monitor.x())
        .arg(monitor.y());
}

// The monitors that `xrandr --listmonitors` lists. Their millimetres are left out: XWayland
// under KWin gives none (-1).
QList<QRect> listedMonitors(const QByteArray& listing)
{
    static const QRegularExpression geometry(
        QStringLiteral(R"((\d+)/-?\d+x(\d+)/-?\d+\+(\d+)\+(\d+))"));
    QList<QRect> monitors;
    for (const QByteArray& line : listing.split('\n')) {
        const QRegularExpressionMatch match = geometry.match(QString::fromLatin1(line));
        if (match.hasMatch()) {
            monitors.append(QRect(match.captured(3).toInt(), match.captured(4).toInt(),
                                  match.captured(1).toInt(), match.captured(2).toInt()));
        }
    }
    return monitors;
}

} // namespace

class MonitorsDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    MonitorsDesktopTest() : DesktopTest(Launch::EachTest)
    {
        if (m_session.isWayland()) {
            // The compositor's second virtual monitor, right of the first.
            m_session.setServerArguments(
                {QStringLiteral("%1x%2").arg(kSecondMonitor.width()).arg(kSecondMonitor.height())});
            return;
        }
        const QSize wide(kSecondMonitor.right() + 1, kScreenSize.height());
        m_session.setServerArguments(
            {QStringLiteral("-screen"), QStringLiteral("0"),
             QStringLiteral("%1x%2x24").arg(wide.width()).arg(wide.height())});
    }

private slots:
    void windowsOpenAtTheirStoredPlaces_data();
    void windowsOpenAtTheirStoredPlaces();
    void aboutBoxCentresOnTheMainWindowsMonitor_data();
    void aboutBoxCentresOnTheMainWindowsMonitor();

private:
    void desktopReady() override;
    // Drags the window by the middle of its title bar, as the player does (in the Wayland
    // session, moves it by a request).
    bool dragTitleBar(quint64 window, QPoint by) const;
};

void MonitorsDesktopTest::desktopReady()
{
    // The first monitor takes the output, and with it the place of the monitor RandR had made
    // for it; the second has none. Done before the program starts, so Qt finds both at once.
    // In the Wayland session XWayland has an output for each of the compositor's monitors.
    const QList<QStringList> steps =
        m_session.isWayland()
            ? QList<QStringList>()
            : QList<QStringList>{
                  {QStringLiteral("--setmonitor"), QStringLiteral("first"),
                   monitorGeometry(kFirstMonitor), kOutput},
                  {QStringLiteral("--setmonitor"), QStringLiteral("second"),
                   monitorGeometry(kSecondMonitor), QStringLiteral("none")},
                  {QStringLiteral("--output"), kOutput, QStringLiteral("--primary")},
              };
    for (const QStringList& args : steps) {
        const auto result = m_session.run(QStringLiteral("xrandr"), args);
        QVERIFY2(result.ok, qPrintable("xrandr " + args.join(u' ') + ": " +
                                       QString::fromLocal8Bit(result.err)));
    }
    const QByteArray monitors =
        m_session.run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}).out;
    QVERIFY2(listedMonitors(monitors) == QList<QRect>({kFirstMonitor, kSecondMonitor}),
             monitors.constData());
}

bool MonitorsDesktopTest::dragTitleBar(quint64 window, QPoint by) const
{
    const auto geometry = m_session.windowGeometry(window);
    if (!geometry) {
        return false;
    }
    if (m_session.isWayland()) {
        // The compositor takes the pointer from its own seat, which a headless session lacks,
        // and the X server's test input reaches X clients only, not the frames it draws: the
        // window is moved by a request instead, as a window list or a script moves it.
        return m_session.move(window, geometry->client.topLeft() + by);
    }
    const QPoint from(geometry->client.center().x(),
                      geometry->client.top() - geometry->frame.top() / 2);
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                     QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    // In steps: a window manager starts moving the window only once the pointer has gone some
    // way with the button held, and follows the pointer's motion from there.
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint to = from + by * step / kSteps;
        args += {QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("mousemove"),
                 QString::number(to.x()), QString::number(to.y())};
    }
    args += {QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mouseup"),
             QStringLiteral("1")};
    return m_session.run(QStringLiteral("xdotool"), args).ok;
}

void MonitorsDesktopTest::windowsOpenAtTheirStoredPlaces_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("stored"); // the outer frame the window's description gives
    QTest::newRow("main window") << kMainTitle << kMainFrame;
    QTest::newRow("help window") << kHelpTitle << kHelpFrame;
}

void MonitorsDesktopTest::windowsOpenAtTheirStoredPlaces()
{
    QFETCH(QString, title);
    QFETCH(QRect, stored);

    const quint64 window = title == kMainTitle ? m_zumpel->window() : open(HelpItem, title);
    QVERIFY2(window != 0, qPrintable("no window \"" + title + "\" opened"));
    const QRect frame = settledFrame(window, stored);
    // Wholly on the first monitor, and exactly where stored.
    QCOMPARE(kFirstMonitor.intersected(frame), frame);
    QCOMPARE(frame, stored);
}

void MonitorsDesktopTest::aboutBoxCentresOnTheMainWindowsMonitor_data()
{
    QTest::addColumn<QPoint>("dragBy"); // how far the player drags the main window first
    QTest::addColumn<QRect>("monitor"); // the monitor that then holds it
    QTest::newRow("main window within the first monitor") << QPoint(300, 200) << kFirstMonitor;
    QTest::newRow("main window onto the second monitor") << QPoint(1400, 175) << kSecondMonitor;
}

void MonitorsDesktopTest::aboutBoxCentresOnTheMainWindowsMonitor()
{
    QFETCH(QPoint, dragBy);
    QFETCH(QRect, monitor);
    if (monitor != kFirstMonitor && m_session.windowManager() == X11Session::WindowManager::Xfwm4) {
        // To xfwm4 the second monitor, which has no RandR output of its own, is off the screen:
        // it keeps a window that is dragged or moved there partly on the first.
        QSKIP("xfwm4 knows only the monitor that has Xvfb's one RandR output");
    }

    const quint64 main = m_zumpel->window();
    QCOMPARE(settledFrame(main, kMainFrame), kMainFrame);
    QVERIFY(dragTitleBar(main, dragBy));
    const QRect moved = kMainFrame.translated(dragBy);
    QCOMPARE(settledFrame(main, moved), moved);
    // Drawn there whole: the field, with the ball still resting in its corner.
    Program::Scene scene;
    QVERIFY2(
        m_zumpel->waitFor([](const Program::Scene& s) { return s.ballAtStart(); }, 5000, &scene),
        qPrintable("the main window does not show where it was dragged: " + scene.describe()));

    const quint64 box = open(AboutItem, kAboutTitle);
    QVERIFY2(box != 0, "no About box opened");
    const auto geometry = m_session.windowGeometry(box);
    QVERIFY(geometry);
    QCOMPARE(geometry->client.size(), kAboutClientSize);
    const QRect centred = centredFrame(monitor, geometry->outer().size());
    const QRect frame = settledFrame(box, centred);
    // Wholly on that monitor, and in its middle.
    QCOMPARE(monitor.intersected(frame), frame);
    QCOMPARE(frame, centred);
}

QTEST_GUILESS_MAIN(MonitorsDesktopTest)
#include "tst_monitors_desktop.moc"
