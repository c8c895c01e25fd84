// Errors that escape an event handler: the box that reports them, and the program carrying on.

#include "support/EventRecorder.h"
#include "support/FormInternals.h"
#include "support/MessageBoxProbe.h"
#include "support/ProgramFixture.h"
#include "vcl/platform/recording/ManualTimerService.h"

#include "ProgramWindows.h"
#include "Unit1.h"
#include "support/ControlInternals.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/platform/qt/QtString.h"

#include <QTest>
#include <QWindow>

#include <optional>

using namespace Vcl;

class ErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorBoxText_data();
    void errorBoxText();
    void showExceptionBox_data();
    void showExceptionBox();
    void handlerErrorLeavesProgramRunning_data();
    void handlerErrorLeavesProgramRunning();
    void movesBeforeTheErrorAreShownWithIt();

private:
    // While set, the window system has every timer taken.
    std::optional<ManualClock> m_noTimers;
};

void ErrorsTest::init()
{
    ProgramFixture::create();
}

void ErrorsTest::cleanup()
{
    m_noTimers.reset();
    ProgramFixture::destroy();
}

void ErrorsTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Not enough timers available"
                            << "Not enough timers available.";
    QTest::newRow("Cyrillic letter") << "Ошибка"
                                     << "Ошибка.";
    QTest::newRow("digit") << "Code 3"
                           << "Code 3.";
    QTest::newRow("slash, just above the full stop") << "a/b"
                                                     << "a/b.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation mark") << "Done!"
                                      << "Done!";
    QTest::newRow("closing parenthesis") << "x)"
                                         << "x)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen, just below the full stop") << "a-"
                                                      << "a-";
    QTest::newRow("trailing space") << "text "
                                    << "text ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends in a line break") << "two\nlines\n"
                                          << "two\nlines\n";
}

void ErrorsTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(toQt(TApplication::ErrorBoxText(fromQt(message))), shown);
}

void ErrorsTest::showExceptionBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop added") << "Not enough timers available"
                                     << "Not enough timers available.";
    QTest::newRow("kept as it is") << "Done!"
                                   << "Done!";
}

void ErrorsTest::showExceptionBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);

    QVERIFY(ProgramFixture::showMainForm());
    MessageBoxProbe probe;
    probe.start();
    Application->ShowException({u"EOutOfResources", fromQt(message)});
    QVERIFY(probe.seen());
    QCOMPARE(probe.title(), toQt(ProgramTitle()));
    QCOMPARE(probe.text(), shown);
    QCOMPARE(probe.icon(), QMessageBox::Critical);
    QVERIFY(probe.hadOkButton());
    // The window that was active before gets the input back.
    QTRY_VERIFY(FormInternals::window(*Form1)->isActiveWindow());
}

void ErrorsTest::handlerErrorLeavesProgramRunning_data()
{
    // How the player moves the period bar: its OnChange sets the timer's period, which needs a
    // timer of the window system.
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Right key on ScrollBar3") << true;
    QTest::newRow("ScrollBar3 moved by the program") << false;
}

void ErrorsTest::handlerErrorLeavesProgramRunning()
{
    QFETCH(bool, byKey);

    QVERIFY(ProgramFixture::showMainForm());
    Form1->ScrollBar3->SetFocus();
    QTRY_VERIFY(Form1->ScrollBar3->Focused());
    m_noTimers.emplace();
    m_noTimers->service.setStartsFail(true);

    MessageBoxProbe probe;
    probe.start();
    if (byKey)
        QTest::keyClick(FormInternals::window(*Form1)->windowHandle(), Qt::Key_Right);
    else
        Form1->ScrollBar3->setPosition(2);
    QVERIFY(probe.seen());
    QCOMPARE(probe.title(), toQt(ProgramTitle()));
    QCOMPARE(probe.text(), QStringLiteral("Not enough timers available."));
    QCOMPARE(probe.icon(), QMessageBox::Critical);
    QVERIFY(probe.hadOkButton());

    // Only that event was abandoned: the bar moved and the period was stored.
    QCOMPARE(Form1->ScrollBar3->Position(), 2);
    QCOMPARE(Form1->Timer1->Interval(), 2u);
    QVERIFY(!Application->Terminated());
    QVERIFY(FormInternals::window(*Form1)->isVisible());

    // With timers to be had again, the next events are handled as ever.
    m_noTimers.reset();
    QTRY_VERIFY(Form1->ScrollBar3->Focused());
    QTest::keyClick(FormInternals::window(*Form1)->windowHandle(), Qt::Key_Right);
    QCOMPARE(Form1->ScrollBar3->Position(), 3);
    QCOMPARE(Form1->Timer1->Interval(), 3u);
    QVERIFY(Form1->Timer1->Armed());
    StepX = 4;
    QTRY_VERIFY(Form1->Shape1->Left() > 1);
}

void ErrorsTest::movesBeforeTheErrorAreShownWithIt()
{
    // A handler moves the ball across and down, then fails. The moves of a handler reach the
    // screen when it ends; the failed one's have reached it by the time the box reports it.
    QVERIFY(ProgramFixture::showMainForm());
    QWidget* ball = ControlInternals::widget(*Form1->Shape1);
    QPoint ballWidgetWhileReported;
    EventRecorder failing;
    failing.probe = [&](TObject*) {
        Form1->Shape1->setLeft(77);
        Form1->Shape1->setTop(66);
        // Runs in the box's own event loop.
        QTimer::singleShot(0, this, [&] { ballWidgetWhileReported = ball->pos(); });
        throw EInvalidOperation("Failed after the moves");
    };
    Form1->Button1->setOnClick(failing.event());

    MessageBoxProbe probe;
    probe.start();
    Form1->Button1->Click();
    QVERIFY(probe.seen());
    QCOMPARE(probe.text(), QStringLiteral("Failed after the moves."));
    QCOMPARE(failing.calls(), 1);
    QCOMPARE(ballWidgetWhileReported, QPoint(77, 66));
    QCOMPARE(ball->pos(), QPoint(77, 66));
}

QTEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
