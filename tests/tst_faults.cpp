// Faults while the program runs, end to end through its real windows: a timer the window
// system refuses on start and on a period change (by a key, or by a mouse press on the period
// bar that the error box interrupts), an error escaping a tick, a click, a menu command or a
// resize, and a quit request while a modal window or the error box is open, from
// inside or as a real signal to this process, as at the end of the desktop session.
// Timers come from a manual clock, so that ticks (and the want of them) are exact.

// Index of this file:
//   [SECTION] Helpers: the ball, keys, clicks, the menu bar, message boxes
//   [SECTION] Fixture: the program's windows on a manual clock
//   [SECTION] A timer the window system refuses
//   [SECTION] An error escaping a handler
//   [SECTION] Quit while a window is modal

#include "support/EventRecorder.h"
#include "support/MessageBoxProbe.h"
#include "support/ProgramFixture.h"
#include "support/ScrollBarParts.h"
#include "vcl/platform/recording/ManualTimerService.h"

#include "Unit1.h"
#include "Unit2.h"
#include "support/ControlInternals.h"
#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/platform/qt/MenuBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <memory>

using namespace Vcl;

// [SECTION] Helpers: the ball, keys, clicks, the menu bar, message boxes
namespace {

QPoint ballPosition()
{
    return QPoint(Form1->Shape1->Left(), Form1->Shape1->Top());
}

void pressKey(Qt::Key key)
{
    QTest::keyClick(FormInternals::window(*Form1)->windowHandle(), key);
}

void click(TControl* control)
{
    QTest::mouseClick(ControlInternals::widget(*control), Qt::LeftButton);
}

void chooseFromMenuBar(TMenuItem* item)
{
    MenuBar* bar = FormInternals::menuBar(*Form1);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(FormInternals::menuAction(*item)).center());
}

// Where a part of a scroll bar lies, in the coordinates of its form's window.
QPoint scrollBarPartInWindow(TScrollBar* bar, QStyle::SubControl part)
{
    auto* widget = static_cast<QScrollBar*>(ControlInternals::widget(*bar));
    const QRect rect = scrollBarPartRect(widget, part);
    return rect.isEmpty() ? QPoint(-1, -1) : widget->mapTo(widget->window(), rect.center());
}

// A visible message box, if one is open.
QMessageBox* openMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// [SECTION] Fixture: the program's windows on a manual clock
class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedTimerIsRetried_data();
    void refusedTimerIsRetried();
    void errorBoxDuringAPressOnTheScrollBarEndsIt_data();
    void errorBoxDuringAPressOnTheScrollBarEndsIt();
    void errorBoxDuringAPressOnAButtonEndsItWithoutAClick();
    void escapingErrorLeavesProgramAndTimerRunning_data();
    void escapingErrorLeavesProgramAndTimerRunning();
    void quitWhileAWindowIsModal_data();
    void quitWhileAWindowIsModal();

private:
    std::unique_ptr<ManualClock> m_clock;
};

void FaultsTest::init()
{
    m_clock = std::make_unique<ManualClock>();
    ProgramFixture::create();
}

void FaultsTest::cleanup()
{
    ProgramFixture::destroy();
    m_clock.reset();
}

// [SECTION] A timer the window system refuses
enum class Arming
{
    Start,       // «стоп», then «пуск»
    PeriodChange // the period bar moved by one
};

void FaultsTest::refusedTimerIsRetried_data()
{
    QTest::addColumn<Arming>("arming");
    QTest::newRow("пуск") << Arming::Start;
    QTest::newRow("period change") << Arming::PeriodChange;
}

// The window system has no timer to give: the player is told, Enabled reads True with no ticks
// coming, and the same step taken again once timers are to be had starts the ball.
void FaultsTest::refusedTimerIsRetried()
{
    QFETCH(Arming, arming);
    ManualTimerService& timers = m_clock->service;

    QVERIFY(ProgramFixture::showMainForm());
    QVERIFY(Form1->Timer1->Armed());
    StepX = 5;
    Form1->ScrollBar3->SetFocus();
    QTRY_VERIFY(Form1->ScrollBar3->Focused());

    const auto arm = [&] {
        if (arming == Arming::Start) {
            click(Form1->Button2);
            click(Form1->Button1);
        } else {
            Form1->ScrollBar3->SetFocus();
            QTRY_VERIFY(Form1->ScrollBar3->Focused());
            pressKey(Qt::Key_Right);
        }
    };

    timers.setStartsFail(true);
    MessageBoxProbe probe;
    probe.start();
    arm();
    QVERIFY(probe.seen());
    QCOMPARE(probe.title(), QStringLiteral("Зумпель"));
    QCOMPARE(probe.text(), QStringLiteral("Not enough timers available."));
    QCOMPARE(probe.icon(), QMessageBox::Critical);

    QVERIFY(Form1->Timer1->Enabled());
    QVERIFY(!Form1->Timer1->Armed());
    QCOMPARE(timers.countdownCount(), 0);
    const QPoint resting = ballPosition();
    timers.advance(5000);
    QCOMPARE(ballPosition(), resting);
    QVERIFY(!Application->Terminated());

    // «пуск» alone sets Enabled to the True it already reads: nothing to arm.
    const int attempts = timers.startAttempts();
    timers.setStartsFail(false);
    click(Form1->Button1);
    QCOMPARE(timers.startAttempts(), attempts);
    QVERIFY(!Form1->Timer1->Armed());

    arm();
    QVERIFY(Form1->Timer1->Armed());
    QCOMPARE(timers.countdownCount(), 1);
    timers.advance(Form1->Timer1->Interval());
    QCOMPARE(ballPosition().x(), resting.x() + 5);
    QVERIFY(!openMessageBox());
}

void FaultsTest::errorBoxDuringAPressOnTheScrollBarEndsIt_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected"); // the position after the one click, from 1
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 2;
    QTest::newRow("trough right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 6;
}

// A press on the period bar moves it, and its handler fails: no timer for the new period. The
// error box opens while the button is still down and takes the release, which never reaches
// the blocked main window. The box ends the press: one click, one box, one step; the bar does
// not go on repeating once the box is closed, nor once timers are to be had again.
void FaultsTest::errorBoxDuringAPressOnTheScrollBarEndsIt()
{
    QFETCH(int, part);
    QFETCH(int, expected);
    ManualTimerService& timers = m_clock->service;

    QVERIFY(ProgramFixture::showMainForm());
    QWindow* window = FormInternals::window(*Form1)->windowHandle();
    const QPoint at = scrollBarPartInWindow(Form1->ScrollBar3, QStyle::SubControl(part));
    QVERIFY2(at != QPoint(-1, -1), "the style draws no such part here");
    QCOMPARE(Form1->ScrollBar3->Position(), 1);

    // Every box that opens is answered; the first one only after the button is let go over it,
    // as a player's click ends while the box comes up.
    int boxes = 0;
    bool released = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        QMessageBox* box = openMessageBox();
        if (!box || QApplication::activeModalWidget() != box)
            return;
        if (!released) {
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
            released = true;
        }
        ++boxes;
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);

    timers.setStartsFail(true);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(released);
    // Well past the delay after which a held arrow or trough repeats, and many repeats long.
    QTest::qWait(1500);
    timers.setStartsFail(false);
    QTest::qWait(1000);
    const int position = Form1->ScrollBar3->Position();
    // Should the press still be on, end it so that the next test starts clean.
    QTest::mouseRelease(
        ControlInternals::widget(*Form1->ScrollBar3), Qt::LeftButton, Qt::NoModifier,
        ControlInternals::widget(*Form1->ScrollBar3)->mapFrom(FormInternals::window(*Form1), at));
    QCOMPARE(boxes, 1);
    QCOMPARE(position, expected);
    QCOMPARE(static_cast<QScrollBar*>(ControlInternals::widget(*Form1->ScrollBar3))->value(),
             expected);
    QVERIFY(!openMessageBox());
}

// A tick fails while «стоп» is held down, and the error box takes the release. The box ends the
// press as a cancelled one: the button is drawn up again and stops nothing, and the next click
// on it is a click like any other.
void FaultsTest::errorBoxDuringAPressOnAButtonEndsItWithoutAClick()
{
    ManualTimerService& timers = m_clock->service;
    QVERIFY(ProgramFixture::showMainForm());
    QWindow* window = FormInternals::window(*Form1)->windowHandle();
    auto* button = static_cast<QAbstractButton*>(ControlInternals::widget(*Form1->Button2));
    const QPoint at = button->mapTo(button->window(), button->rect().center());
    EventRecorder clicks;
    Form1->Button2->setOnClick(clicks.event());
    EventRecorder tick;
    int failuresLeft = 1;
    tick.probe = [&](TObject*) {
        if (failuresLeft-- > 0)
            throw EInvalidOperation("Injected fault");
    };
    Form1->Timer1->setOnTimer(tick.event());

    // The box is answered once the button has been let go over it.
    int boxes = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        QMessageBox* box = openMessageBox();
        if (!box || QApplication::activeModalWidget() != box)
            return;
        if (boxes++ == 0)
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(button->isDown());
    timers.advance(Form1->Timer1->Interval());
    QCOMPARE(tick.calls(), 1);
    QCOMPARE(boxes, 1);
    QVERIFY(!openMessageBox());
    QVERIFY2(!button->isDown(), "«стоп» is still held down after the box");
    QCOMPARE(clicks.calls(), 0);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicks.calls(), 1);
    QVERIFY(!button->isDown());
    QCOMPARE(boxes, 1);
}

// [SECTION] An error escaping a handler
enum class Source
{
    Tick,
    Click,
    MenuCommand,
    Resize
};

void FaultsTest::escapingErrorLeavesProgramAndTimerRunning_data()
{
    QTest::addColumn<Source>("source");
    QTest::newRow("tick") << Source::Tick;
    QTest::newRow("click on «пуск»") << Source::Click;
    QTest::newRow("menu command «Правила»") << Source::MenuCommand;
    QTest::newRow("resize") << Source::Resize;
}

// The handler of one event fails once: the box reports it, the program goes on, the timer goes
// on ticking, and the same event is handled again the next time.
void FaultsTest::escapingErrorLeavesProgramAndTimerRunning()
{
    QFETCH(Source, source);
    ManualTimerService& timers = m_clock->service;

    QVERIFY(ProgramFixture::showMainForm());
    StepX = 5;
    EventRecorder handler;
    int failuresLeft = 1;
    handler.probe = [&](TObject*) {
        if (failuresLeft-- > 0)
            throw EInvalidOperation("Injected fault");
    };

    std::function<void()> raise;
    switch (source) {
    case Source::Tick:
        Form1->Timer1->setOnTimer(handler.event());
        raise = [&] { timers.advance(1000); };
        break;
    case Source::Click:
        Form1->Button1->setOnClick(handler.event());
        raise = [] { click(Form1->Button1); };
        break;
    case Source::MenuCommand:
        Form1->N3->setOnClick(handler.event());
        raise = [] { chooseFromMenuBar(Form1->N3); };
        break;
    case Source::Resize:
        Form1->setOnResize(handler.event());
        raise = [] {
            QWidget* window = FormInternals::window(*Form1);
            window->resize(window->width() + 16, window->height() + 8);
        };
        break;
    }

    MessageBoxProbe probe;
    probe.start();
    raise();
    QTRY_VERIFY(probe.seen());
    QCOMPARE(handler.calls(), 1);
    QCOMPARE(probe.title(), QStringLiteral("Зумпель"));
    QCOMPARE(probe.text(), QStringLiteral("Injected fault."));

    QVERIFY(!Application->Terminated());
    QVERIFY(FormInternals::window(*Form1)->isVisible());
    QTRY_VERIFY(!openMessageBox());
    QVERIFY(Form1->Timer1->Armed());
    if (source == Source::Tick) {
        timers.advance(1000);
        QCOMPARE(handler.calls(), 2);
    } else {
        const QPoint before = ballPosition();
        timers.advance(1000);
        QCOMPARE(ballPosition().x(), before.x() + 5);
        raise();
        QTRY_COMPARE(handler.calls(), 2);
        QVERIFY(!openMessageBox());
    }
}

// [SECTION] Quit while a window is modal
enum class Modal
{
    AboutBox,
    ErrorBox
};
enum class Quit
{
    Terminate,        // the application asked to end, e.g. by the session
    MainWindowClosed, // the window system closes the main window
    Signal,           // the session ends: SIGTERM, SIGHUP or SIGINT to the process
};

void FaultsTest::quitWhileAWindowIsModal_data()
{
    QTest::addColumn<Modal>("modal");
    QTest::addColumn<Quit>("quit");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("About box, Terminate") << Modal::AboutBox << Quit::Terminate << 0;
    QTest::newRow("About box, main window closed")
        << Modal::AboutBox << Quit::MainWindowClosed << 0;
    QTest::newRow("About box, SIGTERM") << Modal::AboutBox << Quit::Signal << SIGTERM;
    QTest::newRow("error box, Terminate") << Modal::ErrorBox << Quit::Terminate << 0;
    QTest::newRow("error box, main window closed")
        << Modal::ErrorBox << Quit::MainWindowClosed << 0;
    QTest::newRow("error box, SIGTERM") << Modal::ErrorBox << Quit::Signal << SIGTERM;
    QTest::newRow("error box, SIGHUP") << Modal::ErrorBox << Quit::Signal << SIGHUP;
    QTest::newRow("error box, SIGINT") << Modal::ErrorBox << Quit::Signal << SIGINT;
}

// The program's event loop ends cleanly, the modal window or box with it.
void FaultsTest::quitWhileAWindowIsModal()
{
    QFETCH(Modal, modal);
    QFETCH(Quit, quit);
    QFETCH(int, signalNumber);

    EventRecorder failing;
    failing.probe = [](TObject*) { throw EInvalidOperation("Injected fault"); };
    Form1->Button1->setOnClick(failing.event());

    bool endedFromOutside = false;
    bool quitAsked = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        endedFromOutside = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);

    // Once the modal window is up, the quit request arrives from outside it.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* active = QApplication::activeModalWidget();
        const bool up = modal == Modal::AboutBox ? active == FormInternals::window(*AboutBox)
                                                 : qobject_cast<QMessageBox*>(active) != nullptr;
        if (!up || quitAsked)
            return;
        quitAsked = true;
        if (quit == Quit::Terminate)
            Application->Terminate();
        else if (quit == Quit::Signal)
            ::raise(signalNumber);
        else
            FormInternals::window(*Form1)->close();
    });
    poll.start(10);

    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowActive(FormInternals::window(*Form1)))
            return;
        if (modal == Modal::AboutBox)
            chooseFromMenuBar(Form1->N2);
        else
            click(Form1->Button1);
    });
    Application->Run();

    QVERIFY(quitAsked);
    QVERIFY(!endedFromOutside);
    QVERIFY(Application->Terminated());
    QVERIFY(!FormInternals::window(*AboutBox)->isVisible());
    QVERIFY(!openMessageBox());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
