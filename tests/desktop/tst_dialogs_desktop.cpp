// The About box and the help window of the installed program on a private X desktop: where they
// open and that they keep the place (and the help window its size) they were left at, also after
// the help window was closed maximised and restored when shown again, the keys
// that close them or do nothing, and the main window waiting behind them while the ball goes on.
// Every test function (and data row) starts the program afresh.

#include "DesktopTest.h"

#include <QTest>

using namespace Zumpel;

namespace {

using Scene = Program::Scene;

constexpr int kQuietMs = 700;

} // namespace

class DialogsDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    DialogsDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void dialogsOpenInPlaceAndKeepTheirPlace_data();
    void dialogsOpenInPlaceAndKeepTheirPlace();
    void helpWindowRestoresAfterAMaximisedReopening_data();
    void helpWindowRestoresAfterAMaximisedReopening();
    void keysAndCloseBox_data();
    void keysAndCloseBox();
    void mainWindowWaitsWhileBallGoesOn_data();
    void mainWindowWaitsWhileBallGoesOn();
};

void DialogsDesktopTest::dialogsOpenInPlaceAndKeepTheirPlace_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::addColumn<QSize>("resizeTo"); // client size the player gives it; empty: fixed size
    QTest::newRow("About box") << AboutItem << kAboutTitle << QStringLiteral("Return") << QSize();
    QTest::newRow("help window") << HelpItem << kHelpTitle << QStringLiteral("alt+F4")
                                 << QSize(300, 210);
}

void DialogsDesktopTest::dialogsOpenInPlaceAndKeepTheirPlace()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    QFETCH(QSize, resizeTo);

    quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    QRect frame;
    if (item == AboutItem) {
        // Centred on the screen, frame included, around its designed client size.
        const auto geometry = m_session.windowGeometry(dialog);
        QVERIFY(geometry);
        QCOMPARE(geometry->client.size(), kAboutClientSize);
        const QRect centred =
            centredFrame(QRect(QPoint(0, 0), kScreenSize), geometry->outer().size());
        frame = settledFrame(dialog, centred);
        QCOMPARE(frame, centred);
    } else {
        frame = settledFrame(dialog, kHelpFrame);
        QCOMPARE(frame, kHelpFrame);
    }

    // The player moves it (and resizes the help window), closes it, opens it again.
    if (!resizeTo.isEmpty()) {
        QVERIFY(m_session.resizeClient(dialog, resizeTo));
    }
    const QPoint to(120, 560);
    QVERIFY(m_session.move(dialog, to));
    const QRect left = settledFrame(dialog);
    QVERIFY2(left.topLeft() != frame.topLeft(), "the window manager did not move the window");
    if (!resizeTo.isEmpty()) {
        QCOMPARE(m_session.windowGeometry(dialog)->client.size(), resizeTo);
    }
    QVERIFY(m_session.activate(dialog));
    QVERIFY(m_session.key({closeKey}));
    QVERIFY2(closed(dialog), qPrintable(closeKey + " did not close the window"));

    // Mutter puts a window it lets go of where its frame was, a title bar's height up; the
    // window still comes back where the player left it, under every window manager.
    dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened the second time"));
    QCOMPARE(settledFrame(dialog, left), left);
}

void DialogsDesktopTest::helpWindowRestoresAfterAMaximisedReopening_data()
{
    QTest::addColumn<QSize>("resizeTo"); // client size the player gives it first; empty: none
    QTest::newRow("where it first opens") << QSize();
    QTest::newRow("moved and resized first") << QSize(300, 210);
}

// Maximised, closed and shown again, the help window comes back maximised; restored, it goes
// back to the place and size it had before it was maximised, and stays there the next time.
void DialogsDesktopTest::helpWindowRestoresAfterAMaximisedReopening()
{
    QFETCH(QSize, resizeTo);
    // The player's pointer comes to the menu bar from elsewhere. Left where the maximised window
    // covered it, a click there at times never reaches the main window under mutter (seen in
    // its Wayland session), which goes on taking the pointer for over the window that is gone
    // until the pointer moves. And the main window takes clicks again only once the help
    // window's modal showing has ended, which gives it back the focus: on a busy machine that
    // may come well after the help window is gone from the screen.
    // Which step failed, for the failure message.
    QString missed;
    const auto openHelp = [&]() -> quint64 {
        if (!QTest::qWaitFor([&] { return m_session.isActive(m_zumpel->window()); }, kPatientMs)) {
            missed = QStringLiteral("the main window never became active");
            return 0;
        }
        if (!m_session
                 .run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("5"),
                                                  QString::number(kScreenSize.height() - 5)})
                 .ok) {
            missed = QStringLiteral("xdotool could not move the pointer");
            return 0;
        }
        const quint64 window = open(HelpItem, kHelpTitle);
        missed = QStringLiteral("a click on the menu item showed no help window");
        return window;
    };
    quint64 help = openHelp();
    QVERIFY2(help != 0, qPrintable("no help window opened: " + missed));
    QCOMPARE(settledFrame(help, kHelpFrame), kHelpFrame);
    if (!resizeTo.isEmpty()) {
        QVERIFY(m_session.resizeClient(help, resizeTo));
        QVERIFY(m_session.move(help, QPoint(120, 560)));
    }
    const QRect normal = settledFrame(help);
    if (!resizeTo.isEmpty()) {
        QCOMPARE(m_session.windowGeometry(help)->client.size(), resizeTo);
    }

    const auto maximised = [&] {
        const QStringList states = m_session.windowStates(help);
        return states.contains(QStringLiteral("MAXIMIZED_VERT")) &&
               states.contains(QStringLiteral("MAXIMIZED_HORZ"));
    };
    // As the title bar's maximise button or a double click on it asks.
    const auto askState = [&](const QString& change) {
        return m_session
            .run(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"),
                  QStringLiteral("0x%1").arg(help, 0, 16), QStringLiteral("-b"),
                  change + QStringLiteral(",maximized_vert,maximized_horz")})
            .ok;
    };
    QVERIFY(askState(QStringLiteral("add")));
    QVERIFY2(QTest::qWaitFor(maximised, kPatientMs), "the help window was not maximised");
    QVERIFY2(QTest::qWaitFor(
                 [&] { return m_session.windowGeometry(help)->outer().width() > normal.width(); },
                 kPatientMs),
             "the maximised help window is no wider");
    const QRect maximisedFrame = settledFrame(help);
    QVERIFY(m_session.activate(help));
    QVERIFY(m_session.key({QStringLiteral("alt+F4")}));
    QVERIFY2(closed(help), "Alt+F4 did not close the help window");

    help = openHelp();
    QVERIFY2(help != 0, qPrintable("no help window opened the second time: " + missed));
    QVERIFY2(QTest::qWaitFor(maximised, kPatientMs), "the help window came back not maximised");
    QCOMPARE(settledFrame(help, maximisedFrame), maximisedFrame);

    QVERIFY(askState(QStringLiteral("remove")));
    QVERIFY2(QTest::qWaitFor([&] { return !maximised(); }, kPatientMs),
             "the help window stays maximised");
    QCOMPARE(settledFrame(help, normal), normal);

    QVERIFY(m_session.activate(help));
    QVERIFY(m_session.key({QStringLiteral("alt+F4")}));
    QVERIFY2(closed(help), "Alt+F4 did not close the help window");
    help = openHelp();
    QVERIFY2(help != 0, qPrintable("no help window opened the third time: " + missed));
    QCOMPARE(settledFrame(help, normal), normal);
    QVERIFY2(!maximised(), "the help window came back maximised");
}

void DialogsDesktopTest::keysAndCloseBox_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("input"); // a key, or "close box"
    QTest::addColumn<bool>("closes");
    const QString closeBox = QStringLiteral("close box");
    // The About box: OK is the default button and has the focus; Escape has no button.
    QTest::newRow("About: Enter") << AboutItem << kAboutTitle << QStringLiteral("Return") << true;
    QTest::newRow("About: Space") << AboutItem << kAboutTitle << QStringLiteral("space") << true;
    QTest::newRow("About: Escape") << AboutItem << kAboutTitle << QStringLiteral("Escape") << false;
    QTest::newRow("About: Alt+F4") << AboutItem << kAboutTitle << QStringLiteral("alt+F4") << true;
    QTest::newRow("About: close box") << AboutItem << kAboutTitle << closeBox << true;
    // The help window has no button and no control that takes the focus.
    QTest::newRow("Help: Enter") << HelpItem << kHelpTitle << QStringLiteral("Return") << false;
    QTest::newRow("Help: Escape") << HelpItem << kHelpTitle << QStringLiteral("Escape") << false;
    QTest::newRow("Help: Tab") << HelpItem << kHelpTitle << QStringLiteral("Tab") << false;
    QTest::newRow("Help: Alt+F4") << HelpItem << kHelpTitle << QStringLiteral("alt+F4") << true;
    QTest::newRow("Help: close box") << HelpItem << kHelpTitle << closeBox << true;
}

void DialogsDesktopTest::keysAndCloseBox()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);
    QFETCH(QString, input);
    QFETCH(bool, closes);

    const quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    QVERIFY(m_session.activate(dialog));
    if (input == QStringLiteral("close box")) {
        QVERIFY(m_session.closeViaWindowManager(dialog));
    } else {
        QVERIFY(m_session.key({input}));
    }

    if (closes) {
        QVERIFY2(closed(dialog), "the window is still open");
        // And the main window takes input again: its menu opens the window once more.
        QVERIFY2(open(item, title) == dialog, "the window does not open again");
    } else {
        QVERIFY2(!QTest::qWaitFor([&] { return !m_session.isViewable(dialog); }, kQuietMs),
                 "the window closed");
        QVERIFY(m_session.isViewable(m_zumpel->window()));
    }
}

void DialogsDesktopTest::mainWindowWaitsWhileBallGoesOn_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("About box") << AboutItem << kAboutTitle << QStringLiteral("Return");
    QTest::newRow("help window") << HelpItem << kHelpTitle << QStringLiteral("alt+F4");
}

void DialogsDesktopTest::mainWindowWaitsWhileBallGoesOn()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    // Diagonally, period 2 ms: the ball crosses the parts of the field no window covers.
    QVERIFY(m_zumpel->clickArrow(kStepXBar, true, 2));
    QVERIFY(m_zumpel->clickArrow(kStepYBar, true, 1));
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));

    const quint64 dialog = open(item, title);
    QVERIFY2(dialog != 0, qPrintable("no window \"" + title + "\" opened"));
    const QRect cover = settledFrame(dialog);
    const QPoint stop = m_zumpel->onScreen(kStopButton.center(), kButtonAnchors);
    QVERIFY2(!cover.contains(stop), "the window covers «стоп»");
    QVERIFY(m_session.click(stop));

    // The click did not stop the ball: it still moves where it can be seen.
    Scene first, later;
    QVERIFY2(m_zumpel->waitFor([](const Scene& s) { return !s.ball.isNull(); }, kPatientMs, &first,
                               cover),
             qPrintable("the ball never shows beside the window: " + first.describe()));
    QVERIFY2(
        m_zumpel->waitFor([&](const Scene& s) { return !s.ball.isNull() && s.ball != first.ball; },
                          kPatientMs, &later, cover),
        qPrintable("the ball stopped behind the window: " + later.describe()));
    QVERIFY(m_session.isViewable(dialog));

    // Once the window is closed, the same click stops the ball.
    QVERIFY(m_session.activate(dialog));
    QVERIFY(m_session.key({closeKey}));
    QVERIFY2(closed(dialog), "the window is still open");
    QVERIFY(m_session.click(stop));
    QVERIFY2(m_zumpel->waitUntilBallRests(&later),
             qPrintable("«стоп» does not stop the ball: " + later.describe()));
    const QRect rest = later.ball;
    QVERIFY2(m_zumpel->holds([&](const Scene& s) { return s.ball == rest; }, 500, &later),
             qPrintable("the ball moves on: " + later.describe()));
}

QTEST_GUILESS_MAIN(DialogsDesktopTest)
#include "tst_dialogs_desktop.moc"
