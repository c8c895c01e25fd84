// The ball's tick: bouncing off the field's edges, the colour each bounce paints it, the steps
// the scroll bars set, and where a resize of the window puts it. The program's own windows, made
// as main() makes them, on the recording platform: no window system, no Qt. (The desktop tests
// see the same on the screen.)

#include <doctest/doctest.h>

#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "vcl/platform/recording/RecordingWindow.h"

#include <sstream>
#include <string>
#include <vector>

using namespace Vcl;

namespace {

// One tick's outcome: where the ball stands afterwards and the colours the tick gave it, in
// order ("L" lime, "R" red, "Y" yellow), each assignment counted even when it repeats the
// colour the ball already had.
struct Tick
{
    TPoint at;
    std::string colours;
};

// "101,100; 301,100 L; 1,1 LR" -> three ticks.
std::vector<Tick> parseTicks(const std::string& text)
{
    std::vector<Tick> ticks;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ';')) {
        std::istringstream words(item);
        Tick tick;
        char comma = 0;
        words >> tick.at.x >> comma >> tick.at.y;
        words >> tick.colours;
        ticks.push_back(tick);
    }
    return ticks;
}

std::string colourLetter(TColor colour)
{
    switch (colour) {
    case clLime:
        return "L";
    case clRed:
        return "R";
    case clYellow:
        return "Y";
    default:
        return "(" + std::to_string(unsigned(colour)) + ")";
    }
}

// A colour the program never uses: put on the ball before a tick so that every colour the
// tick assigns shows up as a change.
constexpr TColor untouched = clWhite;

// The program's windows, made as main() makes them, and gone with the fixture.
struct Program
{
    Program()
    {
        ProgramFixture::create();
        // The ticks come from the test alone.
        Form1->Timer1->setEnabled(false);
    }
    ~Program() { ProgramFixture::destroy(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void place(TSize field, TPoint start, TPoint step)
    {
        Form1->Panel1->SetBounds(0, 0, field.width, field.height);
        Form1->Shape1->SetBounds(start.x, start.y, 33, 33);
        Form1->Shape1->Brush()->setColor(clYellow);
        StepX = step.x;
        StepY = step.y;
    }

    // One tick, as the timer delivers it: through Timer1's OnTimer.
    static void tickOnce()
    {
        const TNotifyEvent onTimer = Form1->Timer1->OnTimer();
        REQUIRE(onTimer.assigned());
        onTimer.invoke(Form1->Timer1);
    }

    // Runs the ticks and compares position and colour after each with the expectation; with
    // countAssignments, the colours each tick assigns rather than the colour it leaves.
    static void runTicks(const std::vector<Tick>& expected, bool countAssignments)
    {
        TBrush* brush = Form1->Shape1->Brush();
        std::string assigned;
        bool listening = true;
        const auto connection = brush->changed.connect([&] {
            if (listening)
                assigned += colourLetter(brush->Color());
        });
        std::string shown = "Y";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            CAPTURE(i + 1);
            if (countAssignments) {
                listening = false;
                brush->setColor(untouched);
                listening = true;
            }
            assigned.clear();
            tickOnce();
            CHECK(Form1->Shape1->Left() == expected[i].at.x);
            CHECK(Form1->Shape1->Top() == expected[i].at.y);
            if (countAssignments) {
                CHECK(assigned == expected[i].colours);
            } else {
                if (!expected[i].colours.empty())
                    shown = expected[i].colours.substr(expected[i].colours.size() - 1);
                CHECK(colourLetter(brush->Color()) == shown);
            }
        }
        brush->changed.disconnect(connection);
    }
};

struct Flight
{
    const char* name;
    TSize field;
    TPoint start;
    TPoint step;
    const char* ticks;
};

constexpr TSize field{361, 296};

} // namespace

TEST_CASE("each tick bounces the ball off the field's edges and colours it at each bounce")
{
    const Flight flights[] = {
        {"free flight", field, {1, 100}, {5, 7}, "6,107; 11,114; 16,121"},
        {"overshoot right, then left",
         field,
         {1, 100},
         {100, 0},
         "101,100; 201,100; 301,100; 401,100; 301,100 L; 201,100; 101,100; 1,100; -99,100;"
         "1,100 L; 101,100"},
        {"overshoot bottom, then top",
         field,
         {100, 1},
         {0, 100},
         "100,101; 100,201; 100,301; 100,201 R; 100,101; 100,1; 100,-99; 100,1 R; 100,101"},
        {"touching the right edge", field, {328, 100}, {5, 0}, "323,100 L; 318,100"},
        {"one short of the right edge", field, {327, 100}, {5, 0}, "332,100; 327,100 L; 322,100"},
        {"bottom-right corner: both bounce, red last",
         field,
         {328, 263},
         {5, 5},
         "323,258 LR; 318,253"},
        {"at rest in the top-left corner", field, {0, 0}, {0, 0}, "0,0 LR; 0,0 LR; 0,0 LR"},
        {"at rest on the left edge", field, {0, 100}, {0, 0}, "0,100 L; 0,100 L"},
        {"at rest on the right edge", field, {328, 100}, {0, 0}, "328,100 L; 328,100 L"},
        {"at rest on the bottom edge", field, {100, 263}, {0, 0}, "100,263 R; 100,263 R"},
        {"field as wide as the ball, at rest",
         {34, 296},
         {1, 100},
         {0, 0},
         "1,100 L; 1,100 L; 1,100 L"},
        {"field as wide as the ball, moving",
         {34, 296},
         {1, 100},
         {5, 0},
         "-4,100 L; 1,100 L; -4,100 L; 1,100 L"},
        {"field narrower than the ball",
         {20, 296},
         {1, 100},
         {3, 0},
         "-2,100 L; 1,100 L; -2,100 L"},
        {"leaving Left 0 to the right is caught",
         field,
         {0, 100},
         {5, 0},
         "-5,100 L; 0,100 L; -5,100 L"},
        {"leaving Top 0 downwards is caught",
         field,
         {100, 0},
         {0, 5},
         "100,-5 R; 100,0 R; 100,-5 R"},
        {"past the left edge, stepping right: caught",
         field,
         {-2, 100},
         {5, 0},
         "-7,100 L; -2,100 L; -7,100 L"},
        {"12 past the right edge, step 5: caught",
         field,
         {340, 100},
         {5, 0},
         "335,100 L; 340,100 L; 335,100 L"},
        {"12 past the right edge, step 13: comes back",
         field,
         {340, 100},
         {13, 0},
         "327,100 L; 314,100; 301,100"},
    };
    for (const Flight& flight : flights) {
        CAPTURE(flight.name);
        Program program;
        // Once as the player sees it, then once more counting every colour assignment.
        program.place(flight.field, flight.start, flight.step);
        Program::runTicks(parseTicks(flight.ticks), false);
        program.place(flight.field, flight.start, flight.step);
        Program::runTicks(parseTicks(flight.ticks), true);
    }
}

TEST_CASE("the step scroll bars set the steps, and the ball turns with them")
{
    struct Steering
    {
        Flight flight;
        TPoint bars;
    };
    const Steering cases[] = {
        {{"ScrollBar1 turns a ball moving left", field, {100, 100}, {-5, 0}, "107,100; 114,100"},
         {7, 0}},
        {{"ScrollBar2 turns a ball moving up", field, {100, 100}, {0, -5}, "100,107; 100,114"},
         {0, 7}},
        {{"both bars", field, {100, 100}, {-5, -5}, "103,104; 106,108"}, {3, 4}},
        {{"caught at the left edge",
          field,
          {-2, 100},
          {-5, 0},
          "-7,100 L; -2,100 L; -7,100 L; -2,100 L"},
         {5, 0}},
        {{"12 past the right edge, bar at 5",
          field,
          {340, 100},
          {-1, 0},
          "335,100 L; 340,100 L; 335,100 L"},
         {5, 0}},
        {{"12 past the right edge, bar at 13",
          field,
          {340, 100},
          {-1, 0},
          "327,100 L; 314,100; 301,100"},
         {13, 0}},
    };
    for (const Steering& c : cases) {
        CAPTURE(c.flight.name);
        Program program;
        program.place(c.flight.field, c.flight.start, c.flight.step);
        Form1->ScrollBar1->setPosition(c.bars.x);
        Form1->ScrollBar2->setPosition(c.bars.y);
        // A bar left at 0 has not changed and leaves its step alone.
        CHECK(StepX == (c.bars.x != 0 ? c.bars.x : c.flight.step.x));
        CHECK(StepY == (c.bars.y != 0 ? c.bars.y : c.flight.step.y));
        Program::runTicks(parseTicks(c.flight.ticks), false);
    }
}

TEST_CASE("a resize of the main window puts the ball back in the corner, its steps kept")
{
    Program program;
    Form1->Show();
    auto& window = static_cast<RecordingWindow&>(Form1->window());
    program.place({Form1->Panel1->Width(), Form1->Panel1->Height()}, {100, 100}, {-5, 0});
    const int panelWidth = Form1->Panel1->Width();
    const int panelHeight = Form1->Panel1->Height();

    window.resizeOuter({Form1->Width() + 40, Form1->Height() + 30});

    // The field follows the window by its anchors, and the ball is at (1, 1).
    CHECK(Form1->Panel1->Width() == panelWidth + 40);
    CHECK(Form1->Panel1->Height() == panelHeight + 30);
    CHECK(Form1->Shape1->Left() == 1);
    CHECK(Form1->Shape1->Top() == 1);
    CHECK(StepX == -5);
    Program::runTicks(parseTicks("-4,1; 1,1 L; 6,1"), false);
}
