// Steers the ball of the installed program with the mouse and the keyboard on a private X
// desktop: the two step bars, the period bar, «стоп» and «пуск», and the colours the ball takes
// when it bounces. Every test function starts the program afresh.

#include "DesktopTest.h"

#include <QTest>

using namespace Zumpel;

namespace {

using Scene = Program::Scene;

bool movedAway(const Scene& scene)
{
    return scene.ballWhole() && !scene.ballAtStart();
}

} // namespace

class SteeringDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    SteeringDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void stepBarsSetTheStepsPerTick_data();
    void stepBarsSetTheStepsPerTick();
    void shortPeriodBouncesTheBallLimeThenRed();
    void stopHoldsTheBallAndStartResumesIt();

private:
    // Applies one input of a row: "across+" / "down-" click a step bar's arrow towards Max /
    // Min, "period+" the period bar's; anything else is a key.
    void apply(const QString& input);
};

void SteeringDesktopTest::apply(const QString& input)
{
    static const QHash<QString, QRect> bars{{QStringLiteral("across"), kStepXBar},
                                            {QStringLiteral("down"), kStepYBar},
                                            {QStringLiteral("period"), kPeriodBar}};
    const QString bar = input.chopped(1);
    if (bars.contains(bar) && (input.endsWith(u'+') || input.endsWith(u'-'))) {
        QVERIFY(m_zumpel->clickArrow(bars.value(bar), input.endsWith(u'+')));
    } else {
        QVERIFY(m_zumpel->keys({input}));
    }
}

void SteeringDesktopTest::stepBarsSetTheStepsPerTick_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QPoint>("step");
    // A click on a bar gives it the focus, so the keys after it go to that bar.
    QTest::newRow("three arrow clicks across")
        << QStringList{"across+", "across+", "across+"} << QPoint(3, 0);
    QTest::newRow("click down, then End") << QStringList{"down+", "End"} << QPoint(0, 100);
    QTest::newRow("End across, then one Left")
        << QStringList{"across+", "End", "Left"} << QPoint(99, 0);
    QTest::newRow("down and back with Home, then across")
        << QStringList{"down+", "down+", "Home", "across+", "across+"} << QPoint(2, 0);
    QTest::newRow("across and down, one back")
        << QStringList{"across+", "across+", "down+", "down+", "down-"} << QPoint(2, 1);
}

void SteeringDesktopTest::stepBarsSetTheStepsPerTick()
{
    QFETCH(QStringList, inputs);
    QFETCH(QPoint, step);
    // Stopped while steering, so that no tick falls between the inputs.
    QVERIFY(m_zumpel->clickStop());
    for (const QString& input : inputs) {
        apply(input);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QVERIFY(m_zumpel->clickStart());

    // The timer still ticks once a second: the first tick moves the ball by one step.
    Scene scene;
    const bool moved = m_zumpel->waitFor(
        [](const Scene& s) { return !s.ball.isNull() && !s.ballAtStart(); }, kPatientMs, &scene);
    QVERIFY2(moved, qPrintable("the ball did not move: " + scene.describe()));
    QVERIFY2(scene.ballWhole(), qPrintable(scene.describe()));
    const QPoint travelled = scene.ballPosition() - QPoint(1, 1);
    // One tick, or two if the look came late.
    QVERIFY2(travelled == step || travelled == 2 * step,
             qPrintable(QStringLiteral("expected a step of (%1,%2): %3")
                            .arg(step.x())
                            .arg(step.y())
                            .arg(scene.describe())));
}

void SteeringDesktopTest::shortPeriodBouncesTheBallLimeThenRed()
{
    apply(QStringLiteral("across+"));
    apply(QStringLiteral("across+"));
    // Period 2 ms: 2 px a tick crosses the field in well under a second. At the first period
    // of a second it would take minutes.
    apply(QStringLiteral("period+"));
    if (QTest::currentTestFailed()) {
        return;
    }
    Scene scene;
    QVERIFY2(
        m_zumpel->waitFor([](const Scene& s) { return s.ballFill() == kLime; }, kPatientMs, &scene),
        qPrintable("no lime ball after a bounce at the side: " + scene.describe()));
    // Sideways only: still on its first row.
    QCOMPARE(scene.ball.top(), scene.field.top());

    apply(QStringLiteral("down+"));
    apply(QStringLiteral("down+"));
    apply(QStringLiteral("down+"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(
        m_zumpel->waitFor([](const Scene& s) { return s.ballFill() == kRed; }, kPatientMs, &scene),
        qPrintable("no red ball after a bounce at the top or bottom: " + scene.describe()));
    QVERIFY2(
        m_zumpel->waitFor([](const Scene& s) { return s.ballFill() == kLime; }, kPatientMs, &scene),
        qPrintable("the ball did not turn lime again at a side: " + scene.describe()));
    // Bouncing keeps it in the field, give or take one step past an edge.
    QVERIFY2(scene.field.adjusted(-3, -3, 3, 3).contains(scene.ball), qPrintable(scene.describe()));
}

void SteeringDesktopTest::stopHoldsTheBallAndStartResumesIt()
{
    for (const char* input : {"across+", "across+", "down+", "period+"}) {
        apply(QString::fromLatin1(input));
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    Scene scene;
    QVERIFY2(m_zumpel->waitFor(movedAway, kPatientMs, &scene), qPrintable(scene.describe()));

    // Each way of stopping, then of starting again: the mouse, then the keys on the focused
    // button (a clicked button keeps the focus; Space and Enter both press it).
    struct Step
    {
        const char* how;
        bool starts;
    };
    const Step steps[] = {{"click «стоп»", false},
                          {"click «пуск»", true},
                          {"Tab to «стоп», Space", false},
                          {"Shift+Tab to «пуск», Enter", true}};
    for (const Step& step : steps) {
        const QString how = QString::fromUtf8(step.how);
        if (how.startsWith(QStringLiteral("click"))) {
            QVERIFY(step.starts ? m_zumpel->clickStart() : m_zumpel->clickStop());
        } else if (step.starts) {
            QVERIFY(m_zumpel->keys({QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
        } else {
            QVERIFY(m_zumpel->keys({QStringLiteral("Tab"), QStringLiteral("space")}));
        }
        if (step.starts) {
            const QRect before = scene.ball;
            QVERIFY2(m_zumpel->waitFor([&](const Scene& s) { return s.ball != before; }, kPatientMs,
                                       &scene),
                     qPrintable(how + ": the ball stays put: " + scene.describe()));
        } else {
            QVERIFY2(m_zumpel->waitUntilBallRests(&scene),
                     qPrintable(how + ": the ball does not stop: " + scene.describe()));
            const QRect rest = scene.ball;
            // 300 ticks of 2 ms.
            QVERIFY2(m_zumpel->holds([&](const Scene& s) { return s.ball == rest; }, 600, &scene),
                     qPrintable(how + ": the ball moves on: " + scene.describe()));
        }
    }
}

QTEST_GUILESS_MAIN(SteeringDesktopTest)
#include "tst_steering_desktop.moc"
