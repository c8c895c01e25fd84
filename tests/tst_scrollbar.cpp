// The scroll bar control on a shown window: its position stays within Min..Max
// and OnChange fires once for every real change, whether the change comes from
// the keys, the mouse or code; while it has the focus its thumb shows it.

// Index of this file:
//   [SECTION] Fixture: a scroll bar on a shown window
//   [SECTION] Keys
//   [SECTION] Focus: the thumb shows it
//   [SECTION] Changes from code: clamping, OnChange, Min above Max
//   [SECTION] Mouse: arrows, trough, thumb, wheel

#include "support/EventRecorder.h"
#include "support/FormInternals.h"
#include "support/ScrollBarParts.h"

#include "support/ControlInternals.h"
#include "vcl/Application.h"
#include "vcl/ClassInfo.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/ScrollBar.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using Vcl::TScrollBar;

// [SECTION] Fixture: a scroll bar on a shown window
namespace {

// The start state of a bar, used as a data column of its own. It is filled by position, so the
// order of the fields matters: {0, 100, 50, 3, 10} is Min 0, Max 100, Position 50, small change 3,
// large change 10.
struct Range
{
    int min;
    int max;
    int position;
    int smallChange;
    int largeChange;
};

// A scroll bar 400 pixels long on a shown window, with a handler that notes the
// position it sees.
struct ScrollBarOnForm
{
    // Sets the bar up completely before the handler goes on and the form is shown, so positions
    // starts empty and holds only what the test itself causes.
    explicit ScrollBarOnForm(const Range& range, Vcl::TScrollBarKind kind = Vcl::sbHorizontal)
    {
        form.setClientWidth(440);
        form.setClientHeight(440);
        bar = new TScrollBar(&form);
        bar->setParent(&form);
        bar->setKind(kind);
        if (kind == Vcl::sbHorizontal)
            bar->SetBounds(10, 10, 400, 17);
        else
            bar->SetBounds(10, 10, 17, 400);
        // The position comes first here, unlike in Range. All three values go in with one call, so
        // no limit is checked against a half-set range.
        bar->SetParams(range.position, range.min, range.max);
        bar->setSmallChange(range.smallChange);
        bar->setLargeChange(range.largeChange);
        // The handler keeps a pointer to this fixture, so a fixture must stay where it was built;
        // the tests hold it as a local variable. Reading Position() inside the event shows that
        // the new value is already in place when OnChange fires.
        recorder.probe = [this](Vcl::TObject*) { positions.append(bar->Position()); };
        bar->setOnChange(recorder.event());
        form.Show();
    }

    QScrollBar* widget() const
    {
        return qobject_cast<QScrollBar*>(Vcl::ControlInternals::widget(*bar));
    }

    // Where a part of the scroll bar lies, as its style draws it now; and which
    // part a point hits.
    QRect partRect(QStyle::SubControl part) const
    {
        // The option is built anew on each call because the thumb's rectangle depends on the
        // current position and range. A rectangle taken before a change is out of date after it.
        const QStyleOptionSlider option = styleOption();
        return widget()->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, widget());
    }
    // The reverse of partRect: a test uses it to make sure that the point it is about to click
    // really belongs to the part it means.
    QStyle::SubControl partAt(QPoint point) const
    {
        const QStyleOptionSlider option = styleOption();
        return widget()->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point,
                                                        widget());
    }

    QStyleOptionSlider styleOption() const { return scrollBarStyleOption(widget()); }

    // Declared before the form, so it is destroyed after it and outlives the control whose
    // OnChange leads to it.
    EventRecorder recorder;
    Vcl::TForm form{nullptr};
    // Created with the form as its owner and not deleted here.
    TScrollBar* bar = nullptr;
    QList<int> positions; // as seen inside OnChange
};

// The list positions should hold after count changes that all end at one position: changesTo(47,
// 1) is {47}, and a count of 0 gives an empty list, meaning OnChange did not fire.
QList<int> changesTo(int position, int count)
{
    // The parentheses matter: with braces, a count of 1 and a position of 47 would make the
    // two-element list {1, 47}.
    return QList<int>(count, position);
}

} // namespace

class ScrollBarTest : public QObject
{
    Q_OBJECT

private slots:
    void keysMoveThePosition_data();
    void keysMoveThePosition();
    void enterLeavesIt();
    void focusShowsOnTheThumb_data();
    void focusShowsOnTheThumb();
    void codeChangesClampAndFireOnRealChange_data();
    void codeChangesClampAndFireOnRealChange();
    void minAboveMaxIsRefused_data();
    void minAboveMaxIsRefused();
    void mouseOnArrowsAndTrough_data();
    void mouseOnArrowsAndTrough();
    void thumbDragFollowsTheMouse();
    void wheelMovesThePosition_data();
    void wheelMovesThePosition();

private:
    // One application object serves all the tests. QTEST_MAIN makes the Qt application before it
    // makes the test object, so Qt is up when this member is constructed.
    Vcl::TApplication m_app;
};

// [SECTION] Keys
void ScrollBarTest::keysMoveThePosition_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // How many times OnChange fires for the one key press, 0 or 1.
    QTest::addColumn<int>("changes");

    // The two step sizes differ, so a mix-up of them shows: from 50 an arrow key lands on 47 or
    // 53, a page key on 40 or 60. Up and Down work on a horizontal bar just as Left and Right do.
    const Range middle{0, 100, 50, 3, 10};
    QTest::newRow("Left") << middle << false << int(Qt::Key_Left) << 47 << 1;
    QTest::newRow("Up") << middle << false << int(Qt::Key_Up) << 47 << 1;
    QTest::newRow("Right") << middle << false << int(Qt::Key_Right) << 53 << 1;
    QTest::newRow("Down") << middle << false << int(Qt::Key_Down) << 53 << 1;
    QTest::newRow("PageUp") << middle << false << int(Qt::Key_PageUp) << 40 << 1;
    QTest::newRow("PageDown") << middle << false << int(Qt::Key_PageDown) << 60 << 1;
    QTest::newRow("Home") << middle << false << int(Qt::Key_Home) << 0 << 1;
    QTest::newRow("End") << middle << false << int(Qt::Key_End) << 100 << 1;
    QTest::newRow("vertical: Up") << middle << true << int(Qt::Key_Up) << 47 << 1;
    QTest::newRow("vertical: PageDown") << middle << true << int(Qt::Key_PageDown) << 60 << 1;

    // At a limit the key has nowhere to go: the position stays and OnChange must keep quiet.
    const Range atMin{0, 100, 0, 3, 10};
    QTest::newRow("Left at Min") << atMin << false << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("PageUp at Min") << atMin << false << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("Home at Min") << atMin << false << int(Qt::Key_Home) << 0 << 0;
    const Range atMax{0, 100, 100, 3, 10};
    QTest::newRow("Right at Max") << atMax << false << int(Qt::Key_Right) << 100 << 0;
    QTest::newRow("End at Max") << atMax << false << int(Qt::Key_End) << 100 << 0;

    // 4 - 10 would be -6, which is held at 0. The position still moved from 4 to 0, so this counts
    // as one change.
    QTest::newRow("PageUp clamps to Min")
        << Range{0, 100, 4, 3, 10} << false << int(Qt::Key_PageUp) << 0 << 1;
    // 98 + 5 would be 103 and is held at 100.
    QTest::newRow("PageDown clamps to Max")
        << Range{1, 100, 98, 1, 5} << false << int(Qt::Key_PageDown) << 100 << 1;
    QTest::newRow("Home to a negative Min")
        << Range{-20, 20, 5, 1, 1} << false << int(Qt::Key_Home) << -20 << 1;
    // INT_MAX - 1 + 5 does not fit in an int. The step has to end at INT_MAX, not wrap round to a
    // negative number and from there to Min.
    QTest::newRow("Right near INT_MAX")
        << Range{0, INT_MAX, INT_MAX - 1, 5, 1} << false << int(Qt::Key_Right) << INT_MAX << 1;
}

void ScrollBarTest::keysMoveThePosition()
{
    QFETCH(Range, range);
    QFETCH(bool, vertical);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(int, changes);

    ScrollBarOnForm f(range, vertical ? Vcl::sbVertical : Vcl::sbHorizontal);
    QVERIFY(QTest::qWaitForWindowActive(Vcl::FormInternals::window(f.form)));
    f.bar->SetFocus();
    QTRY_VERIFY(f.bar->Focused());

    QTest::keyClick(f.widget(), Qt::Key(key));
    QCOMPARE(f.bar->Position(), expected);
    QCOMPARE(f.positions, changesTo(expected, changes));
    QCOMPARE(f.widget()->value(), expected);
}

void ScrollBarTest::enterLeavesIt()
{
    ScrollBarOnForm f({0, 100, 50, 3, 10});
    QVERIFY(QTest::qWaitForWindowActive(Vcl::FormInternals::window(f.form)));
    f.bar->SetFocus();
    QTRY_VERIFY(f.bar->Focused());

    QTest::keyClick(f.widget(), Qt::Key_Return);
    QTest::keyClick(f.widget(), Qt::Key_Enter);
    QCOMPARE(f.bar->Position(), 50);
    QVERIFY(f.positions.isEmpty());
    QVERIFY(f.bar->Focused());
}

// [SECTION] Focus: the thumb shows it
void ScrollBarTest::focusShowsOnTheThumb_data()
{
    QTest::addColumn<QString>("style");
    // An invalid colour leaves the form's palette untouched.
    QTest::addColumn<QColor>("highlight"); // the window's; invalid: the style's own
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("byTab"); // the focus comes and goes with Tab, else from code

    // Fusion is the style the program gets on every desktop the tests run; Windows is Qt's
    // other built-in one.
    QTest::newRow("Fusion, Tab") << QStringLiteral("Fusion") << QColor() << false << true;
    QTest::newRow("Fusion, vertical, from code")
        << QStringLiteral("Fusion") << QColor() << true << false;
    QTest::newRow("Fusion, the window's own highlight")
        << QStringLiteral("Fusion") << QColor(0x2e, 0x9e, 0x3c) << false << true;
    QTest::newRow("Windows, Tab") << QStringLiteral("Windows") << QColor() << false << true;
}

void ScrollBarTest::focusShowsOnTheThumb()
{
    QFETCH(QString, style);
    QFETCH(QColor, highlight);
    QFETCH(bool, vertical);
    QFETCH(bool, byTab);

    const QString appStyle = QApplication::style()->name();
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(appStyle); });
    QApplication::setStyle(style);
    QCOMPARE(QApplication::style()->name().toLower(), style.toLower());

    ScrollBarOnForm f({0, 100, 30, 3, 10}, vertical ? Vcl::sbVertical : Vcl::sbHorizontal);
    if (highlight.isValid()) {
        QPalette palette = Vcl::FormInternals::window(f.form)->palette();
        palette.setColor(QPalette::Highlight, highlight);
        Vcl::FormInternals::window(f.form)->setPalette(palette);
    }
    // Another control to take the focus; Tab goes from it to the bar and back.
    auto* other = new TScrollBar(&f.form);
    other->setParent(&f.form);
    other->SetBounds(vertical ? 40 : 10, vertical ? 10 : 60, 100, 17);
    QVERIFY(QTest::qWaitForWindowActive(Vcl::FormInternals::window(f.form)));
    other->SetFocus();
    QTRY_VERIFY(other->Focused());
    const auto moveFocus = [&](TScrollBar* to) {
        if (byTab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            to->SetFocus();
    };

    QScrollBar* widget = f.widget();
    const QRect geometry = widget->geometry();
    const QRect thumb = f.partRect(QStyle::SC_ScrollBarSlider);
    QVERIFY(!thumb.isEmpty());
    const QImage unfocused = widget->grab().toImage();

    moveFocus(f.bar);
    QTRY_VERIFY(f.bar->Focused());
    const QImage focused = widget->grab().toImage();
    // The bar keeps its place, its parts and its numbers.
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(f.partRect(QStyle::SC_ScrollBarSlider), thumb);
    QCOMPARE(f.bar->Position(), 30);
    QCOMPARE(widget->value(), 30);
    QCOMPARE(widget->minimum(), 0);
    QCOMPARE(widget->maximum(), 100);
    QVERIFY(f.positions.isEmpty());

    // The picture changes on the thumb, and only there: the thumb is painted over, not framed.
    QCOMPARE(focused.size(), unfocused.size());
    QRect changed;
    int changedInThumb = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                changedInThumb += thumb.contains(x, y);
            }
        }
    }
    QVERIFY2(!changed.isEmpty(), "the focused bar looks as it does without the focus");
    QVERIFY2(thumb.adjusted(-1, -1, 1, 1).contains(changed),
             qPrintable(QStringLiteral("changed %1,%2 %3x%4; thumb %5,%6 %7x%8")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())
                            .arg(thumb.x())
                            .arg(thumb.y())
                            .arg(thumb.width())
                            .arg(thumb.height())));
    const int thumbArea = thumb.width() * thumb.height();
    QVERIFY2(changedInThumb * 2 > thumbArea,
             qPrintable(QStringLiteral("%1 of the thumb's %2 pixels changed")
                            .arg(changedInThumb)
                            .arg(thumbArea)));
    // In the highlight colour: its hue, and clearly coloured where the thumb was grey.
    const QColor expected = widget->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor before = unfocused.pixelColor(thumb.center());
    const QColor after = focused.pixelColor(thumb.center());
    const int hueApart = std::abs(after.hsvHue() - expected.hsvHue());
    QVERIFY2(before.hsvSaturation() < expected.hsvSaturation() / 4 &&
                 after.hsvSaturation() > expected.hsvSaturation() / 2 &&
                 std::min(hueApart, 360 - hueApart) <= 15,
             qPrintable(QStringLiteral("thumb %1 without the focus, %2 with it; highlight %3")
                            .arg(before.name(), after.name(), expected.name())));

    // Gone once the focus is elsewhere.
    moveFocus(other);
    QTRY_VERIFY(other->Focused());
    QVERIFY(!f.bar->Focused());
    QCOMPARE(widget->grab().toImage(), unfocused);
}

// [SECTION] Changes from code: clamping, OnChange, Min above Max
void ScrollBarTest::codeChangesClampAndFireOnRealChange_data()
{
    QTest::addColumn<int>("start");
    // The name of the property to set, handed to setProperty as it stands.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<int>("changes");

    // Min 0, Max 100 before the change.
    QTest::newRow("Position inside") << 50 << QByteArray("Position") << 30 << 0 << 100 << 30 << 1;
    QTest::newRow("Position it has") << 50 << QByteArray("Position") << 50 << 0 << 100 << 50 << 0;
    QTest::newRow("Position below Min") << 50 << QByteArray("Position") << -5 << 0 << 100 << 0 << 1;
    QTest::newRow("Position below Min, at Min")
        << 0 << QByteArray("Position") << -5 << 0 << 100 << 0 << 0;
    QTest::newRow("Position above Max")
        << 50 << QByteArray("Position") << 500 << 0 << 100 << 100 << 1;
    QTest::newRow("Position above Max, at Max")
        << 100 << QByteArray("Position") << 101 << 0 << 100 << 100 << 0;
    // A limit that moves past the position takes it along: 10 becomes 20, which is one change. In
    // the next row 50 is still inside 20..100, so only the limit moves and OnChange stays silent.
    QTest::newRow("Min past Position") << 10 << QByteArray("Min") << 20 << 20 << 100 << 20 << 1;
    QTest::newRow("Min short of Position") << 50 << QByteArray("Min") << 20 << 20 << 100 << 50 << 0;
    // Min may equal Max; only a Min above Max is refused. The range shrinks to the single value
    // 100 and the position follows.
    QTest::newRow("Min equal to Max") << 50 << QByteArray("Min") << 100 << 100 << 100 << 100 << 1;
    QTest::newRow("Max below Position") << 80 << QByteArray("Max") << 60 << 0 << 60 << 60 << 1;
    QTest::newRow("Max above Position") << 50 << QByteArray("Max") << 60 << 0 << 60 << 50 << 0;
}

void ScrollBarTest::codeChangesClampAndFireOnRealChange()
{
    QFETCH(int, start);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    QFETCH(int, expectedPosition);
    QFETCH(int, changes);

    ScrollBarOnForm f({0, 100, start, 1, 1});
    QVERIFY(writeProperty(*f.bar, property.toStdString(), value));
    QCOMPARE(f.bar->Min(), expectedMin);
    QCOMPARE(f.bar->Max(), expectedMax);
    QCOMPARE(f.bar->Position(), expectedPosition);
    QCOMPARE(f.positions, changesTo(expectedPosition, changes));
    QCOMPARE(f.widget()->minimum(), expectedMin);
    QCOMPARE(f.widget()->maximum(), expectedMax);
    QCOMPARE(f.widget()->value(), expectedPosition);
}

void ScrollBarTest::minAboveMaxIsRefused_data()
{
    // Picks the setter to call. The rows for Min and Max use only their own column; SetParams uses
    // all three values.
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");

    // Min 10, Max 90, Position 50 before.
    QTest::newRow("Min above Max") << QStringLiteral("Min") << 50 << 91 << 90;
    QTest::newRow("Max below Min") << QStringLiteral("Max") << 50 << 10 << 9;
    // All three values differ from those the bar has, so a call that stored one of them before it
    // refused would be noticed.
    QTest::newRow("all three at once") << QStringLiteral("SetParams") << 5 << 60 << 40;
}

void ScrollBarTest::minAboveMaxIsRefused()
{
    QFETCH(QString, via);
    QFETCH(int, position);
    QFETCH(int, min);
    QFETCH(int, max);

    ScrollBarOnForm f({10, 90, 50, 1, 1});
    if (via == u"Min")
        QVERIFY_THROWS_EXCEPTION(Vcl::EInvalidOperation, f.bar->setMin(min));
    else if (via == u"Max")
        QVERIFY_THROWS_EXCEPTION(Vcl::EInvalidOperation, f.bar->setMax(max));
    else
        QVERIFY_THROWS_EXCEPTION(Vcl::EInvalidOperation, f.bar->SetParams(position, min, max));
    // A refused call must change nothing: the limits, the position and the widget are as before,
    // and OnChange has not fired.
    QCOMPARE(f.bar->Min(), 10);
    QCOMPARE(f.bar->Max(), 90);
    QCOMPARE(f.bar->Position(), 50);
    QVERIFY(f.positions.isEmpty());
    QCOMPARE(f.widget()->minimum(), 10);
    QCOMPARE(f.widget()->maximum(), 90);
}

// [SECTION] Mouse: arrows, trough, thumb, wheel
void ScrollBarTest::mouseOnArrowsAndTrough_data()
{
    QTest::addColumn<Range>("range");
    // A QStyle::SubControl stored as an int, turned back into one when the part is looked up.
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");

    const Range middle{0, 100, 50, 3, 10};
    QTest::newRow("left arrow") << middle << int(QStyle::SC_ScrollBarSubLine) << 47 << 1;
    QTest::newRow("right arrow") << middle << int(QStyle::SC_ScrollBarAddLine) << 53 << 1;
    QTest::newRow("trough left") << middle << int(QStyle::SC_ScrollBarSubPage) << 40 << 1;
    QTest::newRow("trough right") << middle << int(QStyle::SC_ScrollBarAddPage) << 60 << 1;
    QTest::newRow("right arrow at Max")
        << Range{0, 100, 100, 3, 10} << int(QStyle::SC_ScrollBarAddLine) << 100 << 0;

    // The period bar of the main window: 1..100, pages of 5.
    QTest::newRow("period: trough right at 98")
        << Range{1, 100, 98, 1, 5} << int(QStyle::SC_ScrollBarAddPage) << 100 << 1;
    // 3 - 5 would be -2 and is held at 1, the Min of this range, not at 0.
    QTest::newRow("period: trough left at 3")
        << Range{1, 100, 3, 1, 5} << int(QStyle::SC_ScrollBarSubPage) << 1 << 1;
    QTest::newRow("period: left arrow at 1")
        << Range{1, 100, 1, 1, 5} << int(QStyle::SC_ScrollBarSubLine) << 1 << 0;
    // The last real step down: 2 to 1 fires once, while the same click at 1, in the row above,
    // fires not at all.
    QTest::newRow("period: left arrow at 2")
        << Range{1, 100, 2, 1, 5} << int(QStyle::SC_ScrollBarSubLine) << 1 << 1;
}

void ScrollBarTest::mouseOnArrowsAndTrough()
{
    QFETCH(Range, range);
    QFETCH(int, part);
    QFETCH(int, expected);
    QFETCH(int, changes);

    ScrollBarOnForm f(range);
    QVERIFY(QTest::qWaitForWindowExposed(Vcl::FormInternals::window(f.form)));
    const QRect rect = f.partRect(QStyle::SubControl(part));
    QVERIFY2(!rect.isEmpty(), "the style draws no such part here");
    QCOMPARE(f.partAt(rect.center()), QStyle::SubControl(part));

    QTest::mouseClick(f.widget(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(f.bar->Position(), expected);
    QCOMPARE(f.positions, changesTo(expected, changes));
}

void ScrollBarTest::thumbDragFollowsTheMouse()
{
    ScrollBarOnForm f({0, 100, 0, 1, 10});
    QVERIFY(QTest::qWaitForWindowExposed(Vcl::FormInternals::window(f.form)));
    const QRect thumb = f.partRect(QStyle::SC_ScrollBarSlider);
    const QRect groove = f.partRect(QStyle::SC_ScrollBarGroove);
    QVERIFY(!thumb.isEmpty());
    QVERIFY(!groove.isEmpty());

    const QPoint start = thumb.center();
    QTest::mousePress(f.widget(), Qt::LeftButton, {}, start);
    QVERIFY(f.positions.isEmpty());
    const int end = groove.right() + 20; // past the end: the thumb stops at Max
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(f.widget(), QPoint(start.x() + (end - start.x()) * i / steps, start.y()));

    QVERIFY2(f.positions.size() >= 3,
             qPrintable(QStringLiteral("%1 changes during the drag").arg(f.positions.size())));
    QVERIFY(std::is_sorted(f.positions.begin(), f.positions.end()));
    QCOMPARE(f.positions.last(), 100);
    QCOMPARE(f.bar->Position(), 100);

    const QList<int> duringDrag = f.positions;
    QTest::mouseRelease(f.widget(), Qt::LeftButton, {}, QPoint(end, start.y()));
    QCOMPARE(f.positions, duringDrag);
    QCOMPARE(f.bar->Position(), 100);
}

void ScrollBarTest::wheelMovesThePosition_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QList<int>>(
        "notches"); // one wheel event each: + away from the user, - towards
    QTest::addColumn<QList<int>>("changes"); // the positions OnChange sees

    // One notch moves three small changes, Qt's default number of lines for the wheel: 50 becomes
    // 53 or 47.
    const Range middle{0, 100, 50, 1, 10};
    QTest::newRow("down: towards Max") << middle << QList<int>{-1} << QList<int>{53};
    QTest::newRow("up: towards Min") << middle << QList<int>{1} << QList<int>{47};
    QTest::newRow("two notches, two changes") << middle << QList<int>{-1, -1} << QList<int>{53, 56};
    // Three lines would be 3, but a notch moves at most one large change, here 1.
    QTest::newRow("a large change of 1 bounds a notch")
        << Range{0, 100, 0, 1, 1} << QList<int>{-1} << QList<int>{1};
    QTest::newRow("down at Max: no change")
        << Range{0, 100, 100, 1, 10} << QList<int>{-1} << QList<int>{};
    QTest::newRow("up at Min: no change")
        << Range{0, 100, 0, 1, 10} << QList<int>{1} << QList<int>{};
    // 2 - 3 would be -1 and is held at 0, still one change.
    QTest::newRow("up clamps to Min") << Range{0, 100, 2, 1, 10} << QList<int>{1} << QList<int>{0};
}

void ScrollBarTest::wheelMovesThePosition()
{
    QFETCH(Range, range);
    QFETCH(QList<int>, notches);
    QFETCH(QList<int>, changes);

    ScrollBarOnForm f(range);
    QVERIFY(QTest::qWaitForWindowExposed(Vcl::FormInternals::window(f.form)));
    const QPoint over = f.partRect(QStyle::SC_ScrollBarGroove).center();
    for (const int notch : std::as_const(notches)) {
        QWheelEvent wheel(over, f.widget()->mapToGlobal(over), QPoint(), QPoint(0, 120 * notch),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.widget(), &wheel);
    }
    QCOMPARE(f.positions, changes);
    QCOMPARE(f.bar->Position(), changes.isEmpty() ? range.position : changes.last());
}

QTEST_MAIN(ScrollBarTest)
#include "tst_scrollbar.moc"
