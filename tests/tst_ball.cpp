// The ball's tick: bouncing off the field's edges, the colour each bounce paints it, the steps
// the scroll bars set, and where a resize of the window puts it.

#include "support/FormInternals.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"

#include <QTest>

using namespace Vcl;

namespace {

// One tick's outcome: where the ball stands afterwards and the colours the tick gave it, in
// order ("L" lime, "R" red, "Y" yellow), each assignment counted even when it repeats the
// colour the ball already had.
struct Tick
{
    QPoint at;
    QString colours;
};

// "101,100; 301,100 L; 1,1 LR" -> three ticks.
QList<Tick> parseTicks(const QString& text)
{
    QList<Tick> ticks;
    for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = item.simplified().split(u' ');
        const QStringList xy = words.at(0).split(u',');
        ticks.append({QPoint(xy.at(0).toInt(), xy.at(1).toInt()), words.value(1)});
    }
    return ticks;
}

QString colourLetter(TColor colour)
{
    switch (colour) {
    case clLime:
        return QStringLiteral("L");
    case clRed:
        return QStringLiteral("R");
    case clYellow:
        return QStringLiteral("Y");
    default:
        return QStringLiteral("(%1)").arg(quint32(colour), 6, 16, QLatin1Char('0'));
    }
}

// A colour the program never uses: put on the ball before a tick so that every colour the
// tick assigns shows up as a change.
constexpr TColor untouched = clWhite;

} // namespace

class BallTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tick_data();
    void tick();
    void steeringByScrollBars_data();
    void steeringByScrollBars();
    void resizeWhileMovingLeft();

private:
    void tickTable();
    void place(QSize field, QPoint start, QPoint step);
    // One tick, as the timer delivers it: through Timer1's OnTimer.
    void tickOnce();
    // Runs the ticks and compares position and colour after each with the expectation; with
    // countAssignments, the colours each tick assigns rather than the colour it leaves.
    void runTicks(const QList<Tick>& expected, bool countAssignments);
};

void BallTest::init()
{
    ProgramFixture::create();
    // The ticks come from the test alone.
    Form1->Timer1->setEnabled(false);
}

void BallTest::cleanup()
{
    ProgramFixture::destroy();
}

void BallTest::place(QSize field, QPoint start, QPoint step)
{
    Form1->Panel1->SetBounds(0, 0, field.width(), field.height());
    Form1->Shape1->SetBounds(start.x(), start.y(), 33, 33);
    Form1->Shape1->Brush()->setColor(clYellow);
    StepX = step.x();
    StepY = step.y();
}

void BallTest::tickOnce()
{
    const TNotifyEvent onTimer = Form1->Timer1->OnTimer();
    QVERIFY(onTimer.assigned());
    onTimer.invoke(Form1->Timer1);
}

void BallTest::runTicks(const QList<Tick>& expected, bool countAssignments)
{
    TBrush* brush = Form1->Shape1->Brush();
    QString assigned;
    bool listening = true;
    const auto connection = brush->changed.connect([&] {
        if (listening)
            assigned += colourLetter(brush->Color());
    });
    QString shown = QStringLiteral("Y");
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (countAssignments) {
            listening = false;
            brush->setColor(untouched);
            listening = true;
        }
        assigned.clear();
        tickOnce();
        const QPoint at(Form1->Shape1->Left(), Form1->Shape1->Top());
        const QByteArray where = QByteArray("after tick ") + QByteArray::number(i + 1);
        QVERIFY2(at == expected[i].at, where + ": ball at " + QByteArray::number(at.x()) + "," +
                                           QByteArray::number(at.y()));
        if (countAssignments) {
            QVERIFY2(assigned == expected[i].colours,
                     where + ": colours assigned " + assigned.toUtf8());
        } else {
            if (!expected[i].colours.isEmpty())
                shown = expected[i].colours.right(1);
            QVERIFY2(colourLetter(brush->Color()) == shown,
                     where + ": ball is " + colourLetter(brush->Color()).toUtf8());
        }
    }
    brush->changed.disconnect(connection);
}

void BallTest::tickTable()
{
    QTest::addColumn<QSize>("field");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QString>("ticks");
}

void BallTest::tick_data()
{
    tickTable();
    const QSize field(361, 296);
    QTest::newRow("free flight") << field << QPoint(1, 100) << QPoint(5, 7)
                                 << "6,107; 11,114; 16,121";
    QTest::newRow("overshoot right, then left")
        << field << QPoint(1, 100) << QPoint(100, 0)
        << "101,100; 201,100; 301,100; 401,100; 301,100 L; 201,100; 101,100; 1,100; -99,100;"
           "1,100 L; 101,100";
    QTest::newRow("overshoot bottom, then top")
        << field << QPoint(100, 1) << QPoint(0, 100)
        << "100,101; 100,201; 100,301; 100,201 R; 100,101; 100,1; 100,-99; 100,1 R; 100,101";
    QTest::newRow("touching the right edge")
        << field << QPoint(328, 100) << QPoint(5, 0) << "323,100 L; 318,100";
    QTest::newRow("one short of the right edge")
        << field << QPoint(327, 100) << QPoint(5, 0) << "332,100; 327,100 L; 322,100";
    QTest::newRow("bottom-right corner: both bounce, red last")
        << field << QPoint(328, 263) << QPoint(5, 5) << "323,258 LR; 318,253";
    QTest::newRow("at rest in the top-left corner")
        << field << QPoint(0, 0) << QPoint(0, 0) << "0,0 LR; 0,0 LR; 0,0 LR";
    QTest::newRow("at rest on the left edge")
        << field << QPoint(0, 100) << QPoint(0, 0) << "0,100 L; 0,100 L";
    QTest::newRow("at rest on the right edge")
        << field << QPoint(328, 100) << QPoint(0, 0) << "328,100 L; 328,100 L";
    QTest::newRow("at rest on the bottom edge")
        << field << QPoint(100, 263) << QPoint(0, 0) << "100,263 R; 100,263 R";
    QTest::newRow("field as wide as the ball, at rest")
        << QSize(34, 296) << QPoint(1, 100) << QPoint(0, 0) << "1,100 L; 1,100 L; 1,100 L";
    QTest::newRow("field as wide as the ball, moving")
        << QSize(34, 296) << QPoint(1, 100) << QPoint(5, 0)
        << "-4,100 L; 1,100 L; -4,100 L; 1,100 L";
    QTest::newRow("field narrower than the ball")
        << QSize(20, 296) << QPoint(1, 100) << QPoint(3, 0) << "-2,100 L; 1,100 L; -2,100 L";
    QTest::newRow("leaving Left 0 to the right is caught")
        << field << QPoint(0, 100) << QPoint(5, 0) << "-5,100 L; 0,100 L; -5,100 L";
    QTest::newRow("leaving Top 0 downwards is caught")
        << field << QPoint(100, 0) << QPoint(0, 5) << "100,-5 R; 100,0 R; 100,-5 R";
    QTest::newRow("past the left edge, stepping right: caught")
        << field << QPoint(-2, 100) << QPoint(5, 0) << "-7,100 L; -2,100 L; -7,100 L";
    QTest::newRow("12 past the right edge, step 5: caught")
        << field << QPoint(340, 100) << QPoint(5, 0) << "335,100 L; 340,100 L; 335,100 L";
    QTest::newRow("12 past the right edge, step 13: comes back")
        << field << QPoint(340, 100) << QPoint(13, 0) << "327,100 L; 314,100; 301,100";
}

void BallTest::tick()
{
    QFETCH(QSize, field);
    QFETCH(QPoint, start);
    QFETCH(QPoint, step);
    QFETCH(QString, ticks);
    const QList<Tick> expected = parseTicks(ticks);

    // Once as the player sees it, then once more counting every colour assignment.
    place(field, start, step);
    runTicks(expected, false);
    if (QTest::currentTestFailed())
        return;
    place(field, start, step);
    runTicks(expected, true);
}

void BallTest::steeringByScrollBars_data()
{
    tickTable();
    QTest::addColumn<QPoint>("bars");
    const QSize field(361, 296);
    QTest::newRow("ScrollBar1 turns a ball moving left")
        << field << QPoint(100, 100) << QPoint(-5, 0) << "107,100; 114,100" << QPoint(7, 0);
    QTest::newRow("ScrollBar2 turns a ball moving up")
        << field << QPoint(100, 100) << QPoint(0, -5) << "100,107; 100,114" << QPoint(0, 7);
    QTest::newRow("both bars") << field << QPoint(100, 100) << QPoint(-5, -5) << "103,104; 106,108"
                               << QPoint(3, 4);
    QTest::newRow("caught at the left edge")
        << field << QPoint(-2, 100) << QPoint(-5, 0) << "-7,100 L; -2,100 L; -7,100 L; -2,100 L"
        << QPoint(5, 0);
    QTest::newRow("12 past the right edge, bar at 5")
        << field << QPoint(340, 100) << QPoint(-1, 0) << "335,100 L; 340,100 L; 335,100 L"
        << QPoint(5, 0);
    QTest::newRow("12 past the right edge, bar at 13")
        << field << QPoint(340, 100) << QPoint(-1, 0) << "327,100 L; 314,100; 301,100"
        << QPoint(13, 0);
}

void BallTest::steeringByScrollBars()
{
    QFETCH(QSize, field);
    QFETCH(QPoint, start);
    QFETCH(QPoint, step);
    QFETCH(QString, ticks);
    QFETCH(QPoint, bars);

    place(field, start, step);
    Form1->ScrollBar1->setPosition(bars.x());
    Form1->ScrollBar2->setPosition(bars.y());
    // A bar left at 0 has not changed and leaves its step alone.
    const QPoint steps(bars.x() != 0 ? bars.x() : step.x(), bars.y() != 0 ? bars.y() : step.y());
    QCOMPARE(QPoint(StepX, StepY), steps);
    runTicks(parseTicks(ticks), false);
}

void BallTest::resizeWhileMovingLeft()
{
    QVERIFY(ProgramFixture::showMainForm());
    place(QSize(Form1->Panel1->Width(), Form1->Panel1->Height()), QPoint(100, 100), QPoint(-5, 0));
    const int panelWidth = Form1->Panel1->Width();
    QWidget* window = FormInternals::window(*Form1);
    window->resize(window->size() + QSize(40, 30));
    QTRY_COMPARE(Form1->Panel1->Width(), panelWidth + 40);
    QCOMPARE(QPoint(Form1->Shape1->Left(), Form1->Shape1->Top()), QPoint(1, 1));
    QCOMPARE(StepX, -5);
    runTicks(parseTicks(QStringLiteral("-4,1; 1,1 L; 6,1")), false);
}

QTEST_MAIN(BallTest)
#include "tst_ball.moc"
