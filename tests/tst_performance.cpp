// What the ball's tick costs: the handler and the moves it makes allocate nothing, and the
// repaint a tick causes covers exactly the ball's old and new rectangles, nothing when nothing
// changed. The real main window, created from its description; each tick is delivered by
// Timer1 itself, on a clock the test moves.

#include "support/AllocationCounter.h"
#include "vcl/platform/recording/ManualTimerService.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "support/ControlInternals.h"
#include "support/FormInternals.h"

#include <QPaintEvent>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <optional>

using namespace Vcl;

namespace {

// Collects what the field and the ball paint, in field coordinates, and for each paint of the
// ball the start of the window's refresh it was painted in.
class PaintRecorder : public QObject
{
public:
    PaintRecorder(QWidget* field, QWidget* ball) : m_field(field), m_ball(ball)
    {
        field->installEventFilter(this);
        ball->installEventFilter(this);
    }

    QRegion field;
    QRegion ball;
    int ballPaints = 0;
    QList<qint64> ballRefreshes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            if (watched == m_field)
                field += region;
            else if (watched == m_ball) {
                ball += region.translated(m_ball->pos());
                ++ballPaints;
                ballRefreshes += FormInternals::refreshStartMs(*Form1);
            }
        }
        return false;
    }

private:
    QWidget* m_field;
    QWidget* m_ball;
};

// Paints what is pending, waiting for the screen's next refresh if it must.
void paintPending()
{
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!FormInternals::refreshPending(*Form1), 5000);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

enum class Step
{
    Tick,
    SameLeft,
    SameColour,
};

} // namespace

Q_DECLARE_METATYPE(Step)

class PerformanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tickAllocatesNothing();
    void repaintCoversTheMoveOnly_data();
    void repaintCoversTheMoveOnly();
    void ticksWithinARefreshPaintOnce();

private:
    // One period of Timer1 on the test's clock: exactly one tick.
    void tickOnce() { m_clock->service.advance(Form1->Timer1->Interval()); }

    std::optional<ManualClock> m_clock;
};

void PerformanceTest::init()
{
    m_clock.emplace();
    ProgramFixture::create();
}

void PerformanceTest::cleanup()
{
    ProgramFixture::destroy();
    m_clock.reset();
}

void PerformanceTest::tickAllocatesNothing()
{
    // A field in which the ball crosses, bounces off all four edges and changes colour.
    Form1->Panel1->SetBounds(0, 0, 200, 150);
    Form1->Shape1->SetBounds(10, 20, 33, 33);
    StepX = 7;
    StepY = 5;
    for (int i = 0; i < 200; ++i)
        tickOnce();

    TBrush* brush = Form1->Shape1->Brush();
    int colourChanges = 0;
    const auto counting = brush->changed.connect([&] { ++colourChanges; });
    QSet<int> lefts;
    long allocations = 0;
    for (int i = 0; i < 10000; ++i) {
        {
            AllocationCounter counter;
            tickOnce();
            allocations += counter.count();
        }
        lefts.insert(Form1->Shape1->Left());
    }
    // It did move and bounce: many places, and a colour change at every turn.
    QVERIFY(lefts.size() > 20);
    brush->changed.disconnect(counting);
    QVERIFY(colourChanges > 100);
    QCOMPARE(allocations, 0);
}

void PerformanceTest::repaintCoversTheMoveOnly_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("steps");
    QTest::addColumn<TColor>("colour");

    QTest::newRow("diagonal move") << Step::Tick << QPoint(100, 100) << QPoint(7, 5) << clYellow;
    QTest::newRow("long jump") << Step::Tick << QPoint(100, 100) << QPoint(60, 45) << clYellow;
    QTest::newRow("bounce off the right edge, new colour")
        << Step::Tick << QPoint(328, 100) << QPoint(5, 3) << clYellow;
    QTest::newRow("bounce off the bottom edge, colour kept")
        << Step::Tick << QPoint(100, 263) << QPoint(4, 6) << clRed;
    QTest::newRow("partly outside the field")
        << Step::Tick << QPoint(-20, 100) << QPoint(-9, 4) << clLime;
    QTest::newRow("at rest, away from the edges")
        << Step::Tick << QPoint(100, 100) << QPoint(0, 0) << clYellow;
    QTest::newRow("Left assigned again")
        << Step::SameLeft << QPoint(100, 100) << QPoint(0, 0) << clYellow;
    QTest::newRow("colour assigned again")
        << Step::SameColour << QPoint(100, 100) << QPoint(0, 0) << clYellow;
}

void PerformanceTest::repaintCoversTheMoveOnly()
{
    QFETCH(Step, step);
    QFETCH(QPoint, start);
    QFETCH(QPoint, steps);
    QFETCH(TColor, colour);

    QVERIFY(ProgramFixture::showMainForm());
    TShape* ball = Form1->Shape1;
    ball->SetBounds(start.x(), start.y(), 33, 33);
    ball->Brush()->setColor(colour);
    StepX = steps.x();
    StepY = steps.y();
    paintPending();

    PaintRecorder painted(ControlInternals::widget(*Form1->Panel1),
                          ControlInternals::widget(*ball));
    const QRect before(ball->Left(), ball->Top(), ball->Width(), ball->Height());
    switch (step) {
    case Step::Tick:
        tickOnce();
        break;
    case Step::SameLeft:
        ball->setLeft(ball->Left());
        break;
    case Step::SameColour:
        ball->Brush()->setColor(ball->Brush()->Color());
        break;
    }
    const QRect after(ball->Left(), ball->Top(), ball->Width(), ball->Height());
    paintPending();

    const QRect field(QPoint(0, 0), ControlInternals::widget(*Form1->Panel1)->size());
    const QRegion expected =
        before == after ? QRegion() : (QRegion(before) | QRegion(after)) & field;
    QCOMPARE(painted.field | painted.ball, expected);
    // The ball paints itself where it now stands, and only there.
    QVERIFY((painted.ball - (QRegion(after) & field)).isEmpty());
}

void PerformanceTest::ticksWithinARefreshPaintOnce()
{
    QVERIFY(ProgramFixture::showMainForm());
    TShape* ball = Form1->Shape1;
    ball->SetBounds(10, 10, 33, 33);
    StepX = 1;
    StepY = 1;
    paintPending();
    // The screen's refresh; the window's refreshes are its own clock, read at every paint of
    // the ball, so the check holds however slowly the machine runs the ticks. Its milliseconds
    // are cut, not rounded: two refresh starts a whole refresh apart may read 1 ms closer.
    const qreal hz = FormInternals::window(*Form1)->screen()->refreshRate();
    QVERIFY2(hz >= 24 && hz <= 500, qPrintable(QStringLiteral("refresh rate %1 Hz").arg(hz)));
    const qreal refreshMs = 1000 / hz;
    const qint64 refreshBefore = FormInternals::refreshStartMs(*Form1);
    QVERIFY(refreshBefore != 0);

    // Twenty ticks as fast as they come, each followed by a pass of the event loop, as at a
    // period far below the screen's refresh interval.
    PaintRecorder painted(ControlInternals::widget(*Form1->Panel1),
                          ControlInternals::widget(*ball));
    for (int i = 0; i < 20; ++i) {
        tickOnce();
        QCoreApplication::processEvents();
    }
    paintPending();

    QCOMPARE(ball->Left(), 30);
    const QRect after(ball->Left(), ball->Top(), ball->Width(), ball->Height());
    // At most one paint per refresh of the screen: each paint of the ball in a refresh of its
    // own, a whole refresh after the one before; the last one with the ball in its final place,
    // and the field repainted where the ball was.
    QVERIFY(painted.ballPaints >= 1);
    qint64 previous = refreshBefore;
    for (const qint64 refresh : std::as_const(painted.ballRefreshes)) {
        QVERIFY2(refresh - previous >= refreshMs - 1,
                 qPrintable(QStringLiteral("%1 paints of the ball; refreshes starting %2 ms and "
                                           "%3 ms after the last one before the ticks")
                                .arg(painted.ballPaints)
                                .arg(previous - refreshBefore)
                                .arg(refresh - refreshBefore)));
        previous = refresh;
    }
    QVERIFY(painted.ball.contains(after));
    QVERIFY(painted.field.contains(QRect(10, 10, 33, 33)));
}

QTEST_MAIN(PerformanceTest)
#include "tst_performance.moc"
