// The modal About box and help window of the installed program against the window manager:
// a close request that a task bar or window list sends the main window while one of them is
// open ends the program, and the About box can neither be minimised nor maximised (and comes
// back at once should a window manager minimise it anyway), while the help window keeps both.
// Registered once for each window manager the harness knows (ZUMPEL_TEST_WM); every test
// function (and data row) starts the program afresh.

#include "DesktopTest.h"

#include <QDeadlineTimer>
#include <QTest>

using namespace Zumpel;

namespace {

using WindowManager = X11Session::WindowManager;

// How long a window must keep its state to count as settled in it. Mutter on Xvfb answers
// slowly, so this is not a timing but a margin.
constexpr int kSteadyMs = 1000;
// How long a window opened from the menu bar may take to show, for the same reason.
constexpr int kOpenMs = 10000;

} // namespace

class ModalDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ModalDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void closingMainWindowWhileModalEndsProgram_data();
    void closingMainWindowWhileModalEndsProgram();
    void aboutBoxCannotBeMinimisedOrMaximised();
    void helpWindowCanBeMinimisedAndMaximised();
};

void ModalDesktopTest::closingMainWindowWhileModalEndsProgram_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("About box") << AboutItem << kAboutTitle;
    QTest::newRow("help window") << HelpItem << kHelpTitle;
}

// What a task bar's or window list's Close does (_NET_CLOSE_WINDOW to the main window; the
// window manager sends WM_DELETE_WINDOW on): the program's quit request, modal window or not.
void ModalDesktopTest::closingMainWindowWhileModalEndsProgram()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);

    const quint64 dialog = open(item, title, kOpenMs);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    QVERIFY(m_session.closeViaWindowManager(m_zumpel->window()));
    QVERIFY2(m_zumpel->waitForExit(10000),
             "the program is still running 10 s after its main window was closed");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

void ModalDesktopTest::aboutBoxCannotBeMinimisedOrMaximised()
{
    const quint64 box = open(AboutItem, kAboutTitle, kOpenMs);
    QVERIFY2(box != 0, "no About box opened");

    // What the window manager offers on the title bar and the window menu.
    QStringList actions;
    QVERIFY(QTest::qWaitFor([&] { return !(actions = m_session.allowedActions(box)).isEmpty(); },
                            5000));
    QVERIFY2(actions.contains(QStringLiteral("CLOSE")), qPrintable(actions.join(u',')));
    QVERIFY2(actions.contains(QStringLiteral("MOVE")), qPrintable(actions.join(u',')));
    for (const char* action : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}) {
        QVERIFY2(!actions.contains(QLatin1String(action)), qPrintable(actions.join(u',')));
    }
    if (m_session.windowManager() == WindowManager::Openbox) {
        // Openbox offers Iconify on every window but menus and toolbars: it ignores the
        // Motif hints' functions on purpose, and no other hint takes it away from a dialog.
        // The box then comes back at once, below.
        QVERIFY(actions.contains(QStringLiteral("MINIMIZE")));
    } else {
        QVERIFY2(!actions.contains(QStringLiteral("MINIMIZE")), qPrintable(actions.join(u',')));
    }

    // Minimised anyway, as a task bar or a script may ask: it is back at once, still open.
    QVERIFY(m_session.minimize(box));
    const auto shown = [&] { return m_session.isViewable(box) && !m_session.isIconic(box); };
    QVERIFY2(QTest::qWaitFor(shown, 10000), "the minimised About box did not come back");
    QDeadlineTimer steady(kSteadyMs);
    while (!steady.hasExpired()) {
        QVERIFY2(shown(), "the About box went away again");
        QTest::qWait(50);
    }
    QVERIFY(!m_session.windowStates(box).contains(QStringLiteral("HIDDEN")));

    // And it still works: Enter closes it, and the main window takes input again.
    QVERIFY(m_session.activate(box));
    QVERIFY(m_session.key({QStringLiteral("Return")}));
    QVERIFY2(QTest::qWaitFor([&] { return !m_session.isViewable(box); }, 5000),
             "Enter did not close the About box");
    QVERIFY2(open(AboutItem, kAboutTitle, kOpenMs) == box,
             "the main window's menu does not work again");
}

void ModalDesktopTest::helpWindowCanBeMinimisedAndMaximised()
{
    const quint64 help = open(HelpItem, kHelpTitle, kOpenMs);
    QVERIFY2(help != 0, "no help window opened");

    QStringList actions;
    QVERIFY(QTest::qWaitFor([&] { return !(actions = m_session.allowedActions(help)).isEmpty(); },
                            5000));
    for (const char* action : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"}) {
        QVERIFY2(actions.contains(QLatin1String(action)), qPrintable(actions.join(u',')));
    }

    // Minimised, the window stays open and the program in its modal state.
    QVERIFY(m_session.minimize(help));
    switch (m_session.windowManager()) {
    case WindowManager::Openbox: {
        QVERIFY2(QTest::qWaitFor([&] { return m_session.isIconic(help); }, 10000),
                 "the help window was not minimised");
        QDeadlineTimer steady(kSteadyMs);
        while (!steady.hasExpired()) {
            QVERIFY2(m_session.isIconic(help), "the minimised help window came back by itself");
            QTest::qWait(50);
        }
        break;
    }
    case WindowManager::Mutter:
    case WindowManager::MutterWayland:
        // Mutter minimises it and gives the focus to the main window; Qt hands the focus of
        // a window that a modal one blocks on to the modal window, and mutter shows that
        // again. So it comes back at once, and whether it is caught minimised in between is
        // a matter of timing: only that it is still open is checked.
        break;
    case WindowManager::KwinWayland:
        // Not among the managers this test is registered for (see tests/desktop/CMakeLists.txt):
        // only that the window is still open is checked.
        break;
    case WindowManager::Xfwm4:
        // Xfwm4 minimises a transient window only together with the window it belongs to;
        // the help window belongs to the program as a whole, so it stays.
        break;
    }
    QVERIFY(m_session.isIconic(help) || m_session.isViewable(help));

    // Closed from the window manager (as from a task bar), the main window takes input again.
    QVERIFY(m_session.closeViaWindowManager(help));
    QVERIFY2(QTest::qWaitFor(
                 [&] { return !m_session.isViewable(help) && !m_session.isIconic(help); }, 5000),
             "the help window did not close");
    QVERIFY2(open(HelpItem, kHelpTitle, kOpenMs) == help,
             "the main window's menu does not work again");
}

QTEST_GUILESS_MAIN(ModalDesktopTest)
#include "tst_modal_desktop.moc"
