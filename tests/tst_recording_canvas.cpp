// The recording platform's canvas, which the logic tests read their drawings from: it must draw
// what the canvas's calls mean, or those tests would check the wrong pictures.

#include <doctest/doctest.h>

#include "vcl/platform/recording/RecordingCanvas.h"

using namespace Vcl;

namespace {

const Rgb paper{255, 255, 255};
const Rgb red{255, 0, 0};
const Rgb blue{0, 0, 255};

} // namespace

TEST_CASE("a filled rectangle leaves out its right and bottom edges")
{
    RecordingCanvas canvas({10, 10}, paper);
    canvas.fillRect({2, 3, 4, 5}, red);
    CHECK(canvas.pixel(2, 3) == red);
    CHECK(canvas.pixel(5, 7) == red);
    CHECK(canvas.pixel(6, 7) == paper);
    CHECK(canvas.pixel(5, 8) == paper);
    CHECK(canvas.pixel(1, 3) == paper);
}

TEST_CASE("a figure's outline runs through its box's edges, right and bottom included")
{
    RecordingCanvas canvas({20, 20}, paper);
    canvas.setPen(PenValue{blue, 2});
    canvas.setBrush(red);

    SUBCASE("rectangle")
    {
        canvas.rectangle({2, 2, 10, 6});
        CHECK(canvas.pixel(2, 2) == blue);
        CHECK(canvas.pixel(12, 8) == blue);  // the included corner
        CHECK(canvas.pixel(11, 7) == blue);  // two pixels of pen
        CHECK(canvas.pixel(10, 6) == red);   // then the brush
        CHECK(canvas.pixel(13, 8) == paper); // nothing past the box
        CHECK(canvas.pixel(12, 9) == paper);
    }
    SUBCASE("ellipse")
    {
        canvas.ellipse({2, 2, 10, 10});
        CHECK(canvas.pixel(7, 7) == red);   // the centre
        CHECK(canvas.pixel(2, 7) == blue);  // the leftmost point
        CHECK(canvas.pixel(12, 7) == blue); // the rightmost, in the included column
        CHECK(canvas.pixel(2, 2) == paper); // the box's corner lies outside
    }
    SUBCASE("rounded rectangle")
    {
        canvas.roundRect({2, 2, 10, 10}, 4);
        CHECK(canvas.pixel(2, 2) == paper); // the corner is cut
        CHECK(canvas.pixel(7, 2) == blue);  // the straight edge is not
        CHECK(canvas.pixel(7, 7) == red);
    }
    SUBCASE("without a pen the brush fills the whole box")
    {
        canvas.setPen(std::nullopt);
        canvas.rectangle({2, 2, 4, 4});
        CHECK(canvas.pixel(2, 2) == red);
        CHECK(canvas.pixel(6, 6) == red);
        CHECK(canvas.pixel(7, 6) == paper);
    }
    SUBCASE("without a brush the inside stays as it was")
    {
        canvas.setBrush(std::nullopt);
        canvas.rectangle({2, 2, 10, 10});
        CHECK(canvas.pixel(7, 7) == paper);
        CHECK(canvas.pixel(2, 7) == blue);
    }
}

TEST_CASE("a clip limits drawing until it is taken off, and clips nest")
{
    RecordingCanvas canvas({10, 10}, paper);
    canvas.pushClip({0, 0, 5, 5});
    canvas.pushClip({3, 3, 5, 5});
    canvas.fillRect({0, 0, 10, 10}, red);
    CHECK(canvas.pixel(3, 3) == red);
    CHECK(canvas.pixel(4, 4) == red);
    CHECK(canvas.pixel(5, 5) == paper); // outside the first
    CHECK(canvas.pixel(2, 2) == paper); // outside the second
    canvas.popClip();
    canvas.popClip();
    canvas.fillRect({8, 8, 1, 1}, blue);
    CHECK(canvas.pixel(8, 8) == blue);
    CHECK(canvas.calls().front() == "clip 0,0 5x5");
}

TEST_CASE("a bitmap fills its rectangle, each pixel taken from the one it falls on")
{
    RgbBitmap two = RgbBitmap::allocate({2, 1}).value();
    two.bits()[0] = 255; // left red, right blue
    two.bits()[5] = 255;
    RecordingCanvas canvas({10, 10}, paper);
    canvas.bitmap({1, 1, 4, 2}, two);
    CHECK(canvas.pixel(1, 1) == red);
    CHECK(canvas.pixel(2, 2) == red);
    CHECK(canvas.pixel(3, 1) == blue);
    CHECK(canvas.pixel(4, 2) == blue);
    CHECK(canvas.pixel(5, 1) == paper);
    CHECK(canvas.calls().back() == "bitmap 1,1 4x2 from 2x1");
}
