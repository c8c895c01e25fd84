// The program at its extremes, with the window system's own timers: the window at the smallest
// size it takes and at a very large one (the field then at or below zero), the steps and the
// period at their ends, and a burst of random input while the ball ticks every millisecond.
// Nothing may crash, hang or stay stuck: afterwards the buttons and scroll bars still work.

#include "support/FormInternals.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "support/ControlInternals.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QWindow>

using namespace Vcl;

namespace {

QPoint ballPosition()
{
    return QPoint(Form1->Shape1->Left(), Form1->Shape1->Top());
}

bool focus(TScrollBar* bar)
{
    bar->SetFocus();
    return QTest::qWaitFor([bar] { return bar->Focused(); });
}

void pressKey(Qt::Key key)
{
    QTest::keyClick(FormInternals::window(*Form1)->windowHandle(), key);
}

// The steps and the period as the player sets them with the keyboard: Home or End, then a step
// away and back, since a bar's setting takes effect only when its position changes.
bool setBar(TScrollBar* bar, bool atStart)
{
    if (!focus(bar))
        return false;
    pressKey(atStart ? Qt::Key_Home : Qt::Key_End);
    pressKey(atStart ? Qt::Key_Right : Qt::Key_Left);
    pressKey(atStart ? Qt::Key_Left : Qt::Key_Right);
    return true;
}

bool setStepsAndPeriod(int step, int period)
{
    if (!setBar(Form1->ScrollBar1, step == 0) || !setBar(Form1->ScrollBar2, step == 0) ||
        !setBar(Form1->ScrollBar3, period == 1))
        return false;
    return Form1->ScrollBar1->Position() == step && Form1->ScrollBar2->Position() == step &&
           Form1->ScrollBar3->Position() == period && Form1->Timer1->Interval() == unsigned(period);
}

// How often the ball's position changed while the event loop ran for ms milliseconds; -1 if
// the ball ever left the field by more than maxStep. Without a bound (maxStep 0) it may: a step
// set while the ball is past an edge sends it further out, where it turns at every tick.
int ballMovesDuring(int ms, int maxStep)
{
    int moves = 0;
    QPoint last = ballPosition();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QTest::qWait(5);
        const QPoint now = ballPosition();
        const int fieldWidth = qMax(0, Form1->Panel1->Width());
        const int fieldHeight = qMax(0, Form1->Panel1->Height());
        if (maxStep > 0 && (now.x() < -maxStep || now.x() > fieldWidth + maxStep ||
                            now.y() < -maxStep || now.y() > fieldHeight + maxStep)) {
            qWarning("ball at (%d, %d) in a field of %d x %d", now.x(), now.y(), fieldWidth,
                     fieldHeight);
            return -1;
        }
        if (now != last)
            ++moves;
        last = now;
    }
    return moves;
}

} // namespace

class ExtremesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ticksGoOnAtAnyWindowSize_data();
    void ticksGoOnAtAnyWindowSize();
    void stepsAndPeriodAtTheirEnds_data();
    void stepsAndPeriodAtTheirEnds();
    void randomInputWhileTickingEveryMillisecond();
};

void ExtremesTest::init()
{
    ProgramFixture::create();
    QVERIFY(ProgramFixture::showMainForm());
}

void ExtremesTest::cleanup()
{
    ProgramFixture::destroy();
}

void ExtremesTest::ticksGoOnAtAnyWindowSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(1, 1);
    QTest::newRow("8000 x 6000") << QSize(8000, 6000);
}

// The field follows the window's client area less the column of controls beside and below it,
// so in a small window its width and height go to zero and below: Panel1 reports those sizes
// as they are, negative included. The ball then turns at every tick and stays at its corner;
// in a large window it roams the whole field. Either way the ticks go on.
void ExtremesTest::ticksGoOnAtAnyWindowSize()
{
    QFETCH(QSize, size);
    QWidget* window = FormInternals::window(*Form1);
    const QSize normal = window->size();
    const int fieldMarginX = Form1->ClientWidth() - Form1->Panel1->Width();
    const int fieldMarginY = Form1->ClientHeight() - Form1->Panel1->Height();

    QVERIFY(setStepsAndPeriod(100, 1));
    window->resize(size);
    QTRY_VERIFY(window->size() != normal);
    const QSize reached = window->size();
    if (size.width() < normal.width()) {
        QVERIFY2(Form1->ClientWidth() <= fieldMarginX,
                 qPrintable(QString::number(Form1->ClientWidth())));
        QVERIFY(Form1->Panel1->Width() <= 0);
    } else {
        QCOMPARE(reached, size);
    }
    QCOMPARE(Form1->Panel1->Width(), Form1->ClientWidth() - fieldMarginX);
    QCOMPARE(Form1->Panel1->Height(), Form1->ClientHeight() - fieldMarginY);

    // The first painting of a very large window takes seconds; the ticks resume after it.
    const QPoint before = ballPosition();
    QTRY_VERIFY_WITH_TIMEOUT(ballPosition() != before, 30000);
    const int moves = ballMovesDuring(500, 100);
    QVERIFY2(moves >= 5, qPrintable(QString::number(moves)));
    QVERIFY(Form1->Timer1->Armed());

    // Back at the usual size the ball starts from the corner again and roams.
    window->resize(normal);
    QTRY_COMPARE(window->size(), normal);
    QTRY_COMPARE(Form1->Panel1->Width(), Form1->ClientWidth() - fieldMarginX);
    const QPoint corner = ballPosition();
    QTRY_VERIFY_WITH_TIMEOUT(ballPosition() != corner, 30000);
    QVERIFY(ballMovesDuring(500, 100) >= 5);
}

void ExtremesTest::stepsAndPeriodAtTheirEnds_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("period");
    QTest::newRow("steps 0, period 100") << 0 << 100;
    QTest::newRow("steps 100, period 100") << 100 << 100;
    QTest::newRow("steps 0, period 1") << 0 << 1;
    QTest::newRow("steps 100, period 1") << 100 << 1;
}

void ExtremesTest::stepsAndPeriodAtTheirEnds()
{
    QFETCH(int, step);
    QFETCH(int, period);

    QVERIFY(setStepsAndPeriod(step, period));
    // The ball may have turned already, which turns its steps round.
    QCOMPARE(qAbs(StepX), step);
    QCOMPARE(qAbs(StepY), step);
    // A key past the end changes nothing.
    pressKey(period == 1 ? Qt::Key_Home : Qt::Key_End);
    QCOMPARE(Form1->ScrollBar3->Position(), period);
    QCOMPARE(Form1->Timer1->Interval(), unsigned(period));
    QVERIFY(Form1->Timer1->Armed());

    const int moves = ballMovesDuring(500, 100);
    if (step == 0) {
        QCOMPARE(moves, 0);
        QCOMPARE(ballPosition(), QPoint(1, 1));
    } else {
        QVERIFY2(moves >= 3, qPrintable(QString::number(moves)));
    }
}

// 2,000 random keys and clicks on the real buttons, scroll bars and field while the ball ticks
// every millisecond; afterwards every control still does its work.
void ExtremesTest::randomInputWhileTickingEveryMillisecond()
{
    QVERIFY(setStepsAndPeriod(100, 1));
    const QList<QWidget*> targets = {
        ControlInternals::widget(*Form1->Button1),    ControlInternals::widget(*Form1->Button2),
        ControlInternals::widget(*Form1->ScrollBar1), ControlInternals::widget(*Form1->ScrollBar2),
        ControlInternals::widget(*Form1->ScrollBar3), ControlInternals::widget(*Form1->Panel1)};
    const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Left,  Qt::Key_Right,
                            Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,  Qt::Key_End,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Escape, Qt::Key_A};
    const quint32 seed = 20261215;
    QRandomGenerator random(seed);
    QElapsedTimer clock;
    clock.start();
    int ticksSeen = 0;
    QPoint last = ballPosition();
    for (int i = 0; i < 2000; ++i) {
        const quint32 choice = random.bounded(4u);
        if (choice < 2) {
            pressKey(keys[random.bounded(quint32(std::size(keys)))]);
        } else {
            QWidget* target = targets[random.bounded(quint32(targets.size()))];
            const QPoint at(random.bounded(qMax(1, target->width())),
                            random.bounded(qMax(1, target->height())));
            if (choice == 2) {
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
            } else {
                // QTest's double click ends on the double-click event; a real one ends with the
                // button's release, which stops a scroll bar's repeating.
                QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
            }
        }
        if (i % 20 == 0)
            QTest::qWait(2);
        else
            QCoreApplication::processEvents();
        if (ballPosition() != last)
            ++ticksSeen;
        last = ballPosition();
        QVERIFY2(!QApplication::activeModalWidget() && !QApplication::activePopupWidget(),
                 qPrintable(QStringLiteral("event %1, seed %2").arg(i).arg(seed)));
    }
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(ticksSeen > 0, "the ball never moved during the burst");
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!QWidget::keyboardGrabber());
    QVERIFY(!Application->Terminated());

    // Nothing stuck: «стоп» stops the ball, «пуск» starts it, the bars set what they set.
    QTest::mouseClick(ControlInternals::widget(*Form1->Button2), Qt::LeftButton);
    QVERIFY(!Form1->Timer1->Enabled());
    QVERIFY(!Form1->Timer1->Armed());
    QVERIFY(setStepsAndPeriod(100, 1));
    QCOMPARE(ballMovesDuring(100, 0), 0);
    QTest::mouseClick(ControlInternals::widget(*Form1->Button1), Qt::LeftButton);
    QVERIFY(Form1->Timer1->Armed());
    QVERIFY(ballMovesDuring(500, 0) >= 5);
    QVERIFY(setStepsAndPeriod(0, 100));
    QCOMPARE(StepX, 0);
    QCOMPARE(StepY, 0);
    QTest::qWait(150); // a tick already under way when the steps went to 0
    const QPoint resting = ballPosition();
    QCOMPARE(ballMovesDuring(300, 0), 0);
    QCOMPARE(ballPosition(), resting);
}

QTEST_MAIN(ExtremesTest)
#include "tst_faults_extremes.moc"
