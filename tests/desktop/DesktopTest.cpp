/*
 * Sets up and clears away what desktop tests run in, and gives them helpers that open windows and
 * wait for them to close or settle. QtTest calls initTestCase() once, and init() and cleanup()
 * around each test; m_launch decides whether the program is started for each test and whether it
 * is kept after one.
 */
#include "DesktopTest.h"

#include <QScopeGuard>
#include <QTest>

#include <utility>

using namespace Zumpel;

void DesktopTest::initTestCase()
{
    qInfo("window manager: %s", qPrintable(X11Session::name(m_session.windowManager())));
    // QVERIFY2 returns from the function when it fails, and the guard still runs then.
    auto screenshotOnFailure = qScopeGuard([this] { m_session.saveScreenshotIfFailed(); });
    if (underWine()) {
        qInfo("the Windows program under Wine: %s", qPrintable(windowsProgram()));
        // Wine names the window class after the executable.
        m_session.setProgramClass(QStringLiteral("^zumpel\\.exe$"));
        m_session.setFramesDrawnByProgram(true);
    }
    QVERIFY2(m_installation.install(), qPrintable(m_installation.errorString()));
    QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));
    desktopReady();
}

void DesktopTest::init()
{
    if (m_launch == Launch::EachTest) {
        QVERIFY(startProgram());
    }
}

void DesktopTest::cleanup()
{
    m_session.saveScreenshotIfFailed();
    testEnded();
    // Also ends a program that the test started itself with startProgram().
    if (m_launch != Launch::Once) {
        m_zumpel.reset();
    }
}

bool DesktopTest::startProgram(const QStringList& args)
{
    // Destroys the object of an earlier start before making the new one.
    m_zumpel.emplace(m_session);
    if (!m_zumpel->start(m_installation.binary(), args)) {
        qWarning("%s", qPrintable(m_zumpel->errorString()));
        return false;
    }
    return true;
}

quint64 DesktopTest::open(MenuItem item, const QString& title, int timeoutMs) const
{
    // 0 stands for no window, here because the menu click failed.
    if (!m_zumpel->clickMenu(item)) {
        return 0;
    }
    return m_session.waitForWindow(title, timeoutMs);
}

bool DesktopTest::closed(quint64 window) const
{
    return QTest::qWaitFor([&] { return !m_session.isViewable(window); }, kPatientMs);
}

QRect DesktopTest::settledFrame(quint64 window, const QRect& expected) const
{
    // A window settles its frame right after it is mapped: wait for the expected frame, or
    // without one for two equal answers in a row. On a timeout the last answer is returned.
    QRect previous, current;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const auto geometry = m_session.windowGeometry(window);
            // Without an expected frame the first valid answer is compared with an empty
            // rectangle, so it takes at least two: answers A, B, B end the wait at the third. No
            // geometry gives an invalid rectangle, which does not count as settled.
            previous = std::exchange(current, geometry ? geometry->outer() : QRect());
            return current.isValid() &&
                   (expected.isNull() ? current == previous : current == expected);
        },
        kPatientMs));
    return current;
}
