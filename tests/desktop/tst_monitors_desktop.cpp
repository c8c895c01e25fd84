// The installed program on two monitors side by side (Xvfb with Xinerama): the About box opens
// centred on the monitor that holds the main window, the first time it is shown.

#include "X11Session.h"
#include "ZumpelDesktop.h"

#include <QScopeGuard>
#include <QTest>

using namespace Zumpel;

class MonitorsDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aboutBoxOpensOnMainWindowsMonitor_data();
    void aboutBoxOpensOnMainWindowsMonitor();

private:
    X11Session m_session{X11Session::windowManagerFromEnvironment(), 2};
    Installation m_installation;
    std::optional<Program> m_zumpel;
};

void MonitorsDesktopTest::initTestCase()
{
    auto screenshotOnFailure = qScopeGuard([this] { m_session.saveScreenshotIfFailed(); });
    QVERIFY2(m_installation.install(), qPrintable(m_installation.errorString()));
    QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));
}

void MonitorsDesktopTest::cleanup()
{
    m_session.saveScreenshotIfFailed();
    m_zumpel.reset();
}

void MonitorsDesktopTest::aboutBoxOpensOnMainWindowsMonitor_data()
{
    QTest::addColumn<int>("monitor");
    QTest::newRow("first (primary) monitor") << 0;
    QTest::newRow("second monitor") << 1;
}

void MonitorsDesktopTest::aboutBoxOpensOnMainWindowsMonitor()
{
    QFETCH(int, monitor);
    m_zumpel.emplace(m_session);
    QVERIFY2(m_zumpel->start(m_installation.binary()), qPrintable(m_zumpel->errorString()));

    // The player puts the main window on the monitor before the box is first shown, well
    // inside it whatever frame the window manager draws.
    const QRect area = m_session.monitor(monitor);
    const QPoint to = area.topLeft() + QPoint(200, 150);
    QVERIFY(
        m_session
            .run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"),
                                             QString::number(m_zumpel->window()),
                                             QString::number(to.x()), QString::number(to.y())})
            .ok);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto geometry = m_session.windowGeometry(m_zumpel->window());
            return geometry && area.contains(geometry->outer());
        },
        5000));

    QVERIFY(m_zumpel->clickMenu(AboutItem));
    const quint64 box = m_session.waitForWindow(kAboutTitle, 10000);
    QVERIFY2(box != 0, "no About box opened");
    // Centred on that monitor, frame included, once the frame has settled.
    QRect frame, expected;
    const bool centred = QTest::qWaitFor(
        [&] {
            const auto geometry = m_session.windowGeometry(box);
            if (!geometry) {
                return false;
            }
            frame = geometry->outer();
            expected = QRect(area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                                     (area.height() - frame.height()) / 2),
                             frame.size());
            return frame == expected;
        },
        5000);
    QVERIFY2(centred, qPrintable(QStringLiteral("the box stands at %1,%2, not at %3,%4")
                                     .arg(frame.x())
                                     .arg(frame.y())
                                     .arg(expected.x())
                                     .arg(expected.y())));
}

QTEST_GUILESS_MAIN(MonitorsDesktopTest)
#include "tst_monitors_desktop.moc"
