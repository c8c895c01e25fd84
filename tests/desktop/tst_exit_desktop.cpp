// The three ways out of the installed program on a private X desktop: «Выход» in the menu bar,
// the title bar's close box (WM_DELETE_WINDOW) and Alt+F4. Each ends the process with exit
// code 0, the ball running or not. Every data row starts the program afresh.

#include "X11Session.h"
#include "ZumpelDesktop.h"

#include <QScopeGuard>
#include <QTest>

using namespace Zumpel;

namespace {

enum class Road
{
    Menu,
    CloseBox,
    AltF4
};

} // namespace

class ExitDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyRoadOutEndsWithExitCodeZero_data();
    void everyRoadOutEndsWithExitCodeZero();

private:
    X11Session m_session;
    Installation m_installation;
    std::optional<Program> m_zumpel;
};

void ExitDesktopTest::initTestCase()
{
    auto screenshotOnFailure = qScopeGuard([this] { m_session.saveScreenshotIfFailed(); });
    QVERIFY2(m_installation.install(), qPrintable(m_installation.errorString()));
    QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));
}

void ExitDesktopTest::init()
{
    m_zumpel.emplace(m_session);
    QVERIFY2(m_zumpel->start(m_installation.binary()), qPrintable(m_zumpel->errorString()));
}

void ExitDesktopTest::cleanup()
{
    m_session.saveScreenshotIfFailed();
    m_zumpel.reset();
}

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

QTEST_GUILESS_MAIN(ExitDesktopTest)
#include "tst_exit_desktop.moc"
