// The modal About box and help window of the installed program against the window manager:
// a close request that a task bar or window list sends the main window while one of them is
// open ends the program, while a click on its close box does not; the main window can be neither
// moved nor resized while one of them is open (and can again, within its own limits, once it is
// closed); and the About box can neither be minimised
// nor maximised (and comes back at once should a window manager minimise it anyway), while the
// help window keeps both.
// Registered once for each window manager the harness knows (ZUMPEL_TEST_WM); every test
// function (and data row) starts the program afresh.

#include "DesktopTest.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

#include <optional>

using namespace Zumpel;

namespace {

using WindowManager = X11Session::WindowManager;

// How long a window must keep its state to count as settled in it. Mutter on Xvfb answers
// slowly, so this is not a timing but a margin.
constexpr int kSteadyMs = 1000;

} // namespace

class ModalDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ModalDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void closingMainWindowWhileModalEndsProgram_data();
    void closingMainWindowWhileModalEndsProgram();
    void blockedMainWindowFrameOffersNoCloseOrMove_data();
    void blockedMainWindowFrameOffersNoCloseOrMove();
    void blockedMainWindowKeepsItsSize_data();
    void blockedMainWindowKeepsItsSize();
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

    const quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    QVERIFY(m_session.closeViaWindowManager(m_zumpel->window()));
    if (underWine()) {
        // Wine passes no close request from the window manager to a disabled window, so that
        // none ends a program in its modal state; so nothing happens.
        QDeadlineTimer steady(2 * kSteadyMs);
        while (!steady.hasExpired()) {
            QVERIFY2(m_zumpel->process().state() == QProcess::Running &&
                         m_session.isViewable(dialog),
                     "a close request to the blocked main window went through Wine");
            QTest::qWait(50);
        }
        // Windows' own request to end a program, a close message to each of its top-level
        // windows, hidden ones included: the modal window ends, and so does the program.
        QVERIFY(m_session
                    .run(qEnvironmentVariable("ZUMPEL_TEST_WINE"),
                         {QStringLiteral("taskkill"), QStringLiteral("/im"),
                          QFileInfo(windowsProgram()).fileName()})
                    .ok);
    }
    QVERIFY2(m_zumpel->waitForExit(10000),
             "the program is still running 10 s after its main window was closed");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

void ModalDesktopTest::blockedMainWindowFrameOffersNoCloseOrMove_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("About box") << AboutItem << kAboutTitle << QStringLiteral("Return");
    QTest::newRow("help window") << HelpItem << kHelpTitle << QStringLiteral("alt+F4");
}

// A window that a modal one blocks takes no input, its frame's included: its frame offers neither
// close nor move, so a click on where its close box was leaves the program as it is, and a drag
// of its title bar leaves it where it is, with the mouse as a user has it. Once the modal window
// is closed, both work again: the same drag moves it, and the same click ends the program.
void ModalDesktopTest::blockedMainWindowFrameOffersNoCloseOrMove()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    // What each window manager heeds of the program's request: mutter and xfwm4 all of it.
    // Openbox keeps the close box on every window it frames (it ignores the close function of
    // the Motif hints on purpose). KWin keeps the move (it goes by the Motif hints' move only
    // for windows that know nothing of its own protocol), and the program leaves it the close
    // box, as KWin would refuse a task bar's Close too.
    const WindowManager windowManager = m_session.windowManager();
    const bool kwin =
        windowManager == WindowManager::Kwin || windowManager == WindowManager::KwinWayland;
    // Under Wine the frame is the program's own, drawn by Wine, and takes no click while the
    // window is disabled; what the window manager offers for the frameless window is not asked.
    const bool closeStays = !underWine() && (kwin || windowManager == WindowManager::Openbox);
    const bool moveStays = !underWine() && kwin;
    // Xfwm4 lists the allowed actions once, when it takes a window on.
    const bool actionsKeptUpToDate = windowManager != WindowManager::Xfwm4 && !underWine();
    const auto offers = [&](const QStringList& actions, const char* action) {
        return actions.contains(QLatin1String(action));
    };

    const quint64 main = m_zumpel->window();
    const auto geometry = m_session.windowGeometry(main);
    QVERIFY(geometry);
    QVERIFY2(geometry->frame.top() > 0, "the main window has no title bar");
    // The close box is at the right end of the title bar on every frame the suite meets, and
    // the title bar's middle holds nothing but the title.
    const int titleMiddle = geometry->outer().top() + geometry->frame.top() / 2;
    const QPoint closeBox(geometry->outer().right() - geometry->frame.top() / 2, titleMiddle);
    const QPoint titleBar(geometry->outer().center().x(), titleMiddle);
    const QPoint shift(60, 60);
    const auto outerNow = [&] {
        const auto now = m_session.windowGeometry(main);
        return now ? now->outer() : QRect();
    };
    const QRect before = outerNow();
    QStringList actions = m_session.allowedActions(main);
    QVERIFY2(!actionsKeptUpToDate || (offers(actions, "CLOSE") && offers(actions, "MOVE")),
             qPrintable(actions.join(u',')));

    const quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    QVERIFY2(!actionsKeptUpToDate || QTest::qWaitFor(
                                         [&] {
                                             actions = m_session.allowedActions(main);
                                             return !actions.isEmpty() &&
                                                    offers(actions, "CLOSE") == closeStays &&
                                                    offers(actions, "MOVE") == moveStays;
                                         },
                                         5000),
             qPrintable("the blocked main window offers: " + actions.join(u',')));
    // The program hears the frame's clicks only through the window manager, which in a Wayland
    // session takes them from the compositor, not from the X server's test input.
    if (m_session.isWayland())
        return;
    const auto dialogGeometry = m_session.windowGeometry(dialog);
    QVERIFY(dialogGeometry);
    QVERIFY2(!dialogGeometry->outer().contains(closeBox) &&
                 !dialogGeometry->outer().contains(titleBar),
             "the window covers the main window's title bar");

    if (!moveStays) {
        QVERIFY(m_session.drag(titleBar, titleBar + shift));
        QDeadlineTimer steady(kSteadyMs);
        while (!steady.hasExpired()) {
            QCOMPARE(outerNow().topLeft(), before.topLeft());
            QTest::qWait(50);
        }
    }
    if (!closeStays) {
        // Xfwm4 moves the buttons that stay to the right end: the click there minimises.
        QVERIFY(m_session.click(closeBox));
        QDeadlineTimer steady(2 * kSteadyMs);
        while (!steady.hasExpired()) {
            QVERIFY2(m_zumpel->process().state() == QProcess::Running,
                     "a click on the blocked main window's close box ended the program");
            QVERIFY2(m_session.isViewable(dialog) &&
                         (m_session.isViewable(main) || m_session.isIconic(main)),
                     "a click on the blocked main window's close box closed a window");
            QTest::qWait(50);
        }
    }

    QVERIFY(m_session.activate(dialog));
    QVERIFY(m_session.key({closeKey}));
    QVERIFY2(closed(dialog), "the window is still open");
    QVERIFY(m_session.activate(main));
    QVERIFY(m_session.drag(titleBar, titleBar + shift));
    QVERIFY2(
        QTest::qWaitFor([&] { return outerNow().topLeft() == before.topLeft() + shift; }, 5000),
        qPrintable(QStringLiteral("the main window's title bar dragged by 60,60 took it "
                                  "from %1,%2 to %3,%4 once unblocked")
                       .arg(before.left())
                       .arg(before.top())
                       .arg(outerNow().left())
                       .arg(outerNow().top())));
    QVERIFY(m_session.click(closeBox + shift));
    QVERIFY2(m_zumpel->waitForExit(10000),
             "a click on the close box did not end the program once unblocked");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

void ModalDesktopTest::blockedMainWindowKeepsItsSize_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("About box") << AboutItem << kAboutTitle << QStringLiteral("Return");
    QTest::newRow("help window") << HelpItem << kHelpTitle << QStringLiteral("alt+F4");
}

// A window that a modal one blocks takes no input, the frame's resize included: the window
// manager offers no resize for it, and a resize asked of it (as a task bar, a tiling key or a
// script asks; under Wine, a drag of the frame's corner) leaves its size. Once the modal window
// is closed, both work again.
void ModalDesktopTest::blockedMainWindowKeepsItsSize()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    const quint64 main = m_zumpel->window();
    const QSize client = m_zumpel->firstLook().geometry.client.size();
    const auto resizeAsked = [&](QSize size) {
        if (underWine()) {
            // Windows lets any program resize any window, a disabled one too; what a disabled
            // window refuses is input: a drag of its frame's corner, the frame Wine draws.
            const auto now = m_session.windowGeometry(main);
            if (!now)
                return false;
            const QPoint corner = now->outer().bottomRight() - QPoint(1, 1);
            return m_session.drag(corner, corner + QPoint(size.width() - now->client.width(),
                                                          size.height() - now->client.height()));
        }
        return m_session
            .run(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"),
                  QStringLiteral("0x%1").arg(main, 0, 16), QStringLiteral("-e"),
                  QStringLiteral("0,-1,-1,%1,%2").arg(size.width()).arg(size.height())})
            .ok;
    };
    const auto clientSize = [&] {
        const auto geometry = m_session.windowGeometry(main);
        return geometry ? geometry->client.size() : QSize();
    };
    QVERIFY(m_session.allowedActions(main).contains(QStringLiteral("RESIZE")));

    const quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    // Xfwm4 lists the allowed actions once, when it takes a window on; it reads the size limits
    // anew, though, and goes by them, so there only the resize itself is tried. So too under
    // Wine, whose frame is the program's own: the window manager's list is not the frame's.
    const bool actionsKeptUpToDate =
        m_session.windowManager() != WindowManager::Xfwm4 && !underWine();
    QStringList actions;
    QVERIFY2(!actionsKeptUpToDate || QTest::qWaitFor(
                                         [&] {
                                             actions = m_session.allowedActions(main);
                                             return !actions.isEmpty() &&
                                                    !actions.contains(QStringLiteral("RESIZE"));
                                         },
                                         5000),
             qPrintable("the blocked main window offers: " + actions.join(u',')));
    const QSize larger = client + QSize(40, 80);
    QVERIFY(resizeAsked(larger));
    QDeadlineTimer steady(kSteadyMs);
    while (!steady.hasExpired()) {
        QVERIFY2(clientSize() == client,
                 qPrintable(QStringLiteral("the blocked main window was resized to %1x%2")
                                .arg(clientSize().width())
                                .arg(clientSize().height())));
        QTest::qWait(50);
    }

    QVERIFY(m_session.activate(dialog));
    QVERIFY(m_session.key({closeKey}));
    QVERIFY2(closed(dialog), "the window is still open");
    QVERIFY2(
        !actionsKeptUpToDate ||
            QTest::qWaitFor(
                [&] { return m_session.allowedActions(main).contains(QStringLiteral("RESIZE")); },
                5000),
        qPrintable("once unblocked the main window offers: " +
                   m_session.allowedActions(main).join(u',')));
    QVERIFY(resizeAsked(larger));
    QVERIFY2(QTest::qWaitFor([&] { return clientSize() == larger; }, 5000),
             qPrintable(QStringLiteral("the main window did not take %1x%2 once unblocked: %3x%4")
                            .arg(larger.width())
                            .arg(larger.height())
                            .arg(clientSize().width())
                            .arg(clientSize().height())));
}

void ModalDesktopTest::aboutBoxCannotBeMinimisedOrMaximised()
{
    const quint64 box = open(AboutItem, kAboutTitle);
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
    switch (m_session.windowManager()) {
    case WindowManager::Openbox:
        // Openbox offers Iconify on every window but menus and toolbars: it ignores the
        // Motif hints' functions on purpose, and no other hint takes it away from a dialog.
        // The box then comes back at once, below.
        QVERIFY(actions.contains(QStringLiteral("MINIMIZE")));
        break;
    case WindowManager::Kwin:
    case WindowManager::KwinWayland:
        // KWin offers to minimise the box too, though its Motif hints leave that function out
        // (it draws the button as well); the box then comes back at once, below.
        QVERIFY2(actions.contains(QStringLiteral("MINIMIZE")), qPrintable(actions.join(u',')));
        break;
    case WindowManager::Mutter:
    case WindowManager::MutterWayland:
    case WindowManager::Xfwm4:
        QVERIFY2(!actions.contains(QStringLiteral("MINIMIZE")), qPrintable(actions.join(u',')));
        break;
    }

    // Minimised anyway, as a task bar or a script may ask: it is back at once, still open.
    QVERIFY(m_session.minimize(box));
    if (underWine() && m_session.windowManager() == WindowManager::Openbox) {
        // Under Wine the box is transient for the main window, which owns it as Windows' modal
        // windows are owned, and openbox minimises the two together. Wine tells the program
        // nothing of it (Windows minimises neither a window without a minimise box nor a
        // disabled one), so the program cannot bring them back; the task bar's entry of the
        // main window does, as a user would use it.
        QVERIFY2(QTest::qWaitFor([&] { return !m_session.isViewable(box); }, kPatientMs),
                 "the About box was not minimised");
        QVERIFY(m_session.activate(m_zumpel->window()));
    }
    // The request is carried out a little later, so a first look may still see the box
    // before it was minimised: it must come back and then stay, shown throughout a second.
    const auto shown = [&] { return m_session.isViewable(box) && !m_session.isIconic(box); };
    std::optional<QDeadlineTimer> steady;
    const bool back = QTest::qWaitFor(
        [&] {
            if (!shown())
                steady.reset();
            else if (!steady)
                steady.emplace(kSteadyMs);
            return steady && steady->hasExpired();
        },
        kPatientMs);
    QVERIFY2(back, "the minimised About box did not come back to stay");
    QVERIFY(!m_session.windowStates(box).contains(QStringLiteral("HIDDEN")));

    // And it still works: Enter closes it, and the main window takes input again.
    QVERIFY(m_session.activate(box));
    QVERIFY(m_session.key({QStringLiteral("Return")}));
    QVERIFY2(QTest::qWaitFor([&] { return !m_session.isViewable(box); }, 5000),
             "Enter did not close the About box");
    QVERIFY2(open(AboutItem, kAboutTitle) == box, "the main window's menu does not work again");
}

void ModalDesktopTest::helpWindowCanBeMinimisedAndMaximised()
{
    const quint64 help = open(HelpItem, kHelpTitle);
    QVERIFY2(help != 0, "no help window opened");

    QStringList actions;
    QVERIFY(QTest::qWaitFor([&] { return !(actions = m_session.allowedActions(help)).isEmpty(); },
                            5000));
    // Under mutter, Wine's modal window, transient for the window that owns it, is not one to
    // minimise; its own frame, drawn by Wine, still offers that.
    const bool minimisable = !underWine() || m_session.windowManager() != WindowManager::Mutter;
    for (const char* action : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"}) {
        QVERIFY2(actions.contains(QLatin1String(action)) ||
                     (!minimisable && qstrcmp(action, "MINIMIZE") == 0),
                 qPrintable(actions.join(u',')));
    }

    // Minimised, the window stays open and the program in its modal state.
    QVERIFY(m_session.minimize(help));
    switch (m_session.windowManager()) {
    case WindowManager::Openbox: {
        // Openbox minimises it and leaves it so, the main window shown and blocked. Under Wine
        // the help window is transient for the main window, which owns it, and openbox
        // minimises the two together.
        const quint64 main = m_zumpel->window();
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return m_session.isIconic(help) &&
                                (!underWine() || m_session.isIconic(main));
                     },
                     10000),
                 "the help window was not minimised, or under Wine the main window with it");
        QDeadlineTimer steady(kSteadyMs);
        while (!steady.hasExpired()) {
            QVERIFY2(m_session.isIconic(help), "the minimised help window came back by itself");
            QTest::qWait(50);
        }
        break;
    }
    case WindowManager::Kwin:
    case WindowManager::KwinWayland: {
        // KWin 5 (Debian 12) minimises it and leaves it so, as openbox does; KWin 6 (Debian
        // 13) minimises a modal window only together with the window it belongs to, as xfwm4
        // does, and leaves it shown. Either way the state it takes holds.
        const bool iconic = QTest::qWaitFor([&] { return m_session.isIconic(help); }, 5000);
        QDeadlineTimer steady(kSteadyMs);
        while (!steady.hasExpired()) {
            QVERIFY2(m_session.isIconic(help) == iconic,
                     iconic ? "the minimised help window came back by itself"
                            : "the help window was minimised late");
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
    case WindowManager::Xfwm4:
        // Xfwm4 minimises a transient window only together with the window it belongs to;
        // the help window belongs to the program as a whole, so it stays.
        break;
    }
    // Still open: minimised or shown. Each answer takes two round trips that a busy window
    // manager may answer on either side of a change of state, so one answer is not enough.
    QVERIFY2(QTest::qWaitFor([&] { return m_session.isIconic(help) || m_session.isViewable(help); },
                             kPatientMs),
             "the help window was neither minimised nor shown after the minimise request");

    // Closed from the window manager (as from a task bar), the main window takes input again.
    QVERIFY(m_session.closeViaWindowManager(help));
    QVERIFY2(QTest::qWaitFor(
                 [&] { return !m_session.isViewable(help) && !m_session.isIconic(help); }, 5000),
             "the help window did not close");
    // Under Wine the main window, minimised with the help window, is brought back as a user
    // would: from the task bar.
    if (underWine() && m_session.windowManager() == WindowManager::Openbox)
        QVERIFY(m_session.activate(m_zumpel->window()));
    QVERIFY2(open(HelpItem, kHelpTitle) == help, "the main window's menu does not work again");
}

QTEST_GUILESS_MAIN(ModalDesktopTest)
#include "tst_modal_desktop.moc"
