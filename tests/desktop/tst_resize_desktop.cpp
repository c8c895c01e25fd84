// Changes the size of the installed program's main window on a private X desktop, as a player
// does through the window manager: every change of the client size puts the ball back in the
// field's corner, maximising and restoring included; a pure move does not. Every data row starts
// the program afresh.

#include "DesktopTest.h"

#include <QTest>

using namespace Zumpel;

namespace {

using Scene = Program::Scene;

enum class Change
{
    Narrower,
    Taller,
    Maximise,
    Restore,
    Move
};

QString windowArg(quint64 window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

bool isMaximised(const QStringList& states)
{
    return states.contains(QStringLiteral("MAXIMIZED_VERT")) &&
           states.contains(QStringLiteral("MAXIMIZED_HORZ"));
}

} // namespace

class ResizeDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ResizeDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void sizeChangesPutTheBallBack_data();
    void sizeChangesPutTheBallBack();

private:
    // Sets the ball going fast and diagonally.
    void steer();
    bool maximise(bool on) const;
    // The window manager's states and the outer frame, for failure messages.
    QString windowState() const;
    std::optional<X11Session::WindowGeometry> geometry() const
    {
        return m_session.windowGeometry(m_zumpel->window());
    }
};

void ResizeDesktopTest::steer()
{
    QVERIFY(m_zumpel->clickArrow(kStepXBar, true, 3));
    QVERIFY(m_zumpel->clickArrow(kStepYBar, true, 2));
    // Period 2 ms.
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));
}

bool ResizeDesktopTest::maximise(bool on) const
{
    const QString action =
        QStringLiteral("%1,maximized_vert,maximized_horz").arg(on ? "add" : "remove");
    return m_session
               .run(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-r"), windowArg(m_zumpel->window()),
                     QStringLiteral("-b"), action})
               .ok &&
           QTest::qWaitFor(
               [&] { return isMaximised(m_session.windowStates(m_zumpel->window())) == on; }, 5000);
}

QString ResizeDesktopTest::windowState() const
{
    const auto now = geometry();
    const QRect outer = now ? now->outer() : QRect();
    return QStringLiteral("states [%1], outer frame %2,%3 %4x%5")
        .arg(m_session.windowStates(m_zumpel->window()).join(u' '))
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height());
}

void ResizeDesktopTest::sizeChangesPutTheBallBack_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("backInCorner");
    QTest::newRow("narrower") << Change::Narrower << true;
    QTest::newRow("taller") << Change::Taller << true;
    QTest::newRow("maximised") << Change::Maximise << true;
    QTest::newRow("restored") << Change::Restore << true;
    QTest::newRow("moved") << Change::Move << false;
}

void ResizeDesktopTest::sizeChangesPutTheBallBack()
{
    QFETCH(Change, change);
    QFETCH(bool, backInCorner);
    steer();
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto normal = geometry();
    QVERIFY(normal);
    if (change == Change::Restore) {
        QVERIFY2(maximise(true), qPrintable("not maximised: " + windowState()));
    }
    Scene rest;
    QVERIFY2(m_zumpel->moveBallAwayAndStop(&rest),
             qPrintable("the ball does not stop away from the corner: " + rest.describe()));
    const QRect before = rest.geometry.client;

    switch (change) {
    case Change::Narrower:
        QVERIFY(m_zumpel->resizeClient(before.size() - QSize(40, 0)));
        break;
    case Change::Taller:
        QVERIFY(m_zumpel->resizeClient(before.size() + QSize(0, 30)));
        break;
    case Change::Maximise:
        QVERIFY2(maximise(true), qPrintable("not maximised: " + windowState()));
        break;
    case Change::Restore:
        QVERIFY2(maximise(false), qPrintable("still maximised: " + windowState()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto now = geometry();
                return now && now->outer() == normal->outer();
            },
            5000));
        break;
    case Change::Move: {
        const QPoint to = normal->outer().topLeft() + QPoint(60, 40);
        QVERIFY(m_session.move(m_zumpel->window(), to));
        QVERIFY(QTest::qWaitFor([&] { return geometry() && geometry()->client != before; }, 5000));
        break;
    }
    }

    Scene scene;
    if (backInCorner) {
        QVERIFY2(m_zumpel->waitFor([](const Scene& s) { return s.ballAtStart(); }, 5000, &scene),
                 qPrintable("the ball is not back in the corner: " + scene.describe()));
        QVERIFY(scene.geometry.client.size() != before.size());
        if (change == Change::Maximise) {
            // The window keeps the state and the size the window manager gave it.
            QVERIFY2(isMaximised(m_session.windowStates(m_zumpel->window())) &&
                         scene.geometry.client.width() > before.width() + 100,
                     qPrintable("did not stay maximised: " + windowState()));
        }
    } else {
        const QPoint position = rest.ballPosition();
        QVERIFY2(m_zumpel->holds(
                     [&](const Scene& s) {
                         return s.ballWhole() && s.ballPosition() == position &&
                                s.geometry.client != before;
                     },
                     600, &scene),
                 qPrintable(QStringLiteral("the ball left Left %1 Top %2: %3")
                                .arg(position.x())
                                .arg(position.y())
                                .arg(scene.describe())));
        QCOMPARE(scene.geometry.client.size(), before.size());
    }
}

QTEST_GUILESS_MAIN(ResizeDesktopTest)
#include "tst_resize_desktop.moc"
