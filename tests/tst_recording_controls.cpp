// The recording platform's controls, which the logic tests read placements, stacking, focus
// and presses from: each must keep what the interface's calls mean.

#include <doctest/doctest.h>

#include "vcl/platform/recording/RecordingCanvas.h"
#include "vcl/platform/recording/RecordingControl.h"

#include <vector>

using namespace Vcl;

// The children list runs from the bottom of the stack to the top: raise moves a child to the end,
// stackBelow puts it just before the sibling named.
TEST_CASE("children stack in the order raise and stackBelow give them")
{
    RecordingPaintedControl parent{Painting{}};
    RecordingPaintedControl first{Painting{}}, second{Painting{}}, third{Painting{}};
    for (RecordingPaintedControl* child : {&first, &second, &third})
        child->setParent(&parent);
    CHECK(parent.children() == std::vector<RecordedControl*>{&first, &second, &third});
    first.raise();
    CHECK(parent.children() == std::vector<RecordedControl*>{&second, &third, &first});
    // From second, third, first this takes first out and puts it in front of second, which gives
    // the starting order again.
    first.stackBelow(second);
    CHECK(parent.children() == std::vector<RecordedControl*>{&first, &second, &third});
    third.setParent(nullptr);
    CHECK(parent.children() == std::vector<RecordedControl*>{&first, &second});
    CHECK(third.parent() == nullptr);
}

TEST_CASE("only a focusable, enabled control takes the focus, and one at a time")
{
    RecordingPaintedControl a{Painting{}}, b{Painting{}};
    // A control starts out unfocusable, so this request is ignored without an error.
    a.takeFocus();
    CHECK_FALSE(a.hasFocus());
    a.setFocusable(true);
    b.setFocusable(true);
    a.takeFocus();
    CHECK(a.hasFocus());
    b.takeFocus();
    CHECK(b.hasFocus());
    CHECK_FALSE(a.hasFocus());
    // With b disabled its request must change nothing, so a, which asked just before, still has
    // the focus.
    b.setEnabled(false);
    a.takeFocus();
    b.takeFocus();
    CHECK(a.hasFocus());
}

TEST_CASE("a self-drawn control paints through its painting; a button is pressed only when it "
          "can be")
{
    RecordingPaintedControl painted([](Canvas& canvas) {
        canvas.fillRect({0, 0, 2, 2}, {1, 2, 3});
    });
    RecordingCanvas canvas({4, 4});
    painted.paint(canvas);
    CHECK(canvas.pixel(1, 1) == Rgb{1, 2, 3});

    int presses = 0;
    RecordingButton button([&] { ++presses; });
    // Of the three presses only the middle one counts: the first comes before the button is shown,
    // the last after it is disabled.
    button.press(); // not shown yet
    button.setShown(true);
    button.press();
    button.setEnabled(false);
    button.press();
    CHECK(presses == 1);

    std::vector<int> moves;
    RecordingScrollBar bar([&](int position) { moves.push_back(position); });
    bar.setRange({0, 10, 3, 1, 2});
    bar.moveTo(12); // reported as asked: the control clamps
    CHECK(moves == std::vector<int>{12});
    // moveTo tells the callback and leaves the bar's own position at the 3 that setRange gave.
    CHECK(bar.range().position == 3);
}
