// The main window as the player meets it: its state at start-up, how its controls follow the
// window's size, the keyboard, and the menu with the two windows it opens.

// Index of this file:
//   [SECTION] Helpers: noting forms, input, button frames, design bounds
//   [SECTION] Fixture: the program's windows, made anew for each test
//   [SECTION] State at start-up
//   [SECTION] Layout following the client size; moves and bounds
//   [SECTION] Keyboard: tab order, keys on the focused control
//   [SECTION] Buttons: the ball started and stopped, font, default frame
//   [SECTION] Quitting, and the menu's modal windows

#include "support/EventRecorder.h"
#include "support/ProgramFixture.h"
#include "support/ScrollBarParts.h"
#include "support/WindowDesign.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "support/ControlInternals.h"
#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/platform/qt/MenuBar.h"
#include "vcl/platform/qt/QtGeometry.h"
#include "vcl/platform/qt/QtGraphics.h"
#include "vcl/platform/qt/QtString.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Vcl;

// [SECTION] Helpers: noting forms, input, button frames, design bounds
namespace {

// Form1 that notes every call of its OnResize handler. Its class stands in for TForm1 under
// TForm1's name, so its description is read and its handlers are attached exactly as for
// TForm1, but for FormResize, which is found in this class first.
class ResizeNotingForm1 : public TForm1
{
public:
    explicit ResizeNotingForm1(TComponent* owner) : TForm1(owner) {}

    static const ClassInfo& StaticClass() { return publishedClass(); }
    const ClassInfo& ClassType() const override { return StaticClass(); }

    struct Call
    {
        bool loading;
        bool handleAllocated;
    };
    QList<Call> calls;

    void FormResize(TObject* Sender)
    {
        calls.append({Loading(), HandleAllocated()});
        TForm1::FormResize(Sender);
    }

private:
    static ClassInfo& publishedClass()
    {
        static ClassInfo info("TForm1", &TForm1::StaticClass(), {});
        return info;
    }
    static inline const published::HandlerRegistration<ResizeNotingForm1> formResizeHandler{
        publishedClass(), "FormResize", &ResizeNotingForm1::FormResize};
};

// Notes where the ball stands when the watched widget is painted for the first time.
class FirstPaintWatcher : public QObject
{
public:
    bool painted = false;
    QPoint ballAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            ballAt = QPoint(Form1->Shape1->Left(), Form1->Shape1->Top());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Notes every place the watched widget is moved to, as Qt tells it.
class MoveRecorder : public QObject
{
public:
    explicit MoveRecorder(QWidget* widget) { widget->installEventFilter(this); }

    QList<QPoint> moves;

    QString describe() const
    {
        QStringList places;
        for (const QPoint& place : moves)
            places.append(QStringLiteral("(%1, %2)").arg(place.x()).arg(place.y()));
        return QStringLiteral("moved to: %1").arg(places.join(QStringLiteral(", ")));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            moves.append(static_cast<QWidget*>(watched)->pos());
        return QObject::eventFilter(watched, event);
    }
};

QPoint ballAt()
{
    return QPoint(Form1->Shape1->Left(), Form1->Shape1->Top());
}

QRect bounds(const TControl* control)
{
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}

TWinControl* control(const QString& name)
{
    return dynamic_cast<TWinControl*>(Form1->FindComponent(fromQt(name)));
}

// A key as the window system delivers it: to the window, on to its focus widget, unless a
// modal window blocks it.
void pressKey(TForm* form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(FormInternals::window(*form)->windowHandle(), Qt::Key(key), modifiers);
}

void clickScrollBarPart(TScrollBar* bar, QStyle::SubControl part)
{
    auto* widget = static_cast<QScrollBar*>(ControlInternals::widget(*bar));
    const QRect rect = scrollBarPartRect(widget, part);
    QVERIFY2(!rect.isEmpty(), "scroll bar part not found");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, rect.center());
}

// The pixels of a button's frame: its outer two rings, inside which the style draws the caption
// and any focus mark.
QList<QRgb> frameOf(const QImage& image)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qMin(qMin(x, y), qMin(image.width() - 1 - x, image.height() - 1 - y)) < 2)
                pixels.append(image.pixel(x, y));
    return pixels;
}

// The frame of a plain Qt push button like `button`, drawn as a window's default button or not.
QList<QRgb> referenceFrame(const TButton* button, bool asDefault)
{
    QPushButton reference(toQt(button->Caption()));
    reference.setFont(ControlInternals::widget(*button)->font());
    reference.resize(ControlInternals::widget(*button)->size());
    reference.setDefault(asDefault);
    return frameOf(reference.grab().toImage());
}

// Design bounds of a control, as the main window's description stores them.
QRect designed(const char* name)
{
    static const WindowDesign design(QStringLiteral(":/forms/Unit1.form"));
    return design.bounds(QString::fromLatin1(name));
}

} // namespace

// [SECTION] Fixture: the program's windows, made anew for each test
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void ballPlacedBeforeFirstPaint();
    void periodBarAtStart_data();
    void periodBarAtStart();

    void layoutFollowsClientSize_data();
    void layoutFollowsClientSize();
    void boundsAreTheOuterFrame();
    void moveFiresNoResize_data();
    void moveFiresNoResize();

    void tabCycle_data();
    void tabCycle();
    void keysOnFocusedControl_data();
    void keysOnFocusedControl();
    void scrollBarKeysSetSteps_data();
    void scrollBarKeysSetSteps();
    void buttonsStartAndStopTheBall();
    void buttonsDrawInTheirWindowsFont_data();
    void buttonsDrawInTheirWindowsFont();
    void focusedButtonDrawnAsDefault_data();
    void focusedButtonDrawnAsDefault();

    void quitting_data();
    void quitting();
    void menuOpensWindowModally_data();
    void menuOpensWindowModally();
    void menuBarShowsTheSelectedItem_data();
    void menuBarShowsTheSelectedItem();
    void menuBarWrapsWhereItemsDoNotFit_data();
    void menuBarWrapsWhereItemsDoNotFit();
    void modalWindowBlocksMainWindowWhileBallMoves_data();
    void modalWindowBlocksMainWindowWhileBallMoves();
};

void MainWindowTest::init()
{
    ProgramFixture::create();
}

void MainWindowTest::cleanup()
{
    ProgramFixture::destroy();
}

// [SECTION] State at start-up
void MainWindowTest::startUpState()
{
    // A program of our own, watched while main()'s sequence runs.
    ProgramFixture::destroy();
    ProgramFixture::createApplication();
    // Any OnChange of the step bars during creation would overwrite these.
    StepX = 42;
    StepY = 43;
    ResizeNotingForm1* form = nullptr;
    Application->CreateForm(form);
    Form1 = form;
    QCOMPARE(form->calls.size(), 1);
    QVERIFY2(!form->calls[0].loading, "OnResize while the description was being read");
    QVERIFY(form->calls[0].handleAllocated);
    Application->CreateForm(AboutBox);
    Application->CreateForm(Form3);
    QCOMPARE(form->calls.size(), 1);

    QCOMPARE(Application->MainForm(), form);
    QCOMPARE(StepX, 42);
    QCOMPARE(StepY, 43);
    QVERIFY(form->Timer1->Enabled());
    QCOMPARE(form->Timer1->Interval(), 1000u);
    QCOMPARE(form->ScrollBar1->Position(), 0);
    QCOMPARE(form->ScrollBar2->Position(), 0);
    QCOMPARE(form->ScrollBar3->Position(), 1);
    QCOMPARE(ballAt(), QPoint(1, 1));
    QCOMPARE(form->Shape1->Brush()->Color(), clYellow);
    QVERIFY(!FormInternals::window(*form)->isVisible());
    QVERIFY(!FormInternals::window(*AboutBox)->isVisible());
    QVERIFY(!FormInternals::window(*Form3)->isVisible());
}

void MainWindowTest::ballPlacedBeforeFirstPaint()
{
    FirstPaintWatcher watcher;
    ControlInternals::widget(*Form1->Panel1)->installEventFilter(&watcher);
    QVERIFY(ProgramFixture::showMainForm());
    QTRY_VERIFY(watcher.painted);
    QCOMPARE(watcher.ballAt, QPoint(1, 1));
}

void MainWindowTest::periodBarAtStart_data()
{
    // A press of each column, on the keyboard (keys) or with the mouse (parts of the bar).
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("towardsMin");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("upPosition");
    QTest::addColumn<int>("back");

    QTest::newRow("Left, Right, Left")
        << false << int(Qt::Key_Left) << int(Qt::Key_Right) << 2 << int(Qt::Key_Left);
    QTest::newRow("Up, Down, Up") << false << int(Qt::Key_Up) << int(Qt::Key_Down) << 2
                                  << int(Qt::Key_Up);
    QTest::newRow("Home, Page Down, Page Up")
        << false << int(Qt::Key_Home) << int(Qt::Key_PageDown) << 6 << int(Qt::Key_PageUp);
    QTest::newRow("Page Up, End, Home")
        << false << int(Qt::Key_PageUp) << int(Qt::Key_End) << 100 << int(Qt::Key_Home);
    QTest::newRow("arrow buttons")
        << true << int(QStyle::SC_ScrollBarSubLine) << int(QStyle::SC_ScrollBarAddLine) << 2
        << int(QStyle::SC_ScrollBarSubLine);
    QTest::newRow("left arrow, then the trough")
        << true << int(QStyle::SC_ScrollBarSubLine) << int(QStyle::SC_ScrollBarAddPage) << 6
        << int(QStyle::SC_ScrollBarSubPage);
}

void MainWindowTest::periodBarAtStart()
{
    QFETCH(bool, mouse);
    QFETCH(int, towardsMin);
    QFETCH(int, up);
    QFETCH(int, upPosition);
    QFETCH(int, back);

    TScrollBar* bar = Form1->ScrollBar3;
    QVERIFY(ProgramFixture::showMainForm());
    bar->SetFocus();
    QTRY_VERIFY(bar->Focused());
    const auto press = [&](int what) {
        if (mouse)
            clickScrollBarPart(bar, QStyle::SubControl(what));
        else
            pressKey(Form1, what);
    };

    press(towardsMin);
    QCOMPARE(bar->Position(), 1);
    QCOMPARE(Form1->Timer1->Interval(), 1000u);
    press(up);
    QCOMPARE(bar->Position(), upPosition);
    QCOMPARE(Form1->Timer1->Interval(), unsigned(upPosition));
    press(back);
    QCOMPARE(bar->Position(), 1);
    QCOMPARE(Form1->Timer1->Interval(), 1u);
}

// [SECTION] Layout following the client size; moves and bounds
void MainWindowTest::layoutFollowsClientSize_data()
{
    // The size of the area below the menu bar, against the reach of the controls that decides
    // the window's own scroll bars: across, the right edge of the labels and buttons; down, the
    // bottom of the labels and scroll bars (ScrollBar3, 193).
    QTest::addColumn<QSize>("beyondReach");
    QTest::addColumn<bool>("bySetBounds");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    QTest::newRow("larger") << QSize(220, 350) << false << false << false;
    QTest::newRow("larger, by SetBounds") << QSize(210, 300) << true << false << false;
    QTest::newRow("smaller, all in reach") << QSize(20, 100) << false << false << false;
    QTest::newRow("smaller, by SetBounds") << QSize(10, 60) << true << false << false;
    QTest::newRow("as wide as the reach") << QSize(0, 200) << false << false << false;
    QTest::newRow("one narrower than the reach") << QSize(-1, 200) << false << true << false;
    QTest::newRow("as high as the reach") << QSize(76, 0) << false << false << false;
    QTest::newRow("one lower than the reach") << QSize(76, -1) << false << false << true;
    QTest::newRow("both short") << QSize(-60, -25) << false << true << true;
    QTest::newRow("vertical bar takes the width") << QSize(6, -25) << false << true << true;
    QTest::newRow("horizontal bar takes the height") << QSize(-10, 6) << false << true << true;
    QTest::newRow("horizontal bar, by SetBounds") << QSize(-30, 150) << true << true << false;
}

void MainWindowTest::layoutFollowsClientSize()
{
    QFETCH(QSize, beyondReach);
    QFETCH(bool, bySetBounds);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    const QRect panel1 = designed("Panel1");
    const QRect button1 = designed("Button1");
    const QRect button2 = designed("Button2");
    const QRect scrollBar1 = designed("ScrollBar1");
    const QRect scrollBar2 = designed("ScrollBar2");
    const QRect scrollBar3 = designed("ScrollBar3");
    // The labels size themselves to their text in the font at hand; only their places are fixed.
    const QPoint label1 = designed("Label1").topLeft();
    const QPoint label2 = designed("Label2").topLeft();
    const QPoint label3 = designed("Label3").topLeft();

    // At the first client size everything stands where the description puts it.
    QCOMPARE(bounds(Form1->Panel1), panel1);
    QCOMPARE(bounds(Form1->ScrollBar3), scrollBar3);
    QCOMPARE(bounds(Form1->Button1), button1);
    const QRect labels[] = {bounds(Form1->Label1), bounds(Form1->Label2), bounds(Form1->Label3)};
    QCOMPARE(labels[0].topLeft(), label1);
    QCOMPARE(labels[1].topLeft(), label2);
    QCOMPARE(labels[2].topLeft(), label3);
    int rightmost = button2.right() + 1;
    for (const QRect& label : labels)
        rightmost = qMax(rightmost, label.right() + 1);
    QCOMPARE(toQt(Form1->ScrollExtent()), QSize(rightmost, scrollBar3.bottom() + 1));

    QVERIFY(ProgramFixture::showMainForm());
    QVERIFY(!Form1->HorzScrollBarVisible());
    QVERIFY(!Form1->VertScrollBarVisible());
    // The frame, learnt only once the window shows here, gives the controls the room they
    // were laid out for: the first showing is no resize, and later sizes count from it.
    QCOMPARE(bounds(Form1->Panel1), panel1);
    QCOMPARE(bounds(Form1->ScrollBar3), scrollBar3);
    QCOMPARE(bounds(Form1->Button1), button1);
    const QSize shownClient(Form1->ClientWidth(), Form1->ClientHeight());
    QWidget* window = FormInternals::window(*Form1);
    const int menuHeight = FormInternals::menuBarHeight(*Form1);
    const QSize available = toQt(Form1->ScrollExtent()) + beyondReach;
    const QSize target = available + QSize(0, menuHeight);
    Form1->Shape1->SetBounds(50, 50, 33, 33);
    const MoveRecorder ballMoves(ControlInternals::widget(*Form1->Shape1));
    if (bySetBounds) {
        const QRect frame = window->frameGeometry();
        const QSize outer = target + frame.size() - window->size();
        Form1->SetBounds(frame.x(), frame.y(), outer.width(), outer.height());
    } else {
        window->resize(target);
    }
    QTRY_COMPARE(window->size(), target);
    QCOMPARE(FormInternals::menuBarHeight(*Form1), menuHeight);

    QCOMPARE(Form1->HorzScrollBarVisible(), horizontalBar);
    QCOMPARE(Form1->VertScrollBarVisible(), verticalBar);
    // Each bar takes its room from the client area.
    const int barHeight = horizontalBar ? FormInternals::horizontalBar(*Form1)->height() : 0;
    const int barWidth = verticalBar ? FormInternals::verticalBar(*Form1)->width() : 0;
    QVERIFY(!horizontalBar || barHeight > 0);
    QVERIFY(!verticalBar || barWidth > 0);
    QCOMPARE(QSize(Form1->ClientWidth(), Form1->ClientHeight()),
             available - QSize(barWidth, barHeight));

    const int dx = Form1->ClientWidth() - shownClient.width();
    const int dy = Form1->ClientHeight() - shownClient.height();
    QCOMPARE(bounds(Form1->Panel1), panel1.adjusted(0, 0, dx, dy));
    QCOMPARE(bounds(Form1->ScrollBar1), scrollBar1.translated(dx, 0));
    QCOMPARE(bounds(Form1->ScrollBar2), scrollBar2.translated(dx, 0));
    QCOMPARE(bounds(Form1->ScrollBar3), scrollBar3.translated(dx, 0));
    QCOMPARE(bounds(Form1->Button1), button1.translated(0, dy));
    QCOMPARE(bounds(Form1->Button2), button2.translated(0, dy));
    QCOMPARE(bounds(Form1->Label1), labels[0]);
    QCOMPARE(bounds(Form1->Label2), labels[1]);
    QCOMPARE(bounds(Form1->Label3), labels[2]);
    // OnResize came after the layout, and the layout and the handler moved the ball's widget
    // once, straight to the handler's place.
    QCOMPARE(ballAt(), QPoint(1, 1));
    QVERIFY2(ballMoves.moves == QList<QPoint>{QPoint(1, 1)}, qPrintable(ballMoves.describe()));
}

void MainWindowTest::boundsAreTheOuterFrame()
{
    QVERIFY(ProgramFixture::showMainForm());
    QWidget* window = FormInternals::window(*Form1);
    const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
    QCOMPARE(bounds(Form1), window->frameGeometry());
    // Giving the window the bounds it reports leaves it as it is.
    Form1->Shape1->SetBounds(50, 50, 33, 33);
    Form1->SetBounds(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height());
    QTest::qWait(20);
    QCOMPARE(QSize(Form1->ClientWidth(), Form1->ClientHeight()), client);
    QCOMPARE(ballAt(), QPoint(50, 50));
}

void MainWindowTest::moveFiresNoResize_data()
{
    QTest::addColumn<bool>("bySetBounds");
    QTest::newRow("window moved") << false;
    QTest::newRow("SetBounds with the same size") << true;
}

void MainWindowTest::moveFiresNoResize()
{
    QFETCH(bool, bySetBounds);

    QVERIFY(ProgramFixture::showMainForm());
    QWidget* window = FormInternals::window(*Form1);
    Form1->Shape1->SetBounds(50, 50, 33, 33);
    const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
    const QRect from = window->frameGeometry();
    const QRect to = from.translated(37, 23);
    if (bySetBounds)
        Form1->SetBounds(to.x(), to.y(), to.width(), to.height());
    else
        window->move(window->pos() + QPoint(37, 23));
    QTRY_COMPARE(window->frameGeometry(), to);
    QCOMPARE(bounds(Form1), to);
    QCOMPARE(QSize(Form1->ClientWidth(), Form1->ClientHeight()), client);
    QCOMPARE(ballAt(), QPoint(50, 50));
}

// [SECTION] Keyboard: tab order, keys on the focused control
void MainWindowTest::tabCycle_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Tab") << int(Qt::NoModifier)
                         << QStringList{"Button2",    "ScrollBar1", "ScrollBar2",
                                        "ScrollBar3", "Button1",    "Button2"};
    QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier)
                               << QStringList{"ScrollBar3", "ScrollBar2", "ScrollBar1",
                                              "Button2",    "Button1",    "ScrollBar3"};
}

void MainWindowTest::tabCycle()
{
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);

    QVERIFY(ProgramFixture::showMainForm());
    QTRY_VERIFY(Form1->Button1->Focused());
    for (const QString& name : std::as_const(order)) {
        pressKey(Form1, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QVERIFY2(control(name)->Focused(),
                 qPrintable(name + QStringLiteral(" expected to have the focus")));
    }
}

void MainWindowTest::keysOnFocusedControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("timerBefore");
    QTest::addColumn<bool>("timerAfter");

    QTest::newRow("Enter on стоп") << "Button2" << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on стоп") << "Button2" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Space on стоп") << "Button2" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Enter on пуск") << "Button1" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Space on пуск") << "Button1" << int(Qt::Key_Space) << false << true;
    QTest::newRow("Enter on ScrollBar1, running")
        << "ScrollBar1" << int(Qt::Key_Return) << true << true;
    QTest::newRow("Enter on ScrollBar2, stopped")
        << "ScrollBar2" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Enter on ScrollBar3, stopped")
        << "ScrollBar3" << int(Qt::Key_Return) << false << false;
}

void MainWindowTest::keysOnFocusedControl()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, timerBefore);
    QFETCH(bool, timerAfter);

    QVERIFY(ProgramFixture::showMainForm());
    Form1->Timer1->setEnabled(timerBefore);
    TWinControl* target = control(focus);
    target->SetFocus();
    QTRY_VERIFY(target->Focused());
    pressKey(Form1, key);
    QCOMPARE(Form1->Timer1->Enabled(), timerAfter);
    QVERIFY(target->Focused());
    QCOMPARE(Form1->ScrollBar1->Position(), 0);
    QCOMPARE(Form1->ScrollBar2->Position(), 0);
    QCOMPARE(Form1->ScrollBar3->Position(), 1);
    QCOMPARE(Form1->Timer1->Interval(), 1000u);
    QCOMPARE(QPoint(StepX, StepY), QPoint(0, 0));
    QVERIFY(!Application->Terminated());
}

void MainWindowTest::scrollBarKeysSetSteps_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("steps");
    QTest::addColumn<unsigned>("interval");

    QTest::newRow("ScrollBar1: Right twice")
        << "ScrollBar1" << QList<int>{Qt::Key_Right, Qt::Key_Right} << QPoint(2, 0) << 1000u;
    QTest::newRow("ScrollBar1: End, Left")
        << "ScrollBar1" << QList<int>{Qt::Key_End, Qt::Key_Left} << QPoint(99, 0) << 1000u;
    QTest::newRow("ScrollBar2: Down, Page Down")
        << "ScrollBar2" << QList<int>{Qt::Key_Down, Qt::Key_PageDown} << QPoint(0, 2) << 1000u;
    QTest::newRow("ScrollBar2: End, Home")
        << "ScrollBar2" << QList<int>{Qt::Key_End, Qt::Key_Home} << QPoint(0, 0) << 1000u;
    QTest::newRow("ScrollBar3: Page Down twice")
        << "ScrollBar3" << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << QPoint(0, 0) << 11u;
    QTest::newRow("ScrollBar3: End")
        << "ScrollBar3" << QList<int>{Qt::Key_End} << QPoint(0, 0) << 100u;
}

void MainWindowTest::scrollBarKeysSetSteps()
{
    QFETCH(QString, bar);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, steps);
    QFETCH(unsigned, interval);

    QVERIFY(ProgramFixture::showMainForm());
    Form1->Timer1->setEnabled(false);
    // Sentinels: a bar that is not touched must not set its step.
    StepX = -7;
    StepY = -7;
    TWinControl* target = control(bar);
    target->SetFocus();
    QTRY_VERIFY(target->Focused());
    for (int key : std::as_const(keys))
        pressKey(Form1, key);
    QCOMPARE(StepX, bar == QLatin1String("ScrollBar1") ? steps.x() : -7);
    QCOMPARE(StepY, bar == QLatin1String("ScrollBar2") ? steps.y() : -7);
    QCOMPARE(Form1->Timer1->Interval(), interval);
}

// [SECTION] Buttons: the ball started and stopped, font, default frame
void MainWindowTest::buttonsStartAndStopTheBall()
{
    QVERIFY(ProgramFixture::showMainForm());
    Form1->ScrollBar3->setPosition(5);
    Form1->ScrollBar1->setPosition(2);
    QCOMPARE(Form1->Timer1->Interval(), 5u);

    QTest::mouseClick(ControlInternals::widget(*Form1->Button2), Qt::LeftButton);
    QVERIFY(!Form1->Timer1->Enabled());
    const QPoint stopped = ballAt();
    QTest::qWait(100);
    QCOMPARE(ballAt(), stopped);

    QTest::mouseClick(ControlInternals::widget(*Form1->Button1), Qt::LeftButton);
    QVERIFY(Form1->Timer1->Enabled());
    QTRY_VERIFY(ballAt().x() > stopped.x());
    QCOMPARE(ballAt().y(), stopped.y());
}

void MainWindowTest::buttonsDrawInTheirWindowsFont_data()
{
    QTest::addColumn<bool>("aboutBox");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::newRow("пуск") << false << "Button1"
                          << "Label1";
    QTest::newRow("стоп") << false << "Button2"
                          << "Label1";
    QTest::newRow("OK") << true << "OKButton"
                        << "ProductName";
}

void MainWindowTest::buttonsDrawInTheirWindowsFont()
{
    QFETCH(bool, aboutBox);
    QFETCH(QString, button);
    QFETCH(QString, label);

    // The windows built anew under an application font far from theirs, so a button left with
    // the application's font shows.
    ProgramFixture::destroy();
    const QFont applicationFont = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(applicationFont); });
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(23);
    QApplication::setFont(serif);
    ProgramFixture::create();

    TForm* form = aboutBox ? static_cast<TForm*>(AboutBox) : static_cast<TForm*>(Form1);
    auto* target = dynamic_cast<TButton*>(form->FindComponent(fromQt(button)));
    auto* text = dynamic_cast<TLabel*>(form->FindComponent(fromQt(label)));
    QVERIFY(target && text);
    // The labels draw in their window's font; the button's caption must come out the same.
    const QFontInfo expected(qtFont(text->Font()->Value()));
    const QFontInfo drawn(ControlInternals::widget(*target)->font());
    QCOMPARE(drawn.family(), expected.family());
    QCOMPARE(drawn.pixelSize(), expected.pixelSize());
    QCOMPARE(drawn.style(), expected.style());
    QCOMPARE(drawn.bold(), expected.bold());
}

void MainWindowTest::focusedButtonDrawnAsDefault_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    QTest::newRow("at start, no key pressed") << 0 << "Button1";
    QTest::newRow("Tab") << 1 << "Button2";
    QTest::newRow("Tab to a scroll bar") << 2 << "ScrollBar1";
    QTest::newRow("Tab round to пуск") << 5 << "Button1";
}

void MainWindowTest::focusedButtonDrawnAsDefault()
{
    QFETCH(int, tabs);
    QFETCH(QString, focus);

    QVERIFY(ProgramFixture::showMainForm());
    QTRY_VERIFY(Form1->Button1->Focused());
    for (int i = 0; i < tabs; ++i)
        pressKey(Form1, Qt::Key_Tab);
    QVERIFY(control(focus)->Focused());

    for (const TButton* button : {Form1->Button1, Form1->Button2}) {
        const bool focused = toQt(button->Name()) == focus;
        const QList<QRgb> frame = frameOf(ControlInternals::widget(*button)->grab().toImage());
        QVERIFY2(
            frame == referenceFrame(button, focused),
            qPrintable(toQt(button->Name()) + (focused ? QStringLiteral(" not drawn as default")
                                                       : QStringLiteral(" drawn as default"))));
        // And the two looks differ at all in this style.
        QVERIFY(referenceFrame(button, true) != referenceFrame(button, false));
    }
}

// [SECTION] Quitting, and the menu's modal windows
void MainWindowTest::quitting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("N1 clicked") << "N1";
    QTest::newRow("Выход on the menu bar") << "menu bar";
    QTest::newRow("main window closed") << "close";
}

void MainWindowTest::quitting()
{
    QFETCH(QString, how);

    QTimer action;
    action.setSingleShot(true);
    connect(&action, &QTimer::timeout, this, [&] {
        if (how == QLatin1String("N1")) {
            Form1->N1->Click();
        } else if (how == QLatin1String("menu bar")) {
            MenuBar* bar = FormInternals::menuBar(*Form1);
            QAction* exit = bar->actions().value(0);
            if (exit && exit->text() == QStringLiteral("Выход"))
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                  bar->actionGeometry(exit).center());
        } else {
            FormInternals::window(*Form1)->close();
        }
    });
    action.start(50);
    // Should the program not end, this ends the loop to let the test fail.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);

    Application->Run();
    QVERIFY(watchdog.isActive());
    QVERIFY(Application->Terminated());
}

void MainWindowTest::menuOpensWindowModally_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window");
    QTest::newRow("N2") << 1 << "О  программе"
                        << "AboutBox";
    QTest::newRow("N3") << 2 << "Правила"
                        << "Form3";
}

void MainWindowTest::menuOpensWindowModally()
{
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, window);
    TForm* opened = window == QLatin1String("AboutBox") ? static_cast<TForm*>(AboutBox) : Form3;

    QVERIFY(ProgramFixture::showMainForm());
    MenuBar* bar = FormInternals::menuBar(*Form1);
    QAction* action = bar->actions().value(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);

    bool wasModal = false;
    bool wasVisible = false;
    QWidget* modalWidget = nullptr;
    QTimer::singleShot(50, this, [&] {
        wasModal = opened->Modal();
        wasVisible = FormInternals::window(*opened)->isVisible();
        modalWidget = QApplication::activeModalWidget();
        opened->Close();
    });
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
    QVERIFY(wasModal);
    QVERIFY(wasVisible);
    QCOMPARE(modalWidget, FormInternals::window(*opened));
    QVERIFY(!opened->Modal());
    QVERIFY(!FormInternals::window(*opened)->isVisible());
    QVERIFY(FormInternals::window(*Form1)->isVisible());
    QVERIFY(!Application->Terminated());
}

// How many pixels of each item on the menu bar are drawn in the highlight colour.
QList<int> highlightedPixels(MenuBar* bar)
{
    const QImage image = bar->grab().toImage();
    const QRgb highlight = bar->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const qreal scale = image.devicePixelRatio();
    QList<int> counts;
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        int count = 0;
        for (int y = int(item.top() * scale); y < int((item.bottom() + 1) * scale); ++y)
            for (int x = int(item.left() * scale); x < int((item.right() + 1) * scale); ++x)
                count += QRgb(image.pixel(x, y) | 0xff000000u) == (highlight | 0xff000000u);
        counts.append(count);
    }
    return counts;
}

void MainWindowTest::menuBarShowsTheSelectedItem_data()
{
    QTest::addColumn<QString>("input"); // "mouse" over the item, or keys separated by spaces
    QTest::addColumn<int>("selected");  // the item drawn highlighted; -1: none
    QTest::addColumn<QString>("opens"); // what Enter then chooses; empty: Enter is not pressed
    QTest::newRow("nothing") << QString() << -1 << QString();
    QTest::newRow("mouse over «О  программе»") << "mouse 1" << 1 << QString();
    QTest::newRow("mouse over «Правила»") << "mouse 2" << 2 << QString();
    QTest::newRow("Alt") << "Alt" << 0 << QString();
    QTest::newRow("Alt Right") << "Alt Right" << 1 << "N2";
    QTest::newRow("Alt Right Right") << "Alt Right Right" << 2 << "N3";
    QTest::newRow("Alt Alt: out again") << "Alt Alt" << -1 << QString();
    QTest::newRow("F10") << "F10" << 0 << QString();
    QTest::newRow("F10 Left") << "F10 Left" << 2 << "N3";
    QTest::newRow("F10 Right") << "F10 Right" << 1 << "N2";
    QTest::newRow("F10 F10: out again") << "F10 F10" << -1 << QString();
    QTest::newRow("F10 Escape: out again") << "F10 Escape" << -1 << QString();
}

// The item under the mouse, and the item reached by the keyboard, are drawn in the highlight
// colour, and only that one; F10 enters the menu bar as Alt does, and Enter then chooses.
void MainWindowTest::menuBarShowsTheSelectedItem()
{
    QFETCH(QString, input);
    QFETCH(int, selected);
    QFETCH(QString, opens);

    QVERIFY(ProgramFixture::showMainForm());
    QWindow* window = FormInternals::window(*Form1)->windowHandle();
    MenuBar* bar = FormInternals::menuBar(*Form1);
    QCOMPARE(bar->actions().size(), 3);
    // Away from the menu bar first.
    QTest::mouseMove(window, QPoint(200, 200));

    const QStringList steps = input.split(u' ', Qt::SkipEmptyParts);
    if (steps.value(0) == QLatin1String("mouse")) {
        QAction* action = bar->actions().value(steps.value(1).toInt());
        QTest::mouseMove(window, bar->mapTo(bar->window(), bar->actionGeometry(action).center()));
    } else {
        for (const QString& step : steps) {
            if (step == QLatin1String("Alt")) {
                QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
            } else {
                const int key = step == QLatin1String("F10")     ? Qt::Key_F10
                                : step == QLatin1String("Left")  ? Qt::Key_Left
                                : step == QLatin1String("Right") ? Qt::Key_Right
                                                                 : Qt::Key_Escape;
                QTest::keyClick(QApplication::focusWindow(), Qt::Key(key));
            }
        }
    }
    QApplication::processEvents();

    const QList<int> counts = highlightedPixels(bar);
    QVERIFY2(counts.size() == 3, "no look at the menu bar");
    const int itemArea = bar->actionGeometry(bar->actions().value(0)).width() *
                         bar->actionGeometry(bar->actions().value(0)).height();
    for (int item = 0; item < counts.size(); ++item) {
        const QString what = QStringLiteral("item %1: %2 highlighted pixels, %3")
                                 .arg(item)
                                 .arg(counts.at(item))
                                 .arg(item == selected ? "selected" : "not selected");
        // The selected item's ground is the highlight; the others show none of it.
        if (item == selected)
            QVERIFY2(counts.at(item) > itemArea / 3, qPrintable(what));
        else
            QVERIFY2(counts.at(item) == 0, qPrintable(what));
    }

    if (opens.isEmpty())
        return;
    TMenuItem* expected = opens == QLatin1String("N2") ? Form1->N2 : Form1->N3;
    EventRecorder chosen;
    for (TMenuItem* item : {Form1->N1, Form1->N2, Form1->N3})
        item->setOnClick(chosen.event());
    QTest::keyClick(QApplication::focusWindow(), Qt::Key_Return);
    QCOMPARE(chosen.senders, QList<TObject*>{expected});
    QCOMPARE(highlightedPixels(bar), (QList<int>{0, 0, 0}));
}

enum class BarWidth
{
    OneRow,        // room for every item side by side
    LastItemOut,   // a pixel short of the room for the last item on the first row
    OneItemPerRow, // room for the widest item, not for two
};

void MainWindowTest::menuBarWrapsWhereItemsDoNotFit_data()
{
    QTest::addColumn<BarWidth>("width");
    QTest::addColumn<QList<int>>("rows"); // the row of each item, top to bottom from 0
    QTest::newRow("wide: one row") << BarWidth::OneRow << QList<int>{0, 0, 0};
    QTest::newRow("last item does not fit: two rows")
        << BarWidth::LastItemOut << QList<int>{0, 0, 1};
    QTest::newRow("very narrow: a row each") << BarWidth::OneItemPerRow << QList<int>{0, 1, 2};
}

// Where the items do not fit side by side the bar wraps to more rows, every item on it and
// chosen by a click, reached by the keyboard and drawn highlighted there; the client area
// gives the bar the room; widened again, bar and client area are as before.
void MainWindowTest::menuBarWrapsWhereItemsDoNotFit()
{
    QFETCH(BarWidth, width);
    QFETCH(QList<int>, rows);

    QVERIFY(ProgramFixture::showMainForm());
    QWidget* window = FormInternals::window(*Form1);
    auto* bar = FormInternals::menuBar(*Form1);
    const QList<TMenuItem*> items{Form1->N1, Form1->N2, Form1->N3};
    QCOMPARE(bar->actions().size(), items.size());
    EventRecorder chosen;
    for (TMenuItem* item : items)
        item->setOnClick(chosen.event());

    // The items side by side, as the window shows them at first.
    const QSize wide = window->size();
    const int oneRowHeight = FormInternals::menuBarHeight(*Form1);
    const QRect first = bar->actionGeometry(FormInternals::menuAction(*Form1->N1));
    const QRect last = bar->actionGeometry(FormInternals::menuAction(*Form1->N3));
    QCOMPARE(last.top(), first.top());
    QVERIFY2(last.right() < window->width(), "the window starts too narrow for its menu bar");
    const int rowHeight = first.height();
    const int wideClientHeight = Form1->ClientHeight();

    int widest = 0;
    for (TMenuItem* item : items)
        widest = qMax(widest, bar->actionGeometry(FormInternals::menuAction(*item)).width());
    int narrow = wide.width();
    if (width == BarWidth::LastItemOut)
        narrow = last.right();
    else if (width == BarWidth::OneItemPerRow)
        narrow = first.left() + widest + first.left();
    window->resize(narrow, wide.height());
    QTRY_COMPARE(window->width(), narrow);

    const int rowCount = rows.last() + 1;
    QCOMPARE(FormInternals::menuBarHeight(*Form1), oneRowHeight + (rowCount - 1) * rowHeight);
    QCOMPARE(bar->geometry(), QRect(0, 0, narrow, FormInternals::menuBarHeight(*Form1)));
    // The client area is what the bar leaves (scroll bars aside).
    const int scrollBarHeight =
        Form1->HorzScrollBarVisible() ? FormInternals::horizontalBar(*Form1)->height() : 0;
    QCOMPARE(Form1->ClientHeight(), window->height() - bar->height() - scrollBarHeight);
    QCOMPARE(ControlInternals::widget(*Form1->Panel1)->mapTo(window, QPoint()).y(),
             bar->height() + Form1->Panel1->Top());
    for (int i = 0; i < items.size(); ++i) {
        const QRect item = bar->actionGeometry(FormInternals::menuAction(*items.at(i)));
        const QString where = QStringLiteral("item %1 at %2,%3 %4x%5 on a bar of %6x%7")
                                  .arg(i)
                                  .arg(item.x())
                                  .arg(item.y())
                                  .arg(item.width())
                                  .arg(item.height())
                                  .arg(bar->width())
                                  .arg(bar->height());
        QVERIFY2(!item.isEmpty() && bar->rect().contains(item), qPrintable(where));
        QVERIFY2(item.top() == first.top() + rows.at(i) * rowHeight, qPrintable(where));
        chosen.clear();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, item.center());
        QCOMPARE(chosen.senders, QList<TObject*>{items.at(i)});
    }

    // The keyboard reaches the last item wherever it stands, and it is drawn highlighted.
    QTest::mouseMove(window->windowHandle(), QPoint(window->width() / 2, window->height() - 5));
    QTest::keyClick(window->windowHandle(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWindow(), Qt::Key_Left);
    QApplication::processEvents();
    const QList<int> counts = highlightedPixels(bar);
    QCOMPARE(counts.size(), 3);
    QVERIFY2(counts.at(0) == 0 && counts.at(1) == 0 &&
                 counts.at(2) > last.width() * last.height() / 3,
             qPrintable(QStringLiteral("highlighted pixels %1 %2 %3")
                            .arg(counts.at(0))
                            .arg(counts.at(1))
                            .arg(counts.at(2))));
    chosen.clear();
    QTest::keyClick(QApplication::focusWindow(), Qt::Key_Return);
    QCOMPARE(chosen.senders, QList<TObject*>{Form1->N3});

    // Wide again: one row, and the client area has its height back.
    window->resize(wide);
    QTRY_COMPARE(window->size(), wide);
    QCOMPARE(FormInternals::menuBarHeight(*Form1), oneRowHeight);
    QCOMPARE(bar->actionGeometry(FormInternals::menuAction(*Form1->N3)), last);
    QCOMPARE(Form1->ClientHeight(), wideClientHeight);
}

void MainWindowTest::modalWindowBlocksMainWindowWhileBallMoves_data()
{
    // Opened by the program itself, or from the menu's handler: in a handler's transaction,
    // whose moves wait for it to end.
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("AboutBox") << "AboutBox" << false;
    QTest::newRow("Form3") << "Form3" << false;
    QTest::newRow("AboutBox, from the menu") << "AboutBox" << true;
    QTest::newRow("Form3, from the menu") << "Form3" << true;
}

void MainWindowTest::modalWindowBlocksMainWindowWhileBallMoves()
{
    QFETCH(QString, window);
    QFETCH(bool, fromMenu);
    TForm* modal = window == QLatin1String("AboutBox") ? static_cast<TForm*>(AboutBox) : Form3;
    TMenuItem* item = window == QLatin1String("AboutBox") ? Form1->N2 : Form1->N3;

    QVERIFY(ProgramFixture::showMainForm());
    Form1->Button2->SetFocus();
    QTRY_VERIFY(Form1->Button2->Focused());
    StepX = 2;
    Form1->Timer1->setInterval(5);

    QWidget* modalWidget = nullptr;
    bool ballMoved = false;
    QPoint ballWidgetAt;
    QPoint ballAtThen;
    bool timerAfterSpace = false;
    QTimer::singleShot(0, this, [&] {
        modalWidget = QApplication::activeModalWidget();
        const int left = Form1->Shape1->Left();
        ballMoved = QTest::qWaitFor([&] { return Form1->Shape1->Left() != left; }, 3000);
        ballWidgetAt = ControlInternals::widget(*Form1->Shape1)->pos();
        ballAtThen = ballAt();
        // Space would press стоп, were the main window taking input.
        pressKey(Form1, Qt::Key_Space);
        timerAfterSpace = Form1->Timer1->Enabled();
        modal->Close();
    });
    if (fromMenu)
        item->Click();
    else
        QCOMPARE(modal->ShowModal(), int(mrCancel));

    QCOMPARE(modalWidget, FormInternals::window(*modal));
    QVERIFY2(ballMoved, "the timer stopped while the modal window was open");
    // What is seen of the ball moves with it, as its ticks come.
    QCOMPARE(ballWidgetAt, ballAtThen);
    QVERIFY2(timerAfterSpace, "the main window took a key while the modal window was open");
    QVERIFY(!FormInternals::window(*modal)->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // Afterwards the main window takes keys again.
    QTRY_VERIFY(FormInternals::window(*Form1)->isActiveWindow());
    pressKey(Form1, Qt::Key_Space);
    QVERIFY(!Form1->Timer1->Enabled());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
